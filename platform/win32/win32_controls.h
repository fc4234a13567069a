// The child controls of one window or dialog, over Win32 messages. Texts are
// converted between Windows-1250 and UTF-16 here.
#pragma once

#include <windows.h>

#include <string>

#include "platform/control_spec.h"
#include "platform/controls.h"

namespace qiv {

class Win32Controls : public Controls {
 public:
  explicit Win32Controls(HWND parent = nullptr) : parent_(parent) {}
  void attach(HWND parent) { parent_ = parent; }

  std::string text(int id, int maxChars = 1024) const override;
  void setText(int id, const std::string& text) override;
  void show(int id, bool visible) override;
  void clearItems(int id) override;
  int addItem(int id, const std::string& text) override;
  int itemCount(int id) const override;
  int selection(int id) const override;
  std::string itemText(int id, int index) const override;
  void deleteItem(int id, int index) override;
  void select(int id, int index) override;
  void focus(int id) override;
  void scroll(int id, ScrollRequest request) override;
  void resetFormatRect(int id) override;

 private:
  HWND item(int id) const { return GetDlgItem(parent_, id); }
  HWND parent_;
};

// Creates the child controls of the `rows`, hidden, in their order.
void createControls(HWND parent, HINSTANCE instance, const ControlSpec* rows, int count);

}  // namespace qiv
