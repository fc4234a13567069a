#include "base/lifetime_history.h"

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/text_file.h"

namespace qiv {

const LifetimeHistory kLifetimeHistories[3] = {
    {LifetimeKind::Eaten, "wykoda_all.txt", 4},
    {LifetimeKind::Weight, "wykwag_all.txt", 2},
    {LifetimeKind::Burned, "erg_all.txt", 1},
};

const LifetimeHistory& lifetimeHistory(LifetimeKind kind) { return kLifetimeHistories[static_cast<int>(kind)]; }

namespace {

std::string lifetimePath(const std::string& directory, LifetimeKind kind) {
  return joinPath(directory, lifetimeHistory(kind).file);
}

}  // namespace

Status readLifetimeRecords(const std::string& directory, LifetimeKind kind, std::vector<std::string>& records) {
  return readHistoryRecords(lifetimePath(directory, kind), kWholeHistory, records);
}

Status readLifetimeLines(const std::string& directory, LifetimeKind kind,
                         ReadRecords<std::vector<std::string>>& lines) {
  return readWholeHistory(lifetimePath(directory, kind), lifetimeHistory(kind).fields, lines);
}

Status lifetimeWithRecord(const std::string& directory, LifetimeKind kind, const std::string& today,
                          const std::string& record, std::string& bytes) {
  return historyWithRecord(lifetimePath(directory, kind), kWholeHistory, today, record, bytes);
}

Status lifetimeWithoutToday(const std::string& directory, LifetimeKind kind, const std::string& today,
                            std::optional<std::string>& bytes) {
  return historyWithoutToday(lifetimePath(directory, kind), kWholeHistory, today, bytes);
}

Status stageLifetimeSeed(const std::string& directory, LifetimeKind kind, const std::string& recentFile,
                         FileCommit& commit) {
  const std::string path = lifetimePath(directory, kind);
  // Read, not merely looked for: a history that is there but cannot be read
  // is never taken for a missing one and seeded over.
  std::string existing;
  bool present = false;
  if (!readWholeFile(path, existing, present)) return Status::failed(path, "could not be read");
  if (present) return Status::ok();
  std::vector<std::string> records;
  if (Status read = readHistoryRecords(joinPath(directory, recentFile), kRecentHistory, records);
      !read)
    return read;
  std::string bytes;
  for (const std::string& record : records) bytes.append(record).append(kLineEnd);
  commit.stage(lifetimeHistory(kind).file, std::move(bytes));
  return Status::ok();
}

Status stageLifetimeSeeds(const std::string& directory, const RecentHistoryFiles& recentFiles, FileCommit& commit) {
  for (const LifetimeHistory& history : kLifetimeHistories)
    if (Status staged =
            stageLifetimeSeed(directory, history.kind, recentFiles[static_cast<int>(history.kind)], commit);
        !staged)
      return staged;
  return Status::ok();
}

}  // namespace qiv
