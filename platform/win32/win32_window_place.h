// The main window's place between runs, kept for each Windows user under
// HKCU\Software\QIV calorie counter (WindowX, WindowY: the window's top left
// corner in screen pixels, as DWORDs holding the signed numbers).
#pragma once

#include <windows.h>

#include "base/status.h"

namespace qiv {

inline constexpr wchar_t kPlaceKey[] = L"Software\\QIV calorie counter";
inline constexpr wchar_t kPlaceX[] = L"WindowX";
inline constexpr wchar_t kPlaceY[] = L"WindowY";

// Moves the window (created, not yet shown, already at its size) to its saved
// place when there is one and its caption lies on a screen that is there now.
// A start told where to put its window (STARTF_USEPOSITION: a shortcut, a
// launcher) keeps that place.
void moveToSavedPlace(HWND window);

// Keeps the window's place for the next start: where it stands, or where it
// stood before it was minimised.
Status saveWindowPlace(HWND window);

}  // namespace qiv
