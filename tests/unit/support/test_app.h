// An application over recording backends in a temporary working directory:
// the fixture every portable test of screens and dialogs starts from.
#pragma once

#include <string>

#include "app/application.h"
#include "platform/recording/fixed_clock.h"
#include "platform/recording/memory_controls.h"
#include "platform/recording/recording_canvas.h"
#include "platform/recording/recording_shell.h"
#include "platform/recording/scripted_prompts.h"

namespace qiv {

// The main window's controls as the control table creates them: sorted lists
// sorted, buttons with their captions, edits that notify as edits do.
MemoryControls mainWindowControls();

class TestApp {
 public:
  // Creates a fresh temporary directory and the application in it, created as
  // the window would be (logged out, start screen, 5.2.2009). The controls'
  // notifications reach the application as the window's WM_COMMAND would.
  TestApp();
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  // Paints the current screen into a fresh recording canvas and returns it.
  RecordingCanvas paint();
  RecordingCanvas paint(const Palette& palette);
  // A path in the working directory.
  std::string path(const std::string& name) const { return dir + name; }

  std::string dir;  // the working directory, with a final separator
  MemoryControls controls = mainWindowControls();
  ScriptedPrompts prompts;
  RecordingShell shell;
  FixedClock clock;
  Application app{controls, prompts, shell, clock};
  RecordingCanvas lastPaint;
};

}  // namespace qiv
