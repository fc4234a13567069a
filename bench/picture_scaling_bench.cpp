// How long the smooth scaling of a background takes at 125, 150 and 200 %,
// into the memory of the picture scaled before it: the first paint of a
// screen at that DPI pays it once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/dpi_scale.h"
#include "platform/picture_scaling.h"

namespace qiv {
namespace {

// A picture of the backgrounds' size and depth (800 x 550, 32 bits) with
// some variation in it.
std::vector<std::uint8_t> background() {
  std::vector<std::uint8_t> bytes(800u * 550u * 4u);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
  return bytes;
}

void BM_ScaleBackground(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = background();
  const DpiScale scale(static_cast<int>(state.range(0)));
  std::vector<std::uint32_t> scaled;
  for (auto _ : state) {
    scaleSmoothly(PixelRows{bytes.data(), 800, 550, 32, true}, scale(800), scale(550), scaled);
    benchmark::DoNotOptimize(scaled.data());
  }
}
BENCHMARK(BM_ScaleBackground)->Arg(120)->Arg(144)->Arg(192)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiv
