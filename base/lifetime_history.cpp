/*
 * Applies the shared history routines to the files that keep every day, pairing a directory and
 * file name with kWholeHistory, which sets no line limit and never starts anew. The two update
 * functions only compute bytes, for the caller to stage. Seeding alone also reads the recent
 * history, and stages its result itself.
 */
#include "base/lifetime_history.h"

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/text_file.h"

namespace qiv {

namespace {

std::string lifetimePath(const std::string& directory, const LifetimeHistory& history) {
  return joinPath(directory, history.file);
}

}  // namespace

Status readLifetimeRecords(const std::string& directory, const LifetimeHistory& history,
                           std::vector<std::string>& records) {
  return readHistoryRecords(lifetimePath(directory, history), kWholeHistory, records);
}

Status lifetimeWithRecord(const std::string& directory, const LifetimeHistory& history, const std::string& today,
                          const std::string& record, std::string& bytes) {
  return historyWithRecord(lifetimePath(directory, history), kWholeHistory, today, record, bytes);
}

Status lifetimeWithoutToday(const std::string& directory, const LifetimeHistory& history, const std::string& today,
                            std::optional<std::string>& bytes) {
  return historyWithoutToday(lifetimePath(directory, history), kWholeHistory, today, bytes);
}

Status stageLifetimeSeed(const std::string& directory, const LifetimeHistory& history, FileCommit& commit) {
  const std::string path = lifetimePath(directory, history);
  // Read, not merely looked for: a history that is there but cannot be read
  // is never taken for a missing one and seeded over.
  std::string existing;
  bool present = false;
  if (!readWholeFile(path, existing, present)) return Status::failed(path, "could not be read");
  // Presence decides, not content: a history that exists but holds no records is not seeded again.
  if (present) return Status::ok();
  std::vector<std::string> records;
  // The recent limits apply here: at most 22 lines, each cut to 99 characters, and those of 5
  // characters or fewer dropped.
  if (Status read = readHistoryRecords(joinPath(directory, history.recentFile), kRecentHistory, records);
      !read)
    return read;
  std::string bytes;
  for (const std::string& record : records) bytes.append(record).append(kLineEnd);
  // Reached with no records too, which stages an empty text.
  commit.stage(history.file, std::move(bytes));
  return Status::ok();
}

Status stageLifetimeSeeds(const std::string& directory, const std::vector<LifetimeHistory>& histories,
                          FileCommit& commit) {
  // The first failure ends the loop, but seeds staged before it stay in `commit`.
  for (const LifetimeHistory& history : histories)
    if (Status staged = stageLifetimeSeed(directory, history, commit); !staged) return staged;
  return Status::ok();
}

}  // namespace qiv
