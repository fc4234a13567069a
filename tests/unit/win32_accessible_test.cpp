// The accessible names of the Win32 backend, under Wine, read through MSAA in
// the process itself: the name given, all else Windows' own object's, and no
// wrapper left once its reader lets go of it or the control is gone.
#ifdef _WIN32

#include "platform/win32/win32_accessible.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>

namespace qiv {
namespace {

// mingw's liboleacc gives IID_IAccessible as a thunk only.
constexpr IID kIidAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

VARIANT self() {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = CHILDID_SELF;
  return child;
}

struct Window {
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, L"EDIT", L"0", WS_CHILD | WS_VISIBLE, 10, 10, 100, 23, parent, nullptr, nullptr, nullptr);
  ~Window() { DestroyWindow(parent); }
};

IAccessible* clientObject(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&object))))
    return nullptr;
  return object;
}

std::wstring nameOf(IAccessible* object) {
  BSTR name = nullptr;
  if (FAILED(object->get_accName(self(), &name)) || !name) return L"<none>";
  std::wstring text(name, SysStringLen(name));
  SysFreeString(name);
  return text;
}

TEST(Win32Accessible, TheNameIsGivenTheRestIsWindowsOwnAndNothingStays) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    Window window;
    ASSERT_TRUE(window.edit);
    giveAccessibleName(window.edit, L"time[min]");
    for (int i = 0; i < 20; ++i) {
      IAccessible* object = clientObject(window.edit);
      ASSERT_TRUE(object);
      EXPECT_EQ(nameOf(object), L"time[min]");
      VARIANT role;
      VariantInit(&role);
      ASSERT_EQ(object->get_accRole(self(), &role), S_OK);
      EXPECT_EQ(role.vt, VT_I4);
      EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
      BSTR value = nullptr;
      ASSERT_EQ(object->get_accValue(self(), &value), S_OK);
      EXPECT_EQ(std::wstring(value ? value : L""), L"0");
      SysFreeString(value);
      EXPECT_EQ(liveAccessibleWrappers(), 1);
      object->Release();
      EXPECT_EQ(liveAccessibleWrappers(), 0);
    }
    // A second name does not stack a second wrapper on the control.
    giveAccessibleName(window.edit, L"other");
    IAccessible* object = clientObject(window.edit);
    ASSERT_TRUE(object);
    EXPECT_EQ(nameOf(object), L"time[min]");
    object->Release();
  }
  EXPECT_EQ(liveAccessibleWrappers(), 0);
  CoUninitialize();
}

}  // namespace
}  // namespace qiv

#endif  // _WIN32
