// The main window against the user's settings: with the caption and menu
// fonts of Windows' text size raised (SPI_SETNONCLIENTMETRICS), before the
// start or while it runs, the client area keeps its 794 x 556 and every
// control stays inside it; at Windows' default metrics the window is 800 x
// 600. And the window opens where it was last closed (HKCU\Software\QIV
// calorie counter), unless that place is on no screen or the start gives a
// place of its own.
//
// These tests change the Wine prefix's metrics and its registry, which every
// program of the prefix reads: they run in the prefix and on the display of
// the tests at a raised DPI (run_in_dpi_prefix), one after another.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr SIZE kClient{794, 556};
constexpr int kBottomButtons[] = {136, 146, 179, 155, 157};  // Remove, Clear list, CLEAR, VV, VVV
constexpr wchar_t kPlaceKey[] = L"Software\\QIV calorie counter";

using e2e::clientSize;
using e2e::windowSize;

POINT windowCorner(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  return POINT{box.left, box.top};
}

BOOL CALLBACK addChild(HWND child, LPARAM children) {
  reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
  return TRUE;
}

// Every control of every screen (made by the time the program is idle after
// its first paint) lies inside the client area.
void expectControlsInside(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, addChild, reinterpret_cast<LPARAM>(&children));
  ASSERT_GT(children.size(), 50u);
  const SIZE client = clientSize(window);
  for (HWND child : children) {
    if (GetParent(child) != window) continue;
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= client.cx && box.bottom <= client.cy)
        << "control " << GetDlgCtrlID(child) << " at " << box.left << "," << box.top << " - " << box.right << ","
        << box.bottom << " in a client area of " << client.cx << " x " << client.cy;
  }
  for (int id : kBottomButtons) EXPECT_TRUE(e2e::control(window, id)) << "no control " << id;
}

using e2e::largeText;
using e2e::setNonClientMetrics;

class WindowMetrics : public testing::Test {
 protected:
  void SetUp() override {
    saved_.cbSize = sizeof saved_;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0));
  }
  void TearDown() override { setNonClientMetrics(saved_); }

  NONCLIENTMETRICSW saved_{};
};

TEST_F(WindowMetrics, AtTheDefaultMetricsTheWindowIs800By600AroundAClientAreaOf794By556) {
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  EXPECT_EQ(windowSize(window).cx, 800);
  EXPECT_EQ(windowSize(window).cy, 600);
  EXPECT_EQ(clientSize(window).cx, kClient.cx);
  EXPECT_EQ(clientSize(window).cy, kClient.cy);
  expectControlsInside(window);
}

TEST_F(WindowMetrics, WithLargeCaptionAndMenuFontsTheClientAreaKeepsItsSizeAndTheWindowGrows) {
  setNonClientMetrics(largeText(saved_));
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  EXPECT_EQ(clientSize(window).cx, kClient.cx);
  EXPECT_EQ(clientSize(window).cy, kClient.cy);
  EXPECT_GT(windowSize(window).cy, 600);
  expectControlsInside(window);
}

// Wine's metrics reach another running process only at its next start: the
// window is put out of shape as a change of the caption and menu fonts would
// leave it, and the change that Windows tells every window refits it.
TEST_F(WindowMetrics, TheFontsChangedWhileTheProgramRunsTheWindowRefitsAroundTheSameClientArea) {
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  SetWindowPos(window, nullptr, 0, 0, 800, 528, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_EQ(clientSize(window).cy, kClient.cy - 72);
  setNonClientMetrics(largeText(saved_));
  qiv.sync();
  EXPECT_EQ(clientSize(window).cx, kClient.cx);
  EXPECT_EQ(clientSize(window).cy, kClient.cy);
}

// --- The place between runs ---------------------------------------------------

// A qiv.exe started as a shortcut without a place starts it (the driver's Qiv
// gives every window a place of its own on the shared screen), or at `place`.
class StartedQiv {
 public:
  explicit StartedQiv(const e2e::TempDir& dir, std::optional<POINT> place = std::nullopt) {
    const std::wstring exe = e2e::qivUnderTest();
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (place) {
      startup.dwFlags = STARTF_USEPOSITION;
      startup.dwX = static_cast<DWORD>(place->x);
      startup.dwY = static_cast<DWORD>(place->y);
    }
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.path().c_str(),
                        &startup, &pi_)) {
      ADD_FAILURE() << "cannot start qiv.exe (error " << GetLastError() << ")";
      pi_ = {};
      return;
    }
    WaitForInputIdle(pi_.hProcess, e2e::kTimeoutMs);
    const bool shown = e2e::pollUntil(e2e::kTimeoutMs, [&] {
      HWND found = nullptr;
      while ((found = FindWindowExW(nullptr, found, e2e::kMainClass, nullptr)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(found, &process);
        if (process == pi_.dwProcessId && IsWindowVisible(found)) {
          window_ = found;
          return true;
        }
      }
      return false;
    });
    EXPECT_TRUE(shown) << "qiv.exe showed no window";
    if (window_) e2e::waitIdle(window_);
  }
  ~StartedQiv() {
    if (!pi_.hProcess) return;
    if (WaitForSingleObject(pi_.hProcess, 0) != WAIT_OBJECT_0) {
      TerminateProcess(pi_.hProcess, 99);
      WaitForSingleObject(pi_.hProcess, e2e::kTimeoutMs);
    }
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  StartedQiv(const StartedQiv&) = delete;
  StartedQiv& operator=(const StartedQiv&) = delete;

  HWND window() const { return window_; }
  // Closes the window as its close box does and waits for the end.
  void close() {
    ASSERT_TRUE(window_);
    PostMessageW(window_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(pi_.hProcess, e2e::kTimeoutMs), WAIT_OBJECT_0) << "qiv.exe did not end";
  }

 private:
  PROCESS_INFORMATION pi_{};
  HWND window_ = nullptr;
};

std::optional<DWORD> savedValue(const wchar_t* name) {
  DWORD value = 0, size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kPlaceKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return value;
}

void savePlace(LONG x, LONG y) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kPlaceKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const DWORD values[2] = {static_cast<DWORD>(x), static_cast<DWORD>(y)};
  RegSetValueExW(key, L"WindowX", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&values[0]), sizeof(DWORD));
  RegSetValueExW(key, L"WindowY", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&values[1]), sizeof(DWORD));
  RegCloseKey(key);
}

class WindowPlace : public testing::Test {
 protected:
  void SetUp() override { RegDeleteKeyW(HKEY_CURRENT_USER, kPlaceKey); }
  void TearDown() override { RegDeleteKeyW(HKEY_CURRENT_USER, kPlaceKey); }

  // Where the window opens when nothing is saved.
  POINT defaultPlace() {
    StartedQiv qiv(dir_);
    return qiv.window() ? windowCorner(qiv.window()) : POINT{-1, -1};
  }

  e2e::TempDir dir_;
};

TEST_F(WindowPlace, MovedAndClosedTheWindowOpensThereAtTheNextStart) {
  {
    StartedQiv qiv(dir_);
    ASSERT_TRUE(qiv.window());
    SetWindowPos(qiv.window(), nullptr, 345, 234, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    qiv.close();
  }
  EXPECT_EQ(savedValue(L"WindowX"), std::optional<DWORD>(345));
  EXPECT_EQ(savedValue(L"WindowY"), std::optional<DWORD>(234));
  StartedQiv again(dir_);
  ASSERT_TRUE(again.window());
  EXPECT_EQ(windowCorner(again.window()).x, 345);
  EXPECT_EQ(windowCorner(again.window()).y, 234);
  EXPECT_EQ(clientSize(again.window()).cx, kClient.cx);
  EXPECT_EQ(clientSize(again.window()).cy, kClient.cy);
}

TEST_F(WindowPlace, AWindowClosedWhileMinimisedOpensWhereItStoodBefore) {
  {
    StartedQiv qiv(dir_);
    ASSERT_TRUE(qiv.window());
    SetWindowPos(qiv.window(), nullptr, 321, 123, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(qiv.window(), SW_MINIMIZE);
    e2e::waitIdle(qiv.window());
    ASSERT_TRUE(IsIconic(qiv.window()));
    qiv.close();
  }
  StartedQiv again(dir_);
  ASSERT_TRUE(again.window());
  EXPECT_EQ(windowCorner(again.window()).x, 321);
  EXPECT_EQ(windowCorner(again.window()).y, 123);
}

// The display is 2000 x 1400: these places leave no caption to grab on it.
TEST_F(WindowPlace, APlaceOffEveryScreenOpensAtTheDefaultPlace) {
  const POINT usual = defaultPlace();
  const POINT offScreen[] = {{5000, 300}, {300, 1395}, {-790, 300}, {300, -200}};
  for (const POINT& place : offScreen) {
    savePlace(place.x, place.y);
    StartedQiv qiv(dir_);
    ASSERT_TRUE(qiv.window());
    const POINT corner = windowCorner(qiv.window());
    EXPECT_EQ(corner.x, usual.x) << "saved at " << place.x << "," << place.y;
    EXPECT_EQ(corner.y, usual.y) << "saved at " << place.x << "," << place.y;
  }
}

TEST_F(WindowPlace, AStartThatGivesAPlaceOfItsOwnKeepsIt) {
  savePlace(345, 234);
  StartedQiv qiv(dir_, POINT{410, 305});
  ASSERT_TRUE(qiv.window());
  EXPECT_EQ(windowCorner(qiv.window()).x, 410);
  EXPECT_EQ(windowCorner(qiv.window()).y, 305);
}

}  // namespace
