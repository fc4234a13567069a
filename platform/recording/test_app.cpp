/*
 * Builds an app under a temporary directory, keeps the canvas of the latest repaint the shell was
 * asked for, and deletes the app's working directory at the end.
 */
#include "platform/recording/test_app.h"

#include <cstdlib>
#include <filesystem>

namespace qiv {

TestApp::TestApp() {
  char pattern[] = "/tmp/qiv-test-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  std::string base = made ? made : "/tmp";
  app.create(base);
  dir = app.session.workingDir;
  shell.onRepaint = [this] { lastPaint = paint(); };
}

TestApp::~TestApp() {
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

RecordingCanvas TestApp::paint() {
  RecordingCanvas canvas;
  app.paint(canvas);
  return canvas;
}

}  // namespace qiv
