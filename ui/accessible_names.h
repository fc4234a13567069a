// What a screen reader calls the main window's inputs and the buttons whose
// captions are no words: the painted label of each field, without its colon.
// The labels are pictures, so the controls cannot take their names from them.
#pragma once

namespace qiv {

struct AccessibleName {
  int id;
  const char* name;
};

extern const AccessibleName kAccessibleNames[];
extern const int kAccessibleNameCount;

// The name of control `id` of the main window, or nullptr: the control keeps
// the one Windows gives it (a button its caption).
const char* accessibleName(int id);

// The dialogs' labels are real statics, and Windows names an edit by the
// static just before it. A list or combo box it names by its selected item
// under Wine, and a field with no label just before it by whatever stands
// there: those are named here.
struct DialogAccessibleName {
  int dialog;  // the template
  int id;
  const char* name;
};

extern const DialogAccessibleName kDialogAccessibleNames[];
extern const int kDialogAccessibleNameCount;

// The name of control `id` of dialog template `dialog`, or nullptr.
const char* dialogAccessibleName(int dialog, int id);

}  // namespace qiv
