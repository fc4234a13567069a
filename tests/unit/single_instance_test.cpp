// The lock file that lets a start find the copy that has its data folder open:
// its text, reading it back while it may be half-written, and what a start does.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <string>

namespace qiv {
namespace {

// The holder's fields, for comparing and printing.
std::string fields(const LockHolder& holder) {
  return holder.computer + "|" + holder.user + "|" + holder.started + "|" + holder.process;
}

const LockHolder kAnna{"LAPTOP-ANNA", "anna", "5.2.2009 14:03", "1234"};

TEST(SingleInstance, TheLockFileTextNamesTheComputerTheUserTheStartAndTheProcess) {
  EXPECT_EQ(lockFileText(kAnna),
            "QIV calorie counter has this folder open:\r\n"
            "computer: LAPTOP-ANNA\r\n"
            "user: anna\r\n"
            "started: 5.2.2009 14:03\r\n"
            "process: 1234\r\n");
}

TEST(SingleInstance, TheLockFileTextReadsBackAsItsHolder) {
  const LockHolder holders[] = {
      kAnna,
      {"PC", "\xA3ukasz \xAF\xF3\xB3w", "31.12.2010 0:00", "4294967292"},  // Windows-1250 letters
      {"", "", "", ""},
      {"SERVER: 2", "user: x", "started: y", "8"},  // texts that look like keys
  };
  for (const LockHolder& holder : holders) {
    SCOPED_TRACE(holder.user);
    const std::optional<LockHolder> read = parseLockFile(lockFileText(holder));
    ASSERT_TRUE(read);
    EXPECT_EQ(fields(*read), fields(holder));
  }
}

TEST(SingleInstance, AHalfWrittenOrForeignLockFileNamesNobody) {
  const std::string whole = lockFileText(kAnna);
  // Every cut of the text the holder is writing: the last line is only done with its CR LF.
  for (std::size_t size = 0; size < whole.size(); ++size)
    EXPECT_FALSE(parseLockFile(whole.substr(0, size))) << whole.substr(0, size);
  for (const std::string& foreign : {
           std::string("LOCK"),
           std::string("computer: PC\r\nuser: anna\r\nstarted: 1.1.2009 1:00\r\n"),  // no process line
           std::string("computer: PC\nuser: anna\nstarted: 1.1.2009 1:00\nprocess: 8\n"),  // no CR
       })
    EXPECT_FALSE(parseLockFile(foreign)) << foreign;
  // Order and other lines do not matter.
  const std::optional<LockHolder> reordered =
      parseLockFile("process: 1234\r\nnote\r\nstarted: 5.2.2009 14:03\r\nuser: anna\r\ncomputer: LAPTOP-ANNA\r\n");
  ASSERT_TRUE(reordered);
  EXPECT_EQ(fields(*reordered), fields(kAnna));
}

TEST(SingleInstance, TheStartIsTheDateAndTheTimeInHoursAndMinutes) {
  EXPECT_EQ(startedText(LocalDate{5, 2, 2009}, 14, 3), "5.2.2009 14:03");
  EXPECT_EQ(startedText(LocalDate{31, 12, 2010}, 0, 0), "31.12.2010 0:00");
  EXPECT_EQ(startedText(LocalDate{1, 1, 2011}, 9, 59), "1.1.2011 9:59");
}

TEST(SingleInstance, OnlyTheSameComputerAndUserHandOverAFreeFolderRunsAndAnUnusableLockFileRefuses) {
  const LockHolder otherComputer{"OFFICE", "anna", "5.2.2009 8:00", "40"};
  const LockHolder otherUser{"LAPTOP-ANNA", "piotr", "5.2.2009 8:00", "40"};
  const LockHolder sameAgain{"LAPTOP-ANNA", "anna", "5.2.2009 8:00", "40"};
  const struct {
    LockState state;
    std::optional<LockHolder> holder;
    StartDecision decision;
  } cases[] = {
      {LockState::Taken, std::nullopt, StartDecision::Run},
      {LockState::Taken, otherComputer, StartDecision::Run},  // a lock file left over: taken over
      {LockState::Unavailable, std::nullopt, StartDecision::Run},  // a file system without locks
      {LockState::Unusable, std::nullopt, StartDecision::RefuseLockFile},
      {LockState::Unusable, sameAgain, StartDecision::RefuseLockFile},
      {LockState::HeldByAnother, sameAgain, StartDecision::HandOver},
      {LockState::HeldByAnother, otherComputer, StartDecision::Refuse},
      {LockState::HeldByAnother, otherUser, StartDecision::Refuse},  // another session: no window to reach
      {LockState::HeldByAnother, std::nullopt, StartDecision::Refuse},  // held, but its text cannot be read
  };
  for (const auto& [state, holder, decision] : cases) {
    SCOPED_TRACE(holder ? holder->computer + " " + holder->user : "nobody named");
    EXPECT_EQ(decideStart(state, holder, kAnna), decision) << static_cast<int>(state);
  }
}

TEST(SingleInstance, TheRefusalNamesTheHolderWhenItsLockFileDoes) {
  EXPECT_EQ(folderInUseMessage(kAnna),
            "This data folder is in use by QIV calorie counter on the computer LAPTOP-ANNA (user anna, since "
            "5.2.2009 14:03).\n\nClose the program there, then start it here again.");
  EXPECT_EQ(folderInUseMessage(std::nullopt),
            "This data folder is in use by QIV calorie counter on another computer.\n\n"
            "Close the program there, then start it here again.");
}

TEST(SingleInstance, TheClosedFolderTextSaysWhenAndWhereItWasClosedAndNamesNoHolder) {
  const std::string closed = closedLockFileText("LAPTOP-ANNA", "anna", "5.2.2009 18:30");
  EXPECT_EQ(closed,
            "QIV calorie counter does not have this folder open. It was last closed:\r\n"
            "computer: LAPTOP-ANNA\r\n"
            "user: anna\r\n"
            "closed: 5.2.2009 18:30\r\n");
  // A start that finds it while the closing copy still holds the lock waits
  // for a holder rather than taking it for one.
  EXPECT_FALSE(parseLockFile(closed));
}

TEST(SingleInstance, ALockFileThatIsAFolderOrALinkIsSaidSoAndAnyOtherThatCannotBeOpenedIsNotWritable) {
  const struct {
    EntryKind kind;
    LockFileFault fault;
  } cases[] = {
      {EntryKind::Directory, LockFileFault::Directory}, {EntryKind::Link, LockFileFault::Link},
      {EntryKind::File, LockFileFault::NotWritable},    {EntryKind::Missing, LockFileFault::NotWritable},
      {EntryKind::Other, LockFileFault::NotWritable},
  };
  for (const auto& [kind, fault] : cases) EXPECT_EQ(lockFileFault(kind), fault) << static_cast<int>(kind);
}

TEST(SingleInstance, TheRefusalForTheLockFileNamesItWhatIsWrongAndWhatToDo) {
  const std::string path = "C:\\Users\\anna\\QIV\\qiv.lock";
  const std::string why =
      ".\n\nQIV calorie counter writes into it which computer has this data folder open, so that two computers "
      "never work in the folder at once.\n\nClose the program on every computer that uses this folder, ";
  EXPECT_EQ(lockFileFaultMessage(LockFileFault::NotWritable, path),
            "The lock file C:\\Users\\anna\\QIV\\qiv.lock cannot be written: it is read-only, it belongs to another "
            "Windows account, or its folder cannot be written" +
                why +
                "make the file and its folder writable for you (clear \"Read-only\" in the file's Properties) or "
                "delete the file, then start the program again.");
  EXPECT_EQ(lockFileFaultMessage(LockFileFault::Directory, path),
            "The lock file C:\\Users\\anna\\QIV\\qiv.lock is a folder" + why +
                "move or rename that folder, then start the program again.");
  EXPECT_EQ(lockFileFaultMessage(LockFileFault::Link, path),
            "The lock file C:\\Users\\anna\\QIV\\qiv.lock is a link to another place" + why +
                "delete the link (what it leads to stays as it is), then start the program again.");
}

}  // namespace
}  // namespace qiv
