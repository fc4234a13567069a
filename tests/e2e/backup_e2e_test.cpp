// Backups, restore and export in the running program: the login's backup,
// an earlier day brought back through the restore dialog, and the CSV files
// of the export compared byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

// The first group holds menu commands, sent to the main window with qiv.command. The second holds
// ids of controls inside the login and restore dialogs. They repeat the program's own numbers, so
// a renumbering there has to be made here too.
constexpr int kLogin = 200, kRestoreCommand = 1030, kExportCommand = 1031;
constexpr int kUserList = 700, kBackupList = 1033, kRestoreButton = 1034;
// The message boxes answered here share this title, so the title alone does not tell one from
// another. The tests compare the text as well.
const std::wstring kTitle = L"QIV calorie counter";

// Widens char by char, which is right for ASCII alone: a Windows-1250 byte such as 0xB3 would not
// become its letter.
std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Must return void, because ASSERT_TRUE leaves the function it stands in with a plain return. A
// failed one ends this helper and marks the test failed, but the calling test runs on.
void logIn(Qiv& qiv) {
  qiv.command(kLogin);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login);
  // Item 0 is enough, as each test here puts a single name into users.ASC.
  e2e::selectListItem(login, kUserList, 0);
  e2e::pressDialogButton(login, IDOK);
  ASSERT_TRUE(e2e::waitDestroyed(login)) << "the login dialog stays open";
  // The callers read files written by the login right after this returns, so the program has to be
  // done with it first.
  qiv.sync();
}

// The two profiles differ in their first four lines, so a file that was not replaced cannot pass
// for a restored one.
const std::string kInfoNow = "30\r\n170\r\nwomen\r\nlow\r\nnone";
const std::string kInfoThen = "40\r\n180\r\nmen\r\nhigh\r\nnone";
// Dates are day.month.year without leading zeros: 4.2.2009 is 4 February, which the export writes
// as 2009-02-04.
const std::string kWeightNow = "date: 4.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n";
const std::string kWeightThen = "date: 1.1.2000\tbody weight[kg]: 80\tBMI: 24.69\tother: \t\r\n";

// Follows the same files through three states: the day's backup made by the login, the restored
// day, and the copy taken just before the restore. The 2000-01-01 backup has no erg.txt on
// purpose, to show that a restore replaces files but deletes none.
TEST(Backup, LoginBacksUpAndTheDialogRestoresAnEarlierDay) {
  Qiv qiv({{L"users.ASC", "anna"},
           {L"anna\\info.ASC", kInfoNow},
           {L"anna\\waga.ASC", kWeightNow},
           {L"anna\\erg.txt", "4.2.2009;300;"},
           {L"backups\\anna\\2000-01-01\\users.ASC", "anna"},
           {L"backups\\anna\\2000-01-01\\anna\\info.ASC", kInfoThen},
           {L"backups\\anna\\2000-01-01\\anna\\waga.ASC", kWeightThen}});
  ASSERT_TRUE(qiv.window());
  logIn(qiv);
  const std::wstring today = e2e::isoToday();
  EXPECT_EQ(qiv.file(L"backups\\anna\\" + today + L"\\anna\\info.ASC"), kInfoNow);
  EXPECT_EQ(qiv.file(L"backups\\anna\\" + today + L"\\anna\\erg.txt"), std::string("4.2.2009;300;"));
  EXPECT_EQ(qiv.file(L"backups\\anna\\" + today + L"\\users.ASC"), std::string("anna"));

  qiv.command(kRestoreCommand);
  HWND dialog = qiv.waitForDialog(L"RESTORE FROM BACKUP");
  ASSERT_TRUE(dialog);
  // The newest day comes first, so index 1 below picks 2000-01-01. The whole list is compared, so
  // an extra entry fails too.
  EXPECT_EQ(e2e::listItems(dialog, kBackupList), (std::vector<std::wstring>{today, L"2000-01-01"}));
  e2e::selectListItem(dialog, kBackupList, 1);
  qiv.sync();
  e2e::screenshot(dialog, "screenshot-restore");
  // This call has to return while the program's question is still open, since the next step
  // answers it.
  e2e::clickButton(dialog, kRestoreButton);
  e2e::answerMessageBox(qiv,
                        L"Bring back the backup of 2000-01-01?\nYour files now are replaced by those of the "
                        L"backup;\na backup of them is made first.",
                        kTitle, IDYES);
  // The day's backup lacks erg.txt and the files the login made: they are
  // kept, and named.
  e2e::answerMessageBox(qiv,
                        L"The backup was restored.\nYour data from before it are kept in the backup " + today +
                            L"-before-restore\nThese files were not in the backup\nand were kept as they are:\n"
                            L"bilans.ASC, erg.txt, erg_all.txt, wykoda_all.txt, wykwag_all.txt, z1.ASC, z2.ASC, "
                            L"zapot.ASC",
                        kTitle);
  EXPECT_TRUE(e2e::waitDestroyed(dialog)) << "the restore dialog stays open";

  EXPECT_EQ(qiv.file(L"anna\\info.ASC"), kInfoThen);
  EXPECT_EQ(qiv.file(L"anna\\waga.ASC"), kWeightThen);
  EXPECT_EQ(qiv.file(L"anna\\erg.txt"), std::string("4.2.2009;300;")) << "a file the backup lacks is gone";
  // The safety copy has a folder of its own beside the day's backup. It must hold the data as they
  // were before the restore, so kInfoNow is expected here although anna\info.ASC now holds
  // kInfoThen.
  const std::wstring safety = L"backups\\anna\\" + today + L"-before-restore\\anna\\";
  EXPECT_EQ(qiv.file(safety + L"info.ASC"), kInfoNow);
  EXPECT_EQ(qiv.file(safety + L"erg.txt"), std::string("4.2.2009;300;"));
}

// A user of the longest name: the paths of her backup run far past MAX_PATH,
// and her backup and her export are made all the same.
TEST(Backup, AUserOfTheLongestNameIsBackedUpAndExported) {
  std::string name;
  // The size ends the loop, not i. It runs through the alphabet three times and on to "u", giving
  // 99 ASCII letters, as wide() needs.
  for (int i = 0; name.size() < 99; ++i) name += static_cast<char>('a' + i % 26);
  const std::wstring user = wide(name);
  Qiv qiv({{L"users.ASC", name}, {user + L"\\info.ASC", kInfoNow}, {user + L"\\waga.ASC", kWeightNow}});
  ASSERT_TRUE(qiv.window());
  logIn(qiv);
  EXPECT_TRUE(qiv.dialogs().empty()) << "a message at the login";

  const std::wstring today = e2e::isoToday();
  const std::wstring backup = L"backups\\" + user + L"\\" + today + L"\\";
  // Makes sure the test really goes past the limit. The relative path has 227 characters (the name
  // twice, 198, and 29 for the rest), so the working folder must add at least 34 to exceed
  // MAX_PATH, 260.
  EXPECT_GT(qiv.workingDir().file(backup + user + L"\\info.ASC").size(), static_cast<size_t>(MAX_PATH));
  EXPECT_EQ(qiv.file(backup + L"users.ASC"), name);
  EXPECT_EQ(qiv.file(backup + user + L"\\info.ASC"), kInfoNow);
  EXPECT_EQ(qiv.file(backup + user + L"\\waga.ASC"), kWeightNow);

  qiv.command(kExportCommand);
  HWND box = qiv.waitForDialog(kTitle);
  ASSERT_TRUE(box);
  const std::wstring folder = L"export\\" + user + L"-" + today;
  // The line break after the folder shows that its name ends there, with nothing appended.
  EXPECT_NE(e2e::messageBoxText(box).find(folder + L"\n"), std::wstring::npos) << e2e::messageBoxText(box).c_str();
  // Declines the offer to open the folder, so no other window is left behind by the test.
  e2e::pressDialogButton(box, IDNO);
  ASSERT_TRUE(e2e::waitDestroyed(box));
  qiv.sync();
  // The byte-order mark is a literal of its own because a hex escape takes in every hex digit
  // after it: joined, "\xBF" would swallow the "da" of "date". The two commas after 22.85 stand
  // for an empty "other" and an empty "unparsed".
  EXPECT_EQ(qiv.file(folder + L"\\weight-reports.csv"),
            "\xEF\xBB\xBF" "date,body weight [kg],BMI,other,unparsed\r\n2009-02-04,70,22.85,,\r\n");
}

// Where Windows allows paths past MAX_PATH to a program that says it takes
// them, qiv.exe says so in its manifest.
TEST(Backup, TheProgramIsLongPathAware) {
  // Loaded as a data file, qiv.exe is mapped for its resources and none of its code runs.
  HMODULE exe = LoadLibraryExW(e2e::qivUnderTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(exe) << "cannot read qiv.exe";
  HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  // A null from any step is passed on, so the single assertion below covers all of them.
  HGLOBAL loaded = found ? LoadResource(exe, found) : nullptr;
  const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  ASSERT_TRUE(bytes) << "no manifest";
  // Resource data have no ending zero, so the length comes from SizeofResource. The copy is made
  // before FreeLibrary, which unmaps the bytes.
  const std::string manifest(bytes, SizeofResource(exe, found));
  FreeLibrary(exe);
  EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
                          "</longPathAware>"),
            std::string::npos)
      << manifest;
}

// The files of a user with a little of everything: Polish letters, ";",
// quotes, an edited line.
const Qiv::Files kFullUser = {
    {L"users.ASC", "anna"},
    {L"data.txt", "fruits;fresh;jab\xB3ka;100;52;0.4;0.3;11.8;\r\n"},
    {L"anna\\info.ASC", kInfoNow},
    {L"anna\\wykwag.txt", "4.2.2009;70;22.85;\r\n"},
    {L"anna\\wykoda.txt", "4.2.2009;67.5;0.75;0.3;15.45;\r\n"},
    {L"anna\\waga.ASC", "date: 4.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: po biegu; \"lekko\"\t\r\n"
                        "edited by hand\r\n"},
    {L"anna\\whr.ASC", "date: 4.2.2009\twaist[cm]: 72.5\thip[cm]: 84.25\tWHR: 0.86\tother: \r\n"},
    {L"anna\\zjadlik.ASC", "4.2.2009  food weight[g]: 150.  K[kcal]: 67.5  P[g]: 0.75  F[g]: 0.3  C[g]: 15.45  "
                           "CE: 1.545  PFE: 5.7e-002  ||\xBF\xF3\xB3\xE6\r\n" + std::string(120, '-') + "\r\n"},
    {L"anna\\cwiczenia.ASC", "4.2.2009  activity: joga  time[min]: 7  calories burned[kcal]: 28.70  fat burned[g]: "
                             "2.460  \r\nother: rano\r\n" + std::string(99, '-') + "\r\n"},
    {L"anna\\zestaw.ASC", "\t" + std::string(86, '*') + "\r\n\t\t\t" + std::string(35, '*') +
                              "\r\nDATE: 4.2.2009\r\nNAME:  zupa\r\n[kcal]:67.5 proteins[g]:0.75 fat[g]:0.3 "
                              "carbohydrates[g]:15.45\r\nCOMPOSITION:\r\nfrozen plums 150g\r\nRECIPE:  \r\n"
                              "gotowa\xE6, potem\r\nmiesza\xE6\r\n\t\t\t" + std::string(35, '*') + "\r\n\t" +
                              std::string(86, '*') + "\r\n\r\n"},
};

TEST(Backup, ExportWritesOneCsvFilePerKind) {
  Qiv qiv(kFullUser);
  ASSERT_TRUE(qiv.window());
  logIn(qiv);
  qiv.command(kExportCommand);
  HWND box = qiv.waitForDialog(kTitle);
  ASSERT_TRUE(box);
  // The leading backslash shows that "export" is a whole folder name in the message. It is cut off
  // with substr(1) below, where the path is relative.
  const std::wstring folder = L"\\export\\anna-" + e2e::isoToday();
  const std::wstring text = e2e::messageBoxText(box);
  EXPECT_EQ(text.rfind(L"Your data were exported to the folder\n", 0), 0u) << text.c_str();
  // Only "edited by hand" in waga.ASC counts as unparsed; the rows of dashes and asterisks in the
  // other reports are separators and do not.
  EXPECT_NE(text.find(folder + L"\n\n1 line could not be read as data; it is kept whole in the \"unparsed\" "
                               L"column.\n\nOpen the folder now?"),
            std::wstring::npos)
      << text.c_str();
  e2e::pressDialogButton(box, IDNO);
  ASSERT_TRUE(e2e::waitDestroyed(box));
  qiv.sync();

  const std::string bom = "\xEF\xBB\xBF";
  const std::wstring wideToday = e2e::isoToday();
  const std::string today(wideToday.begin(), wideToday.end());
  // Worked cases: the note po biegu; "lekko" is quoted for its ";" and its quotes are doubled; the
  // recipe keeps its line break inside quotes; "150." and "5.7e-002" stay as written; 0xB3 in
  // Windows-1250 becomes C5 82 in UTF-8. The edited line leaves four columns empty and stands in
  // the fifth.
  const std::pair<const wchar_t*, std::string> expected[] = {
      {L"weight-history.csv", "date,weight [kg],BMI,unparsed\r\n2009-02-04,70,22.85,\r\n"},
      {L"daily-history.csv", "date,energy [kcal],proteins [g],fat [g],carbohydrates [g],unparsed\r\n"
                             "2009-02-04,67.5,0.75,0.3,15.45,\r\n"},
      // The login began a new day.
      {L"todays-balance.csv", "date,energy [kcal],proteins [g],fat [g],carbohydrates [g],unparsed\r\n" + today +
                                  ",,,,,\r\n"},
      {L"weight-reports.csv", "date,body weight [kg],BMI,other,unparsed\r\n"
                              "2009-02-04,70,22.85,\"po biegu; \"\"lekko\"\"\",\r\n,,,,edited by hand\r\n"},
      {L"whr-reports.csv", "date,waist [cm],hip [cm],WHR,other,unparsed\r\n2009-02-04,72.5,84.25,0.86,,\r\n"},
      {L"eaten-calories-reports.csv",
       "date,food weight [g],energy [kcal],proteins [g],fat [g],carbohydrates [g],carbohydrate exchanges,"
       "protein-fat exchanges,other,unparsed\r\n"
       "2009-02-04,150.,67.5,0.75,0.3,15.45,1.545,5.7e-002,\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87,\r\n"},
      {L"burned-calories-reports.csv", "date,activity,time [min],burned [kcal],fat burned [g],other,unparsed\r\n"
                                       "2009-02-04,joga,7,28.70,2.460,rano,\r\n"},
      {L"recipes.csv", "date,name,energy [kcal],proteins [g],fat [g],carbohydrates [g],composition,recipe,unparsed\r\n"
                       "2009-02-04,zupa,67.5,0.75,0.3,15.45,frozen plums 150g,\"gotowa\xC4\x87, potem\r\n"
                       "miesza\xC4\x87\",\r\n"},
      {L"user-products.csv", "main category,subcategory,name,mass [g],energy [kcal],proteins [g],fat [g],"
                             "carbohydrates [g],unparsed\r\nfruits,fresh,jab\xC5\x82ka,100,52,0.4,0.3,11.8,\r\n"},
  };
  // EXPECT rather than ASSERT, so one differing file does not hide the others; the name tells
  // which it was.
  for (const auto& [name, bytes] : expected)
    EXPECT_EQ(qiv.file(folder.substr(1) + L"\\" + name), bom + bytes) << testing::PrintToString(std::wstring(name));
}

}  // namespace
