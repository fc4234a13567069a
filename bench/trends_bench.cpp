// The trends screen over ten years of daily records, 3,650 in each lifetime
// history: a whole paint, reading the three files again as every paint does,
// for each range; and the bytes of a lifetime history with today's record,
// what an action stages beside its recent history.
#include <benchmark/benchmark.h>

#include <string>

#include "base/file_system.h"
#include "base/lifetime_history.h"
#include "base/text_file.h"
#include "base/today.h"
#include "food/day_store.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

constexpr int kDays = 3650;

// The user "ann" with ten years of records of each kind up to today, 5.2.2009.
struct TenYears {
  TenYears() {
    const std::string user = t.dir + "ann";
    putDirectory(user);
    const long today = dayNumber({5, 2, 2009});
    std::string eaten, weights, burned;
    for (int n = kDays - 1; n >= 0; --n) {
      const std::string date = makeToday(dateOfDay(today - n));
      eaten += date + ";" + std::to_string(1500 + (n * 37) % 1400) + ".5;80.25;60.5;250.75;\r\n";
      weights += date + ";" + std::to_string(70 + (n * 13) % 90 / 10.0).substr(0, 4) + ";25.71;\r\n";
      burned += date + ";" + std::to_string((n * 7) % 900) + ".;\r\n";
    }
    putFile(joinPath(user, "wykoda_all.txt"), eaten);
    putFile(joinPath(user, "wykwag_all.txt"), weights);
    putFile(joinPath(user, "erg_all.txt"), burned);
    t.app.session.userName = "ann";
    t.app.profile = UserProfile{"30", "165", "women", "medium", "none"};
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
    t.app.menuCommand(IDM_TRENDS);
    directory = user;
  }
  TestApp t;
  std::string directory;
};

void BM_TrendsPaintTenYears(benchmark::State& state) {
  TenYears user;
  user.t.app.controlNotification(static_cast<int>(state.range(0)), kButtonClicked);
  for (auto _ : state) {
    RecordingCanvas canvas;
    user.t.app.paint(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
  }
}
BENCHMARK(BM_TrendsPaintTenYears)
    ->Arg(IDC_TRENDS_30_DAYS)
    ->Arg(IDC_TRENDS_90_DAYS)
    ->Arg(IDC_TRENDS_YEAR)
    ->Arg(IDC_TRENDS_ALL)
    ->Unit(benchmark::kMillisecond);

void BM_LifetimeBytesWithTodaysRecord(benchmark::State& state) {
  TenYears user;
  for (auto _ : state) {
    std::string bytes;
    const Status status =
        lifetimeWithRecord(user.directory, kEatenLifetime, "5.2.2009", "5.2.2009;2000.;80.;60.;250.;", bytes);
    benchmark::DoNotOptimize(status.isOk());
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_LifetimeBytesWithTodaysRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiv
