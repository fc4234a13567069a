// The lifetime histories of a user: every day kept for good. Beside each
// recent history in the user's directory (the 21 records of wykoda.txt and
// wykwag.txt, the one day of erg.txt) stands a file that is never emptied,
// with the same records: one a day, "date;field;...;", today's rewritten in
// place, Windows-1250 text with CR LF line ends. The module that owns the
// recent history names its lifetime history and types its records:
//
//   eaten   food/day_store.h     kEatenLifetime   wykoda_all.txt  date;kcal;proteins;fat;carbohydrates;
//   weight  body/body_reports.h      kWeightLifetime  wykwag_all.txt  date;weight;BMI;
//   burned  diary/burned_calories.h  kBurnedLifetime  erg_all.txt     date;the day's burned total;
//
// A lifetime history changes in the same commit as the recent file it
// follows: an action asks for its new bytes and stages them,
//
//   std::string bytes;
//   if (Status s = lifetimeWithRecord(directory, kEatenLifetime, today, record, bytes); !s) return s;
//   commit.stage(kEatenLifetime.file, bytes);
//
// `directory` is always the user's directory (userDirectory), without a
// final separator.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/history_file.h"
#include "base/status.h"

namespace qiv {

// A lifetime history, as the module that owns it names it.
struct LifetimeHistory {
  const char* file;        // the lifetime history
  const char* recentFile;  // the recent history it follows and is seeded from
};

// Every record of the history, oldest first: the whole file, its lines that
// are no records skipped. A missing history has none.
Status readLifetimeRecords(const std::string& directory, const LifetimeHistory& history,
                           std::vector<std::string>& records);
// Every line of the history, read whole, typed by its owner's `Fields`.
template <typename Fields>
Status readLifetimeDays(const std::string& directory, const LifetimeHistory& history,
                        std::vector<HistoryDay<Fields>>& days) {
  return readHistoryDays(joinPath(directory, history.file), kWholeHistory, days);
}

// The bytes of the history once today's record is `record`: the last
// record replaced when it is today's, else `record` appended.
Status lifetimeWithRecord(const std::string& directory, const LifetimeHistory& history, const std::string& today,
                          const std::string& record, std::string& bytes);
// The bytes of the history once today's record is taken out; none
// when its last record is not today's and it stays as it is.
Status lifetimeWithoutToday(const std::string& directory, const LifetimeHistory& history, const std::string& today,
                            std::optional<std::string>& bytes);

// A user who has no lifetime history yet (its file is missing) gets one made
// of the records of its recent history, staged in `commit`; an existing
// history is left alone.
Status stageLifetimeSeed(const std::string& directory, const LifetimeHistory& history, FileCommit& commit);
// Stages the seed of every history that is not there yet, in their order.
Status stageLifetimeSeeds(const std::string& directory, const std::vector<LifetimeHistory>& histories,
                          FileCommit& commit);

}  // namespace qiv
