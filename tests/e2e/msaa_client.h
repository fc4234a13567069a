// An MSAA client in the test process, reading qiv.exe's windows as Narrator,
// NVDA or JAWS read a Win32 window (from another process).
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace e2e {

// mingw's liboleacc gives IID_IAccessible as a thunk only.
inline constexpr IID kIidAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

class ComApartment {
 public:
  ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComApartment() { CoUninitialize(); }
};

// What the window's client object (OBJID_CLIENT) answers for itself with
// `read` (&IAccessible::get_accName, get_accValue): "<none>" when nothing,
// "<no object>" when the window answers no object.
inline std::wstring accessibleText(HWND window, HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, BSTR*)) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&object))) ||
      !object)
    return L"<no object>";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR answer = nullptr;
  const HRESULT result = (object->*read)(self, &answer);
  std::wstring text = SUCCEEDED(result) && answer ? std::wstring(answer, SysStringLen(answer)) : L"<none>";
  SysFreeString(answer);
  object->Release();
  return text;
}

inline std::wstring accessibleName(HWND window) { return accessibleText(window, &IAccessible::get_accName); }
inline std::wstring accessibleValue(HWND window) { return accessibleText(window, &IAccessible::get_accValue); }

}  // namespace e2e
