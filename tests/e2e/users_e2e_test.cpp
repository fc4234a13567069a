// Users in the running program: adding and removing them, logging in and out,
// the profile, and the names and states the program refuses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

// The colour of the header line, which headerUser looks for.
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The login dialog and the add/remove dialog both use 700 for their list of names; 701 to 703 are
// used in the add/remove dialog alone.
constexpr int kList = 700, kNameEdit = 701, kAdd = 702, kRemove = 703;
// Controls of the profile dialog, in the order in which their values are written to info.ASC.
constexpr int kAge = 704, kHeight = 705, kSex = 706, kLifeStyle = 707, kCondition = 708;

// Compared with the whole text of the message box, so the line break and the nine spaces after it
// count too.
const std::wstring kForbidden =
    L"The name contain forbidden signs\n         space + -  / . ; ~ ` > < | : tab ! @ # $ % ^ & * ( ) \"";

// The heading tells the program's dialogs apart. The handle is null if no such dialog comes up, so
// callers assert it before use.
HWND openDialog(Qiv& qiv, int command, const std::wstring& heading) {
  qiv.command(command);
  return qiv.waitForDialog(heading);
}

// Presses the button that closes the dialog and waits until it is gone.
void closeWith(Qiv& qiv, HWND dialog, int id) {
  e2e::pressDialogButton(dialog, id);
  // A failure is recorded but does not stop the test. The wait is for this one window, so other
  // dialogs may stay open, as when two user dialogs are closed in turn.
  EXPECT_TRUE(e2e::waitDestroyed(dialog)) << "the dialog stays open";
  qiv.sync();
}

// Every command of the menu bar and whether it is grayed.
std::map<int, bool> menuGrayed(HWND window) {
  // Keyed by command id, so the order of the items plays no part. Separators have id 0 and are
  // dropped.
  std::map<int, bool> out;
  for (const e2e::MenuItem& popup : e2e::menuBar(window))
    for (const e2e::MenuItem& item : popup.popup)
      if (item.id) out[item.id] = item.grayed;
  return out;
}

// The menu of the two session states: Login only while logged out, the
// commands that need a user only while logged in, the rest always enabled.
std::map<int, bool> menuOf(bool loggedIn) {
  std::map<int, bool> out{{200, loggedIn}};
  for (int id : {202, 203, 240, 241, 250, 252}) out[id] = false;
  for (int id : {201, 204, 210, 212, 213, 214, 215, 221, 224, 225, 231, 232, 233, 238, 239, 270, 271, 272, 273, 274})
    out[id] = !loggedIn;
  for (int id : {1030, 1031, 1040}) out[id] = !loggedIn;  // restore from backup, export to CSV, trends
  out[1060] = true;  // undo: nothing to take back yet, at a login as after a logout
  return out;
}

bool exists(const Qiv& qiv, const std::wstring& relative) {
  // True for a directory as well as for a file, which lets the tests ask whether a user's
  // directory is there.
  return GetFileAttributesW(qiv.workingDir().file(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The header's user text ("user: NONE" or "user: " and the name).
constexpr int kUserLeft = 10, kUserTop = 2, kUserWidth = 150, kUserHeight = 15;

// The pixels of the header's user text once the paint is on the screen (its
// header line is).
std::vector<COLORREF> headerUser(Qiv& qiv) {
  qiv.sync();
  // The line runs from x = 4 to x = 789, which makes 786 pixels.
  const int width = 790 - 4;
  EXPECT_TRUE(e2e::waitForPixels(qiv.window(), 4, 19, width, 3, [&](const e2e::Pixels& p) {
    // Row 20 must be black along its whole length and row 21 must not be, so a black area that
    // covers both rows is not taken for the line. This fits only screens whose line lies at y =
    // 20, such as the start screen.
    return p.count(20, kBlack) == width && p.count(21, kBlack) < width;
  })) << "no header line at y = 20";
  // The area covers the rows 2 to 16, above the line, so the line itself is not part of the
  // picture.
  return e2e::capture(qiv.window(), kUserLeft, kUserTop, kUserWidth, kUserHeight).colours;
}

// True once the header's user text shows `picture` (same) or anything else.
bool waitForHeaderUser(Qiv& qiv, const std::vector<COLORREF>& picture, bool same) {
  qiv.sync();
  // With same set this waits until the area equals the picture, otherwise until it differs. Text
  // is not read from the screen: tests take a picture while nobody is logged in and compare later
  // paints with it, so it has to come from the same run.
  return e2e::waitForPixels(qiv.window(), kUserLeft, kUserTop, kUserWidth, kUserHeight,
                            [&](const e2e::Pixels& p) { return (p.colours == picture) == same; });
}

void logIn(Qiv& qiv, int index) {
  HWND login = openDialog(qiv, 200, L"LOGIN");
  // A fatal assertion leaves only this function, which must return void for it; the calling test
  // goes on to its own checks.
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kList, index);
  // The end of the dialog is not awaited here, because a login with an empty profile first brings
  // a message box that the caller has to answer.
  e2e::pressDialogButton(login, IDOK);
}

TEST(Users, AddLogInSaveTheProfileLogOutAndRemove) {
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  // Taken before anyone logs in, as the measure for both header checks further down.
  const std::vector<COLORREF> nobody = headerUser(qiv);

  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::setControlText(users, kNameEdit, L"anna");
  e2e::clickButton(users, kAdd);
  EXPECT_EQ(e2e::listItems(users, kList), std::vector<std::wstring>{L"anna"});
  // A successful Add empties the field; a refused name stays in it.
  EXPECT_EQ(e2e::controlText(users, kNameEdit), L"");
  for (const wchar_t* file : {L"waga.ASC", L"zjadlik.ASC", L"info.ASC", L"zestaw.ASC", L"whr.ASC", L"cwiczenia.ASC",
                              L"wykwag.txt", L"wykoda.txt"})
    EXPECT_EQ(qiv.file(std::wstring(L"anna\\") + file), std::string()) << testing::PrintToString(file);
  closeWith(qiv, users, IDOK);
  // The list is written without a line break after its last name.
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("anna"));

  logIn(qiv, 0);
  // The info.ASC made by Add is empty, and that is what brings this reminder. Logins with a filled
  // profile in the tests below expect no box.
  e2e::answerMessageBox(qiv, L"CAUTION!!\nFill up Your profile!", L"QIV calorie counter");
  ASSERT_TRUE(qiv.waitNoDialog());
  qiv.sync();
  EXPECT_EQ(menuGrayed(window), menuOf(true));
  // These two files are not among those checked after Add; they must be there once the user has
  // logged in.
  EXPECT_TRUE(exists(qiv, L"anna\\bilans.ASC"));
  EXPECT_TRUE(exists(qiv, L"anna\\zapot.ASC"));
  EXPECT_TRUE(waitForHeaderUser(qiv, nobody, false)) << "the header shows no user name";

  HWND profile = openDialog(qiv, 204, L"YOUR PROFILE");
  ASSERT_TRUE(profile);
  EXPECT_EQ(e2e::comboItems(profile, kSex), (std::vector<std::wstring>{L"women", L"men"}));
  // A new profile comes with the second entry, men, already chosen, while the life style has no
  // selection, which a combo box reports as -1.
  EXPECT_EQ(e2e::comboSelection(profile, kSex), 1);
  EXPECT_EQ(e2e::comboSelection(profile, kLifeStyle), -1);
  EXPECT_EQ(e2e::comboItems(profile, kCondition),
            (std::vector<std::wstring>{L"pregnant", L"suckling mother", L"athlete", L"none"}));
  e2e::setControlText(profile, kAge, L"30");
  e2e::setControlText(profile, kHeight, L"165");
  e2e::selectComboItem(profile, kSex, 0);
  e2e::selectComboItem(profile, kLifeStyle, 1);
  e2e::selectComboItem(profile, kCondition, 3);
  // Without this switch the start screen would be showing anyway, and the check after the save
  // would prove nothing. It also shows that the main window takes commands while the profile is
  // open.
  qiv.command(221);  // the BMI screen; the save returns to the start screen
  closeWith(qiv, profile, IDOK);
  // Five lines for age, height, sex, life style and condition, with no line break at the end. The
  // combo boxes are stored as their English texts and not as indexes.
  EXPECT_EQ(qiv.file(L"anna\\info.ASC"), std::string("30\r\n165\r\nwomen\r\nmedium\r\nnone"));
  qiv.sync();
  EXPECT_TRUE(e2e::visibleControlIds(window).empty()) << "not the start screen";

  qiv.command(201);
  e2e::answerMessageBox(qiv, L"BYE, SEE YOU SOON!", L"QIV calorie counter");
  ASSERT_TRUE(qiv.waitNoDialog());
  EXPECT_EQ(menuGrayed(window), menuOf(false));
  EXPECT_TRUE(waitForHeaderUser(qiv, nobody, true)) << "the header does not show user: NONE";

  users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  // Choosing an entry copies its name into the edit field.
  e2e::selectListItem(users, kList, 0);
  EXPECT_EQ(e2e::controlText(users, kNameEdit), L"anna");
  e2e::clickButton(users, kRemove);
  e2e::answerMessageBox(qiv, L"Delete user??", L"CAUTION", IDYES);
  EXPECT_TRUE(e2e::listItems(users, kList).empty());
  // The directory goes as soon as the question is answered with Yes, before OK closes the dialog.
  EXPECT_FALSE(exists(qiv, L"anna"));
  closeWith(qiv, users, IDOK);
  // Removing the last user leaves an empty users.ASC and does not delete the file.
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string());
}

void removeChosen(Qiv& qiv, HWND users, const std::wstring& name) {
  // The entry is chosen by its name, because additions and removals shift the indexes.
  e2e::chooseListItem(users, kList, name);
  e2e::clickButton(users, kRemove);
  e2e::answerMessageBox(qiv, L"Delete user??", L"CAUTION", IDYES);
}

// For names that the program accepts: a refusal would open a message box that nobody here answers.
void addTyped(HWND users, const std::wstring& name) {
  e2e::setControlText(users, kNameEdit, name);
  e2e::clickButton(users, kAdd);
}

// User > Add/Remove... twice: two dialogs, each OK brings only its own additions and
// removals to users.ASC as the other one left it.
TEST(Users, TwoDialogsAtOnceKeepEachOthersChanges) {
  Qiv qiv({{L"users.ASC", "carl\r\ndora"}});
  ASSERT_TRUE(qiv.window());
  // Both dialogs bear the same heading, so a search by heading could not tell them apart. This
  // call gives the dialog that its own command opened, and the assertion below makes sure that
  // there are two.
  HWND first = qiv.commandOpeningDialog(202);
  HWND second = qiv.commandOpeningDialog(202);
  ASSERT_TRUE(first && second);
  ASSERT_NE(first, second);
  addTyped(first, L"anna");
  removeChosen(qiv, first, L"carl");
  addTyped(second, L"bob");
  // The second dialog still lists carl and does not know anna: each dialog keeps its own list, and
  // they meet only in the file.
  EXPECT_EQ(e2e::listItems(second, kList), (std::vector<std::wstring>{L"bob", L"carl", L"dora"}));
  closeWith(qiv, first, IDOK);
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("anna\r\ndora"));
  closeWith(qiv, second, IDOK);
  // The second OK finds anna and dora in the file and adds only bob. Had it written its own list,
  // carl would be back and anna lost.
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("anna\r\nbob\r\ndora"));
}

// OK keeps every line it did not read as it stands: past the first 1000
// bytes, and one holding a zero byte, which the list shows up to it.
TEST(Users, OkKeepsALongListAndALineWithAZeroByteAsTheyStand) {
  // The length is given because the constructor would otherwise stop at the zero byte. The 19
  // bytes are 6 for anna and its line break, 7 for the name with the zero, 2 for a line break and
  // 4 for carl.
  std::string list = std::string("anna\r\nb\0inary\r\ncarl", 19);
  // The 300 names add 2590 bytes, which makes a list of 2609 in all, well past the first 1000.
  for (int i = 0; i < 300; ++i) list += "\r\nuser" + std::to_string(i);
  Qiv qiv({{L"users.ASC", list}});
  ASSERT_TRUE(qiv.window());
  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  const std::vector<std::wstring> listed = e2e::listItems(users, kList);
  ASSERT_GE(listed.size(), 3u);
  EXPECT_EQ(listed[1], L"b");
  removeChosen(qiv, users, L"carl");
  closeWith(qiv, users, IDOK);
  // Only the bytes 13 to 18 are gone, carl and the line break before it. substr(19) begins with
  // the break before user0, so the remaining lines join up without a blank one.
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("anna\r\nb\0inary", 13) + list.substr(19));
}

TEST(Users, RefusedNamesCreateAndDeleteNothing) {
  // A directory that no entry of the user list names; its file must hold the same bytes at the
  // end.
  Qiv qiv({{L"victim\\waga.ASC", "70;"}});
  ASSERT_TRUE(qiv.window());
  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);

  // The space is one of the forbidden signs. The next name has none of them and is refused for
  // another reason, with a message of its own.
  e2e::setControlText(users, kNameEdit, L"Ann Smith");
  e2e::clickButton(users, kAdd);
  e2e::answerMessageBox(qiv, kForbidden, L"ERROR!");

  e2e::setControlText(users, kNameEdit, L"con");
  e2e::clickButton(users, kAdd);
  e2e::answerMessageBox(qiv, L"This name is reserved by Windows\nChoose another name", L"ERROR!");

  // A name the rules refuse names no user directory: "remove" asks, and Yes
  // takes only a list entry away.
  e2e::setControlText(users, kNameEdit, L"..\\victim");
  e2e::clickButton(users, kRemove);
  e2e::answerMessageBox(qiv, L"Delete user??", L"CAUTION", IDYES);

  // An empty name is asked about in the same way, and the answer Yes must delete nothing.
  e2e::setControlText(users, kNameEdit, L"");
  e2e::clickButton(users, kRemove);
  e2e::answerMessageBox(qiv, L"Delete user??", L"CAUTION", IDYES);

  // The user dialog must be the only one left, which rules out a second box behind one already
  // answered.
  EXPECT_EQ(qiv.dialogs(), std::vector<HWND>{users}) << "a box too many";
  EXPECT_TRUE(e2e::listItems(users, kList).empty());
  EXPECT_FALSE(exists(qiv, L"Ann Smith"));
  EXPECT_EQ(qiv.file(L"victim\\waga.ASC"), std::string("70;"));
}

TEST(Users, AddRefusesAKnownNameInAnyCaseALongNameAndAQuestionMark) {
  // Writing the empty info.ASC also creates the directory anna, so the user exists both in the
  // list and on the disk.
  Qiv qiv({{L"users.ASC", "anna"}, {L"anna\\info.ASC", ""}});
  ASSERT_TRUE(qiv.window());
  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  // Each case breaks one rule. Windows does not tell file names apart by case, so ANNA would share
  // the directory of anna. A hundred letters are one more than the limit, and the question mark
  // gets the message about forbidden signs.
  const struct {
    std::wstring name, message;
  } refused[] = {
      {L"ANNA", L"This user already exists"},
      {std::wstring(100, L'b'), L"The name of the user can\ncontain at most 99 signs"},
      {L"a?b", kForbidden},
  };
  for (const auto& [name, message] : refused) {
    SCOPED_TRACE(testing::PrintToString(name));
    e2e::setControlText(users, kNameEdit, name);
    e2e::clickButton(users, kAdd);
    e2e::answerMessageBox(qiv, message, L"ERROR!");
    // Checked in each round, so that a box left over from one name cannot be taken for the answer
    // to the next.
    EXPECT_EQ(qiv.dialogs(), std::vector<HWND>{users}) << "a box too many";
  }
  EXPECT_EQ(e2e::listItems(users, kList), std::vector<std::wstring>{L"anna"});
  EXPECT_FALSE(exists(qiv, std::wstring(100, L'b')));
  closeWith(qiv, users, IDOK);
  // OK after nothing but refusals leaves the list as it was.
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("anna"));
}

// Windows-1250, the code page of the files, has no A with macron: a name or
// a product typed with one is refused, never kept as "Anna" or "?nna"; Polish
// letters are kept as they are.
TEST(Users, TextsWithLettersTheFilesCannotHoldAreRefused) {
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::typeText(users, kNameEdit, L"\u0100nna");
  e2e::clickButton(users, kAdd);
  e2e::answerMessageBox(
      qiv, L"The name contains signs that cannot be saved\nOnly Latin and Central European letters can be used",
      L"ERROR!");
  EXPECT_EQ(e2e::listItems(users, kList), std::vector<std::wstring>{});
  // The typed text must still be there, letter for letter, so that the user can correct it.
  EXPECT_EQ(e2e::controlText(users, kNameEdit), L"\u0100nna");
  EXPECT_FALSE(exists(qiv, L"Anna"));
  EXPECT_FALSE(exists(qiv, L"?nna"));
  e2e::retypeText(users, kNameEdit, L"\u0141ucja");
  e2e::clickButton(users, kAdd);
  EXPECT_EQ(e2e::listItems(users, kList), std::vector<std::wstring>{L"\u0141ucja"});
  closeWith(qiv, users, IDOK);
  // The L with stroke is the single byte A3 in Windows-1250. The escape ends before the u, which
  // is not a hexadecimal digit.
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("\xA3ucja"));

  qiv.command(240);
  HWND add = qiv.waitForDialog(L"DATABASE - ADD PRODUCT");
  ASSERT_TRUE(add);
  e2e::chooseComboItem(add, 732, L"fruits");
  e2e::chooseComboItem(add, 733, L"fresh");
  // Only the product's name holds a letter outside the code page. The other fields are plain
  // numbers, so the refusal can come from nothing else.
  for (const auto& [id, text] : {std::pair<int, const wchar_t*>{734, L"green \u0101pples"}, {740, L"52"},
                                 {736, L"0.4"}, {737, L"0.3"}, {738, L"11.8"}})
    e2e::typeText(add, id, text);
  e2e::pressDialogButton(add, IDOK);
  e2e::answerMessageBox(
      qiv, L"The text contains signs that cannot be saved\nOnly Latin and Central European letters can be used",
      L"QIV calorie counter");
  // The program started without a data.txt, so an empty optional means that the file was not even
  // created.
  EXPECT_FALSE(qiv.file(L"data.txt")) << "the product was filed";
  EXPECT_EQ(e2e::controlText(add, 734), L"green \u0101pples");
}

// A name put into users.ASC by hand that the name rules refuse.
TEST(Users, LoginRefusesANameThatBreaksTheNameRules) {
  Qiv qiv({{L"users.ASC", "bad name"}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<COLORREF> nobody = headerUser(qiv);
  HWND login = openDialog(qiv, 200, L"LOGIN");
  ASSERT_TRUE(login);
  // The list shows the name as it stands in the file; the rules are applied only when OK is
  // pressed.
  ASSERT_EQ(e2e::listItems(login, kList), std::vector<std::wstring>{L"bad name"});
  e2e::selectListItem(login, kList, 0);
  e2e::clickButton(login, IDOK);
  e2e::answerMessageBox(qiv,
                        L"CAUTION!!\nThis user name is not allowed\n(see ADD/REMOVE USER)\nNobody is logged in.",
                        L"QIV calorie counter");
  EXPECT_EQ(menuGrayed(window), menuOf(false));
  // The refusal must come before a directory is made for the name.
  EXPECT_FALSE(exists(qiv, L"bad name"));
  ASSERT_TRUE(IsWindow(login)) << "the refusal closes the login dialog";
  closeWith(qiv, login, IDCANCEL);  // it covers the header
  EXPECT_TRUE(waitForHeaderUser(qiv, nobody, true));
}

TEST(Users, LoginCancelLeavesNobodyLoggedIn) {
  // With this empty profile a completed login would bring the reminder to fill it up, and it would
  // create bilans.ASC. Cancel must do neither, although an entry is selected.
  Qiv qiv({{L"users.ASC", "anna"}, {L"anna\\info.ASC", ""}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<COLORREF> nobody = headerUser(qiv);
  HWND login = openDialog(qiv, 200, L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kList, 0);
  closeWith(qiv, login, IDCANCEL);
  EXPECT_TRUE(waitForHeaderUser(qiv, nobody, true));
  EXPECT_EQ(menuGrayed(window), menuOf(false));
  EXPECT_FALSE(exists(qiv, L"anna\\bilans.ASC"));
}

TEST(Users, LoginWithoutSelectionSaysThereAreNoUsers) {
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  HWND login = openDialog(qiv, 200, L"LOGIN");
  ASSERT_TRUE(login);
  // The list is empty, so nothing can be selected and OK has no name to work with. The dialog must
  // stay open after the message.
  e2e::clickButton(login, IDOK);
  e2e::answerMessageBox(qiv, L"CAUTION!!\nThere`s no users\nIf You want to log in\nfirst have add at least 1 user.",
         L"QIV calorie counter");
  EXPECT_TRUE(IsWindow(login));
  EXPECT_EQ(menuGrayed(qiv.window()), menuOf(false));
}

TEST(Users, RemovingTheLoggedInUserLogsOutAndClosesTheProfile) {
  // All five lines of the profile are filled in, so the login brings no message.
  Qiv qiv({{L"users.ASC", "anna"}, {L"anna\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<COLORREF> nobody = headerUser(qiv);
  logIn(qiv, 0);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login of a complete profile";
  qiv.sync();
  // The profile is left open on purpose: it belongs to the user who is about to be removed, and
  // the add/remove dialog must open beside it.
  HWND profile = openDialog(qiv, 204, L"YOUR PROFILE");
  ASSERT_TRUE(profile);

  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::selectListItem(users, kList, 0);
  e2e::clickButton(users, kRemove);
  e2e::answerMessageBox(qiv, L"Delete user??", L"CAUTION", IDYES);

  // Only the profile closes, and it does so at the removal itself, while the add/remove dialog
  // waits for OK or Cancel.
  EXPECT_TRUE(e2e::waitDestroyed(profile)) << "the profile dialog stays open";
  EXPECT_TRUE(IsWindow(users));
  EXPECT_FALSE(exists(qiv, L"anna"));
  EXPECT_EQ(menuGrayed(window), menuOf(false));
  closeWith(qiv, users, IDCANCEL);  // it covers the header
  EXPECT_TRUE(waitForHeaderUser(qiv, nobody, true));
}

TEST(Users, LogoutSaysGoodbyeAndClosesTheProfileDialog) {
  const std::string profileText = "30\r\n165\r\nwomen\r\nmedium\r\nnone";
  Qiv qiv({{L"users.ASC", "anna"}, {L"anna\\info.ASC", profileText}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<COLORREF> nobody = headerUser(qiv);
  logIn(qiv, 0);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login of a complete profile";
  // Once the name has been seen in the header, the match with the first picture at the end must
  // come from a new paint.
  EXPECT_TRUE(waitForHeaderUser(qiv, nobody, false)) << "the header shows no user name";
  HWND profile = openDialog(qiv, 204, L"YOUR PROFILE");
  ASSERT_TRUE(profile);

  qiv.command(201);
  e2e::answerMessageBox(qiv, L"BYE, SEE YOU SOON!", L"QIV calorie counter");
  EXPECT_TRUE(e2e::waitDestroyed(profile)) << "the profile dialog stays open";
  ASSERT_TRUE(qiv.waitNoDialog());
  EXPECT_EQ(menuGrayed(window), menuOf(false));
  EXPECT_TRUE(waitForHeaderUser(qiv, nobody, true)) << "the header does not show user: NONE";
  EXPECT_TRUE(e2e::visibleControlIds(window).empty()) << "not the start screen";
  // Logging out closes the open profile without saving it, so the file keeps its bytes.
  EXPECT_EQ(qiv.file(L"anna\\info.ASC"), profileText);
}

// Logged in, the header line lies at y = 27 on the burned calories, BMR and
// energy balance screens and at y = 20 on the others. The screens alternate,
// so a picture left from the screen before never passes.
TEST(LoggedInScreens, DrawTheHeaderLineAtTheHeightOfTheirScreen) {
  struct Screen {
    const char* name;
    int command;  // 0: the start screen the login shows
    int lineY;
  };
  // The heights run 20, 27, 20, 27, 20, 27, 20, so neighbours differ. A new screen has to be put
  // where this alternation holds.
  const Screen screens[] = {{"start", 0, 20},          {"burn calories 238", 238, 27}, {"BMI 221", 221, 20},
                            {"BMR 225", 225, 27},      {"daily requirement 232", 232, 20},
                            {"energy balance 239", 239, 27}, {"weight reports 210", 210, 20}};
  Qiv qiv({{L"users.ASC", "anna"}, {L"anna\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv, 0);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login of a complete profile";
  // Makes sure that the login has taken effect, as the screens would otherwise be those of the
  // logged-out state.
  ASSERT_EQ(menuGrayed(window), menuOf(true));

  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    if (screen.command) qiv.command(screen.command);
    // The check does not stop the loop, so one run reports each screen that is wrong, with its
    // name from the trace.
    EXPECT_EQ(e2e::waitForHeaderLine(window, screen.lineY), "");
  }
}

}  // namespace
