/*
 * Builds an application over recording backends in a fresh temporary directory, paints it into a
 * new canvas on request and removes the directory at the end.
 */
#include "support/test_app.h"

#include "support/temp_directory.h"
#include "ui/control_table.h"

namespace qiv {

MemoryControls mainWindowControls() {
  MemoryControls controls;
  for (int i = 0; i < kControlCount; ++i) controls.create(kControlTable[i]);
  return controls;
}

TestApp::TestApp() {
  controls.notify = [this](int id, int code) { app.command(id, code, true); };
  app.create(makeTempDirectory());
  // Taken after create(), since path() appends names directly and makeTempDirectory() gives no
  // final separator.
  dir = app.session.workingDir;
  shell.onRepaint = [this] { lastPaint = paint(); };
}

TestApp::~TestApp() { removeTempDirectory(dir); }

RecordingCanvas TestApp::paint() { return paint(normalPalette()); }

RecordingCanvas TestApp::paint(const Palette& palette) {
  RecordingCanvas canvas;
  canvas.setPalette(palette);
  app.paint(canvas);
  return canvas;
}

}  // namespace qiv
