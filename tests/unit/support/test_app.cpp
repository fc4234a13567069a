#include "support/test_app.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "ui/control_table.h"

namespace qiv {

namespace {

// A new directory of this test's own under the system's temporary folder;
// never a shared one, since the fixture removes it at its end.
std::string makeTestDirectory() {
  namespace fs = std::filesystem;
  std::mt19937_64 random(std::random_device{}() ^
                         static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path dir = fs::temp_directory_path() / ("qiv-test-" + std::to_string(random()));
    std::error_code error;
    if (fs::create_directory(dir, error)) return dir.string();
  }
  throw std::runtime_error("no temporary directory for the test");
}

}  // namespace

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
  app.create(makeTestDirectory());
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
