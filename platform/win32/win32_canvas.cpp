#include "platform/win32/win32_canvas.h"

#include <optional>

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
void redrawChildFrames(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) RedrawWindow(child, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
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

Win32Canvas::Win32Canvas(HWND window, const Win32Bitmaps& bitmaps, HBRUSH background)
    : window_(window), bitmaps_(bitmaps), background_(background) {}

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
void Win32Canvas::present() {
  if (presented_) return;
  presented_ = true;
  PAINTSTRUCT paint{};
  HDC screen = BeginPaint(window_, &paint);
  if (memory_) BitBlt(screen, 0, 0, size_.cx, size_.cy, memory_, 0, 0, SRCCOPY);
  EndPaint(window_, &paint);  // nothing drawn: the paint is still begun and ended
  if (memory_) redrawChildFrames(window_);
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
  HPEN handle = cached(pens_, pen, [&] { return CreatePen(PS_SOLID, pen.width, colorRef(pen.color)); });
  if (!handle) return;
  HGDIOBJ previous = SelectObject(target(), handle);
  if (!originalPen_) originalPen_ = previous;
}

void Win32Canvas::selectFont(const FontSpec& font) {
  HFONT handle = cached(fonts_, font, [&] {
    const LOGFONTW settings = logFont(font);
    return CreateFontIndirectW(&settings);
  });
  if (!handle) return;
  HGDIOBJ previous = SelectObject(target(), handle);
  if (!originalFont_) originalFont_ = previous;
}

void Win32Canvas::blitBitmap(const std::string& name, int x, int y) {
  HDC dc = target();
  const Win32Bitmaps::Bitmap* bitmap = bitmaps_.find(name);
  if (!bitmap) return;
  SetDIBitsToDevice(dc, x, y, bitmap->size.cx, bitmap->size.cy, 0, 0, 0, bitmap->size.cy, bitmap->bits, bitmap->info,
                    DIB_RGB_COLORS);
}

void Win32Canvas::line(Point from, Point to, const Pen& pen) {
  selectPen(pen);
  MoveToEx(target(), from.x, from.y, nullptr);
  LineTo(target(), to.x, to.y);
}

void Win32Canvas::polyline(const std::vector<Point>& points, const Pen& pen) {
  if (points.size() < 2) return;
  selectPen(pen);
  std::vector<POINT> gdiPoints;
  gdiPoints.reserve(points.size());
  for (const Point& p : points) gdiPoints.push_back(POINT{p.x, p.y});
  Polyline(target(), gdiPoints.data(), static_cast<int>(gdiPoints.size()));
}

void Win32Canvas::text(int x, int y, const std::string& text, const FontSpec& font, Color color) {
  selectFont(font);
  HDC dc = target();
  SetTextColor(dc, colorRef(color));
  const std::wstring wide = toWide(text);
  TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

}  // namespace qiv
