// The cost of an undo against the commit of the action it undoes: the Clear
// list of a day and an Add (bilans.ASC, z1.ASC, z2.ASC, wykoda.txt with a
// full history and a lifetime history of three years) and burned CLEAR
// (erg.txt and its lifetime history), on the real disk, every file pushed to it. Each run
// starts from the files before the action.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "support/faulty_file_system.h"
#include "support/temp_directory.h"
#include "ui/change_undo.h"

namespace qiv {
namespace {

struct FileState {
  const char* name;
  std::string before, after;
};

std::string days(int count, const std::string& record) {
  std::string text;
  for (int day = 0; day < count; ++day)
    text += std::to_string(day % 28 + 1) + "." + std::to_string(day / 28 % 12 + 1) + "." +
            std::to_string(2006 + day / 336) + record;
  return text;
}

const std::string kRecord = ";1567.5;50.75;40.3;215.45;\r\n";
const std::string kToday = "5.2.2009" + kRecord;

const std::vector<FileState> kClearList = {
    {"bilans.ASC", "5.2.2009\r\n1567.5\r\n50.75\r\n40.3\r\n215.45", "5.2.2009\r\n0\r\n0\r\n0\r\n0"},
    {"z1.ASC", "3.545", "0"},
    {"z2.ASC", "1.557", "0"},
    {"wykoda.txt", days(20, kRecord) + kToday, days(20, kRecord)},
    {"wykoda_all.txt", days(3 * 365, kRecord) + kToday, days(3 * 365, kRecord)},
};
const std::vector<FileState> kBurnedClear = {
    {"erg.txt", "5.2.2009;300.;", ""},
    {"erg_all.txt", days(3 * 365, ";250.;\r\n") + "5.2.2009;300.;\r\n", days(3 * 365, ";250.;\r\n")},
};
// The composer's Add of a portion: today's record grows.
const std::vector<FileState> kAdd = {
    {"bilans.ASC", "5.2.2009\r\n1567.5\r\n50.75\r\n40.3\r\n215.45", "5.2.2009\r\n1635.\r\n51.5\r\n40.6\r\n230.9"},
    {"z1.ASC", "3.545", "5.09"},
    {"z2.ASC", "1.557", "1.614"},
    {"wykoda.txt", days(20, kRecord) + kToday, days(20, kRecord) + "5.2.2009;1635.;51.5;40.6;230.9;\r\n"},
    {"wykoda_all.txt", days(3 * 365, kRecord) + kToday, days(3 * 365, kRecord) + "5.2.2009;1635.;51.5;40.6;230.9;\r\n"},
};
const std::vector<FileState>* const kActions[] = {&kClearList, &kBurnedClear, &kAdd};

struct UserDirectory {
  UserDirectory() : root(makeTempDirectory()), ann(joinPath(root, "ann")) { putDirectory(ann); }
  ~UserDirectory() { removeTempDirectory(root); }
  void putBefore(const std::vector<FileState>& files) const {
    for (const FileState& file : files) putFile(joinPath(ann, file.name), file.before);
  }
  Status commitAfter(const std::vector<FileState>& files, FileChanges* made) const {
    FileCommit commit(ann, made);
    for (const FileState& file : files) commit.stage(file.name, file.after);
    return commit.apply();
  }
  std::string root, ann;
};

double secondsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration: the action's commit, then its undo, which leaves the files
// as the next iteration's action finds them: the two alternate on the same
// disk. The time reported is the undo's; the counters give both and their
// ratio.
void BM_UndoAgainstTheActionsCommit(benchmark::State& state) {
  const std::vector<FileState>& files = *kActions[state.range(0)];
  UserDirectory user;
  double actionSeconds = 0, undoSeconds = 0;
  user.putBefore(files);
  {  // The file calls of each, and the bytes each writes, once.
    FaultyFileSystem counting;
    ScopedFileSystem use(counting);
    ChangeUndo undo;
    FileChanges made;
    if (!user.commitAfter(files, &made)) state.SkipWithError("the action's commit failed");
    const int actionCalls = counting.calls();
    std::size_t actionBytes = 0;
    for (std::size_t size : counting.writeSizes()) actionBytes += size;
    undo.remember({"Clear list", made, {}, {}}, "ann", "5.2.2009");
    if (!undo.undo()) state.SkipWithError("the undo failed");
    std::size_t allBytes = 0;
    for (std::size_t size : counting.writeSizes()) allBytes += size;
    state.counters["action_calls"] = actionCalls;
    state.counters["undo_calls"] = counting.calls() - actionCalls;
    state.counters["action_bytes"] = static_cast<double>(actionBytes);
    state.counters["undo_bytes"] = static_cast<double>(allBytes - actionBytes);
  }
  for (auto _ : state) {
    ChangeUndo undo;
    FileChanges made;
    Status saved, undone;
    actionSeconds += secondsOf([&] { saved = user.commitAfter(files, &made); });
    if (!saved) state.SkipWithError("the action's commit failed");
    undo.remember({"Clear list", made, {}, {}}, "ann", "5.2.2009");
    const double seconds = secondsOf([&] { undone = undo.undo(); });
    if (!undone) state.SkipWithError("the undo failed");
    undoSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["action_us"] = actionSeconds / runs * 1e6;
  state.counters["undo_us"] = undoSeconds / runs * 1e6;
  state.counters["undo_per_action"] = undoSeconds / actionSeconds;
}
BENCHMARK(BM_UndoAgainstTheActionsCommit)
    ->Arg(0)  // Clear list
    ->Arg(1)  // burned CLEAR
    ->Arg(2)  // Add
    ->ArgName("action")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiv
