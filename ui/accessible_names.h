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

}  // namespace qiv
