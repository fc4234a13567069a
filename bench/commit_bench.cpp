// The cost of one commit of the four files an Add changes (bilans.ASC,
// wykoda.txt with a full history, z1.ASC, z2.ASC) against the four whole-file
// rewrites of today's Add, on the real disk, every file pushed to it.
#include <benchmark/benchmark.h>

#include <string>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "support/temp_directory.h"

namespace qiv {
namespace {

struct AddFile {
  const char* name;
  std::string bytes;
};

std::string fullHistory() {
  std::string text;
  for (int day = 1; day <= 21; ++day) text += std::to_string(day) + ".1.2009;1567.5;50.75;40.3;215.45;\r\n";
  return text;
}

const AddFile kAddFiles[] = {{"bilans.ASC", "5.2.2009\r\n1567.5\r\n50.75\r\n40.3\r\n215.45"},
                             {"wykoda.txt", fullHistory()},
                             {"z1.ASC", "3.545"},
                             {"z2.ASC", "1.557"}};

// A user's directory holding the four files.
struct UserDirectory {
  UserDirectory() : root(makeTempDirectory()), ann(joinPath(root, "ann")) {
    putDirectory(ann);
    for (const AddFile& file : kAddFiles) putFile(joinPath(ann, file.name), file.bytes);
  }
  ~UserDirectory() { removeTempDirectory(root); }
  std::string root, ann;
};

void BM_FourRewrites(benchmark::State& state) {
  UserDirectory user;
  for (auto _ : state)
    for (const AddFile& file : kAddFiles) benchmark::DoNotOptimize(writeFileAtomic(joinPath(user.ann, file.name), file.bytes));
}
BENCHMARK(BM_FourRewrites)->Unit(benchmark::kMicrosecond);

void BM_FourFileCommit(benchmark::State& state) {
  UserDirectory user;
  for (auto _ : state) {
    FileCommit commit(user.ann);
    for (const AddFile& file : kAddFiles) commit.stage(file.name, file.bytes);
    const Status saved = commit.apply();
    benchmark::DoNotOptimize(saved.isOk());
  }
}
BENCHMARK(BM_FourFileCommit)->Unit(benchmark::kMicrosecond);

// What start and login add: settling a user's directory with nothing left.
void BM_RecoverCleanDirectory(benchmark::State& state) {
  UserDirectory user;
  for (auto _ : state) {
    const Status settled = recoverCommits(user.ann);
    benchmark::DoNotOptimize(settled.isOk());
  }
}
BENCHMARK(BM_RecoverCleanDirectory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiv
