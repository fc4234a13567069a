// The daily backup at login and the CSV export, for a full user: 21-entry
// histories and 1000 lines in each report file and in data.txt.
#include <benchmark/benchmark.h>

#include <string>

#include "base/file_system.h"
#include "base/text_file.h"
#include "history/csv_export.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "users/backups.h"

namespace qiv {
namespace {

// Copies are joined with nothing between them, so the line has to bring its own "\r\n"; a count of
// 0 or less gives an empty text.
std::string repeat(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// One record a day from 1.1.2009 to 21.1.2009, each value followed by its own semicolon: with 2
// fields the first is "1.1.2009;1540.5;1540.5;".
std::string history(int fields) {
  std::string text;
  for (int day = 1; day <= 21; ++day) {
    text += std::to_string(day) + ".1.2009;";
    for (int f = 0; f < fields; ++f) text += "1540.5;";
    text += "\r\n";
  }
  return text;
}

// A user "anna" with every file full.
void fillUser(TestApp& t) {
  // Ends in the separator, so file names are appended directly; the directory itself has to exist
  // before the files are put into it.
  const std::string dir = t.dir + "anna" + kPathSeparator;
  putDirectory(t.dir + "anna");
  putFile(t.path("users.ASC"), "anna");
  putFile(t.path("data.txt"), repeat(1000, "fruits;fresh;jab\xB3ka;100;52;0.4;0.3;11.8;\r\n"));
  putFile(dir + "info.ASC", "30\r\n170\r\nwomen\r\nlow\r\nnone");
  putFile(dir + "bilans.ASC", "5.2.2009\n1540.5\n45.\n60.\n200.");
  putFile(dir + "wykwag.txt", history(2));
  putFile(dir + "wykoda.txt", history(4));
  putFile(dir + "waga.ASC",
                  repeat(1000, "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: po biegu; \"lekko\"\t\r\n"));
  putFile(dir + "whr.ASC",
                  repeat(1000, "date: 5.2.2009\twaist[cm]: 72.5\thip[cm]: 84.25\tWHR: 0.86\tother: \r\n"));
  // Each entry is two lines, the record and its rule of dashes, so 500 entries make 1000 lines.
  putFile(dir + "zjadlik.ASC",
                  repeat(500,
                         "5.2.2009  food weight[g]: 150.  K[kcal]: 67.5  P[g]: 0.75  F[g]: 0.3  C[g]: 15.45  "
                         "CE: 1.545  PFE: 5.7e-002  ||\xBF\xF3\xB3\xE6\r\n" +
                             std::string(120, '-') + "\r\n"));
  // Three lines an entry: 333 entries make 999 lines.
  putFile(dir + "cwiczenia.ASC",
                  repeat(333,
                         "5.2.2009  activity: joga  time[min]: 7  calories burned[kcal]: 28.70  fat burned[g]: "
                         "2.460  \r\nother: rano\r\n" +
                             std::string(99, '-') + "\r\n"));
  // Twelve lines an entry with the blank one at its end: 77 entries make 924 lines.
  putFile(dir + "zestaw.ASC",
                  repeat(77, "\t" + std::string(86, '*') + "\r\n\t\t\t" + std::string(35, '*') +
                                 "\r\nDATE: 5.2.2009\r\nNAME:  zupa\r\n[kcal]:67.5 proteins[g]:0.75 fat[g]:0.3 "
                                 "carbohydrates[g]:15.45\r\nCOMPOSITION:\r\nfrozen plums 150g\r\nRECIPE:  \r\n"
                                 "gotowa\xE6\r\n\t\t\t" +
                                 std::string(35, '*') + "\r\n\t" + std::string(86, '*') + "\r\n\r\n"));
}

// A whole login whose day has no backup yet (the day's backup is removed
// between the runs, untimed).
void BM_LoginWithBackup(benchmark::State& state) {
  TestApp t;
  fillUser(t);
  // Has to name the very directory the login writes its backup to, or the removal below fails and
  // the run stops.
  const std::string today = userBackupsDirectory(t.app.session, "anna") + kPathSeparator + "2009-02-05";
  for (auto _ : state) {
    t.app.userSession.login("anna");
    // Paused before the logout, so that only the login is timed.
    state.PauseTiming();
    t.app.userSession.end();
    bool removed = true;
    // The removal stands left of && so that it is still tried after an earlier one has failed,
    // while removed keeps the failure.
    for (const char* name : {"users.ASC", "data.txt"}) removed = removeFile(today + kPathSeparator + name) && removed;
    std::vector<std::string> files;
    removed = fileSystem().listDirectory(today + kPathSeparator + "anna", files) && removed;
    for (const std::string& file : files)
      removed = removeFile(today + kPathSeparator + "anna" + kPathSeparator + file) && removed;
    // From the inside out: the files first, then the user's directory, then the day's directory
    // that holds it.
    removed = removeDirectory(today + kPathSeparator + "anna") && removed;
    removed = removeDirectory(today) && removed;
    // With a backup left over, the next login would no longer be one whose day has none, and its
    // time would mean something else.
    if (!removed) {
      state.SkipWithError("the day's backup could not be removed between the runs");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoginWithBackup)->Unit(benchmark::kMillisecond);

void BM_ExportFullUser(benchmark::State& state) {
  TestApp t;
  fillUser(t);
  // Set directly instead of through a login, so no login work is part of this benchmark.
  t.app.session.userName = "anna";
  for (auto _ : state) benchmark::DoNotOptimize(exportUserData(t.app.session).status.isOk());
}
BENCHMARK(BM_ExportFullUser)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiv
