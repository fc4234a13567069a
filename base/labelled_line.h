// Report lines of labelled values, as the report files hold them: a prefix,
// the first value, each further value after its label, then a trailer, such
// as "date: 5.2.2009\tBMI: 22.85\t". One form serves the writer of a report
// and its reader, so that the two cannot differ.
#pragma once

#include <string>
#include <vector>

#include "base/read_records.h"
#include "base/status.h"
#include "base/text_file.h"

namespace qiv {

struct LabelledLine {
  std::string prefix;
  std::vector<std::string> labels;  // before the second value, the third, ...
  std::string trailer;
};

// The line of the values (one more than the form has labels), without a line end.
std::string labelledLine(const LabelledLine& form, const std::vector<std::string>& values);
// The values of a line of the form, each label found after the one before;
// the last value is free text up to the trailer. False for another line.
bool readLabelledLine(const LabelledLine& form, const std::string& line, std::vector<std::string>& values);

// Whether the line is a rule of `c` (after leading tabs), as reports are
// separated and recipes framed.
bool isRuleLine(const std::string& line, char c);

// Every line of the file at `path`, read whole, for a reader that shows them
// all: a line of the form gives the record `make(values)`; an empty line and
// a rule of hyphens carry nothing; any other line is kept as it stands.
template <typename Record, typename Make>
Status readLabelledLines(const std::string& path, const LabelledLine& form, ReadRecords<Record>& records, Make make) {
  records.clear();
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(path, kWholeFile, kWholeFile, lines); !read) return read;
  std::vector<std::string> values;
  for (const std::string& line : lines) {
    if (line.empty() || isRuleLine(line, '-')) continue;
    if (readLabelledLine(form, line, values))
      records.push_back({line, make(values)});
    else
      records.push_back({line, std::nullopt});
  }
  return Status::ok();
}

}  // namespace qiv
