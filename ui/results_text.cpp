#include "ui/results_text.h"

#include <algorithm>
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
  if (!kept.empty()) drawn_.push_back({0, -kRowTolerance - 1, std::move(kept)});
}

std::string ResultsTextCanvas::lines() const {
  std::vector<Drawn> texts = drawn_;
  std::stable_sort(texts.begin(), texts.end(), [](const Drawn& a, const Drawn& b) { return a.y < b.y; });
  // Rows from the top; each row's texts from the left.
  std::string joined;
  for (size_t first = 0; first < texts.size();) {
    size_t end = first + 1;
    while (end < texts.size() && texts[end].y - texts[first].y <= kRowTolerance) ++end;
    std::stable_sort(texts.begin() + first, texts.begin() + end,
                     [](const Drawn& a, const Drawn& b) { return a.x < b.x; });
    if (!joined.empty()) joined += '\n';
    for (size_t i = first; i < end; ++i) {
      if (i > first) joined += ' ';
      joined += texts[i].text;
    }
    first = end;
  }
  return joined;
}

}  // namespace qiv
