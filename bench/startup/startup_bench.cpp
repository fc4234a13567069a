// Start-up of qiv.exe against a minimal Win32 program, both run the same way:
// the time from CreateProcess to the first finished paint (the window exists
// and a pixel its first paint draws is on the screen), median of N starts; and
// the peak working set of each once it is ready (median too). Then the paint
// of every screen of qiv.exe: a logged-in user goes through them all, and each
// is painted once right after it was entered (its background scaled then, at
// a raised DPI) and again and again after that (median); and qiv.exe's peak
// working set after all of them. That walk is made N times, each in a new
// qiv.exe, without a screen reader, with its accessible objects in place, and
// with it listening to every event of the program too, and the medians are
// printed. Last the same for this build's Win32 canvas alone,
// drawing the portable paints in this program, without the controls.
//
//   startup_bench.exe [STARTS] [OTHER_QIV_EXE ...]
//
// measures the programs of this build and, started alternately with them in
// the same run, other builds of qiv.exe (an older one, to compare). Everything
// runs at the DPI of the Wine prefix (bench/startup/run sets it).
#include <windows.h>
#include <oleacc.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_dpi.h"
#include "msaa_client.h"
#include "qiv_driver.h"
#include "support/test_app.h"
#include "support/user_with_history.h"
#include "ui/backgrounds.h"
#include "ui/screen_layouts.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;

using e2e::nowMs;

// A Unix path becomes a path on Wine's drive Z:.
std::wstring windowsPath(const char* path) {
  std::wstring out;
  for (const char* c = path; *c; ++c) out += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return path[0] == '/' ? L"Z:" + out : out;
}

// The DPI everything runs at: the system's (this program is aware of it).
int dpi() { return static_cast<int>(GetDpiForSystem()); }

struct Program {
  std::string name;
  std::wstring exe;
  const wchar_t* windowClass;
  bool (*painted)(HDC dc);
};

// qiv.exe: the header line at y = 20 (at 96 DPI).
bool headerLinePainted(HDC dc) { return GetPixel(dc, MulDiv(400, dpi(), 96), MulDiv(20, dpi(), 96)) == RGB(0, 0, 0); }

// The minimal program: some dark pixel of its text line at (10, 10) (at 96 DPI).
bool textPainted(HDC dc) {
  for (int y = MulDiv(12, dpi(), 96); y < MulDiv(26, dpi(), 96); ++y)
    for (int x = MulDiv(10, dpi(), 96); x < MulDiv(40, dpi(), 96); ++x)
      if (GetRValue(GetPixel(dc, x, y)) < 128) return true;
  return false;
}

struct Search {
  DWORD processId;
  const wchar_t* windowClass;
  HWND found;
};

HWND windowOf(DWORD processId, const wchar_t* windowClass) {
  Search search{processId, windowClass, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        DWORD pid = 0;
        wchar_t name[128] = {};
        GetWindowThreadProcessId(window, &pid);
        GetClassNameW(window, name, 128);
        if (pid != s.processId || !IsWindowVisible(window) || wcscmp(name, s.windowClass) != 0) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct Start {
  double ms = -1;        // from the start of the program to its first finished paint; negative when it failed
  double peakMb = 0;     // peak working set once ready
};

// Once the first paint is on the screen, the program finishes what its start
// still does (it is ready when it waits for input with nothing left in its
// queue) and gets a moment more before its peak working set is read.
constexpr DWORD kSettleMs = 200;

Start startOnce(const Program& program, const std::wstring& workingDir) {
  std::wstring commandLine = L"\"" + program.exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = nowMs();
  if (!CreateProcessW(program.exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingDir.c_str(), &startup, &process))
    return {};
  Start result;
  HWND window = nullptr;
  while (nowMs() - start < kTimeoutMs) {
    if (!window) window = windowOf(process.dwProcessId, program.windowClass);
    if (window && !GetUpdateRect(window, nullptr, FALSE)) {
      HDC dc = GetDC(window);
      const bool done = program.painted(dc);
      ReleaseDC(window, dc);
      if (done) {
        result.ms = nowMs() - start;
        break;
      }
    }
    Sleep(1);
  }
  if (result.ms >= 0) {
    WaitForInputIdle(process.hProcess, kTimeoutMs);
    Sleep(kSettleMs);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
      result.peakMb = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
  }
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// --- The paint of every screen ---------------------------------------------

// Every menu command that enters a screen, in the menu's order.
constexpr int kScreenCommands[] = {210, 214, 212, 215, 213, 270, 271, 272, 273, 274,
                                   221, 224, 225, 231, 232, 233, 238, 239, 252};
constexpr int kRepaints = 15;

// One whole paint, sent as repaintNow sends it: back when it is done.
double paintMs(HWND window) {
  DWORD_PTR result = 0;
  const double start = nowMs();
  SendMessageTimeoutW(window, WM_PAINT, 0, 0, SMTO_NORMAL, kTimeoutMs, &result);
  return nowMs() - start;
}

double peakWorkingSetMb(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  const bool read = process && GetProcessMemoryInfo(process, &memory, sizeof memory);
  if (process) CloseHandle(process);
  return read ? static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0) : 0;
}

// What of a screen reader is connected to qiv.exe during a walk.
enum class Reader {
  None,
  Objects,   // the client object of the window and of every control asked for and kept, oleacc in use
  Listening  // those, and every event of the program heard (an out-of-context WinEvent hook), a name read
             // again at each change of the focus, a name or a value, as a reader speaks it
};
constexpr Reader kReaders[] = {Reader::None, Reader::Objects, Reader::Listening};

// A screen reader connected to qiv.exe, as Narrator or NVDA connect from
// their own process: it has asked the client object of the window and of
// every control for its name, so the program's accessible objects and oleacc
// are in place, and it keeps them; listening, it hears every event of the
// program and reads the name of what changed.
class ScreenReader {
 public:
  ScreenReader(HWND window, DWORD processId, bool listening) : ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this, window, processId, listening] { run(window, processId, listening); });
    WaitForSingleObject(ready_, kTimeoutMs);
  }
  ~ScreenReader() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    CloseHandle(ready_);
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;
  static long eventsHeard() { return heard_; }

 private:
  // On a thread of its own, as a reader is a process of its own: the paints
  // are timed on the main thread, and what the reader does when it hears an
  // event is the reader's time, not the paint's, unless the paint waits for it.
  void run(HWND window, DWORD processId, bool listening) {
    threadId_ = GetCurrentThreadId();
    const e2e::ComApartment com;
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
    HWINEVENTHOOK hook =
        listening ? SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &ScreenReader::heard, processId, 0,
                                    WINEVENT_OUTOFCONTEXT)
                  : nullptr;
    std::vector<IAccessible*> objects{objectOf(window)};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
          reinterpret_cast<std::vector<IAccessible*>*>(param)->push_back(objectOf(child));
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&objects));
    for (IAccessible* object : objects) readName(object);
    SetEvent(ready_);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    if (hook) UnhookWinEvent(hook);
    for (IAccessible* object : objects)
      if (object) object->Release();
  }
  static IAccessible* objectOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, e2e::kIidAccessible, reinterpret_cast<void**>(&object))))
      return nullptr;
    return object;
  }
  static void readName(IAccessible* object, VARIANT child = selfChild()) {
    BSTR name = nullptr;
    if (object && SUCCEEDED(object->get_accName(child, &name))) SysFreeString(name);
  }
  static VARIANT selfChild() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  static void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    ++heard_;
    if (event != EVENT_OBJECT_FOCUS && event != EVENT_OBJECT_NAMECHANGE && event != EVENT_OBJECT_VALUECHANGE) return;
    IAccessible* accessible = nullptr;
    VARIANT which;
    VariantInit(&which);
    if (SUCCEEDED(AccessibleObjectFromEvent(window, object, child, &accessible, &which)) && accessible) {
      readName(accessible, which);
      accessible->Release();
    }
  }

  HANDLE ready_;
  std::thread thread_;
  DWORD threadId_ = 0;
  static inline std::atomic<long> heard_{0};
};

// One walk of a new qiv.exe through every screen with a logged-in user: each
// screen's paint right after entering it, the median of kRepaints more, and
// the peak working set at the end. Empty when it could not go through them.
struct Walk {
  std::vector<double> first, again;
  double peakMb = 0;
  double eventsHeard = 0;  // by a listening reader, from its connection on
};

Walk walkScreens(const Program& program, Reader connected) {
  _wputenv_s(L"QIV_EXE", program.exe.c_str());  // the driver starts $QIV_EXE
  e2e::Qiv qiv(e2e::userWithHistory());
  HWND window = qiv.window();
  if (!window) return {};
  e2e::logInFirstUser(qiv);
  std::unique_ptr<ScreenReader> reader;
  const long heardBefore = ScreenReader::eventsHeard();
  if (connected != Reader::None)
    reader = std::make_unique<ScreenReader>(window, qiv.processId(), connected == Reader::Listening);
  Walk walk;
  for (int command : kScreenCommands) {
    // The command only switches the screen; the next WM_PAINT draws it.
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_COMMAND, static_cast<WPARAM>(command), 0, SMTO_NORMAL, kTimeoutMs, &result))
      return {};
    walk.first.push_back(paintMs(window));
    std::vector<double> again;
    for (int i = 0; i < kRepaints; ++i) again.push_back(paintMs(window));
    walk.again.push_back(median(again));
  }
  walk.peakMb = peakWorkingSetMb(qiv.processId());
  if (reader) walk.eventsHeard = static_cast<double>(ScreenReader::eventsHeard() - heardBefore);
  return walk;
}

// The median over the walks of each screen's figure.
std::vector<double> medians(const std::vector<Walk>& walks, std::vector<double> Walk::*figure) {
  std::vector<double> out;
  for (size_t screen = 0; screen < std::size(kScreenCommands); ++screen) {
    std::vector<double> values;
    for (const Walk& walk : walks) values.push_back((walk.*figure)[screen]);
    out.push_back(median(values));
  }
  return out;
}

// Goes through every screen `walks` times with each of `programs` (but the
// minimal one), each time in a new qiv.exe without a screen reader, with its
// objects only and with it listening too, the programs in turn so that a
// machine that grows slower or quicker meanwhile weighs on each alike; false
// when it could not.
bool measurePaints(const std::vector<Program>& programs, double minimalPeakMb, int walks) {
  constexpr size_t kModes = std::size(kReaders);
  std::vector<std::vector<std::vector<Walk>>> made(programs.size(), std::vector<std::vector<Walk>>(kModes));
  for (int i = 0; i < walks; ++i)
    for (size_t p = 0; p < programs.size(); ++p) {
      if (p == 1) continue;
      for (size_t mode = 0; mode < kModes; ++mode) {
        Walk walk = walkScreens(programs[p], kReaders[mode]);
        if (walk.first.empty()) {
          std::fprintf(stderr, "cannot go through the screens of %s\n", programs[p].name.c_str());
          return false;
        }
        made[p][mode].push_back(std::move(walk));
      }
    }
  const auto slowest = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  for (size_t p = 0; p < programs.size(); ++p) {
    if (p == 1) continue;
    std::vector<std::vector<double>> first, again;
    for (size_t mode = 0; mode < kModes; ++mode) {
      first.push_back(medians(made[p][mode], &Walk::first));
      again.push_back(medians(made[p][mode], &Walk::again));
    }
    std::printf("  %s's WM_PAINT, its controls shown and hidden, each screen: the paint right after entering it\n"
                "  and the median of %d more (ms); without a screen reader, with its accessible objects in place,\n"
                "  and with it listening to every event too; medians of %d walks, each in a new qiv.exe\n"
                "                 no reader        objects          listening\n",
                programs[p].name.c_str(), kRepaints, walks);
    for (size_t i = 0; i < std::size(kScreenCommands); ++i) {
      std::printf("    menu %d:", kScreenCommands[i]);
      for (size_t mode = 0; mode < kModes; ++mode) std::printf("  %6.2f %6.2f  ", first[mode][i], again[mode][i]);
      std::printf("\n");
    }
    std::printf("    slowest:  ");
    for (size_t mode = 0; mode < kModes; ++mode) std::printf("  %6.2f %6.2f  ", slowest(first[mode]), slowest(again[mode]));
    std::vector<double> peaks;
    for (const Walk& walk : made[p][0]) peaks.push_back(walk.peakMb);
    const double peakMb = median(peaks);
    std::vector<double> events;
    for (const Walk& walk : made[p][kModes - 1]) events.push_back(walk.eventsHeard);
    std::printf("\n    events the listening reader heard in a walk: %.0f\n"
                "    peak working set after every screen %.1f MB, %.2f x the minimal program's\n",
                median(events), peakMb, peakMb / minimalPeakMb);
  }
  return true;
}

// A window like qiv.exe's, of its size at `scale`.
HWND makeWindow(qiv::DpiScale scale) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"QIV paint timer";
  RegisterClassExW(&windowClass);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"QIV paint timer", 0x008A0000, 0, 0, 800, 600,
                                nullptr, CreateMenu(), windowClass.hInstance, nullptr);
  if (!window) return nullptr;
  AppendMenuW(GetMenu(window), MF_STRING, 1, L"&User");
  qiv::fitToClientArea(window, SIZE{794, 556}, scale);
  ShowWindow(window, SW_SHOW);
  return window;
}

// One paint as qiv.exe's WM_PAINT does it: the screen drawn, shown, the pens
// and fonts released.
double canvasPaintMs(qiv::TestApp& t, HWND window, qiv::Win32Bitmaps& bitmaps, HBRUSH background,
                     qiv::DpiScale scale) {
  const double start = nowMs();
  {
    qiv::Win32Canvas canvas(window, bitmaps, background, scale);
    t.app.paint(canvas);
    canvas.present();
  }
  return nowMs() - start;
}

// The Win32 canvas drawing every screen in this process; false when it could not.
bool timeCanvasPaints(const Program& program) {
  const qiv::DpiScale scale(dpi());
  HMODULE pictures = LoadLibraryExW(program.exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HWND window = makeWindow(scale);
  if (!pictures || !window) {
    std::fprintf(stderr, "cannot read the pictures of %s or make a window\n", program.name.c_str());
    return false;
  }
  qiv::Win32Bitmaps bitmaps;
  bitmaps.loadBackgrounds(pictures, {std::begin(qiv::kBackgroundNames), std::end(qiv::kBackgroundNames)});
  HBRUSH background = CreateSolidBrush(RGB(179, 179, 179));

  qiv::TestApp t;
  qiv::logInUserWithHistory(t);
  std::printf("  %s's Win32 canvas alone, in this program, each screen: the paint right after entering it and\n"
              "  the median of %d more (ms)\n",
              program.name.c_str(), kRepaints);
  double slowestFirst = 0, slowestAfter = 0;
  for (int screen = 0; screen < qiv::kScreenCount; ++screen) {
    if (screen == qiv::screenNumber(qiv::ScreenId::SCREEN_PRODUCT_OVERVIEW)) continue;
    t.app.enterScreen(static_cast<qiv::ScreenId>(screen));
    const double first = canvasPaintMs(t, window, bitmaps, background, scale);
    std::vector<double> after;
    for (int i = 0; i < kRepaints; ++i) after.push_back(canvasPaintMs(t, window, bitmaps, background, scale));
    std::printf("    screen %2d: %6.2f  %6.2f\n", screen, first, median(after));
    slowestFirst = std::max(slowestFirst, first);
    slowestAfter = std::max(slowestAfter, median(after));
  }
  std::printf("    slowest: %.2f ms right after entering, %.2f ms after that\n", slowestFirst, slowestAfter);
  DeleteObject(background);
  DestroyWindow(window);
  FreeLibrary(pictures);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Pixels and sizes as they are on the screen, at any DPI.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::vector<Program> programs = {
      {"qiv.exe", windowsPath(QIV_EXE_PATH), L"QIV calorie counter", headerLinePainted},
      {"minimal", windowsPath(MINIMAL_EXE_PATH), L"Minimal Win32 program", textPainted},
  };
  for (int i = 2; i < argc; ++i)
    programs.push_back({argv[i], windowsPath(argv[i]), L"QIV calorie counter", headerLinePainted});
  const size_t count = programs.size();

  // An empty working directory, as for a new user.
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring workingDir = std::wstring(temp) + L"qiv-startup-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(workingDir.c_str(), nullptr);

  // One start of each first, not counted: the first start of a program loads it from disk.
  for (const Program& program : programs) startOnce(program, workingDir);
  std::vector<std::vector<double>> times(count), peaks(count);
  for (int i = 0; i < starts; ++i)
    for (size_t p = 0; p < count; ++p) {
      const Start s = startOnce(programs[p], workingDir);
      if (s.ms < 0) {
        std::fprintf(stderr, "%s did not paint within %lu ms\n", programs[p].name.c_str(), kTimeoutMs);
        return 1;
      }
      times[p].push_back(s.ms);
      peaks[p].push_back(s.peakMb);
    }

  std::printf("Start-up under Wine at %d DPI, process start to first finished paint, and peak working set once\n"
              "ready (%d starts each, alternating; medians):\n", dpi(), starts);
  const double minimalMs = median(times[1]), minimalMb = median(peaks[1]);
  for (size_t p = 0; p < count; ++p) {
    const auto [low, high] = std::minmax_element(times[p].begin(), times[p].end());
    std::printf("  %s\n    start-up %7.1f ms (min %.1f, max %.1f)   peak working set %6.1f MB", programs[p].name.c_str(),
                median(times[p]), *low, *high, median(peaks[p]));
    if (p != 1)
      std::printf("\n    ratio to minimal: start-up %.2f, working set %.2f", median(times[p]) / minimalMs,
                  median(peaks[p]) / minimalMb);
    std::printf("\n");
  }

  for (size_t p = 0; p < count; ++p) {
    if (p == 1) continue;
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (GetFileAttributesExW(programs[p].exe.c_str(), GetFileExInfoStandard, &attributes))
      std::printf("Size of %s: %llu bytes\n", programs[p].name.c_str(),
                  (static_cast<unsigned long long>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow);
  }
  RemoveDirectoryW(workingDir.c_str());

  std::printf("Paints under Wine at %d DPI:\n", dpi());
  // The canvas is this build's, drawing with the pictures of this build's qiv.exe.
  if (!measurePaints(programs, minimalMb, starts) || !timeCanvasPaints(programs[0])) return 1;
  return 0;
}
