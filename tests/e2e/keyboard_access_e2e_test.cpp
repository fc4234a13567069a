// Every dialog and screen of the running program through real key presses:
// Tab and Shift+Tab reach each field and button in the order they are read
// (on the screens, in the order of their work), the first field has the focus
// when a dialog opens, a label's access key moves the focus to its field, the
// access keys differ within a dialog and within the menu, the menu's letters
// open their popups and items, and Ctrl+A selects all in an edit.
//
// With QIV_SCREENSHOTS set to a folder, the profile dialog with its access
// keys shown goes there (screenshot-dialog-access-keys.bmp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;
using Ids = std::vector<int>;

const Qiv::Files kEwa = {{L"users.ASC", "ewa"},
                         {L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"},
                         {L"ewa\\whr.ASC", "date: 1.1.2009\twaist[cm]: 70\thip[cm]: 90\tWHR: 0.78\tother: \t\r\n"}};

// How long a key that moves the focus may take; a key that leaves it where it
// was takes all of it.
constexpr DWORD kFocusMoveMs = 2000;

// Presses the key `count` times and gives the control that has the focus
// after each press, once the press has moved it. The program may take a key
// after the messages the driver sends it to wait for it.
Ids focusAfterEachPress(HWND window, WORD key, unsigned modifiers, int count) {
  Ids visited;
  for (int i = 0; i < count; ++i) {
    const int before = e2e::focusedControl(window);
    e2e::pressKey(window, key, modifiers);
    e2e::pollUntil(kFocusMoveMs, [&] { return e2e::focusedControl(window) != before; });
    visited.push_back(e2e::focusedControl(window));
  }
  return visited;
}

// From the first control of `order`, Tab visits the others and comes back to
// it, and Shift+Tab goes the same way back.
void expectTabWalk(HWND window, const Ids& order) {
  ASSERT_FALSE(order.empty());
  ASSERT_TRUE(e2e::waitForFocus(window, order.front())) << "the focus is on " << e2e::focusedControl(window);
  Ids forward(order.begin() + 1, order.end());
  forward.push_back(order.front());
  EXPECT_EQ(focusAfterEachPress(window, VK_TAB, e2e::kNoModifiers, static_cast<int>(order.size())), forward)
      << "Tab";
  const Ids backward(order.rbegin(), order.rend());
  EXPECT_EQ(focusAfterEachPress(window, VK_TAB, e2e::kShift, static_cast<int>(order.size())), backward)
      << "Shift+Tab";
}

// The letters after "&" in the texts of the window's statics and buttons (in
// a menu's captions likewise), lower case.
wchar_t accessKey(const std::wstring& text) {
  for (size_t at = text.find(L'&'); at != std::wstring::npos && at + 1 < text.size(); at = text.find(L'&', at + 2))
    if (text[at + 1] != L'&') return static_cast<wchar_t>(std::towlower(text[at + 1]));
  return 0;
}

std::vector<std::wstring> labelAndButtonTexts(HWND dialog) {
  std::vector<std::wstring> texts;
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM list) -> BOOL {
        const std::wstring kind = e2e::className(child);
        if (_wcsicmp(kind.c_str(), L"Static") == 0 || _wcsicmp(kind.c_str(), L"Button") == 0)
          reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(e2e::windowText(child));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// Each access key once among the texts; how many texts have one.
int expectUniqueAccessKeys(const std::vector<std::wstring>& texts) {
  std::map<wchar_t, std::wstring> seen;
  for (const std::wstring& text : texts) {
    const wchar_t key = accessKey(text);
    if (!key) continue;
    const auto [at, added] = seen.emplace(key, text);
    EXPECT_TRUE(added) << "'" << static_cast<char>(key) << "' in " << testing::PrintToString(text) << " and "
                       << testing::PrintToString(at->second);
  }
  return static_cast<int>(seen.size());
}

struct LabelKey {
  wchar_t letter;
  int field;
};

struct DialogCase {
  const char* name;
  std::wstring heading;
  std::function<void(Qiv&)> open;  // makes the program open the dialog
  Ids order;                       // the fields as read, then the buttons
  std::vector<LabelKey> labels;    // every label's access key and its field
};

// The dialog opens with its first field focused, Tab and Shift+Tab go
// through every field and button, Alt and a label's letter move the focus to
// the label's field, its buttons' access keys differ from the labels', and
// Esc closes it.
void checkDialog(Qiv& qiv, const DialogCase& c) {
  SCOPED_TRACE(c.name);
  c.open(qiv);
  HWND dialog = qiv.waitForDialog(c.heading);
  ASSERT_TRUE(dialog) << "no dialog " << testing::PrintToString(c.heading);
  EXPECT_TRUE(e2e::waitForFocus(dialog, c.order.front()))
      << "the dialog opens with the focus on " << e2e::focusedControl(dialog);
  expectTabWalk(dialog, c.order);
  const std::vector<std::wstring> texts = labelAndButtonTexts(dialog);
  const int buttons = static_cast<int>(std::count_if(c.order.begin(), c.order.end(), [&](int id) {
    return _wcsicmp(e2e::className(e2e::control(dialog, id)).c_str(), L"Button") == 0;
  }));
  EXPECT_EQ(expectUniqueAccessKeys(texts), static_cast<int>(c.labels.size()) + buttons)
      << "a label or a button without an access key";
  // From the last label up, so that each key moves the focus.
  for (auto label = c.labels.rbegin(); label != c.labels.rend(); ++label) {
    if (e2e::focusedControl(dialog) == label->field) focusAfterEachPress(dialog, VK_TAB, e2e::kNoModifiers, 1);
    e2e::pressKey(dialog, static_cast<WORD>(std::towupper(label->letter)), e2e::kAlt);
    EXPECT_TRUE(e2e::waitForFocus(dialog, label->field))
        << "Alt+" << static_cast<char>(label->letter) << " puts the focus on " << e2e::focusedControl(dialog)
        << ", not " << label->field;
  }
  e2e::pressKey(dialog, VK_ESCAPE);
  EXPECT_TRUE(e2e::waitDestroyed(dialog)) << "Esc does not close it";
  ASSERT_TRUE(qiv.waitNoDialog());
}

std::function<void(Qiv&)> command(int id) {
  return [id](Qiv& qiv) { qiv.command(id); };
}

// A screen's command, then its buttons clicked, as the mouse would.
std::function<void(Qiv&)> clicks(int screen, std::vector<std::pair<int, std::wstring>> typed, Ids buttons) {
  return [=](Qiv& qiv) {
    qiv.command(screen);
    for (const auto& [id, text] : typed) e2e::retypeText(qiv.window(), id, text);
    for (int button : buttons) e2e::clickButton(qiv.window(), button);
  };
}

TEST(KeyboardDialogs, TheUserDialogsByKeyboard) {
  Qiv qiv(kEwa);
  ASSERT_TRUE(qiv.window());
  checkDialog(qiv, {"login", L"LOGIN", command(200), {700, IDOK, IDCANCEL}, {}});
  checkDialog(qiv, {"users", L"ADD/REMOVE USER", command(202), {700, 701, 702, 703, IDOK, IDCANCEL}, {{L'p', 701}}});
  e2e::logInFirstUser(qiv);
  checkDialog(qiv, {"profile", L"YOUR PROFILE", command(204), {704, 705, 706, 707, 708, IDOK, IDCANCEL},
                    {{L'a', 704}, {L'h', 705}, {L's', 706}, {L'l', 707}, {L't', 708}}});
  checkDialog(qiv, {"restore", L"RESTORE FROM BACKUP", command(1030), {1033, 1034, IDCANCEL}, {{L'b', 1033}}});

  // The About dialog has its one button.
  qiv.command(250);
  HWND about = qiv.waitForDialog(L"About QIV cc");
  ASSERT_TRUE(about);
  EXPECT_TRUE(e2e::waitForFocus(about, IDOK));
  e2e::pressKey(about, VK_ESCAPE);
  EXPECT_TRUE(e2e::waitDestroyed(about));
}

TEST(KeyboardDialogs, TheReportDialogsByKeyboard) {
  Qiv qiv(kEwa);
  ASSERT_TRUE(qiv.window());
  e2e::logInFirstUser(qiv);
  checkDialog(qiv, {"weight report", L"SAVE REPORT - BODY WEIGHT", clicks(221, {{101, L"80"}}, {102, 103}),
                    {709, 710, 711, 716, IDOK, IDCANCEL}, {{L'd', 709}, {L'w', 710}, {L'b', 711}, {L'o', 716}}});
  checkDialog(qiv, {"WHR report", L"SAVE REPORT - WHR", clicks(224, {{104, L"72"}, {105, L"90"}}, {106, 107}),
                    {709, 713, 714, 715, 716, IDOK, IDCANCEL},
                    {{L'd', 709}, {L'w', 713}, {L'h', 714}, {L'r', 715}, {L'o', 716}}});
  checkDialog(qiv, {"calorie report", L"SAVE REPORT - CALORIES", clicks(231, {}, {145}),
                    {709, 721, 722, 717, 718, 719, 746, 747, 723, IDOK, IDCANCEL},
                    {{L'd', 709}, {L'm', 721}, {L'l', 722}, {L'p', 717}, {L'f', 718}, {L'r', 719}, {L'e', 746},
                     {L'x', 747}, {L'o', 723}}});
  checkDialog(qiv, {"recipe", L"SAVE RECIPE", clicks(231, {}, {147}), {709, 724, 725, IDOK, IDCANCEL},
                    {{L'd', 709}, {L'n', 724}, {L'r', 725}}});
  const auto burned = [](Qiv& qiv) {
    qiv.command(238);
    e2e::chooseListItem(qiv.window(), 159, L"joga");
    e2e::retypeText(qiv.window(), 160, L"7");
    e2e::clickButton(qiv.window(), 161);
    e2e::clickButton(qiv.window(), 162);
  };
  checkDialog(qiv, {"burned report", L"REPORT - BURNED CALORIES", burned, {709, 741, 742, 743, 744, 745, IDOK, IDCANCEL},
                    {{L'd', 709}, {L'a', 741}, {L't', 742}, {L'l', 743}, {L'f', 744}, {L'o', 745}}});
}

TEST(KeyboardDialogs, TheProductDialogsByKeyboard) {
  Qiv qiv(kEwa);
  ASSERT_TRUE(qiv.window());
  checkDialog(qiv, {"add product", L"DATABASE - ADD PRODUCT", command(240),
                    {734, 732, 733, 735, 740, 736, 737, 738, IDOK, IDCANCEL},
                    {{L'n', 734}, {L'm', 732}, {L's', 733}, {L'a', 735}, {L'l', 740}, {L'p', 736}, {L'f', 737},
                     {L'h', 738}}});
  checkDialog(qiv, {"remove product", L"DATABASE - REMOVE PRODUCT", command(241), {739, IDOK, IDCANCEL}, {{L'p', 739}}});
  e2e::logInFirstUser(qiv);
  checkDialog(qiv, {"search", L"WHERE TO LOOK FOR", clicks(231, {}, {149}), {728, 729, 730, 731, IDCANCEL},
                    {{L'l', 728}}});
}

// ---- the screens ----

constexpr int kMainCategory = 124, kSubcategory = 125, kProducts = 126, kWeight = 128, kYourList = 134;

struct ScreenCase {
  const char* name;
  int command;
  Ids order;  // from the control focused on entry
};

TEST(KeyboardAccess, EveryScreenTabsInTheOrderOfItsWork) {
  const ScreenCase screens[] = {
      {"composer", 231, {124, 125, 126, 128, 127, 134, 136, 146, 145, 147, 149}},
      {"daily requirement", 232, {166, 167, 168, 169, 170, 171, 172, 173, 174, 175}},
      {"burned calories", 238, {159, 160, 161, 162, 177, 179}},
      {"BMI", 221, {101, 102, 103}},
      {"WHR", 224, {104, 105, 106, 107}},
      {"BMR", 225, {101, 176}},
      {"energy balance", 239, {181, 182}},
      {"weight reports", 210, {119, 152, 151, 154, 156, 158, 153, 155, 157}},
  };
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  for (const ScreenCase& s : screens) {
    SCOPED_TRACE(s.name);
    qiv.command(s.command);
    expectTabWalk(window, s.order);
  }
}

TEST(KeyboardAccess, AMealComposedFromTheKeyboardAlone) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  e2e::pressKey(window, 'C', e2e::kAlt);  // "&Calories"
  e2e::pressKey(window, 'N');             // "&Nutritions..."
  qiv.sync();
  ASSERT_TRUE(e2e::waitForFocus(window, kMainCategory)) << "Alt, C, N does not open the composer";
  e2e::typeKeys(window, L"fff");  // fats, fish, fruits
  EXPECT_TRUE(e2e::waitForText(window, kMainCategory, L"fruits"));
  e2e::pressKey(window, VK_TAB);
  EXPECT_TRUE(e2e::waitForFocus(window, kSubcategory)) << "the subcategory does not follow the main category";
  e2e::typeKeys(window, L"ff");  // fresh, frozen
  EXPECT_TRUE(e2e::waitForText(window, kSubcategory, L"frozen"));
  e2e::pressKey(window, VK_TAB);
  EXPECT_TRUE(e2e::waitForFocus(window, kProducts)) << "the products do not follow the subcategory";
  e2e::pressKey(window, VK_HOME);  // frozen plums
  EXPECT_TRUE(e2e::waitForText(window, kWeight, L"100"));
  e2e::pressKey(window, VK_TAB);
  EXPECT_TRUE(e2e::waitForFocus(window, kWeight)) << "the weight does not follow the products";
  e2e::typeKeys(window, L"150");
  EXPECT_TRUE(e2e::waitForText(window, kWeight, L"150")) << "the typed weight does not replace the mass: "
                                                          << testing::PrintToString(e2e::controlText(window, kWeight));
  e2e::pressKey(window, VK_RETURN);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), std::vector<std::wstring>{L"frozen plums  150.0g"});
  EXPECT_TRUE(e2e::waitForFocus(window, kProducts));
}

TEST(KeyboardAccess, CtrlASelectsTheWholeTextOfAnEdit) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  // Typed over after Ctrl+A, with the cursor at the end of the text before.
  const auto retypeAfterCtrlA = [](HWND parent, int id, const std::wstring& typed) {
    ASSERT_TRUE(e2e::waitForFocus(parent, id));
    e2e::pressKey(parent, VK_END);
    e2e::pressKey(parent, 'A', e2e::kControl);
    e2e::typeKeys(parent, typed);
    EXPECT_TRUE(e2e::waitForText(parent, id, typed)) << "edit " << id << " holds "
                                                     << testing::PrintToString(e2e::controlText(parent, id));
  };
  qiv.command(221);  // the BMI screen: the weight
  e2e::typeKeys(window, L"80");
  retypeAfterCtrlA(window, 101, L"7");

  qiv.command(231);
  e2e::clickButton(window, 147);  // a dialog: the recipe's name and its text of several lines
  HWND recipe = qiv.waitForDialog(L"SAVE RECIPE");
  ASSERT_TRUE(recipe);
  e2e::pressKey(recipe, 'N', e2e::kAlt);
  e2e::typeKeys(recipe, L"soup");
  retypeAfterCtrlA(recipe, 724, L"tea");
  e2e::pressKey(recipe, 'R', e2e::kAlt);
  e2e::typeKeys(recipe, L"one");
  e2e::pressKey(recipe, VK_RETURN);
  e2e::typeKeys(recipe, L"two");
  retypeAfterCtrlA(recipe, 725, L"x");
  e2e::pressKey(recipe, VK_ESCAPE);
  EXPECT_TRUE(e2e::waitDestroyed(recipe));
}

// The access keys of the menu bar and of each popup differ, and a letter
// opens its popup and chooses its item.
TEST(KeyboardAccess, TheMenusLettersOpenTheirPopupsAndItems) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<e2e::MenuItem> bar = e2e::menuBar(window);
  std::vector<std::wstring> popups;
  for (const e2e::MenuItem& popup : bar) {
    popups.push_back(popup.caption);
    std::vector<std::wstring> items;
    for (const e2e::MenuItem& item : popup.popup)
      if (!item.separator) items.push_back(item.caption);
    SCOPED_TRACE(testing::PrintToString(popup.caption));
    EXPECT_EQ(expectUniqueAccessKeys(items), static_cast<int>(items.size())) << "an item without an access key";
  }
  EXPECT_EQ(expectUniqueAccessKeys(popups), static_cast<int>(popups.size()));

  e2e::logInFirstUser(qiv);
  struct Letters {
    WORD popup, item;
    int shownControl;  // a control of the screen the item enters
  };
  const Letters screens[] = {
      {'H', 'T', 1041},  // C&harts, &Trends...
      {'F', 'R', 176},   // &Factors, BM&R
      {'F', 'B', 102},   // &Factors, &BMI
      {'C', 'R', 174},   // &Calories, Daily &requirement
      {'C', 'D', 165},   // &Calories, &Daily balance
      {'R', 'H', 119},   // &Raports, W&HR
  };
  for (const Letters& l : screens) {
    SCOPED_TRACE(testing::Message() << "Alt+" << static_cast<char>(l.popup) << ", " << static_cast<char>(l.item));
    e2e::pressKey(window, l.popup, e2e::kAlt);
    e2e::pressKey(window, l.item);
    // The item's command is posted when the menu closes: it may come after what the test sends.
    EXPECT_TRUE(e2e::pollUntil(e2e::kTimeoutMs, [&] { return e2e::isControlVisible(window, l.shownControl); }))
        << "the screen with control " << l.shownControl << " did not come; shown: "
        << testing::PrintToString(e2e::visibleControlIds(window));
  }
  EXPECT_EQ(e2e::controlText(window, 119), L"date: 1.1.2009\twaist[cm]: 70\thip[cm]: 90\tWHR: 0.78\tother: \t\r\n")
      << "W&HR shows another viewer";

  e2e::pressKey(window, 'U', e2e::kAlt);  // &User
  e2e::pressKey(window, 'O');             // Log&out...
  HWND bye = qiv.waitForDialog();          // says goodbye first
  ASSERT_TRUE(bye) << "Alt, U, O does not log out";
  e2e::pressKey(bye, VK_RETURN);
  EXPECT_TRUE(e2e::pollUntil(e2e::kTimeoutMs, [&] {
    const std::optional<e2e::MenuItem> login = e2e::menuItem(window, 200);
    return login && !login->grayed;
  })) << "Alt, U, O does not log out";
}

// The picture of the docs: the profile dialog with its access keys underlined.
TEST(KeyboardAccess, ScreenshotOfADialogWithItsAccessKeys) {
  Qiv qiv(kEwa);
  ASSERT_TRUE(qiv.window());
  e2e::logInFirstUser(qiv);
  qiv.command(204);
  HWND profile = qiv.waitForDialog(L"YOUR PROFILE");
  ASSERT_TRUE(profile);
  e2e::pressKey(profile, 'S', e2e::kAlt);  // the keyboard shows the underlines
  ASSERT_TRUE(e2e::waitForFocus(profile, 706));
  e2e::screenshot(profile, "dialog-access-keys");
  e2e::pressKey(profile, VK_ESCAPE);
  EXPECT_TRUE(e2e::waitDestroyed(profile));
}

}  // namespace
