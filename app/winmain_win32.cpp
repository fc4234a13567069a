// The program entry, the message loop and the main window procedure. The
// procedure only dispatches: each message of the table is one call into the
// application or the Win32 backend.
#include <windows.h>

#include <iterator>

#include "app/application.h"
#include "app/single_instance_win32.h"
#include "base/file_system.h"
#include "platform/win32/text_conversion.h"
#include "platform/win32/win32_accessible.h"
#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_prompts.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_window_place.h"
#include "ui/accessible_names.h"
#include "ui/backgrounds.h"
#include "ui/control_table.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

constexpr wchar_t kWindowClass[] = L"QIV calorie counter";
constexpr DWORD kMainWindowStyle = 0x008A0000;  // WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX: fixed size
// The client area at 96 DPI, scaled at any other; the frame, caption and menu
// bar around it take what the system's metrics give them (800 x 600 in all at
// Windows' default metrics), so large caption and menu fonts cut nothing off.
constexpr SIZE kClientSize{794, 556};
constexpr int kWindowWidth = 800;  // the size asked at creation, fitted to kClientSize at once
constexpr int kWindowHeight = 600;
// Posted after the first paint: the controls no screen has used yet are made.
constexpr UINT kCreateRemainingControls = WM_APP;

// What the window procedure reaches through GWLP_USERDATA.
struct MainWindow {
  HINSTANCE instance;
  HBRUSH backgroundBrush;
  Application& app;
  Win32Controls& controls;
  Win32Shell& shell;
  Win32Bitmaps& bitmaps;
  DpiScale scale = DpiScale();  // the window's DPI
  bool firstPaintDone = false;
  // Windows' colours as the window last heard of them: the paints' palette,
  // the controls' text colour and, in high contrast, their background.
  Palette palette = normalPalette();
  COLORREF controlText = 0;
  HBRUSH contrastBrush = nullptr;
  // The screen's title and results as last painted, lines ended by CR LF:
  // the client area's accValue and what Copy puts on the clipboard.
  std::wstring resultsText = {};
};

// The results text of the screen just painted; a screen reader is told when
// it differs from the last one (after "Count BMI", on another screen).
void takeResultsText(MainWindow& w, HWND window) {
  std::wstring text;
  for (const wchar_t c : toWide(w.app.resultsText())) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  if (text == w.resultsText) return;
  w.resultsText = std::move(text);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

constexpr UINT kCopyItem = 1;
constexpr wchar_t kCopyCaption[] = L"&Copy";

// A right click on the screen (not in an edit, which has its own menu), or
// Shift+F10 / the menu key: a menu with "Copy", which copies the results.
LRESULT onContextMenu(MainWindow& w, HWND window, LPARAM lParam) {
  POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (lParam == -1) {  // from the keyboard: at the client area's top left
    at = POINT{0, 0};
    ClientToScreen(window, &at);
  }
  HMENU menu = CreatePopupMenu();
  if (!menu) return 0;
  AppendMenuW(menu, MF_STRING | (w.resultsText.empty() ? MF_GRAYED : 0), kCopyItem, kCopyCaption);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window, nullptr));
  DestroyMenu(menu);
  if (chosen == kCopyItem) copyToClipboard(window, w.resultsText);
  return 0;
}

// Reads Windows' colours again: at the start and whenever they change.
void takeSystemColors(MainWindow& w) {
  w.palette = Win32Canvas::systemPalette();
  w.controlText = GetSysColor(COLOR_WINDOWTEXT);
  if (w.contrastBrush) DeleteObject(w.contrastBrush);
  const Color window = w.palette.window;
  w.contrastBrush = w.palette.highContrast ? CreateSolidBrush(RGB(window.r, window.g, window.b)) : nullptr;
}

HBRUSH controlBrush(const MainWindow& w) { return w.contrastBrush ? w.contrastBrush : w.backgroundBrush; }

// The system colours or the high-contrast setting changed: everything is
// drawn again in the new colours, the controls too.
LRESULT onColorsChanged(MainWindow& w, HWND window) {
  takeSystemColors(w);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  return 0;
}

// The scale of the window's paints and of its controls.
void setDpi(MainWindow& w, int dpi) {
  w.scale = DpiScale(dpi);
  w.controls.setDpi(dpi);
}

LRESULT onCreate(MainWindow& w, HWND window) {
  takeSystemColors(w);
  w.shell.attachMainWindow(window);
  w.controls.attach(window);
  SetMenu(window, LoadMenuW(w.instance, MAKEINTRESOURCEW(IDM_MAIN)));
  // Shown at another DPI than 96, the client area is the 96-DPI one scaled.
  if (const int dpi = windowDpi(window); dpi != kLayoutDpi) setDpi(w, dpi);
  fitToClientArea(window, kClientSize, w.scale);
  w.bitmaps.loadBackgrounds(w.instance, {std::begin(kBackgroundNames), std::end(kBackgroundNames)});
  w.controls.createFrom(w.instance, kControlTable, kControlCount);
  w.controls.nameBy(&accessibleName);
  w.app.create(currentDirectory());
  return 0;
}

// Moved to a screen of another DPI: the window takes the place Windows
// suggests and everything is drawn again at the new scale.
LRESULT onDpiChanged(MainWindow& w, HWND window, WPARAM wParam, LPARAM lParam) {
  setDpi(w, HIWORD(wParam));
  const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
  SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  fitToClientArea(window, kClientSize, w.scale);
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

// The user changed the caption or menu font (Windows' text size): the client
// area keeps its size, the window grows or shrinks around it.
// A setting changed: the caption and menu fonts (the client area keeps its
// size), or the colours and high contrast (the window is drawn anew in them).
LRESULT onSettingChange(MainWindow& w, HWND window, WPARAM wParam) {
  if (wParam == SPI_SETNONCLIENTMETRICS) fitToClientArea(window, kClientSize, w.scale);
  return onColorsChanged(w, window);
}

// A normal close: the next start opens where this window stands.
LRESULT onClose(HWND window) {
  ignoreFailure(saveWindowPlace(window), "the next start opens at the default place, as the first one did");
  DestroyWindow(window);
  return 0;
}

LRESULT onPaint(MainWindow& w, HWND window) {
  Win32Canvas canvas(window, w.bitmaps, w.backgroundBrush, w.scale);
  canvas.setPalette(w.palette);
  // The paint hides every control and shows the screen's: only the difference reaches them.
  w.controls.holdVisibility();
  w.app.paint(canvas);  // invalidates the whole window first ...
  w.controls.releaseVisibility();
  const Win32Controls::Shown shown = w.controls.shown();
  canvas.present(shown.kept, shown.covered);  // ... so the BeginPaint in here validates all of it
  w.shell.paintShown();
  takeResultsText(w, window);
  if (!w.firstPaintDone) {
    w.firstPaintDone = true;
    PostMessageW(window, kCreateRemainingControls, 0, 0);
  }
  return 0;
}

LRESULT onCommand(MainWindow& w, WPARAM wParam, LPARAM lParam) {
  if (lParam == 0) {
    w.app.menuCommand(static_cast<int>(wParam));
    return 0;
  }
  w.app.controlNotification(LOWORD(wParam), HIWORD(wParam));
  return 1;
}

// Control texts lie on the grey of the window, in high contrast on the
// window colour; they are in the system's window text colour.
LRESULT onControlColor(MainWindow& w, WPARAM wParam) {
  const HDC dc = reinterpret_cast<HDC>(wParam);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, w.controlText);
  return reinterpret_cast<LRESULT>(controlBrush(w));
}

struct MessageHandler {
  UINT message;
  LRESULT (*handle)(MainWindow& w, HWND window, WPARAM wParam, LPARAM lParam);
};

const MessageHandler kMessageHandlers[] = {
    {WM_CREATE, [](MainWindow& w, HWND window, WPARAM, LPARAM) { return onCreate(w, window); }},
    {WM_DESTROY, [](MainWindow& w, HWND, WPARAM, LPARAM) -> LRESULT {
       if (w.contrastBrush) DeleteObject(w.contrastBrush);
       w.contrastBrush = nullptr;
       PostQuitMessage(0);
       return 0;
     }},
    {WM_SIZE, [](MainWindow&, HWND, WPARAM, LPARAM) -> LRESULT { return 0; }},
    {WM_PAINT, [](MainWindow& w, HWND window, WPARAM, LPARAM) { return onPaint(w, window); }},
    {WM_CLOSE, [](MainWindow&, HWND window, WPARAM, LPARAM) { return onClose(window); }},
    {WM_SETTINGCHANGE, [](MainWindow& w, HWND window, WPARAM wParam, LPARAM) {
       return onSettingChange(w, window, wParam);
     }},
    {WM_ERASEBKGND, [](MainWindow&, HWND, WPARAM, LPARAM) -> LRESULT { return 0; }},  // the paint covers it all
    {WM_COMMAND, [](MainWindow& w, HWND, WPARAM wParam, LPARAM lParam) { return onCommand(w, wParam, lParam); }},
    {WM_CTLCOLOREDIT, [](MainWindow& w, HWND, WPARAM wParam, LPARAM) { return onControlColor(w, wParam); }},
    {WM_CTLCOLORLISTBOX, [](MainWindow& w, HWND, WPARAM wParam, LPARAM) { return onControlColor(w, wParam); }},
    {WM_CTLCOLORSTATIC, [](MainWindow& w, HWND, WPARAM wParam, LPARAM) { return onControlColor(w, wParam); }},
    {WM_GETOBJECT, [](MainWindow& w, HWND window, WPARAM wParam, LPARAM lParam) {
       return answerWithValue(window, wParam, lParam, w.resultsText);
     }},
    {WM_CONTEXTMENU, [](MainWindow& w, HWND window, WPARAM, LPARAM lParam) { return onContextMenu(w, window, lParam); }},
    {WM_SYSCOLORCHANGE, [](MainWindow& w, HWND window, WPARAM, LPARAM) { return onColorsChanged(w, window); }},
    {kCreateRemainingControls, [](MainWindow& w, HWND, WPARAM, LPARAM) -> LRESULT {
       w.controls.createRemaining();
       return 0;
     }},
    {WM_DPICHANGED, [](MainWindow& w, HWND window, WPARAM wParam, LPARAM lParam) {
       return onDpiChanged(w, window, wParam, lParam);
     }},
    {WM_MOUSEWHEEL, [](MainWindow& w, HWND, WPARAM wParam, LPARAM) -> LRESULT {
       w.app.mouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
       return 0;
     }},
    {WM_ACTIVATE, [](MainWindow& w, HWND window, WPARAM wParam, LPARAM lParam) -> LRESULT {
       if (LOWORD(wParam) == WA_INACTIVE)
         w.app.windowDeactivated();
       else if (!HIWORD(wParam) && w.app.windowActivated())
         return 0;  // the control has the focus back
       return DefWindowProcW(window, WM_ACTIVATE, wParam, lParam);
     }},
};

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  if (auto* w = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
    for (const MessageHandler& handler : kMessageHandlers)
      if (handler.message == message) return handler.handle(*w, window, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

bool registerWindowClass(HINSTANCE instance, HBRUSH backgroundBrush) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QIV));
  windowClass.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QIV));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = backgroundBrush;
  windowClass.lpszClassName = kWindowClass;
  return RegisterClassExW(&windowClass) != 0;
}

// The keys of the main window's screens, without Ctrl or Alt.
struct KeyBinding {
  WPARAM virtualKey;
  bool shift;
  ScreenKey key;
};

constexpr KeyBinding kScreenKeys[] = {
    {VK_TAB, false, ScreenKey::Tab},
    {VK_TAB, true, ScreenKey::ShiftTab},
    {VK_RETURN, false, ScreenKey::Enter},
};

// A key pressed in the main window that its screen takes (Tab, Shift+Tab,
// Enter): the application moves the focus or presses the button. A focus
// moved by the keyboard is drawn, as a dialog draws it.
bool handledAsScreenKey(Application& app, HWND mainWindow, const MSG& message) {
  if (message.message != WM_KEYDOWN || !mainWindow) return false;
  if (message.hwnd != mainWindow && !IsChild(mainWindow, message.hwnd)) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  for (const KeyBinding& binding : kScreenKeys) {
    if (binding.virtualKey != message.wParam || binding.shift != shift) continue;
    if (!app.screenKey(binding.key)) return false;
    if (binding.key != ScreenKey::Enter)
      SendMessageW(mainWindow, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    return true;
  }
  return false;
}

bool hasEditFocus() {
  wchar_t className[16] = {};
  const HWND focus = GetFocus();
  return focus && GetClassNameW(focus, className, 16) && lstrcmpiW(className, L"Edit") == 0;
}

// The Ctrl keys of the main window while no edit has the focus (an edit
// keeps its own, its selection copied and its typing undone): Ctrl+C puts
// the screen's results onto the clipboard, Ctrl+Z is the menu's Undo.
struct CtrlKey {
  WPARAM virtualKey;
  void (*run)(MainWindow& w, HWND mainWindow);
};

const CtrlKey kCtrlKeys[] = {
    {'C', [](MainWindow& w, HWND mainWindow) { copyToClipboard(mainWindow, w.resultsText); }},
    {'Z', [](MainWindow& w, HWND) { w.app.menuCommand(IDM_UNDO); }},
};

bool handledAsCtrlKey(HWND mainWindow, const MSG& message) {
  if (message.message != WM_KEYDOWN || !mainWindow) return false;
  if (message.hwnd != mainWindow && !IsChild(mainWindow, message.hwnd)) return false;
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return false;
  if (hasEditFocus()) return false;
  auto* w = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(mainWindow, GWLP_USERDATA));
  if (!w) return false;
  for (const CtrlKey& key : kCtrlKeys) {
    if (key.virtualKey != message.wParam) continue;
    key.run(*w, mainWindow);
    return true;
  }
  return false;
}

// Runs until the quit message; the open modeless dialog gets its keyboard
// handling first, then the screen's keys, and dialogs closed meanwhile are
// released after each message.
int runMessageLoop(Application& app, Win32Shell& shell) {
  MSG message{};
  BOOL result;
  while ((result = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (result == -1) break;
    HWND dialog = shell.dialogWindow(app.session.currentDialog);
    if ((!dialog || !IsDialogMessageW(dialog, &message)) &&
        !handledAsScreenKey(app, shell.mainWindow(), message) && !handledAsCtrlKey(shell.mainWindow(), message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    shell.releaseClosedDialogs();
  }
  return static_cast<int>(message.wParam);
}

int runProgram(HINSTANCE instance, int showCommand) {
  HBRUSH backgroundBrush = CreateSolidBrush(RGB(179, 179, 179));
  if (!registerWindowClass(instance, backgroundBrush)) return 0;

  Win32Shell shell(instance);
  shell.nameDialogInputsBy(&dialogAccessibleName);
  Win32Controls controls;
  Win32Prompts prompts(shell);
  Win32Clock clock;
  Win32Bitmaps bitmaps;
  Application app(controls, prompts, shell, clock);
  MainWindow mainWindow{instance, backgroundBrush, app, controls, shell, bitmaps};

  HWND window = CreateWindowExW(0, kWindowClass, toWide(kWindowTitle).c_str(), kMainWindowStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, kWindowWidth, kWindowHeight, nullptr, nullptr, instance, &mainWindow);
  if (!window) return 0;
  moveToSavedPlace(window);
  ShowWindow(window, showCommand);
  const int exitCode = runMessageLoop(app, shell);
  DeleteObject(backgroundBrush);
  return exitCode;
}

}  // namespace

}  // namespace qiv

// The program works in its folder only while it holds the folder's lock: a
// second start on the same computer hands over to the copy running there, one
// on another computer says who has the folder open, one whose lock file cannot
// guard the folder says what is wrong with it; all end without touching a file.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const qiv::SingleInstance singleInstance;
  switch (singleInstance.decision()) {
    case qiv::StartDecision::Run: return qiv::runProgram(instance, showCommand);
    case qiv::StartDecision::HandOver:
      if (singleInstance.bringHolderToFront(qiv::kWindowClass)) return 0;
      break;  // its window is out of reach (another session): say who has the folder
    case qiv::StartDecision::Refuse: break;
    case qiv::StartDecision::RefuseLockFile:
      singleInstance.showLockFileFault();
      return 0;
  }
  singleInstance.showFolderInUse();
  return 0;
}
