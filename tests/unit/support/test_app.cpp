#include "support/test_app.h"

#include "support/temp_directory.h"
#include "ui/control_table.h"

namespace qiv {

MemoryControls mainWindowControls() {
  MemoryControls controls;
  for (int i = 0; i < kControlCount; ++i) {
    MemoryControls::Control& c = controls.at(kControlTable[i].id);
    c.sorted = isSortedList(kControlTable[i]);
    if (kControlTable[i].caption) c.text = kControlTable[i].caption;
  }
  return controls;
}

TestApp::TestApp() {
  app.create(makeTempDirectory());
  dir = app.session.workingDir;
  shell.onRepaint = [this] { lastPaint = paint(); };
}

TestApp::~TestApp() { removeTempDirectory(dir); }

RecordingCanvas TestApp::paint() {
  RecordingCanvas canvas;
  app.paint(canvas);
  return canvas;
}

}  // namespace qiv
