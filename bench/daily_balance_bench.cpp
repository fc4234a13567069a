// How long a paint of the daily balance screen takes with a real day: the
// frame, reading bilans.ASC, z1.ASC and z2.ASC, the day check, the
// requirement and the four scales, through the recording canvas.
#include <benchmark/benchmark.h>

#include "base/file_system.h"
#include "base/text_file.h"
#include "support/temp_directory.h"
#include "support/test_app.h"

namespace qiv {
namespace {

void BM_PaintDailyBalance(benchmark::State& state) {
  TestApp t;
  t.app.session.userName = "ewa";
  putDirectory(t.dir + "ewa");
  t.app.profile = UserProfile{"30", "165", "women", "medium", "none"};
  putFile(userFilePath(t.app.session, "bilans.ASC"), joinLines({"5.2.2009", "2450.", "75.", "150.", "420."}));
  putFile(userFilePath(t.app.session, "z1.ASC"), "42.");
  putFile(userFilePath(t.app.session, "z2.ASC"), "16.5");
  t.app.menuCommand(233);
  for (auto _ : state) {
    RecordingCanvas canvas;
    t.app.paint(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
  }
}
BENCHMARK(BM_PaintDailyBalance)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiv
