// How long the portable part of a paint takes, per screen (with and without
// the results text), and the number texts every paint writes.
#include <benchmark/benchmark.h>

#include "base/number_text.h"
#include "support/test_app.h"

namespace qiv {
namespace {

// With and without keeping the results text that screen readers read and
// Copy copies: what that text costs each paint.
void BM_PaintScreen(benchmark::State& state, bool keepsResultsText) {
  TestApp t;
  t.app.keepsResultsText = keepsResultsText;
  t.app.session.currentScreen = static_cast<ScreenId>(state.range(0));
  for (auto _ : state) {
    RecordingCanvas canvas;
    t.app.paint(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
  }
}
BENCHMARK_CAPTURE(BM_PaintScreen, withResultsText, true)->DenseRange(0, kScreenCount - 1);
BENCHMARK_CAPTURE(BM_PaintScreen, withoutResultsText, false)->DenseRange(0, kScreenCount - 1);

void BM_FormatNumber(benchmark::State& state) {
  double value = 1863.97;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatNumber(value, 6));
    value += 0.01;
  }
}
BENCHMARK(BM_FormatNumber);

void BM_Atof(benchmark::State& state) {
  const std::string text = "  263.75e-1kcal";
  for (auto _ : state) benchmark::DoNotOptimize(atof(text));
}
BENCHMARK(BM_Atof);

}  // namespace
}  // namespace qiv
