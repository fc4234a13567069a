// What a screen reader hears in the running program: the name of every input
// of every screen, read as Narrator, NVDA or JAWS read a Win32 window, through
// MSAA from this process (another than qiv.exe's).
#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "msaa_client.h"
#include "qiv_driver.h"

namespace {

using e2e::Qiv;

using e2e::accessibleName;
using e2e::ComApartment;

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

// Every input of every dialog is named by its label: a list or combo box too,
// not by its selected item, and the fields with no label just before them
// (the user lists, the new user's name, the search's query and results).
struct DialogFields {
  const wchar_t* title;
  std::vector<Field> fields;
};

// Windows takes an edit's name from the label before it as the label reads,
// colon and spaces included ("Date: "); a screen reader says them alike.
std::wstring withoutColon(std::wstring name) {
  while (!name.empty() && (name.back() == L' ' || name.back() == L':')) name.pop_back();
  return name;
}

void expectNames(HWND dialog, const DialogFields& expected) {
  for (const Field& field : expected.fields) {
    HWND control = e2e::control(dialog, field.id);
    ASSERT_TRUE(control) << expected.title << ": control " << field.id;
    EXPECT_EQ(withoutColon(accessibleName(control)), field.name) << expected.title << ": control " << field.id;
  }
}

HWND openAndCheck(Qiv& qiv, const DialogFields& expected) {
  HWND dialog = qiv.waitForDialog(expected.title);
  if (!dialog) {
    ADD_FAILURE() << "no dialog " << expected.title;
    return nullptr;
  }
  expectNames(dialog, expected);
  return dialog;
}

void checkAndCancel(Qiv& qiv, const DialogFields& expected) {
  if (HWND dialog = openAndCheck(qiv, expected)) {
    e2e::pressDialogButton(dialog, IDCANCEL);
    EXPECT_TRUE(qiv.waitNoDialog()) << expected.title;
  }
}

TEST(ScreenReader, EveryInputOfEveryDialogIsNamedByItsLabel) {
  ComApartment com;
  Qiv qiv(e2e::userWithHistory());
  HWND window = qiv.window();
  ASSERT_TRUE(window);

  qiv.command(200);
  HWND login = openAndCheck(qiv, {L"LOGIN", {{700, L"Users"}}});
  ASSERT_TRUE(login);
  e2e::selectListItem(login, 700, 0);
  e2e::pressDialogButton(login, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog());

  qiv.command(202);
  checkAndCancel(qiv, {L"ADD/REMOVE USER", {{700, L"Users"}, {701, L"put the name of new user"}}});
  qiv.command(204);
  checkAndCancel(qiv, {L"YOUR PROFILE",
                       {{704, L"Age"}, {705, L"Height[cm]"}, {706, L"Sex"}, {707, L"Life style (activity)"},
                        {708, L"Other"}}});
  qiv.command(240);
  checkAndCancel(qiv, {L"DATABASE - ADD PRODUCT",
                       {{734, L"Name"}, {732, L"Main category"}, {733, L"Subcategory"}, {735, L"Mass[g]"},
                        {740, L"Calories[kcal]"}, {736, L"Proteins[g]"}, {737, L"Fat[g]"},
                        {738, L"Carbohydrates[g]"}}});
  qiv.command(241);
  checkAndCancel(qiv, {L"DATABASE - REMOVE PRODUCT", {{739, L"Choose the product You want to remove"}}});

  qiv.command(231);
  e2e::clickButton(window, 149);
  checkAndCancel(qiv, {L"WHERE TO LOOK FOR", {{728, L"Looking for"}, {729, L"Products found"}}});
  e2e::clickButton(window, 145);
  checkAndCancel(qiv, {L"SAVE REPORT - CALORIES",
                       {{709, L"Date"}, {721, L"MAss"}, {722, L"Calories"}, {717, L"Proteins"}, {718, L"Fats"},
                        {719, L"Carbohydrates"}, {746, L"Carb Exch"}, {747, L"Prot.-Fat Exch"}, {723, L"Other"}}});
  e2e::clickButton(window, 147);
  checkAndCancel(qiv, {L"SAVE RECIPE", {{709, L"Date"}, {724, L"Name"}, {725, L"Recipe"}}});

  qiv.command(221);
  e2e::typeText(window, 101, L"67");
  e2e::clickButton(window, 102);
  e2e::clickButton(window, 103);
  checkAndCancel(qiv, {L"SAVE REPORT - BODY WEIGHT",
                       {{709, L"Date"}, {710, L"Body Weight"}, {711, L"BMI"}, {716, L"Other"}}});

  qiv.command(224);
  e2e::typeText(window, 104, L"70");
  e2e::typeText(window, 105, L"90");
  e2e::clickButton(window, 106);
  e2e::clickButton(window, 107);
  checkAndCancel(qiv, {L"SAVE REPORT - WHR",
                       {{709, L"Data"}, {713, L"Waist"}, {714, L"Hip"}, {715, L"WHR"}, {716, L"Other"}}});

  qiv.command(238);
  e2e::selectListItem(window, 159, 0);
  e2e::typeText(window, 160, L"30");
  e2e::clickButton(window, 161);
  e2e::clickButton(window, 162);
  checkAndCancel(qiv, {L"REPORT - BURNED CALORIES",
                       {{709, L"Date"}, {741, L"activity"}, {742, L"time[min]"}, {743, L"calories[kcal]"},
                        {744, L"fat[g]"}, {745, L"Other"}}});
}

// The DLLs the executable imports, read from its import table, upper case.
std::set<std::string> importedDlls(const std::string& image) {
  std::set<std::string> dlls;
  auto at = [&](size_t offset, size_t size) { return offset + size <= image.size() ? image.data() + offset : nullptr; };
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
  if (!dos) return dlls;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS64)));
  if (!nt) return dlls;
  const auto* sections = reinterpret_cast<const IMAGE_SECTION_HEADER*>(
      at(dos->e_lfanew + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader,
         sizeof(IMAGE_SECTION_HEADER) * nt->FileHeader.NumberOfSections));
  if (!sections) return dlls;
  auto fileOffset = [&](DWORD rva) -> size_t {
    for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i)
      if (rva >= sections[i].VirtualAddress && rva < sections[i].VirtualAddress + sections[i].Misc.VirtualSize)
        return rva - sections[i].VirtualAddress + sections[i].PointerToRawData;
    return image.size();
  };
  const DWORD imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (size_t offset = fileOffset(imports);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(offset, sizeof(IMAGE_IMPORT_DESCRIPTOR)));
    if (!entry || entry->Name == 0) break;
    const char* name = at(fileOffset(entry->Name), 1);
    if (!name) break;
    std::string dll(name, strnlen(name, static_cast<size_t>(image.data() + image.size() - name)));
    std::transform(dll.begin(), dll.end(), dll.begin(), [](unsigned char c) { return static_cast<char>(toupper(c)); });
    dlls.insert(dll);
  }
  return dlls;
}

// The accessible objects load their DLLs when first asked: the program
// imports the DLLs the README lists and no more.
TEST(ScreenReader, TheProgramImportsNoMoreDllsThanItDid) {
  const std::optional<std::string> image = e2e::readFile(e2e::qivUnderTest());
  ASSERT_TRUE(image);
  const std::set<std::string> expected = {"ADVAPI32.DLL", "GDI32.DLL", "KERNEL32.DLL",
                                          "MSVCRT.DLL",   "SHELL32.DLL", "USER32.DLL"};
  EXPECT_EQ(importedDlls(*image), expected);
}

}  // namespace
