// The key and the mutex name that let a second copy of the program find the
// one already working in the same folder.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace qiv {
namespace {

TEST(SingleInstance, EverySpellingOfOneFolderHasOneKey) {
  const std::uint64_t key = workingFolderKey(u"C:\\Users\\Anna\\QIV calorie counter");
  for (const std::u16string& spelling : {
           std::u16string(u"c:\\users\\anna\\qiv CALORIE counter"),
           std::u16string(u"C:/Users/Anna/QIV calorie counter"),
           std::u16string(u"C:\\Users\\Anna\\QIV calorie counter\\"),
           std::u16string(u"C:\\Users\\Anna\\QIV calorie counter//"),
       })
    EXPECT_EQ(workingFolderKey(spelling), key) << std::string(spelling.begin(), spelling.end());
  EXPECT_EQ(workingFolderKey(u"C:\\"), workingFolderKey(u"c:"));
}

TEST(SingleInstance, OtherFoldersHaveOtherKeys) {
  const std::vector<std::u16string> folders{
      u"C:\\data",       u"D:\\data",         u"C:\\data2",  u"C:\\dat",
      u"C:\\data\\anna", u"C:\\data\\\u0105", u"C:\\data\\\u0119",
      u"C:\\d\\ata",     u"",  // an unknown folder still has a key of its own
  };
  std::set<std::uint64_t> keys;
  for (const std::u16string& folder : folders) keys.insert(workingFolderKey(folder));
  EXPECT_EQ(keys.size(), folders.size());
  // Letters outside ASCII are compared as given: the Windows API folds them first.
  EXPECT_NE(workingFolderKey(u"C:\\\u0104"), workingFolderKey(u"C:\\\u0105"));
}

TEST(SingleInstance, TheMutexNameHoldsTheKeyAndNoBackslashButThePrefix) {
  EXPECT_EQ(instanceMutexName(0x0123456789abcdefull), "Local\\QIV calorie counter 0123456789abcdef");
  EXPECT_EQ(instanceMutexName(0), "Local\\QIV calorie counter 0000000000000000");
  const std::string name = instanceMutexName(workingFolderKey(u"C:\\Users\\Anna\\data"));
  EXPECT_EQ(std::count(name.begin(), name.end(), '\\'), 1);
  EXPECT_EQ(name.rfind("Local\\", 0), 0u);
  EXPECT_LT(name.size(), 260u);  // MAX_PATH, the limit of object names
}

}  // namespace
}  // namespace qiv
