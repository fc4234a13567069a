// The lifetime histories of a user: every day kept for good. Beside each
// recent history in the user's directory (the 21 records of wykoda.txt and
// wykwag.txt, the one day of erg.txt) stands a file that is never emptied,
// with the same records: one a day, "date;field;...;", today's rewritten in
// place, Windows-1250 text with CR LF line ends.
//
//   eaten   wykoda_all.txt  date;kcal;proteins;fat;carbohydrates;
//   weight  wykwag_all.txt  date;weight;BMI;
//   burned  erg_all.txt     date;the day's burned total;
//
// A lifetime history changes in the same commit as the recent file it
// follows: an action asks for its new bytes and stages them,
//
//   std::string bytes;
//   if (Status s = lifetimeWithRecord(directory, LifetimeKind::Eaten, today, record, bytes); !s) return s;
//   commit.stage(lifetimeHistory(LifetimeKind::Eaten).file, bytes);
//
// `directory` is always the user's directory (userDirectory), without a
// final separator.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/file_commit.h"
#include "base/read_records.h"
#include "base/status.h"

namespace qiv {

enum class LifetimeKind { Eaten, Weight, Burned };

struct LifetimeHistory {
  LifetimeKind kind;
  const char* file;   // the lifetime history
  std::size_t fields;  // after the date
};

// The recent histories the kinds follow and are seeded from, in the order of
// LifetimeKind, as the modules that own them name them.
using RecentHistoryFiles = std::array<std::string, 3>;

// The three, in the order of LifetimeKind.
extern const LifetimeHistory kLifetimeHistories[3];
const LifetimeHistory& lifetimeHistory(LifetimeKind kind);

// Every record of the kind, oldest first: the whole file, its lines that are
// no records skipped. A missing history has none.
Status readLifetimeRecords(const std::string& directory, LifetimeKind kind, std::vector<std::string>& records);
// Every line of the kind's history, for a reader that shows them all (the
// export): a record of the date and the kind's fields gives them; any other
// line but an empty one is kept as it stands.
Status readLifetimeLines(const std::string& directory, LifetimeKind kind,
                         ReadRecords<std::vector<std::string>>& lines);

// The bytes of the kind's history once today's record is `record`: the last
// record replaced when it is today's, else `record` appended.
Status lifetimeWithRecord(const std::string& directory, LifetimeKind kind, const std::string& today,
                          const std::string& record, std::string& bytes);
// The bytes of the kind's history once today's record is taken out; none
// when its last record is not today's and it stays as it is.
Status lifetimeWithoutToday(const std::string& directory, LifetimeKind kind, const std::string& today,
                            std::optional<std::string>& bytes);

// A user who has no lifetime history of the kind yet (its file is missing)
// gets one made of the records of `recentFile`, staged in `commit`; an
// existing history is left alone.
Status stageLifetimeSeed(const std::string& directory, LifetimeKind kind, const std::string& recentFile,
                         FileCommit& commit);
// Stages the seed of every kind that has no lifetime history yet.
Status stageLifetimeSeeds(const std::string& directory, const RecentHistoryFiles& recentFiles, FileCommit& commit);

}  // namespace qiv
