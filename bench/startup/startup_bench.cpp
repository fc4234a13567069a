// Start-up of qiv.exe against a minimal Win32 program, both run the same way:
// the time from CreateProcess to the first finished paint (the window exists
// and a pixel its first paint draws is on the screen), median of N starts; and
// the peak working set of each once it is ready (median too).
//
//   startup_bench.exe [STARTS] [OTHER_QIV_EXE ...]
//
// measures the programs of this build and, started alternately with them in
// the same run, other builds of qiv.exe (an older one, to compare).
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeoutMs = 30000;

double nowMs() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A Unix path becomes a path on Wine's drive Z:.
std::wstring windowsPath(const char* path) {
  std::wstring out;
  for (const char* c = path; *c; ++c) out += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return path[0] == '/' ? L"Z:" + out : out;
}

struct Program {
  std::string name;
  std::wstring exe;
  const wchar_t* windowClass;
  bool (*painted)(HDC dc);
};

// qiv.exe: the header line at y = 20.
bool headerLinePainted(HDC dc) { return GetPixel(dc, 400, 20) == RGB(0, 0, 0); }

// The minimal program: some dark pixel of its text line at (10, 10).
bool textPainted(HDC dc) {
  for (int y = 12; y < 26; ++y)
    for (int x = 10; x < 40; ++x)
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

}  // namespace

int main(int argc, char** argv) {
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

  std::printf("Start-up under Wine, process start to first finished paint, and peak working set once ready\n"
              "(%d starts each, alternating; medians):\n", starts);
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
  return 0;
}
