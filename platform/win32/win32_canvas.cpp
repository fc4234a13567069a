#include "platform/win32/win32_canvas.h"

#include <algorithm>
#include <optional>

#include "platform/picture_scaling.h"
#include "platform/win32/text_conversion.h"

namespace qiv {

namespace {

COLORREF colorRef(Color color) { return RGB(color.r, color.g, color.b); }

// The headerFont settings: all but height, weight and italic are fixed.
LOGFONTW logFont(const FontSpec& font) {
  LOGFONTW settings{};
  settings.lfHeight = font.height;
  settings.lfWeight = font.weight;
  settings.lfItalic = font.italic ? TRUE : FALSE;
  settings.lfCharSet = EASTEUROPE_CHARSET;
  settings.lfQuality = ANTIALIASED_QUALITY;
  return settings;
}

// Finds the GDI object made for `key`, or makes it once for this paint.
template <typename Key, typename Handle, typename Make>
Handle cached(std::vector<std::pair<Key, Handle>>& cache, const Key& key, Make make) {
  for (const auto& [k, handle] : cache)
    if (k == key) return handle;
  Handle handle = make();
  if (handle) cache.emplace_back(key, handle);
  return handle;
}

// The final blit covers the frames (borders, client edges, scroll bars) that
// the child controls shown during the paint have drawn already; they are drawn
// again after it.
void redrawChildFrames(HWND window, const std::vector<HWND>& kept) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child) && std::find(kept.begin(), kept.end(), child) == kept.end())
      RedrawWindow(child, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

}  // namespace

namespace {

// The bitmap resource `name` as its header and pixel rows, or nothing when it
// is missing or not an uncompressed picture of 16 bits or more (which need no
// colour table).
std::optional<Win32Bitmaps::Bitmap> findBitmapResource(HINSTANCE instance, const std::string& name) {
  HRSRC resource = FindResourceW(instance, toWide(name).c_str(), MAKEINTRESOURCEW(2));  // RT_BITMAP
  if (!resource) return std::nullopt;
  HGLOBAL loaded = LoadResource(instance, resource);
  const auto* info = loaded ? static_cast<const BITMAPINFO*>(LockResource(loaded)) : nullptr;
  const DWORD bytes = SizeofResource(instance, resource);
  if (!info || bytes < sizeof(BITMAPINFOHEADER)) return std::nullopt;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSize < sizeof header || header.biSize > bytes || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biPlanes != 1 || header.biCompression != BI_RGB || header.biBitCount < 16 || header.biClrUsed != 0)
    return std::nullopt;
  const LONG rows = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const size_t stride = (static_cast<size_t>(header.biWidth) * header.biBitCount / 8 + 3) / 4 * 4;
  if (header.biSize + stride * static_cast<size_t>(rows) > bytes) return std::nullopt;
  return Win32Bitmaps::Bitmap{info, reinterpret_cast<const BYTE*>(info) + header.biSize, SIZE{header.biWidth, rows}};
}

}  // namespace

void Win32Bitmaps::loadBackgrounds(HINSTANCE instance, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (bitmaps_.count(name)) continue;
    if (std::optional<Bitmap> bitmap = findBitmapResource(instance, name)) bitmaps_[name] = *bitmap;
  }
}

const Win32Bitmaps::Bitmap* Win32Bitmaps::find(const std::string& name) const {
  auto it = bitmaps_.find(name);
  return it == bitmaps_.end() ? nullptr : &it->second;
}

namespace {

// Scaled pictures kept: the current screen's and the one before, so going
// back and forth between two screens scales nothing again, while a picture
// of 200 % (7 MB) does not stay for every background ever shown.
constexpr size_t kScaledKept = 2;

}  // namespace

const Win32Bitmaps::Bitmap* Win32Bitmaps::scaled(const std::string& name, SIZE size) {
  const auto kept = std::find_if(scaled_.begin(), scaled_.end(), [&](const auto& s) {
    return s->name == name && s->bitmap.size.cx == size.cx && s->bitmap.size.cy == size.cy;
  });
  if (kept != scaled_.end()) {
    std::rotate(scaled_.begin(), kept, kept + 1);
    return &scaled_.front()->bitmap;
  }
  const Bitmap* original = find(name);
  if (!original || size.cx <= 0 || size.cy <= 0) return nullptr;
  // The oldest goes, so no more than the kept ones are ever held, and its
  // memory takes the new picture: memory the program has used already is
  // quicker to fill than new pages.
  std::unique_ptr<Scaled> made;
  if (scaled_.size() >= kScaledKept) {
    made = std::move(scaled_.back());
    scaled_.pop_back();
  } else {
    made = std::make_unique<Scaled>();
  }
  const BITMAPINFOHEADER& header = original->info->bmiHeader;
  made->name = name;
  scaleSmoothly(PixelRows{static_cast<const std::uint8_t*>(original->bits), original->size.cx, original->size.cy,
                          header.biBitCount, header.biHeight > 0},
                size.cx, size.cy, made->pixels);
  if (made->pixels.empty()) return nullptr;
  made->info = BITMAPINFO{};
  made->info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  made->info.bmiHeader.biWidth = size.cx;
  made->info.bmiHeader.biHeight = -size.cy;  // top-down
  made->info.bmiHeader.biPlanes = 1;
  made->info.bmiHeader.biBitCount = 32;
  made->info.bmiHeader.biCompression = BI_RGB;
  made->bitmap = Bitmap{&made->info, made->pixels.data(), size};
  scaled_.insert(scaled_.begin(), std::move(made));
  return &scaled_.front()->bitmap;
}

Win32Canvas::Win32Canvas(HWND window, Win32Bitmaps& bitmaps, HBRUSH background, DpiScale scale)
    : window_(window), bitmaps_(bitmaps), background_(background), scale_(scale) {}

HDC Win32Canvas::target() {
  if (memory_) return memory_;
  RECT client{};
  GetClientRect(window_, &client);
  size_ = SIZE{client.right, client.bottom};
  HDC screen = GetDC(window_);
  memory_ = CreateCompatibleDC(screen);
  buffer_ = CreateCompatibleBitmap(screen, size_.cx, size_.cy);
  ReleaseDC(window_, screen);
  originalBuffer_ = SelectObject(memory_, buffer_);
  FillRect(memory_, &client, background_);
  SetBkMode(memory_, TRANSPARENT);
  return memory_;
}

// BeginPaint comes only after the screen's paint, which invalidated the whole
// window first: so BeginPaint validates all of it, and the window stays invalid
// until its new picture is on the screen. Begun earlier, the paint's own
// InvalidateRect would leave the window invalid and WM_PAINT would come again
// and again.
void Win32Canvas::present(const std::vector<HWND>& kept) {
  if (presented_) return;
  presented_ = true;
  PAINTSTRUCT paint{};
  HDC screen = BeginPaint(window_, &paint);
  if (memory_) {
    for (HWND child : kept) {
      RECT place{};
      GetWindowRect(child, &place);
      MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
      ExcludeClipRect(screen, place.left, place.top, place.right, place.bottom);
    }
    BitBlt(screen, 0, 0, size_.cx, size_.cy, memory_, 0, 0, SRCCOPY);
  }
  EndPaint(window_, &paint);  // nothing drawn: the paint is still begun and ended
  if (memory_) redrawChildFrames(window_, kept);
}

Win32Canvas::~Win32Canvas() {
  present();
  if (!memory_) return;
  if (originalPen_) SelectObject(memory_, originalPen_);
  if (originalFont_) SelectObject(memory_, originalFont_);
  SelectObject(memory_, originalBuffer_);
  for (const auto& [settings, pen] : pens_) DeleteObject(pen);
  for (const auto& [settings, font] : fonts_) DeleteObject(font);
  DeleteObject(buffer_);
  DeleteDC(memory_);
}

void Win32Canvas::selectPen(const Pen& pen) {
  HPEN handle = cached(pens_, pen, [&] {
    const Pen scaled = scale_.pen(pen);
    return CreatePen(PS_SOLID, scaled.width, colorRef(scaled.color));
  });
  if (!handle) return;
  HGDIOBJ previous = SelectObject(target(), handle);
  if (!originalPen_) originalPen_ = previous;
}

void Win32Canvas::selectFont(const FontSpec& font) {
  HFONT handle = cached(fonts_, font, [&] {
    const LOGFONTW settings = logFont(scale_.font(font));
    return CreateFontIndirectW(&settings);
  });
  if (!handle) return;
  HGDIOBJ previous = SelectObject(target(), handle);
  if (!originalFont_) originalFont_ = previous;
}

void Win32Canvas::blitBitmap(const std::string& name, int x, int y) {
  HDC dc = target();
  const Win32Bitmaps::Bitmap* original = bitmaps_.find(name);
  if (!original) return;
  const Rect place = scale_.rect(Rect{x, y, original->size.cx, original->size.cy});
  const Win32Bitmaps::Bitmap* bitmap =
      scale_.isLayoutDpi() ? original : bitmaps_.scaled(name, SIZE{place.width, place.height});
  if (!bitmap) return;
  SetDIBitsToDevice(dc, place.x, place.y, bitmap->size.cx, bitmap->size.cy, 0, 0, 0, bitmap->size.cy, bitmap->bits,
                    bitmap->info, DIB_RGB_COLORS);
}

void Win32Canvas::line(Point from, Point to, const Pen& pen) {
  selectPen(pen);
  const Point a = scale_.point(from), b = scale_.point(to);
  MoveToEx(target(), a.x, a.y, nullptr);
  LineTo(target(), b.x, b.y);
}

void Win32Canvas::polyline(const std::vector<Point>& points, const Pen& pen) {
  if (points.size() < 2) return;
  selectPen(pen);
  std::vector<POINT> gdiPoints;
  gdiPoints.reserve(points.size());
  for (const Point& p : points) {
    const Point scaled = scale_.point(p);
    gdiPoints.push_back(POINT{scaled.x, scaled.y});
  }
  Polyline(target(), gdiPoints.data(), static_cast<int>(gdiPoints.size()));
}

void Win32Canvas::text(int x, int y, const std::string& text, const FontSpec& font, Color color) {
  selectFont(font);
  HDC dc = target();
  SetTextColor(dc, colorRef(color));
  const std::wstring wide = toWide(text);
  const Point at = scale_.point(Point{x, y});
  TextOutW(dc, at.x, at.y, wide.c_str(), static_cast<int>(wide.size()));
}

}  // namespace qiv
