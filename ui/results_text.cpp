#include "ui/results_text.h"

#include <cstdlib>
#include <utility>

namespace qiv {

namespace {
// Texts whose tops are at most this far apart stand on one row.
constexpr int kRowTolerance = 6;

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

void ResultsTextCanvas::drawText(int x, int y, const std::string& text, const FontSpec& font, Ink ink, Color) {
  shown_.text(x, y, text, font, ink);
  std::string kept = trimmed(text);
  if (!kept.empty()) drawn_.push_back({x, y, std::move(kept)});
}

void ResultsTextCanvas::heading(const std::string& text) {
  std::string kept = trimmed(text);
  if (!kept.empty()) drawn_.push_back({0, -kRowTolerance - 1, std::move(kept)});  // a line of its own
}

std::string ResultsTextCanvas::lines() const {
  // The screens draw in the order they are read: a text follows on the line
  // of the one before when it stands on its row, to its right ("BMI = " and
  // the value), else it starts a line. So a column of notes beside the form
  // is read as a column, not interleaved with it.
  std::string joined;
  const Drawn* before = nullptr;
  for (const Drawn& drawn : drawn_) {
    const bool sameRow = before && drawn.x > before->x && std::abs(drawn.y - before->y) <= kRowTolerance;
    if (before) joined += sameRow ? ' ' : '\n';
    joined += drawn.text;
    before = &drawn;
  }
  return joined;
}

}  // namespace qiv
