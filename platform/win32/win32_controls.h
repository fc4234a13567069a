// The child controls of one window or dialog, over Win32 messages. Texts are
// converted between Windows-1250 and UTF-16 here.
//
// The main window's controls come from a table (createFrom): each is created
// when first used, since creating all of them takes longer than the rest of
// the start, and the start screen shows none; createRemaining() makes the
// others once the first picture is on the screen. Hiding a control that was
// never made does nothing. Created late or not, a control takes its place in
// the order of the table, as if all had been made at once.
//
// The table's places are 96-DPI pixels; at another DPI (setDpi) each control
// stands at its place scaled and draws with the system's font scaled, made
// and released here. At 96 DPI the controls keep the system's own font.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "platform/control_spec.h"
#include "platform/controls.h"
#include "platform/dpi_scale.h"

namespace qiv {

class Win32Controls : public Controls {
 public:
  explicit Win32Controls(HWND parent = nullptr) : parent_(parent) {}
  void attach(HWND parent) { parent_ = parent; }
  // The controls of the `rows` (hidden, in this order) belong to the window, made on first use.
  void createFrom(HINSTANCE instance, const ControlSpec* rows, int count);
  // Makes every control of the table not made yet.
  void createRemaining();
  // The DPI of the window: the controls made so far move to their places at
  // it and take its font, and so do the ones made later.
  void setDpi(int dpi);

  std::string text(int id, int maxChars = 1024) const override;
  void setText(int id, const std::string& text) override;
  bool textConverts(int id) const override;
  void show(int id, bool visible) override;
  void clearItems(int id) override;
  int addItem(int id, const std::string& text) override;
  int itemCount(int id) const override;
  int selection(int id) const override;
  std::string itemText(int id, int index) const override;
  void deleteItem(int id, int index) override;
  void select(int id, int index) override;
  void focus(int id) override;
  int focusedControl() const override;
  void selectAllText(int id) override;
  void scroll(int id, ScrollRequest request) override;
  void resetFormatRect(int id) override;

 private:
  // The control, made now if the table has it and it was not made yet.
  HWND item(int id) const;
  HWND existing(int id) const { return GetDlgItem(parent_, id); }
  HWND create(int index) const;

  struct FontRelease {
    void operator()(HFONT font) const { DeleteObject(font); }
  };

  HWND parent_;
  HINSTANCE instance_ = nullptr;
  const ControlSpec* rows_ = nullptr;
  int count_ = 0;
  DpiScale scale_;
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontRelease> font_;  // nullptr: the system's
};

}  // namespace qiv
