// The child controls of one window or dialog, over Win32 messages. Texts are
// converted between Windows-1250 and UTF-16 here. Ctrl+A selects the whole
// text of every edit, the table's and a dialog's (Wine's edits lack it).
//
// The main window's controls come from a table (createFrom): each is created
// when first used, since creating all of them takes longer than the rest of
// the start, and the start screen shows none; createRemaining() makes the
// others once the first picture is on the screen. Hiding a control that was
// never made does nothing. Created late or not, a control takes its place in
// the order of the table, as if all had been made at once.
//
// Every paint hides all controls and then shows the screen's own. While a
// paint holds the visibility (holdVisibility ... releaseVisibility), show()
// only notes what each control is to be, and a control's window is hidden or
// shown only when it ends otherwise than it was: one shown again is never
// touched, so it keeps the focus and its pixels. The items the paint changes
// in a list or combo box that stays shown, it changes with the control's
// drawing off, as out of sight; the control draws the change once the paint
// is over. Giving the focus ends the hold, as the paint's end does.
//
// The table's places are 96-DPI pixels; at another DPI (setDpi) each control
// stands at its place scaled and draws with the system's font scaled, made
// and released here. At 96 DPI the controls keep the system's own font.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/control_spec.h"
#include "platform/controls.h"
#include "platform/dpi_scale.h"

namespace qiv {

class Win32Controls : public Controls {
 public:
  explicit Win32Controls(HWND parent = nullptr) : parent_(parent) {}
  // The controls of `parent`; Ctrl+A selects all in each of its edits.
  void attach(HWND parent);
  // The controls of the `rows` (hidden, in this order) belong to the window, made on first use.
  void createFrom(HINSTANCE instance, const ControlSpec* rows, int count);
  // The names screen readers hear for the table's controls (nullptr: the
  // control keeps Windows' own), given to each as it is made.
  void nameBy(const char* (*nameOf)(int id)) { nameOf_ = nameOf; }
  // Makes every control of the table not made yet.
  void createRemaining();
  // The DPI of the window: the controls made so far move to their places at
  // it and take its font, and so do the ones made later.
  void setDpi(int dpi);
  void holdVisibility();
  void releaseVisibility();
  // After a paint, the controls shown: `kept`, those that were shown before
  // it, where the window had nothing to draw anew, and that cover their whole
  // rectangle themselves (statics, edits, lists; not buttons, combo boxes or
  // group frames, whose corners or insides are the window's picture): what
  // they show is right, so the paint's picture need not cover them; and
  // `covered`, the others, which the picture covers.
  struct Shown {
    std::vector<HWND> kept, covered;
  };
  Shown shown() const;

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
  // The list or combo box, about to have its items changed.
  HWND changed(int id);
  HWND existing(int id) const;
  HWND create(int index) const;
  // The place of control `id` in the table, or -1.
  int rowOf(int id) const;
  // `byPaint`: shown or hidden by the paint that held the visibility.
  void setVisible(int id, bool visible, bool byPaint = false);
  // The control's drawing on again after the paint changed it.
  void drawAgain(int row);
  struct ScrollBar;
  static ScrollBar scrollBarOf(HWND control);

  struct FontRelease {
    void operator()(HFONT font) const { DeleteObject(font); }
  };

  HWND parent_;
  HINSTANCE instance_ = nullptr;
  const ControlSpec* rows_ = nullptr;
  int count_ = 0;
  const char* (*nameOf_)(int id) = nullptr;
  mutable std::vector<HWND> windows_;  // by row of the table; nullptr: not made yet
  enum class Wanted : char { Unchanged, Hidden, Shown };
  // What a vertical scroll bar shows, if there is one.
  struct ScrollBar {
    bool shown = false;
    int min = 0, max = 0;
    UINT page = 0;
    int position = 0;
    bool operator==(const ScrollBar& o) const {
      return shown == o.shown && min == o.min && max == o.max && page == o.page && position == o.position;
    }
  };
  // By row, for the paint that holds the visibility: what the control is to
  // be, and whether its drawing is off since the paint changed it.
  struct Held {
    Wanted wanted = Wanted::Unchanged;
    bool drawingOff = false;
    bool hidden = false;      // out of sight when the paint changed it
    bool kept = false;        // shown when the paint began, with nothing to draw anew
    bool frameDrawn = false;  // kept and drawn in full when the paint changed it
    ScrollBar scrollBar;      // when the paint changed it
  };
  std::vector<Held> held_;
  bool holding_ = false;
  DpiScale scale_;
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontRelease> font_;  // nullptr: the system's
};

}  // namespace qiv
