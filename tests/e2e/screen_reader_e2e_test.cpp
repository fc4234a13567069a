// What a screen reader hears in the running program: the name of every input
// of every screen, read as Narrator, NVDA or JAWS read a Win32 window, through
// MSAA from this process (another than qiv.exe's).
#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

// mingw's liboleacc gives IID_IAccessible as a thunk only.
constexpr IID kIidAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The name MSAA gives the control (its client object's accName), or "<none>"
// when it has none, "<no object>" when it answers no object.
std::wstring accessibleName(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&object))) ||
      !object)
    return L"<no object>";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT read = object->get_accName(self, &name);
  std::wstring text = SUCCEEDED(read) && name ? std::wstring(name, SysStringLen(name)) : L"<none>";
  SysFreeString(name);
  object->Release();
  return text;
}

class ComApartment {
 public:
  ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComApartment() { CoUninitialize(); }
};

struct Field {
  int id;
  const wchar_t* name;
};

struct ScreenFields {
  int command;
  const char* screen;
  std::vector<Field> fields;
};

const std::vector<Field> kViewerFields = {{119, L"Report"},         {153, L"Down 5 lines"}, {154, L"Up 5 lines"},
                                          {155, L"Down 12 lines"},  {156, L"Up 12 lines"},  {157, L"Page down"},
                                          {158, L"Page up"},        {151, L"Clear raport"}};

const ScreenFields kScreens[] = {
    {221, "BMI", {{101, L"Put Your weight [kg]"}, {102, L"Count BMI"}}},
    {224, "WHR", {{104, L"Waist circumference [cm]"}, {105, L"Hip circumference [cm]"}}},
    {225, "BMR", {{101, L"Put Your weight [kg]"}}},
    {232,
     "daily requirement",
     {{166, L"calorie[kcal] lower limit"}, {167, L"calorie[kcal] upper limit"}, {168, L"proteins[g] lower limit"},
      {169, L"proteins[g] upper limit"}, {170, L"fat[g] lower limit"}, {171, L"fat[g] upper limit"},
      {172, L"carbohydrates[g] lower limit"}, {173, L"carbohydrates[g] upper limit"}}},
    {231,
     "composer",
     {{124, L"Choose main category"}, {125, L"Choose subcategory"}, {126, L"Choose product"},
      {128, L"Food weight[g]"}, {134, L"Your list"}}},
    {238, "burn calories", {{159, L"choose activity"}, {160, L"time[min]"}}},
    {239, "energy balance", {{181, L"Put Your BMR value [kcal]"}}},
    {210, "weight reports", kViewerFields},
    {212, "calorie reports", kViewerFields},
    {213, "recipe reports", kViewerFields},
    {214, "WHR reports", kViewerFields},
    {215, "burned reports", kViewerFields},
};

// Every input of every screen is named by its label, whatever the screen
// showed before: the composer's weight, shown after the daily requirement, is
// not named by that screen's hidden range of carbohydrates ("395-440"), nor
// the minutes and the BMR by their "0".
TEST(ScreenReader, EveryInputOfEveryScreenIsNamedByItsLabel) {
  ComApartment com;
  Qiv qiv(e2e::userWithHistory());
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  for (const ScreenFields& screen : kScreens) {
    qiv.command(screen.command);
    for (const Field& field : screen.fields) {
      HWND control = e2e::control(window, field.id);
      ASSERT_TRUE(control) << screen.screen << ": control " << field.id;
      EXPECT_TRUE(e2e::isControlVisible(window, field.id)) << screen.screen << ": control " << field.id;
      EXPECT_EQ(accessibleName(control), field.name) << screen.screen << ": control " << field.id;
    }
  }
}

}  // namespace
