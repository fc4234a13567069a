// The Win32 backend's conversions, under Wine: UTF-16 to Windows-1250 without
// look-alikes, and long paths in the extended-length form, through the file
// seam too.
#ifdef _WIN32

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "platform/win32/long_path.h"
#include "platform/win32/text_conversion.h"
#include "support/temp_dir.h"

namespace qiv {
namespace {

// Checks how the Win32 backend turns texts and paths into what the system calls take. The text
// tests convert between UTF-16 and Windows-1250 and look at the flag that tells whether a
// character was lost. The path tests cover the rewriting to the extended-length form, then the
// length from which apiPath uses it. The last test goes through platformFileSystem with real
// directories, so that making, writing, replacing, listing, reading and removing all meet a long
// path.
struct WideCase {
  std::wstring wide;
  std::string bytes;
  bool complete;
};

TEST(TextConversion, ACharacterWindows1250LacksBecomesAQuestionMarkAndIsTold) {
  const WideCase cases[] = {
      {L"\u0100", "?", false},                 // A with macron: no plain "A"
      {L"\u00E0", "?", false},                 // a with grave
      {L"x\u0101y", "x?y", false},             // a with macron among others
      {L"\u221E", "?", false},                 // infinity: no "8"
      {L"\u0104\u017C\u00F3\u0142", "\xA5\xBF\xF3\xB3", true},  // Polish letters
      {L"\u20AC", "\x80", true},               // the euro sign
      {L"?", "?", true},                       // a question mark as typed
      {L"", "", true},
  };
  for (const WideCase& c : cases) {
    // Starts as the opposite of the expected answer, so a conversion that never writes the flag
    // fails in either direction.
    bool complete = !c.complete;
    EXPECT_EQ(fromWide(c.wide, &complete), c.bytes) << c.bytes;
    EXPECT_EQ(complete, c.complete) << c.bytes;
  }
}

TEST(TextConversion, EveryByteComesBackAsItWent) {
  // Zero is left out. The bytes to which Windows-1250 assigns no character, such as 0x81, are
  // included and must survive the round trip too.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    bool complete = false;
    EXPECT_EQ(fromWide(toWide(text), &complete), text) << byte;
    EXPECT_TRUE(complete) << byte;
  }
}

struct PathCase {
  std::wstring path, extended;
};

TEST(LongPath, TheExtendedLengthFormHasBackslashesAndNoRelativeParts) {
  const PathCase cases[] = {
      {L"C:\\dir\\file", L"\\\\?\\C:\\dir\\file"},
      {L"c:/dir/sub/file", L"\\\\?\\c:\\dir\\sub\\file"},
      {L"C:\\dir\\.\\sub\\..\\file", L"\\\\?\\C:\\dir\\file"},
      {L"C:\\dir\\\\file", L"\\\\?\\C:\\dir\\file"},
      {L"C:\\..\\..\\file", L"\\\\?\\C:\\file"},
      {L"C:\\dir\\", L"\\\\?\\C:\\dir\\"},
      {L"C:\\", L"\\\\?\\C:\\"},
      {L"\\\\server\\share\\dir\\file", L"\\\\?\\UNC\\server\\share\\dir\\file"},
      {L"//server/share/dir/../file", L"\\\\?\\UNC\\server\\share\\file"},
      {L"\\\\server\\share\\..\\..\\file", L"\\\\?\\UNC\\server\\share\\file"},  // never above the share
      // As they stand: the form already, a device, no share, relative ones.
      {L"\\\\?\\C:\\dir\\file", L"\\\\?\\C:\\dir\\file"},
      {L"\\\\?\\UNC\\server\\share", L"\\\\?\\UNC\\server\\share"},
      {L"\\\\.\\COM1", L"\\\\.\\COM1"},
      {L"\\\\server", L"\\\\server"},
      {L"dir\\file", L"dir\\file"},
      {L"..\\file", L"..\\file"},
      {L"\\dir\\file", L"\\dir\\file"},
      {L"C:file", L"C:file"},
  };
  for (const PathCase& c : cases) EXPECT_EQ(extendedLengthPath(c.path), c.extended);
}

TEST(LongPath, OnlyALongPathGoesInTheExtendedLengthForm) {
  // The drive prefix takes three characters, so this path is one short of kLongPathFrom and stays
  // as it is. The next has exactly that length and gets the prefix: the limit itself already
  // counts as long.
  const std::string below = "C:\\" + std::string(kLongPathFrom - 4, 'x');
  EXPECT_EQ(apiPath(below), toWide(below));
  const std::string from = "C:\\" + std::string(kLongPathFrom - 3, 'x');
  EXPECT_EQ(apiPath(from), L"\\\\?\\" + toWide(from));
  const std::string share = "\\\\server\\share\\" + std::string(kLongPathFrom, 'x');
  EXPECT_EQ(apiPath(share), L"\\\\?\\UNC\\server\\share\\" + std::wstring(kLongPathFrom, L'x'));
  // The literal is split after \xF3 because a hexadecimal escape takes in as many hex digits as
  // follow, and the "d" would become part of it.
  EXPECT_EQ(apiPath("C:\\" + std::string(300, 'x') + "\\\xA3\xF3" "d\x9F"),
            L"\\\\?\\C:\\" + std::wstring(300, L'x') + L"\\\u0141\u00F3d\u017A");
}

// Directories and files far past MAX_PATH, as a long user name's backups are.
class LongPathFiles : public TempDir {};

TEST_F(LongPathFiles, AreMadeWrittenReadListedReplacedAndRemoved) {
  FileSystem& files = platformFileSystem();
  std::string dir = dir_;
  std::vector<std::string> made;
  for (int i = 0; i < 4; ++i) {
    // Each level adds 99 letters and a separator, so four levels add 400 characters while each
    // single name stays under the usual limit of 255 for one path component.
    dir += std::string(99, static_cast<char>('a' + i));
    ASSERT_TRUE(files.makeDirectory(dir)) << dir.size();
    made.push_back(dir);
    dir += kPathSeparator;
  }
  ASSERT_GT(dir.size(), 400u);
  const std::string file = dir + "info.ASC", other = dir + "info.ASC.new";
  std::unique_ptr<File> out = files.open(other, OpenMode::Write);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->write("30\r\n", 4), 4u);
  // The file is closed before it is renamed, as Windows can refuse to move a file that is still
  // open.
  EXPECT_TRUE(out->close());
  EXPECT_TRUE(files.replace(other, file));
  EXPECT_TRUE(files.exists(file));
  EXPECT_FALSE(files.exists(other));
  std::vector<std::string> names;
  EXPECT_TRUE(files.listDirectory(made.back(), names));
  EXPECT_EQ(names, std::vector<std::string>{"info.ASC"});
  std::unique_ptr<File> in = files.open(file, OpenMode::Read);
  ASSERT_TRUE(in);
  char buffer[16];
  std::size_t count = 0;
  EXPECT_TRUE(in->read(buffer, sizeof buffer, count));
  EXPECT_EQ(std::string(buffer, count), "30\r\n");
  // Closes the file before the removal; an open handle could keep the file, and with it the
  // directory, in place.
  in.reset();
  EXPECT_TRUE(files.remove(file));
  // Goes from the innermost directory outwards, since a directory can be removed only once it is
  // empty.
  for (auto it = made.rbegin(); it != made.rend(); ++it) EXPECT_TRUE(files.removeDirectory(*it)) << it->size();
}

}  // namespace
}  // namespace qiv

#endif  // _WIN32
