// The user ann's directory as a test sets it up and reads it back, whole,
// and what the composer shows of her day.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/test_app.h"

namespace qiv {

// A directory's files: name and bytes.
using Files = std::map<std::string, std::string>;

// The application over ann registered in a fresh working directory, her
// directory holding exactly `files` (written plainly, without the flushes:
// many runs) and today's backup made, so that a login makes none; nobody is
// logged in. Driven as the window would drive it.
struct UserProgram {
  explicit UserProgram(const Files& files);
  std::string userPath(const std::string& name) const;
  void put(const std::string& name, const std::string& bytes);
  // The menu command, then a paint.
  void menu(int id);
  void press(int id);
  void choose(int id, const char* text);
  // Every entry of ann's directory.
  Files files() const;

  TestApp t;
};

// Every entry of the directory, read whole.
Files filesOf(const std::string& directory);
// The files without the commit's own (the intent and the staged files),
// which only the next start reads.
Files withoutCommitFiles(Files files);

// What the composer shows: "Your list", its statics and its totals.
std::vector<std::string> composerShown(const TestApp& t);

}  // namespace qiv
