// The restore dialog as a screen reader hears it, read through MSAA from
// this process (another than qiv.exe's), as Narrator, NVDA or JAWS read it:
// its list of backups is named by its label, not by the backup chosen in it.
#include <gtest/gtest.h>

#include <string>

#include "msaa_client.h"
#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kRestoreCommand = 1030, kBackupList = 1033;

TEST(RestoreReader, TheListOfBackupsIsNamedByItsLabelWhateverIsChosen) {
  e2e::ComApartment com;
  Qiv qiv({{L"users.ASC", "anna"},
           {L"anna\\info.ASC", "30\r\n170\r\nwomen\r\nlow\r\nnone"},
           {L"backups\\anna\\2000-01-01\\users.ASC", "anna"},
           {L"backups\\anna\\2000-01-01\\anna\\info.ASC", "40\r\n180\r\nmen\r\nhigh\r\nnone"}});
  ASSERT_TRUE(qiv.window());
  e2e::logInFirstUser(qiv);
  qiv.command(kRestoreCommand);
  HWND dialog = qiv.waitForDialog(L"RESTORE FROM BACKUP");
  ASSERT_TRUE(dialog);
  HWND list = e2e::control(dialog, kBackupList);
  ASSERT_TRUE(list);
  EXPECT_EQ(e2e::accessibleName(list), L"Choose the backup to bring back");
  e2e::selectListItem(dialog, kBackupList, 1);
  qiv.sync();
  EXPECT_EQ(e2e::accessibleName(list), L"Choose the backup to bring back") << "named by the backup chosen";
  e2e::pressDialogButton(dialog, IDCANCEL);
  EXPECT_TRUE(qiv.waitNoDialog());
}

}  // namespace
