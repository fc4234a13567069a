/*
 * Writing joins the form's texts and the values in order; reading strips prefix and trailer, then
 * cuts what is left at each label, left to right.
 */
#include "base/labelled_line.h"

#include "base/text_chars.h"

namespace qiv {

std::string labelledLine(const LabelledLine& form, const std::vector<std::string>& values) {
  std::string line = form.prefix;
  for (std::size_t i = 0; i < values.size(); ++i) line += (i ? form.labels[i - 1] : "") + values[i];
  return line + form.trailer;
}

bool readLabelledLine(const LabelledLine& form, const std::string& line, std::vector<std::string>& values) {
  values.clear();
  // The length test refuses a short line whose prefix and trailer overlap; the subtraction below
  // would wrap around.
  if (!startsWith(line, form.prefix) || !endsWith(line, form.trailer) ||
      line.size() < form.prefix.size() + form.trailer.size())
    return false;
  const std::string body = line.substr(form.prefix.size(), line.size() - form.prefix.size() - form.trailer.size());
  std::size_t start = 0;
  for (const std::string& label : form.labels) {
    // The first match wins, so no value but the last may contain the label after it.
    const std::size_t at = body.find(label, start);
    if (at == std::string::npos) return false;
    values.push_back(body.substr(start, at - start));
    start = at + label.size();
  }
  values.push_back(body.substr(start));
  return true;
}

// Tabs alone are no rule; one `c` is enough.
bool isRuleLine(const std::string& line, char c) {
  const std::size_t first = line.find_first_not_of('\t');
  return first != std::string::npos && line.find_first_not_of(c, first) == std::string::npos;
}

}  // namespace qiv
