// Painting over GDI. Win32Bitmaps finds the background bitmaps in the
// program's resources, where the loader has mapped them: at 96 DPI they are
// blitted straight from there, never copied or converted, so each picture is
// held once and only the ones shown are ever read in. At another DPI a picture
// is scaled smoothly when a paint needs it at that size, read through a view
// of the program's file that is given back at once, and the last one scaled
// is kept for the next paints. A Win32Canvas is one WM_PAINT of the main
// window: it draws into an off-screen bitmap of the client size (at a raised
// DPI kept by Win32Bitmaps from one paint to the next), scaling the 96-DPI
// places, fonts, pens and pictures of the paint to the window's DPI
// (platform/dpi_scale.h); present() begins the paint, shows the bitmap in one
// blit, ends the paint and lets the child controls it covered draw their
// frames again; its end releases every pen and font it created.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/dpi_scale.h"

namespace qiv {

// The system colour GetSysColor(index) (COLOR_WINDOW, ...).
Color systemColor(int index);

class Win32Bitmaps {
 public:
  Win32Bitmaps() = default;
  ~Win32Bitmaps();
  Win32Bitmaps(const Win32Bitmaps&) = delete;
  Win32Bitmaps& operator=(const Win32Bitmaps&) = delete;

  // A device-independent bitmap in the resource section: its header and its
  // pixel rows, both part of the mapped executable.
  struct Bitmap {
    const BITMAPINFO* info;
    const void* bits;
    SIZE size;
  };

  // Finds the named bitmap resources, once each; a missing or unusable one
  // stays away.
  void loadBackgrounds(HINSTANCE instance, const std::vector<std::string>& names);
  const Bitmap* find(const std::string& name) const;
  // The named bitmap scaled smoothly to `size`: made when asked for, and kept
  // until another is (a picture of 200 % takes 7 MB). nullptr when the
  // bitmap is missing.
  const Bitmap* scaled(const std::string& name, SIZE size);
  // The off-screen picture of a paint, compatible with `screen` and of
  // `size`: the one given back by the paint before, when it fits and no
  // other paint has it (a paint within a paint), else a new one. The last
  // one given back is kept: made for every paint, a picture of 200 % would
  // be 7 MB to take and fill anew each time (the paints at 96 DPI make their
  // own, of 1.7 MB).
  HBITMAP takePaintBuffer(HDC screen, SIZE size);
  void givePaintBuffer(HBITMAP buffer, SIZE size);

 private:
  struct Scaled {
    std::string name;
    BITMAPINFO info;
    std::vector<std::uint32_t> pixels;
    Bitmap bitmap;
  };
  struct HandleClose {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
  };
  std::map<std::string, Bitmap> bitmaps_;
  HMODULE module_ = nullptr;  // the bitmaps' module
  // Its file, mapped when a picture is first scaled; nullptr when it cannot be.
  std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleClose> file_;
  bool fileMapped_ = false;
  Scaled scaled_;
  HBITMAP buffer_ = nullptr;  // the paints' off-screen picture, while no paint has it
  SIZE bufferSize_{};
};

class Win32Canvas : public Canvas {
 public:
  // `scale`: the window's DPI.
  Win32Canvas(HWND window, Win32Bitmaps& bitmaps, HBRUSH background, DpiScale scale = DpiScale());
  ~Win32Canvas() override;  // presents, if that was not done, and releases the pens and fonts
  // Begins the paint, shows what was drawn, ends the paint. Call it after
  // the whole screen is drawn. The child windows in `kept` show what they
  // should already and cover all of their rectangle: the picture leaves them
  // out. Those in `covered` are covered by it and draw their frames again
  // (their insides too).
  void present(const std::vector<HWND>& kept = {}, const std::vector<HWND>& covered = {});
  Win32Canvas(const Win32Canvas&) = delete;
  Win32Canvas& operator=(const Win32Canvas&) = delete;

  // The palette of Windows' colours now: the system's in high contrast.
  static Palette systemPalette();

  // A text as drawn: where it stands and its extent in the font it was drawn
  // in (GetTextExtentPoint32), in the window's pixels.
  struct TextBox {
    std::string text;
    RECT box;
  };
  // From now on every text drawn is noted in `into` (nullptr: none is).
  void noteTexts(std::vector<TextBox>* into) { notedTexts_ = into; }

 protected:
  void drawBitmap(const std::string& name, int x, int y) override;
  void drawLine(Point from, Point to, const Pen& pen) override;
  void drawPolyline(const std::vector<Point>& points, const Pen& pen) override;
  void drawText(int x, int y, const std::string& text, const FontSpec& font, Ink ink, Color color) override;

 private:
  // The off-screen device context, made on first use and filled with the
  // window's brush but where `covered` (the first thing drawn) lies.
  HDC target(const RECT* covered = nullptr);
  void selectPen(const Pen& pen);
  // The font of `device`, whose height is in the window's pixels.
  void selectFont(const FontSpec& device);
  // The font `text` is drawn in at the window's DPI: `font` scaled, made
  // smaller where that would be wider than the text at 96 DPI scaled.
  FontSpec fittedFont(const std::string& text, const std::wstring& wide, const FontSpec& font);
  SIZE extent(const std::wstring& wide);

  HWND window_;
  Win32Bitmaps& bitmaps_;
  HBRUSH background_;
  DpiScale scale_;
  HDC memory_ = nullptr;
  HBITMAP buffer_ = nullptr;
  HGDIOBJ originalBuffer_ = nullptr;
  HGDIOBJ originalPen_ = nullptr;
  HGDIOBJ originalFont_ = nullptr;
  SIZE size_{};
  bool presented_ = false;
  std::vector<std::pair<Pen, HPEN>> pens_;
  std::vector<std::pair<FontSpec, HFONT>> fonts_;  // by the font's settings in the window's pixels
  std::vector<TextBox>* notedTexts_ = nullptr;
};

}  // namespace qiv
