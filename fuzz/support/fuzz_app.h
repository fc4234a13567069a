// What every fuzz target starts from: the application over the recording
// backends, as the unit tests have it, but with its files in memory, so each
// input runs in microseconds. A target puts its input in place as the file
// it fuzzes, then drives the program the way a user would: log in, choose a
// menu command, paint, press the buttons that read and write the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/recording/fixed_clock.h"
#include "platform/recording/memory_controls.h"
#include "platform/recording/recording_canvas.h"
#include "platform/recording/recording_shell.h"
#include "platform/recording/scripted_prompts.h"
#include "support/memory_file_system.h"
#include "ui/resource_ids.h"

namespace qiv {

// The input as the bytes of a file.
inline std::string fuzzBytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A complete profile, and the totals of a day that is today (5.2.2009), for
// the targets that need them beside the file they fuzz.
inline constexpr const char* kProfile = "30\r\n180\r\nmen\r\nmedium\r\nnone";
inline constexpr const char* kTodaysBalance = "5.2.2009\r\n100.\r\n5.\r\n3.\r\n12.";

// Stops the run with `what` when `holds` is false: a finding, like a crash.
void fuzzCheck(bool holds, const char* what);

class FuzzApp {
 public:
  // Logged out on the start screen, 5.2.2009, in a working directory that
  // holds these files (users.ASC, data.txt) when the window is created.
  struct NamedFile {
    const char* name;
    std::string bytes;
  };
  explicit FuzzApp(const std::vector<NamedFile>& workingFiles = {});
  FuzzApp(const FuzzApp&) = delete;
  FuzzApp& operator=(const FuzzApp&) = delete;

  // A file of the working directory, a file of a user's directory.
  std::string path(const std::string& name) const { return files.path(name); }
  std::string userPath(const std::string& user, const std::string& name) const;
  // Puts the bytes in place as a user's file.
  void putUserFile(const std::string& user, const std::string& name, const std::string& bytes);
  // The bytes of a file; empty when it is missing.
  std::string fileBytes(const std::string& path) const;

  // users.ASC holds `user` alone, and the user has a directory.
  void registerUser(const std::string& user);
  // Logs in through the login dialog, choosing `user` in its list; true when
  // the user is then logged in.
  bool logIn(const std::string& user);
  // Registers kUser with these files in the user's directory and logs in.
  bool logInWith(const std::vector<NamedFile>& userFiles);
  static constexpr const char* kUser = "ann";

  // The open dialog of `templateId` (opened by a menu command or a button),
  // initialised over controls of its own; nullptr when none is open.
  DialogHandler* openDialog(int templateId, MemoryControls& dialogControls);
  // A button of a dialog.
  void press(DialogHandler& dialog, MemoryControls& dialogControls, int id);

  // On the composer: chooses the main category, the subcategory and the
  // product by their texts (an empty text: the first item), types the weight
  // and presses Add. False, with nothing added, when a choice is not listed.
  bool addPortion(const std::string& mainCategory, const std::string& subcategory, const std::string& product,
                  const std::string& weight);
  // Chooses the item of this text in a list of the main window (an empty
  // text: the first item) and notifies the choice; false when it is not listed.
  bool choose(int list, const std::string& text);

  // "Export to CSV...", which parses every file of the user and data.txt.
  void exportData() { menu(IDM_EXPORT_CSV); }

  void menu(int id) { app.menuCommand(id); }
  // A button of the main window.
  void press(int id) { app.controlNotification(id, 0); }
  void type(int id, const std::string& text) { controls.setText(id, text); }
  // Paints the current screen as the window would.
  void paint();
  // The menu command, then a paint.
  void show(int menuId) {
    menu(menuId);
    paint();
  }

  MemoryFileSystem files;
  ScopedFileSystem use{files};
  MemoryControls controls;
  ScriptedPrompts prompts;
  RecordingShell shell;
  FixedClock clock;
  Application app{controls, prompts, shell, clock};
  RecordingCanvas lastPaint;
};

}  // namespace qiv
