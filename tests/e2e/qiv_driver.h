// Drives the real qiv.exe from another process, the way a user would: menu
// commands, typing, list and combo choices, button clicks, message boxes; and
// reads back what the user would see: texts, visible controls, menu states,
// pixels, and the files in the working directory.
//
// Every wait has a timeout; a wait that runs out fails the current test with a
// message that says what was awaited. The program is killed when its `Qiv`
// goes out of scope, so a failing test leaves nothing running.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// Milliseconds since some fixed moment, for timing.
double nowMs();

// How long any single wait lasts before the test fails.
inline constexpr DWORD kTimeoutMs = 15000;

// The main window's class and title.
inline constexpr wchar_t kMainClass[] = L"QIV calorie counter";
// The lock file that a running copy holds in its working directory.
inline constexpr wchar_t kLockFile[] = L"qiv.lock";

// Calls `done` until it returns true or the timeout ends; true when it did.
template <typename Done>
bool pollUntil(DWORD timeoutMs, Done done) {
  const double end = nowMs() + timeoutMs;
  for (;;) {
    if (done()) return true;
    if (nowMs() > end) return false;
    Sleep(2);
  }
}

// A fresh empty directory under the temporary folder, or under `parent`;
// removed with its content on destruction.
class TempDir {
 public:
  explicit TempDir(const std::wstring& parent = L"");
  // A directory that is there already (one that a TempDir of the test made):
  // neither made nor removed by this.
  struct Existing {
    std::wstring path;
  };
  explicit TempDir(const Existing& existing);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory, without a final backslash.
  const std::wstring& path() const { return path_; }
  // path() + "\" + relative.
  std::wstring file(const std::wstring& relative) const;

 private:
  std::wstring path_;
  bool owned_ = true;
};

// Every file under the directory (relative path, bytes) and every folder
// (relative path, "<directory>").
std::map<std::wstring, std::string> filesUnder(const std::wstring& dir);

// The whole content of a file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::wstring& path);
// Writes bytes as the whole content of a file (creating directories on the way).
bool writeFile(const std::wstring& path, const std::string& bytes);

// Parallel tests share one screen, and pixels can only be read where a window
// is not covered: each program gets a place of its own, a slot of a grid that
// the test display (scripts/e2e-env) is large enough for.
inline constexpr int kScreenSlotWidth = 810, kScreenSlotHeight = 620;
inline constexpr int kScreenSlotColumns = 6, kScreenSlotRows = 4;

struct ScreenSlot {
  int index = -1;  // -1: no free slot, the window goes where Windows puts it
  int x = 0, y = 0;
  HANDLE mutex = nullptr;
  // A free slot, held until release().
  static ScreenSlot take();
  void release();
};

// A running qiv.exe in a working directory of its own.
class Qiv {
 public:
  // Files (name relative to the working directory, bytes) to place there before the start.
  using Files = std::vector<std::pair<std::wstring, std::string>>;

  // Starts qiv.exe in a new temporary working directory (under `parent`, see
  // TempDir) holding `files` and waits until its main window is shown and
  // painted.
  explicit Qiv(const Files& files = {}, const std::wstring& parent = L"");
  // Starts qiv.exe in an existing directory as it stands, which stays when
  // this goes out of scope: the next start finds what this one left.
  explicit Qiv(const TempDir::Existing& workingDir);
  ~Qiv();
  Qiv(const Qiv&) = delete;
  Qiv& operator=(const Qiv&) = delete;

  // The main window, or nullptr when the start failed (the test has failed then).
  HWND window() const { return window_; }
  DWORD processId() const { return pi_.dwProcessId; }
  const TempDir& workingDir() const { return dir_; }
  // A file of the working directory (relative name), or nothing when missing.
  std::optional<std::string> file(const std::wstring& relative) const;

  // Sends a menu command (WM_COMMAND with the id as wParam) and waits until
  // the program has handled it and painted. A command that opens a modal
  // dialog returns once the dialog runs.
  void command(int id);
  // Waits until the program has handled every message sent so far and its
  // main window has no pending paint.
  void sync() const;

  // The program's exit code once it has ended within the timeout; nothing if
  // it still runs.
  std::optional<DWORD> waitForExit(DWORD timeoutMs = kTimeoutMs);

  // The top-level dialog window (class "#32770") of the program whose title
  // or any of whose texts equals `text`, appearing within the timeout, or
  // nullptr. An empty `text` takes any dialog.
  HWND waitForDialog(const std::wstring& text = L"", DWORD timeoutMs = kTimeoutMs) const;
  // True once no dialog of the program is open and the program has handled
  // what followed (see sync), within the timeout.
  bool waitNoDialog(DWORD timeoutMs = kTimeoutMs) const;
  // Every visible top-level dialog window of the program.
  std::vector<HWND> dialogs() const;
  // Sends the menu command and returns the dialog it opened, one that was not
  // open before (beside others of its kind), within the timeout, or nullptr.
  HWND commandOpeningDialog(int id);

 private:
  void start();

  TempDir dir_;
  PROCESS_INFORMATION pi_{};
  HANDLE job_ = nullptr;
  ScreenSlot slot_;
  HWND window_ = nullptr;
};

// --- Any window: the main window, a dialog, a message box ---------------------

// The size of the window's client area, and of the whole window with its frame.
SIZE clientSize(HWND window);
SIZE windowSize(HWND window);
// The window's text (title of a top-level window, caption or content of a control).
std::wstring windowText(HWND window);
std::wstring className(HWND window);
// The child control `id` of `parent`; nullptr when there is none.
HWND control(HWND parent, int id);
std::wstring controlText(HWND parent, int id);
bool isControlVisible(HWND parent, int id);
bool isControlEnabled(HWND parent, int id);
// Ids of the direct children of `parent` that are visible, ascending.
std::vector<int> visibleControlIds(HWND parent);
// Texts of every direct child (statics, buttons, edits) in z-order.
std::vector<std::wstring> childTexts(HWND parent);

// Replaces the control's text (WM_SETTEXT), then waits for the program. The
// message is sent synchronously (it carries the text), so when the change
// makes the program ask something in a message box, use typeText instead.
void setControlText(HWND parent, int id, const std::wstring& text);
// Types `text` into the control character by character (WM_CHAR), as the
// keyboard would, then waits for the program.
void typeText(HWND parent, int id, const std::wstring& text);
// Clicks the button (BM_CLICK) and waits until the program has handled it; a
// click that opens a modal message box returns once the box runs.
void clickButton(HWND parent, int id);

std::vector<std::wstring> listItems(HWND parent, int id);
int listSelection(HWND parent, int id);
// Selects item `index` of the list box and sends its parent LBN_SELCHANGE.
void selectListItem(HWND parent, int id, int index);
std::vector<std::wstring> comboItems(HWND parent, int id);
int comboSelection(HWND parent, int id);
// Selects item `index` of the combo box and sends its parent CBN_SELCHANGE.
void selectComboItem(HWND parent, int id, int index);

// Waits until the window's thread has handled everything sent to it so far;
// false when it did not answer within the timeout.
bool waitIdle(HWND window, DWORD timeoutMs = kTimeoutMs);
// True once the window is destroyed (a dialog closing), within the timeout.
bool waitDestroyed(HWND window, DWORD timeoutMs = kTimeoutMs);

// --- The keyboard: real key presses ------------------------------------------
//
// A key goes where Windows sends it: to the control with the focus in the
// window in front. So each press first brings the window's top-level window
// to the front (the test fails when it does not get there), then presses the
// key down and up through SendInput. A suite that presses keys runs alone
// (tests/e2e/CMakeLists.txt): the window of a test beside it would take the
// front at any moment and get the keys.

enum KeyModifiers : unsigned { kNoModifiers = 0, kShift = 1, kAlt = 2, kControl = 4 };

// Presses the virtual key, with Shift, Alt or Ctrl held as asked, and waits for the
// program. Check what the key did with the waits below: the program may still
// be at it.
void pressKey(HWND window, WORD virtualKey, unsigned modifiers = kNoModifiers);
// Presses the keys of the text's characters, one after the other.
void typeKeys(HWND window, const std::wstring& text);
// The id of the child control of `parent` that has the keyboard focus (the
// combo box when it is a part of one), 0 when none has it.
int focusedControl(HWND parent);
// True once control `id` of `parent` has the focus, within the timeout.
bool waitForFocus(HWND parent, int id, DWORD timeoutMs = kTimeoutMs);
// True once the text of control `id` of `parent` is `text`, within the timeout.
bool waitForText(HWND parent, int id, const std::wstring& text, DWORD timeoutMs = kTimeoutMs);

// --- Message boxes and dialogs ------------------------------------------------

// The message text of a message box (its static 0xFFFF).
std::wstring messageBoxText(HWND box);
// Presses the dialog's button `id` (IDOK, IDYES, IDNO, ...) and waits for the
// program.
void pressDialogButton(HWND dialog, int id);
// Waits for the program's message box saying `text`, checks its text and
// caption (the test fails when either differs or no box comes), presses `id`,
// and waits until the box is gone and the program has handled what follows.
void answerMessageBox(const Qiv& qiv, const std::wstring& text, const std::wstring& caption, int id = IDOK);

// --- Menu ---------------------------------------------------------------------

struct MenuItem {
  std::wstring caption;  // empty for a separator
  int id;                // 0 for separators and popups
  bool separator;
  bool grayed;
  std::vector<MenuItem> popup;  // the items of a popup
};

// The window's menu bar, popups with their items. Empty when there is none.
// Menus belong to their process under Wine, so this loads a small probe DLL
// (built next to the test program) into the window's process to read it.
std::vector<MenuItem> menuBar(HWND window);
// The item with command `id` anywhere in the menu bar, or nothing.
std::optional<MenuItem> menuItem(HWND window, int id);

// --- The clock ----------------------------------------------------------------
//
// CTest runs a suite that lives through days (tests/e2e/CMakeLists.txt)
// through tests/e2e/run_with_settable_clock: that test program, and every
// program it starts, read their clock through libfaketime, which takes the
// time from a file that the test rewrites. Wine reads the time in each
// process, so the wineserver and the other suites keep the real one.

// True when this test program runs with that clock.
bool hasSettableClock();
// Sets the clock of this test program, and of each program it starts from
// now on, to noon of the day (local time), from where it runs on. The test
// fails when there is no such clock or it does not follow.
void setLocalDate(int year, int month, int day);
// The day `days` calendar days after `from` (before it when negative), at noon.
SYSTEMTIME daysAfter(SYSTEMTIME from, int days);
// Today on this program's clock as the program names its backups and
// exports: "YYYY-MM-DD".
std::wstring isoToday();

// --- Pixels -------------------------------------------------------------------
//
// Pixels are read from the screen, which Wine updates from the program's own
// drawing a little after each paint; before the first update the window may
// show anything (often black). So check pixels by waiting for the picture you
// expect (waitForPixels), including something that tells it from a stale one.

// A rectangle of client pixels, read in one go.
struct Pixels {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<COLORREF> colours;  // row by row
  // The colour at client point (x, y), which must lie inside the rectangle.
  COLORREF at(int x, int y) const { return colours[(y - top) * width + (x - left)]; }
  // How many pixels of client row y inside the rectangle have the colour.
  int count(int y, COLORREF colour) const;
};

// The client pixels of the rectangle at (left, top) of the size given.
Pixels capture(HWND window, int left, int top, int width, int height);
// Waits until a capture of the rectangle satisfies `done`; false at the timeout.
template <typename Done>
bool waitForPixels(HWND window, int left, int top, int width, int height, Done done,
                   DWORD timeoutMs = kTimeoutMs) {
  const double end = nowMs() + timeoutMs;
  for (;;) {
    if (done(capture(window, left, top, width, height))) return true;
    if (nowMs() > end) return false;
    Sleep(5);
  }
}
// The colour of client pixel (x, y) of the window.
COLORREF clientPixel(HWND window, int x, int y);
// The colours of client row y from x = x0 up to, not including, x1.
std::vector<COLORREF> clientRow(HWND window, int y, int x0, int x1);

// Waits for the header line at client row y: black from x = 4 up to 790, not
// on the rows above and below, and, when y is not 20, none at y = 20. Empty
// when it is drawn, else what was seen.
std::string waitForHeaderLine(HWND window, int y);

// --- High DPI -----------------------------------------------------------------

// Sends the window WM_DPICHANGED from inside its program, as Windows does when
// the window moves to a screen of `dpi` (Wine never does: its screens share
// one DPI), with the place Windows would suggest; waits until the program has
// handled it and painted.
void sendDpiChanged(HWND window, int dpi, const RECT& suggested);

// --- Pictures of the docs -------------------------------------------------------

// With QIV_SCREENSHOTS naming a folder (a Unix or a Windows path), the
// window as it is on the screen (all of it, frame and menu bar too, or its
// client area) goes there as NAME.bmp, a 24-bit BMP, for the pictures of the
// documentation; a failure to write it fails the test. Otherwise nothing.
enum class Shot { Window, ClientArea };
void screenshot(HWND window, const std::string& name, Shot shot = Shot::Window);

// --- Single instance and the installed program --------------------------------

// The qiv.exe under test ($QIV_EXE, or the one this program was built with).
std::wstring qivUnderTest();

// This computer's name and the Windows user, as the program's lock file names them.
std::wstring computerName();
std::wstring userName();
// The message of a start refused because `computer` has the folder open for
// `user` since `started`.
std::wstring folderInUseText(const std::wstring& computer, const std::wstring& user, const std::wstring& started);

// --- The Unix side of Wine ----------------------------------------------------

// Where a Windows path lies on the Unix side, or an empty text.
std::string unixPath(const std::wstring& windowsPath);
// A Unix path as Wine's drive Z: shows it.
std::wstring windowsPath(const std::string& unixPath);
// Starts `/bin/sh -c command` on the Unix side. Wine cannot wait for a Unix
// process, so the caller waits for what the command does.
void startUnixCommand(const std::string& command);
// The text as one word of a Unix shell command.
std::string shellWord(const std::string& text);

// A program started in a working directory that the test chooses: a second
// copy beside a running one, the installed program started the way its
// shortcut does. It is killed, with what it started, when this goes out of
// scope.
class Program {
 public:
  // Starts `exe` with `arguments` in the existing directory `workingDir`; the
  // test fails when it cannot be started.
  Program(const std::wstring& exe, const std::wstring& workingDir, const std::wstring& arguments = L"");
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD processId() const { return pi_.dwProcessId; }
  // Its exit code once it has ended within the timeout; nothing if it still runs.
  std::optional<DWORD> waitForExit(DWORD timeoutMs = kTimeoutMs);
  // True once it and every process it started have ended, within the timeout.
  bool waitForAllToEnd(DWORD timeoutMs = kTimeoutMs) const;
  // Its visible main window once shown, or nullptr at the timeout.
  HWND waitForMainWindow(DWORD timeoutMs = kTimeoutMs) const;
  // As Qiv::waitForDialog.
  HWND waitForDialog(const std::wstring& text, DWORD timeoutMs = kTimeoutMs) const;

 private:
  PROCESS_INFORMATION pi_{};
  HANDLE job_ = nullptr;
};

// The top-level dialog of process `processId` whose title or any of whose
// texts equals `text` (any dialog when empty), within the timeout, or nullptr.
HWND waitForDialogOf(DWORD processId, const std::wstring& text, DWORD timeoutMs = kTimeoutMs);


// --- Daily balance: the GDI objects of the program ---------------------------

// How many GDI objects the program of the window holds (counted inside it by
// the probe, since Wine's GetGuiResources counts none), or nothing.
std::optional<DWORD> gdiObjectCount(HWND window);

// --- Users: logging in, adding one --------------------------------------------

// The files of user "ewa" with a profile, some history for the charts and a
// report of each kind: every screen has something to draw.
Qiv::Files userWithHistory();

// Logs in the first user of the login list and waits until the program is
// done with it (a message at the login fails the wait).
void logInFirstUser(Qiv& qiv);
// Adds the user in User > Add/Remove... and presses OK.
void addUser(Qiv& qiv, const std::wstring& name);

// --- Meal composer: choosing by text, as a click on the item would ----------

// Selects the combo box item with this text (see selectComboItem); the test
// fails when there is none.
void chooseComboItem(HWND parent, int id, const std::wstring& item);
// Selects the list box item with this text (see selectListItem); the test
// fails when there is none.
void chooseListItem(HWND parent, int id, const std::wstring& item);
// Replaces the edit's text by typing over all of it.
void retypeText(HWND parent, int id, const std::wstring& text);
// Chooses the main category, the subcategory (the two combos) and the product
// (the list of products) on the composer screen.
void pickProduct(HWND window, const std::wstring& main, const std::wstring& sub, const std::wstring& product);

// --- The Wine prefix of the tests at a raised DPI (run_in_dpi_prefix) ------

// The DPI of the programs started from now on (HKCU\Control Panel\Desktop
// LogPixels).
void setPrefixDpi(DWORD dpi);
// Sets the caption and menu fonts (and the bars' heights with them) as
// Windows' text size does, telling every window.
void setNonClientMetrics(NONCLIENTMETRICSW metrics);
// `metrics` with the caption, menu and message fonts of 28 pixels and the
// caption and menu bars of 36, at 96 DPI: Windows' text size raised. At
// another `dpi` those sizes scaled.
NONCLIENTMETRICSW largeText(NONCLIENTMETRICSW metrics, int dpi = 96);

// --- The folder's lock, held as a running copy holds it -----------------------

// The lock file made in `folder` with `text`, and the byte every copy locks
// locked after it; the lock goes with the handle. Null when any step failed.
using HeldLock = std::unique_ptr<void, decltype(&CloseHandle)>;
HeldLock holdLockFile(const std::wstring& folder, const std::string& text);

}  // namespace e2e
