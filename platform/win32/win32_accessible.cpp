#include "platform/win32/win32_accessible.h"

#include <oleacc.h>

#include <new>
#include <optional>
#include <utility>

#include "platform/win32/subclass_data.h"

namespace qiv {

namespace {

// mingw's liboleacc gives IID_IAccessible as a thunk only; the program does
// not link it anyway (oleacc.dll is loaded when asked for).
constexpr IID kIidAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr IID kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kIidDispatch = {0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

constexpr wchar_t kProperty[] = L"QIV accessible name";

using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
using SysAllocStringLenFn = BSTR(WINAPI*)(const OLECHAR*, UINT);

struct Oleacc {
  CreateStdAccessibleObjectFn createStdAccessibleObject = nullptr;
  LresultFromObjectFn lresultFromObject = nullptr;
  SysAllocStringLenFn sysAllocStringLen = nullptr;
};

// A function of one of the system's own DLLs, loaded from the system folder only.
template <typename Function>
Function systemProc(const wchar_t* dll, const char* name) {
  HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  FARPROC proc = module ? GetProcAddress(module, name) : nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(proc));
}

// Loaded once, on the window's thread, which COM's apartment is then: the
// objects handed out are called there, between the window's messages.
const Oleacc& oleacc() {
  static const Oleacc loaded = [] {
    Oleacc o;
    if (auto coInitializeEx = systemProc<CoInitializeExFn>(L"ole32.dll", "CoInitializeEx"))
      coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    o.createStdAccessibleObject = systemProc<CreateStdAccessibleObjectFn>(L"oleacc.dll", "CreateStdAccessibleObject");
    o.lresultFromObject = systemProc<LresultFromObjectFn>(L"oleacc.dll", "LresultFromObject");
    o.sysAllocStringLen = systemProc<SysAllocStringLenFn>(L"oleaut32.dll", "SysAllocStringLen");
    return o;
  }();
  return loaded;
}

LONG live = 0;

bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT answerText(const std::wstring& text, BSTR* answer) {
  if (!answer) return E_POINTER;
  *answer = oleacc().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *answer ? S_OK : E_OUTOFMEMORY;
}

// Windows' object of the window with its name or its value replaced. It holds
// the wrapped object and releases it with its last reference.
class NamedAccessible final : public IAccessible {
 public:
  NamedAccessible(IAccessible* inner, std::optional<std::wstring> name, std::optional<std::wstring> value)
      : inner_(inner), name_(std::move(name)), value_(std::move(value)) {
    InterlockedIncrement(&live);
  }

  // IUnknown. The other interfaces of Windows' object (the enumeration of a
  // list's items, the window) are its own.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, kIidUnknown) || IsEqualIID(iid, kIidDispatch) || IsEqualIID(iid, kIidAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return inner_->QueryInterface(iid, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return inner_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return inner_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
    return inner_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
  }

  // IAccessible: the name or value of the window itself is ours; its items
  // (and children) keep theirs.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!isSelf(child) || !name_) return inner_->get_accName(child, name);
    return answerText(*name_, name);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return inner_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return inner_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!isSelf(child) || !value_) return inner_->get_accValue(child, value);
    return answerText(*value_, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return inner_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override { return inner_->get_accRole(child, role); }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return inner_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return inner_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return inner_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return inner_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return inner_->get_accSelection(children); }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return inner_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return inner_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return inner_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return inner_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override { return inner_->accHitTest(x, y, child); }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return inner_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return inner_->put_accValue(child, value);
  }

 private:
  ~NamedAccessible() {
    inner_->Release();
    InterlockedDecrement(&live);
  }

  LONG references_ = 1;
  IAccessible* inner_;
  const std::optional<std::wstring> name_;
  const std::optional<std::wstring> value_;
};

// What the subclassed control keeps: its name and the procedure it had. The
// property marks a control named already.
struct Named {
  std::wstring name;
  WNDPROC previous;
};

SubclassData<Named>& namedControls() {
  static SubclassData<Named> named;
  return named;
}

// The answer to WM_GETOBJECT(OBJID_CLIENT): Windows' object with the name or
// value given; -1 when oleacc is not there or makes no object.
LRESULT answerWrapped(HWND control, WPARAM wParam, std::optional<std::wstring> name,
                      std::optional<std::wstring> value) {
  const Oleacc& o = oleacc();
  if (!o.createStdAccessibleObject || !o.lresultFromObject || !o.sysAllocStringLen) return -1;
  IAccessible* standard = nullptr;
  if (FAILED(o.createStdAccessibleObject(control, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&standard))) ||
      !standard)
    return -1;
  NamedAccessible* wrapper = new (std::nothrow) NamedAccessible(standard, std::move(name), std::move(value));
  if (!wrapper) {
    standard->Release();
    return -1;
  }
  // LresultFromObject takes a reference of its own for the asker.
  const LRESULT result = o.lresultFromObject(kIidAccessible, wParam, static_cast<IAccessible*>(wrapper));
  wrapper->Release();
  return result;
}

LRESULT CALLBACK namedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const Named* named = namedControls().find(control);
  if (!named) return DefWindowProcW(control, message, wParam, lParam);
  const WNDPROC previous = named->previous;
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    const LRESULT answer = answerWrapped(control, wParam, named->name, std::nullopt);
    if (answer > 0) return answer;  // else Windows' own object answers, unnamed
  } else if (message == WM_NCDESTROY) {
    // The procedure stays: a subclass made after this one may still call it.
    RemovePropW(control, kProperty);
    namedControls().remove(control);
  }
  return CallWindowProcW(previous, control, message, wParam, lParam);
}

}  // namespace

LRESULT answerWithValue(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& value) {
  if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
    const LRESULT answer = answerWrapped(window, wParam, std::nullopt, value);
    if (answer > 0) return answer;
  }
  return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
}

int liveAccessibleWrappers() { return static_cast<int>(InterlockedCompareExchange(&live, 0, 0)); }

void giveAccessibleName(HWND control, const std::wstring& name) {
  if (!control || GetPropW(control, kProperty)) return;
  const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
  if (!previous || !SetPropW(control, kProperty, reinterpret_cast<HANDLE>(1))) return;
  namedControls().add(control, Named{name, previous});
  SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&namedProc));
}

}  // namespace qiv
