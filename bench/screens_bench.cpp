// How long each screen's paint and each button of the main window take in the
// portable core, with a user logged in who has a profile, a history and
// reports: one benchmark per screen (entered as its menu command would) and one
// per button (clicked on the first screen that shows it), named for them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "support/user_with_history.h"
#include "ui/control_table.h"

namespace qiv {
namespace {

// The application over recording backends with the user "ann" logged in.
struct LoggedIn {
  LoggedIn() { logInUserWithHistory(t); }
  void enter(ScreenId screen) {
    t.app.enterScreen(screen);
    t.paint();
  }
  TestApp t;
};

void paintScreen(benchmark::State& state, ScreenId screen) {
  LoggedIn user;
  user.enter(screen);
  for (auto _ : state) {
    RecordingCanvas canvas;
    user.t.app.paint(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
  }
}

// A click repeated: a button that opens a dialog or asks in a message box
// does so each time (the box answered as the script's default), so the
// records of those are cleared now and then, outside the timing.
void clickButton(benchmark::State& state, ScreenId screen, int id) {
  LoggedIn user;
  user.enter(screen);
  for (auto _ : state) {
    user.t.app.controlNotification(id, kButtonClicked);
    if (user.t.shell.log.size() > 1000) {
      state.PauseTiming();
      user.t.shell.log.clear();
      user.t.prompts.shown.clear();
      state.ResumeTiming();
    }
  }
}

int firstScreenOf(const ControlSpec& control) {
  for (int screen = 0; screen < kScreenCount; ++screen)
    if (shownOn(control, screen)) return screen;
  return -1;
}

const bool kRegistered = [] {
  for (int screen = 0; screen < kScreenCount; ++screen)
    benchmark::RegisterBenchmark(("BM_Paint/screen" + std::to_string(screen)).c_str(), paintScreen,
                                 static_cast<ScreenId>(screen));
  for (int i = 0; i < kControlCount; ++i) {
    const ControlSpec& control = kControlTable[i];
    const int screen = firstScreenOf(control);
    if (control.kind != ControlClass::Button || !control.caption || screen < 0) continue;
    const std::string name =
        "BM_Button/" + std::to_string(control.id) + "_" + control.caption + "/screen" + std::to_string(screen);
    benchmark::RegisterBenchmark(name.c_str(), clickButton, static_cast<ScreenId>(screen), control.id)
        ->Iterations(2000);
  }
  return true;
}();

}  // namespace
}  // namespace qiv
