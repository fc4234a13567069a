/*
 * Sets up ann's directory on disk, drives the application with the calls a window would make, and
 * reads back files and composer values for comparison. The constructor makes the user list and the
 * folders first, since put() writes into ann's; files() later returns that directory as a map, so
 * two states compare with ==.
 */
#include "support/user_folder.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "ui/resource_ids.h"

namespace qiv {

UserProgram::UserProgram(const Files& files) {
  putFile(t.path("users.ASC"), "ann");
  putDirectory(t.dir + "ann");
  std::string backup = t.dir;
  // Each turn extends the path and makes it, parent before child: backups, backups/ann, then
  // backups/ann/2009-02-05, the test application's today.
  for (const char* folder : {"backups", "ann", "2009-02-05"}) putDirectory(backup = joinPath(backup, folder));
  for (const auto& [name, bytes] : files) put(name, bytes);
}

std::string UserProgram::userPath(const std::string& name) const { return t.dir + "ann" + kPathSeparator + name; }

void UserProgram::put(const std::string& name, const std::string& bytes) {
  std::ofstream(userPath(name), std::ios::binary) << bytes;
}

void UserProgram::menu(int id) {
  t.app.menuCommand(id);
  t.paint();
}

void UserProgram::press(int id) { t.app.controlNotification(id, kButtonClicked); }

void UserProgram::choose(int id, const char* text) {
  // The selection has to be in place before the notification, which carries only the control's id
  // and a code.
  t.controls.selectText(id, text);
  t.app.controlNotification(id, kSelectionChange);
}

Files UserProgram::files() const { return filesOf(t.dir + "ann"); }

Files filesOf(const std::string& directory) {
  std::vector<std::string> names;
  if (!platformFileSystem().listDirectory(directory, names)) throw std::runtime_error("cannot list " + directory);
  Files found;
  for (const std::string& name : names) found[name] = readFileStart(joinPath(directory, name), 1 << 20);
  return found;
}

Files withoutCommitFiles(Files files) {
  // erase() returns the entry after the erased one, so the iterator is advanced separately only
  // past an entry that stays.
  for (auto it = files.begin(); it != files.end();) it = isCommitFile(it->first) ? files.erase(it) : std::next(it);
  return files;
}

std::vector<std::string> composerShown(const TestApp& t) {
  std::vector<std::string> shown = t.controls.items(IDC_YOUR_LIST);
  for (int id : {IDC_TOTAL_WEIGHT, IDC_TOTAL_KCAL, IDC_TOTAL_PROTEIN, IDC_TOTAL_FAT, IDC_TOTAL_CARB, IDC_RATIO_PROTEIN,
                 IDC_RATIO_FAT, IDC_RATIO_CARB, IDC_CARB_EXCHANGES, IDC_PROTEIN_FAT_EXCHANGES})
    shown.push_back(t.controls.text(id, 99));
  const ComposerTotals& c = t.app.composer;
  // Each total is added with six decimals: 70.5 becomes "70.500000".
  for (float v : {c.weight, c.kcal, c.protein, c.fat, c.carbohydrate, c.carbExchanges, c.proteinFatExchanges})
    shown.push_back(std::to_string(v));
  return shown;
}

}  // namespace qiv
