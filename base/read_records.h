// What a reader makes of a file it shows whole (the export does): its pieces
// in file order, each a record, or a piece that is no record (a line edited
// by hand), kept as it stands so that nothing of the file is lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qiv {

template <typename Record>
struct ReadRecord {
  std::string text;              // the piece as the file holds it
  std::optional<Record> record;  // none: the piece is no record
};

template <typename Record>
using ReadRecords = std::vector<ReadRecord<Record>>;

}  // namespace qiv
