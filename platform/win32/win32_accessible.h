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

// How many of the wrapped objects live now (each is freed with its last
// reference), for the tests.
int liveAccessibleWrappers();

}  // namespace qiv
