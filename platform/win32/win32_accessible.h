// Names for screen readers. A control whose label is painted, or whose caption
// is no word, answers MSAA (WM_GETOBJECT, OBJID_CLIENT) with Windows' own
// accessible object of the control wrapped so that its name is the one given
// here; all else the wrapped object answers. The control is subclassed for it
// and lets go when it is destroyed.
//
// oleacc.dll, ole32.dll and oleaut32.dll are loaded at the first question a
// screen reader asks, so a start that nobody reads costs nothing and the
// program imports no more DLLs than it did.
#pragma once

#include <windows.h>

#include <string>

namespace qiv {

void giveAccessibleName(HWND control, const std::wstring& name);

// The answer of a window of the program's own to WM_GETOBJECT: for its client
// area (OBJID_CLIENT) Windows' object with `value` as its accValue, so a
// screen reader reads what the window shows as text; for anything else, or
// when oleacc is not there, Windows' own answer. Whoever changes the text
// tells with NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT,
// CHILDID_SELF).
LRESULT answerWithValue(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& value);

// How many of the wrapped objects live now (each is freed with its last
// reference), for the tests.
int liveAccessibleWrappers();

}  // namespace qiv
