/*
 * Keeps the main window's top left corner in the current user's registry and puts the window back
 * there at the next start. Restoring reads both coordinates, checks them against the work areas of
 * the present monitors and moves the window without resizing it. If the start names a position, a
 * value cannot be read or the place is off the screens, the window stays where it is.
 */
#include "platform/win32/win32_window_place.h"

#include <optional>
#include <vector>

#include "platform/window_place.h"

namespace qiv {

namespace {

std::optional<POINT> savedPlace() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kPlaceKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
  DWORD values[2] = {};
  bool read = true;
  const wchar_t* names[2] = {kPlaceX, kPlaceY};
  for (int i = 0; i < 2 && read; ++i) {
    DWORD type = 0, size = sizeof values[i];
    // A value counts only as a REG_DWORD of full size. The first one that fails ends the loop, so
    // half a place is never used.
    read = RegQueryValueExW(key, names[i], nullptr, &type, reinterpret_cast<BYTE*>(&values[i]), &size) ==
               ERROR_SUCCESS &&
           type == REG_DWORD && size == sizeof values[i];
  }
  RegCloseKey(key);
  if (!read) return std::nullopt;
  // Screens left of or above the primary one have negative coordinates: -1200 is stored as
  // 4294966096 and becomes -1200 again here.
  return POINT{static_cast<LONG>(static_cast<INT32>(values[0])), static_cast<LONG>(static_cast<INT32>(values[1]))};
}

Rect rectOf(const RECT& r) { return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) reinterpret_cast<std::vector<Rect>*>(areas)->push_back(rectOf(info.rcWork));
  // TRUE goes on to the next monitor, even when this one gave no information and was left out.
  return TRUE;
}

// The screens of the computer now, less their task bars.
std::vector<Rect> workAreas() {
  std::vector<Rect> areas;
  EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

bool startedAtAGivenPlace() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USEPOSITION) != 0;
}

// The window's place when it is not minimised, in screen pixels.
RECT normalPlace(HWND window) {
  RECT place{};
  if (!IsIconic(window)) {
    GetWindowRect(window, &place);
    return place;
  }
  // The placement counts from the work area of its screen, not from the screen's corner.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(window, &placement);
  place = placement.rcNormalPosition;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // With a task bar 40 pixels high at the top of the primary screen, a placement of y = 100 means
  // y = 140 on the screen.
  if (GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTOPRIMARY), &info))
    OffsetRect(&place, info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top);
  return place;
}

bool setDword(HKEY key, const wchar_t* name, LONG value) {
  const DWORD bits = static_cast<DWORD>(value);
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&bits), sizeof bits) == ERROR_SUCCESS;
}

}  // namespace

void moveToSavedPlace(HWND window) {
  if (startedAtAGivenPlace()) return;
  const std::optional<POINT> place = savedPlace();
  if (!place) return;
  RECT now{};
  GetWindowRect(window, &now);
  // Only the corner is saved, so the check uses the size the window has now.
  const Rect there{place->x, place->y, now.right - now.left, now.bottom - now.top};
  if (!placeIsOnAScreen(there, workAreas())) return;
  SetWindowPos(window, nullptr, there.x, there.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Status saveWindowPlace(HWND window) {
  const RECT place = normalPlace(window);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kPlaceKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return Status::failed("HKCU\\Software\\QIV calorie counter", kNotWritten);
  // If the first value cannot be written, the second is not tried, and the status tells of the
  // failure.
  const bool written = setDword(key, kPlaceX, place.left) && setDword(key, kPlaceY, place.top);
  RegCloseKey(key);
  return Status::from(written, "HKCU\\Software\\QIV calorie counter", kNotWritten);
}

}  // namespace qiv
