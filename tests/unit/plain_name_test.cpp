/*
 * Checks which strings pass as a single entry of a folder, and which names count as reserved
 * devices.
 */
#include "base/plain_name.h"

#include <gtest/gtest.h>

namespace qiv {
namespace {

TEST(PlainName, OneEntryOfTheFolderPasses) {
  // CONSOLE and COM10 pass because a device name has to match whole, not just at the start.
  for (const char* name : {"ann", "bilans.ASC", "bilans.ASC.staged", "2027-01-04", "\xa3ukasz", "CONSOLE", "COM10"})
    EXPECT_TRUE(isPlainName(name)) << name;
}

TEST(PlainName, NamesThatLeadElsewhereAreRefused) {
  // A device name with an extension, such as nul.ASC, is refused too.
  for (const char* name : {"", ".", "..", "..\\..\\outside\\victim.txt", "../x", "a/b", "a\\b", "C:x", "x:stream",
                           "tab\there", "line\nbreak", "dot.", "space ", "con", "CON.txt", "Lpt9", "nul.ASC", "COM0"})
    EXPECT_FALSE(isPlainName(name)) << name;
}

TEST(PlainName, DeviceNamesWhateverTheCaseAndExtension) {
  EXPECT_TRUE(isReservedDeviceName("prn"));
  EXPECT_TRUE(isReservedDeviceName("Aux.backup"));
  EXPECT_FALSE(isReservedDeviceName("PRNX"));
  EXPECT_FALSE(isReservedDeviceName("backups"));
}

}  // namespace
}  // namespace qiv
