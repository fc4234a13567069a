/*
 * Wires the application to its in-memory backends and turns a target's short calls into the
 * commands and notifications a window would send. Control changes flow from the controls' hook
 * into the application, and repaint requests flow from the shell back into paint(). Dialogs get
 * controls owned by the caller, which must outlive their use.
 */
#include "support/fuzz_app.h"

#include <cstdio>
#include <cstdlib>

#include "platform/control_codes.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {

void fuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// The files go in before create(), which may read them. The repaint hook is set last, so a repaint
// requested during create() does not reach paint().
FuzzApp::FuzzApp(const std::vector<NamedFile>& workingFiles) : controls(mainWindowControls()) {
  for (const NamedFile& file : workingFiles) files.put(path(file.name), file.bytes);
  controls.notify = [this](int id, int code) { app.command(id, code, true); };
  app.create(files.root());
  shell.onRepaint = [this] { paint(); };
}

std::string FuzzApp::userPath(const std::string& user, const std::string& name) const {
  return path(user) + kPathSeparator + name;
}

void FuzzApp::putUserFile(const std::string& user, const std::string& name, const std::string& bytes) {
  files.put(userPath(user, name), bytes);
}

std::string FuzzApp::fileBytes(const std::string& path) const {
  std::string bytes;
  files.get(path, bytes);
  return bytes;
}

// Replaces the whole user list, but directories of users registered earlier stay. The directory is
// needed because the program can only create files in one that exists.
void FuzzApp::registerUser(const std::string& user) {
  files.put(path("users.ASC"), user);
  files.makeDirectory(path(user));
}

DialogHandler* FuzzApp::openDialog(int templateId, MemoryControls& dialogControls) {
  // Set before init(), so that the list is already sorted when the dialog fills it.
  dialogControls.makeSorted(IDC_USER_LIST);
  DialogHandler* dialog = shell.openDialog(templateId);
  if (dialog) dialog->init(dialogControls);
  return dialog;
}

void FuzzApp::press(DialogHandler& dialog, MemoryControls& dialogControls, int id) {
  dialog.command(dialogControls, id, kButtonClicked);
}

bool FuzzApp::logIn(const std::string& user) {
  menu(IDM_LOGIN);
  MemoryControls dialogControls;
  DialogHandler* login = openDialog(IDD_LOGIN, dialogControls);
  if (!login || !dialogControls.selectText(IDC_USER_LIST, user)) return false;
  // These controls have no notify hook, so the dialog is told of the selection by hand before OK
  // is pressed.
  login->command(dialogControls, IDC_USER_LIST, kSelectionChange);
  press(*login, dialogControls, IDC_OK);
  return app.loggedIn();
}

bool FuzzApp::logInWith(const std::vector<NamedFile>& userFiles) {
  registerUser(kUser);
  for (const NamedFile& file : userFiles) putUserFile(kUser, file.name, file.bytes);
  return logIn(kUser);
}

bool FuzzApp::choose(int list, const std::string& text) {
  if (text.empty()) {
    // Item 0 exists only in a list that is not empty; otherwise the choice fails and no
    // notification is sent.
    if (controls.itemCount(list) == 0) return false;
    controls.select(list, 0);
  } else if (!controls.selectText(list, text)) {
    return false;
  }
  app.controlNotification(list, kSelectionChange);
  return true;
}

bool FuzzApp::addPortion(const std::string& mainCategory, const std::string& subcategory, const std::string& product,
                         const std::string& weight) {
  if (app.session.currentScreen != ScreenId::SCREEN_NUTRITIONS) show(IDM_NUTRITIONS);
  // Stops at the first choice that fails: later lists are left alone, but selections already made
  // stay.
  if (!choose(IDC_MAIN_CATEGORY, mainCategory) || !choose(IDC_SUBCATEGORY, subcategory) ||
      !choose(IDC_PRODUCTS, product))
    return false;
  type(IDC_PORTION_WEIGHT, weight);
  app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
  press(IDC_ADD_TO_LIST);
  return true;
}

void FuzzApp::paint() {
  // A paint may repaint from within (a chart without data gives way), so each
  // draws into a canvas of its own.
  RecordingCanvas canvas;
  app.paint(canvas);
  // Stored after app.paint() returns, so a paint nested inside it stores its canvas first and the
  // outer one is what remains.
  lastPaint = std::move(canvas);
}

}  // namespace qiv
