// Export of the logged-in user's data to export/<user>-<YYYY-MM-DD>/ under the
// working directory: one CSV file per kind of data, RFC 4180 (a header row,
// commas, quotes where needed, CR LF), UTF-8 with a byte-order mark, ISO 8601
// dates, numbers as the files hold them. A line that does not parse (a report
// edited in the viewer) is kept whole in the last column, "unparsed".
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kExportFolder = "export";
inline constexpr const char* kExportedMessage = "Your data were exported to the folder\n";
inline constexpr const char* kOpenFolderQuestion = "\nOpen the folder now?";
inline constexpr const char* kExportFailedMessage = "The data could not be exported:\n";

// Rows of one CSV file, Windows-1250 texts; the last column is "unparsed".
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  int unparsed = 0;  // rows holding a line that did not parse
};

// One kind of data: the CSV it goes to and how its table is read, through
// the reader of the module that owns the file.
struct ExportKind {
  const char* csv;
  Status (*read)(const SessionState& session, CsvTable& table);
};

extern const ExportKind kExportKinds[10];

// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it
// holds a comma, a quote, a line break, a ";" (the list separator spreadsheets
// use in many languages) or spaces at its ends. A text that a spreadsheet
// would run as a formula (starting with "=", "+", "-", "@", a tab or a
// carriage return) gets a "'" in front, so it shows as the text it is; a
// field that is a number as a whole ("-5", "+3.5") stays a number.
std::string csvField(const std::string& text);
// The whole file: byte-order mark, header, rows, each line ended by CR LF,
// in UTF-8.
std::string csvFile(const CsvTable& table);

struct ExportResult {
  Status status;       // what failed
  std::string folder;  // where the files went
  int unparsed = 0;
};

// Writes every CSV file of the logged-in user.
ExportResult exportUserData(const SessionState& session);

// Menu command "Export to CSV...": exports, then tells where, how many lines
// did not parse, and offers to open the folder.
void exportToCsv(Ports ports, const SessionState& session);

}  // namespace qiv
