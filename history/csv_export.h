// Export of the logged-in user's data to export/<user>-<YYYY-MM-DD>/ under the
// working directory: one CSV file per kind of data, RFC 4180 (a header row,
// quotes where needed, CR LF), UTF-8 with a byte-order mark, ISO 8601 dates,
// numbers as the files hold them, and a README.txt saying how they are
// written. The fields are separated and the decimals written the way the
// user's regional settings read a list (CsvFormat): commas and points as a
// rule, ";" and decimal commas where the decimal symbol is a comma. A line
// that does not parse (a report edited in the viewer) is kept whole in the
// last column, "unparsed". Only plain files of the user's own folder are
// read: a link there is skipped, left alone and named in the message.
#pragma once

#include <string>
#include <vector>

#include "base/session_data.h"
#include "base/status.h"
#include "platform/shell.h"

namespace qiv {

inline constexpr const char* kExportFolder = "export";
inline constexpr const char* kExportedMessage = "Your data were exported to the folder\n";
inline constexpr const char* kOpenFolderQuestion = "\nOpen the folder now?";
inline constexpr const char* kExportFailedMessage = "The data could not be exported:\n";
inline constexpr const char* kExportSkippedLinks = "Left out, being links to another place (each left as it is): ";

// Rows of one CSV file, Windows-1250 texts; the last column is "unparsed".
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  int unparsed = 0;  // rows holding a line that did not parse
};

// One kind of data: the CSV it goes to, the file it comes from and how its
// table is read, through the reader of the module that owns the file.
struct ExportKind {
  const char* csv;
  std::string (*source)(const SessionData& session);
  Status (*read)(const SessionData& session, CsvTable& table);
};

extern const ExportKind kExportKinds[10];

inline constexpr const char* kExportReadmeFile = "README.txt";

// How the files separate their fields and write a decimal number.
struct CsvFormat {
  char separator = ',';
  char decimal = '.';
};

// The format a spreadsheet under these regional settings reads: the decimal
// symbol a comma when the user's is one, else a point; the user's list
// separator when it is one of ",", ";", tab or "|" and no decimal symbol,
// else ";" beside a decimal comma and "," beside a point.
CsvFormat csvFormatFor(const ListFormat& regional);

// Whether the whole text is one number of the format as atof reads one, its
// decimal symbol the format's ("-1,5" with a decimal comma).
bool isCsvNumber(const std::string& text, CsvFormat format);

// A number text of the files ("67.5", "150.", "5.e-002") written with the
// format's decimal symbol ("67,5", "150", "5e-002" for a decimal comma; a
// symbol with no digits after it goes). Any other text stays as it is.
std::string csvNumber(const std::string& text, CsvFormat format);

// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it
// holds the separator, a comma, a quote, a line break, a ";" (the list
// separator spreadsheets use in many languages) or spaces at its ends, unless
// it is a number of the format. A text that a spreadsheet would run as a
// formula (starting with "=", "+", "-", "@", a tab or a carriage return)
// gets a "'" in front, so it shows as the text it is; a field that is a
// number as a whole ("-5", "+3.5", "-1,5" with a decimal comma) stays a
// number.
std::string csvField(const std::string& text, CsvFormat format = {});
// The whole file: byte-order mark, header, rows, each line ended by CR LF,
// in UTF-8; every number of the rows but the "unparsed" column's written
// with the format's decimal symbol.
std::string csvFile(const CsvTable& table, CsvFormat format = {});
// The folder's README.txt: the separator, the decimal symbol, the encoding
// and how a spreadsheet or pandas reads the files.
std::string exportReadme(CsvFormat format);

struct ExportResult {
  Status status;       // what failed
  std::string folder;  // where the files went
  int unparsed = 0;
  // The links skipped, each once: the user's folder, or files of it or of
  // the working directory, by name.
  std::vector<std::string> skipped;
};

// Writes every CSV file of the logged-in user and the README.txt. A user name
// that is no plain name, or an export folder that is a link, writes nothing.
ExportResult exportUserData(const SessionData& session, CsvFormat format = {});

}  // namespace qiv
