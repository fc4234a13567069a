#include "platform/win32/win32_canvas.h"

#include <cstring>
#include <map>
#include <optional>
#include <tuple>

#include "platform/picture_scaling.h"
#include "platform/win32/long_path.h"
#include "platform/win32/text_conversion.h"

namespace qiv {

namespace {

COLORREF colorRef(Color color) { return RGB(color.r, color.g, color.b); }

}  // namespace

Color systemColor(int index) {
  const COLORREF c = GetSysColor(index);
  return Color{GetRValue(c), GetGValue(c), GetBValue(c)};
}

namespace {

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

// Where the byte of the module's image at `rva` lies in its file, by the
// section table; nothing when no section of the file holds it.
std::optional<DWORD> fileOffsetOf(HMODULE module, DWORD rva) {
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return std::nullopt;
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (headers->Signature != IMAGE_NT_SIGNATURE) return std::nullopt;
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(headers);
  for (WORD i = 0; i < headers->FileHeader.NumberOfSections; ++i, ++section)
    if (rva >= section->VirtualAddress && rva - section->VirtualAddress < section->SizeOfRawData)
      return section->PointerToRawData + (rva - section->VirtualAddress);
  return std::nullopt;
}

// The module's file for reading, or nullptr. A module loaded as a data file
// (its handle marked in the low bits) is no image and has no file name.
HANDLE mapModuleFile(HMODULE module) {
  if (reinterpret_cast<ULONG_PTR>(module) & 3) return nullptr;
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return nullptr;
  path.resize(length);
  HANDLE file = CreateFileW(extendedLengthPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  CloseHandle(file);  // the mapping holds the file
  return mapping;
}

// `bytes` bytes of a mapped file from `offset` on, in memory while it lives.
class FileView {
 public:
  FileView(HANDLE mapping, DWORD offset, size_t bytes) {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const DWORD start = offset / system.dwAllocationGranularity * system.dwAllocationGranularity;
    view_ = MapViewOfFile(mapping, FILE_MAP_READ, 0, start, offset - start + bytes);
    if (view_) data_ = static_cast<const BYTE*>(view_) + (offset - start);
  }
  ~FileView() {
    if (view_) UnmapViewOfFile(view_);
  }
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;
  const BYTE* data() const { return data_; }

 private:
  void* view_ = nullptr;
  const BYTE* data_ = nullptr;
};

size_t pixelBytes(const Win32Bitmaps::Bitmap& bitmap) {
  const BITMAPINFOHEADER& header = bitmap.info->bmiHeader;
  return (static_cast<size_t>(header.biWidth) * header.biBitCount / 8 + 3) / 4 * 4 * static_cast<size_t>(bitmap.size.cy);
}

}  // namespace

Palette Win32Canvas::systemPalette() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) ||
      !(contrast.dwFlags & HCF_HIGHCONTRASTON))
    return normalPalette();
  return highContrastPalette({systemColor(COLOR_WINDOW), systemColor(COLOR_WINDOWTEXT), systemColor(COLOR_HIGHLIGHT)});
}

void Win32Bitmaps::loadBackgrounds(HINSTANCE instance, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (bitmaps_.count(name)) continue;
    if (std::optional<Bitmap> bitmap = findBitmapResource(instance, name)) bitmaps_[name] = *bitmap;
  }
  if (!module_) module_ = instance;
}

const Win32Bitmaps::Bitmap* Win32Bitmaps::find(const std::string& name) const {
  auto it = bitmaps_.find(name);
  return it == bitmaps_.end() ? nullptr : &it->second;
}

// The picture is read from a view of the program's file, given back once it
// is scaled: read in the program's image, each picture shown would stay in
// memory with it for the rest of the run. Where the view cannot be made, or
// shows another picture header, the image's pixels are read.
const Win32Bitmaps::Bitmap* Win32Bitmaps::scaled(const std::string& name, SIZE size) {
  if (!scaled_.pixels.empty() && scaled_.name == name && scaled_.bitmap.size.cx == size.cx &&
      scaled_.bitmap.size.cy == size.cy)
    return &scaled_.bitmap;
  const Bitmap* original = find(name);
  if (!original || size.cx <= 0 || size.cy <= 0) return nullptr;
  const BITMAPINFOHEADER& header = original->info->bmiHeader;
  const auto* bits = static_cast<const std::uint8_t*>(original->bits);
  if (!fileMapped_) {
    fileMapped_ = true;
    file_.reset(mapModuleFile(module_));
  }
  std::optional<FileView> view;
  if (file_) {
    const auto rva = reinterpret_cast<const BYTE*>(original->info) - reinterpret_cast<const BYTE*>(module_);
    if (const std::optional<DWORD> offset = fileOffsetOf(module_, static_cast<DWORD>(rva))) {
      view.emplace(file_.get(), *offset, header.biSize + pixelBytes(*original));
      if (view->data() && std::memcmp(view->data(), &header, sizeof header) == 0) bits = view->data() + header.biSize;
    }
  }
  // The memory of the picture kept before takes the new one: memory the
  // program has used already is quicker to fill than new pages.
  scaled_.name = name;
  scaleSmoothly(PixelRows{bits, original->size.cx, original->size.cy, header.biBitCount, header.biHeight > 0}, size.cx,
                size.cy, scaled_.pixels);
  if (scaled_.pixels.empty()) return nullptr;
  scaled_.info = BITMAPINFO{};
  scaled_.info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  scaled_.info.bmiHeader.biWidth = size.cx;
  scaled_.info.bmiHeader.biHeight = -size.cy;  // top-down
  scaled_.info.bmiHeader.biPlanes = 1;
  scaled_.info.bmiHeader.biBitCount = 32;
  scaled_.info.bmiHeader.biCompression = BI_RGB;
  scaled_.bitmap = Bitmap{&scaled_.info, scaled_.pixels.data(), size};
  return &scaled_.bitmap;
}

Win32Bitmaps::~Win32Bitmaps() {
  if (buffer_) DeleteObject(buffer_);
}

HBITMAP Win32Bitmaps::takePaintBuffer(HDC screen, SIZE size) {
  HBITMAP kept = std::exchange(buffer_, nullptr);
  if (kept && bufferSize_.cx == size.cx && bufferSize_.cy == size.cy) return kept;
  if (kept) DeleteObject(kept);
  return CreateCompatibleBitmap(screen, size.cx, size.cy);
}

void Win32Bitmaps::givePaintBuffer(HBITMAP buffer, SIZE size) {
  if (buffer_) DeleteObject(buffer_);
  buffer_ = buffer;
  bufferSize_ = size;
}

Win32Canvas::Win32Canvas(HWND window, Win32Bitmaps& bitmaps, HBRUSH background, DpiScale scale)
    : window_(window), bitmaps_(bitmaps), background_(background), scale_(scale) {}

// The window's grey lies under everything drawn, but where the first thing
// drawn is a picture that covers it anyway.
HDC Win32Canvas::target(const RECT* covered) {
  if (memory_) return memory_;
  RECT client{};
  GetClientRect(window_, &client);
  size_ = SIZE{client.right, client.bottom};
  HDC screen = GetDC(window_);
  memory_ = CreateCompatibleDC(screen);
  buffer_ = bitmaps_.takePaintBuffer(screen, size_);
  ReleaseDC(window_, screen);
  originalBuffer_ = SelectObject(memory_, buffer_);
  const int saved = SaveDC(memory_);
  if (covered) ExcludeClipRect(memory_, covered->left, covered->top, covered->right, covered->bottom);
  // In high contrast the window's own colour of the palette, not its grey.
  HBRUSH fill = palette().highContrast ? CreateSolidBrush(colorRef(palette().window)) : background_;
  FillRect(memory_, &client, fill ? fill : background_);
  if (fill && fill != background_) DeleteObject(fill);
  RestoreDC(memory_, saved);
  SetBkMode(memory_, TRANSPARENT);
  return memory_;
}

// BeginPaint comes only after the screen's paint, which invalidated the whole
// window first: so BeginPaint validates all of it, and the window stays invalid
// until its new picture is on the screen. Begun earlier, the paint's own
// InvalidateRect would leave the window invalid and WM_PAINT would come again
// and again.
void Win32Canvas::present(const std::vector<HWND>& kept, const std::vector<HWND>& covered) {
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
  if (memory_)
    for (HWND child : covered) RedrawWindow(child, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

Win32Canvas::~Win32Canvas() {
  present();
  if (!memory_) return;
  if (originalPen_) SelectObject(memory_, originalPen_);
  if (originalFont_) SelectObject(memory_, originalFont_);
  SelectObject(memory_, originalBuffer_);
  // At 96 DPI the picture is small and made for each paint; at a raised DPI
  // it is kept for the next one.
  if (scale_.isLayoutDpi())
    DeleteObject(buffer_);
  else
    bitmaps_.givePaintBuffer(buffer_, size_);
  for (const auto& [settings, pen] : pens_) DeleteObject(pen);
  for (const auto& [settings, font] : fonts_) DeleteObject(font);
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

void Win32Canvas::selectFont(const FontSpec& device) {
  HFONT handle = cached(fonts_, device, [&] {
    const LOGFONTW settings = logFont(device);
    return CreateFontIndirectW(&settings);
  });
  if (!handle) return;
  HGDIOBJ previous = SelectObject(target(), handle);
  if (!originalFont_) originalFont_ = previous;
}

SIZE Win32Canvas::extent(const std::wstring& wide) {
  SIZE size{};
  GetTextExtentPoint32W(target(), wide.c_str(), static_cast<int>(wide.size()), &size);
  return size;
}

namespace {

// The font heights fitted to texts, from one paint to the next: a screen
// draws the same texts at every paint, and each is measured once.
struct FitKey {
  int dpi;
  FontSpec font;
  std::string text;
  bool operator<(const FitKey& o) const {
    return std::tie(dpi, font.height, font.weight, font.italic, text) <
           std::tie(o.dpi, o.font.height, o.font.weight, o.font.italic, o.text);
  }
};
constexpr size_t kMostFits = 4096;  // changing numbers and dates: the oldest go at once

std::map<FitKey, int>& fittedHeights() {
  static std::map<FitKey, int> heights;
  return heights;
}

}  // namespace

// A font's glyphs do not grow in proportion to its height: hinted to the
// pixel grid, and under Wine taken from another face at some sizes, a text
// is up to a tenth wider at 150 % than its 96-DPI width scaled, and runs
// into what stands next to it. So the height scaled is taken down, a pixel
// at a time, until the text is no wider than at 96 DPI scaled.
FontSpec Win32Canvas::fittedFont(const std::string& text, const std::wstring& wide, const FontSpec& font) {
  FontSpec device = scale_.font(font);
  if (scale_.isLayoutDpi() || wide.empty()) return device;
  std::map<FitKey, int>& heights = fittedHeights();
  FitKey key{scale_.dpi(), font, text};
  if (auto it = heights.find(key); it != heights.end()) {
    device.height = it->second;
    return device;
  }
  selectFont(font);
  const int room = scale_(extent(wide).cx);
  for (; device.height > font.height; --device.height) {
    selectFont(device);
    if (extent(wide).cx <= room) break;
  }
  if (heights.size() >= kMostFits) heights.clear();
  heights.emplace(std::move(key), device.height);
  return device;
}

// The picture is scaled, when it must be, before the off-screen picture is
// made, so that the original is given back before that memory is taken.
void Win32Canvas::drawBitmap(const std::string& name, int x, int y) {
  const Win32Bitmaps::Bitmap* original = bitmaps_.find(name);
  const Rect place = original ? scale_.rect(Rect{x, y, original->size.cx, original->size.cy}) : Rect{};
  const Win32Bitmaps::Bitmap* bitmap =
      !original || scale_.isLayoutDpi() ? original : bitmaps_.scaled(name, SIZE{place.width, place.height});
  const RECT covered{place.x, place.y, place.x + place.width, place.y + place.height};
  HDC dc = target(bitmap ? &covered : nullptr);
  if (!bitmap) return;
  SetDIBitsToDevice(dc, place.x, place.y, bitmap->size.cx, bitmap->size.cy, 0, 0, 0, bitmap->size.cy, bitmap->bits,
                    bitmap->info, DIB_RGB_COLORS);
}

void Win32Canvas::drawLine(Point from, Point to, const Pen& pen) {
  selectPen(pen);
  const Point a = scale_.point(from), b = scale_.point(to);
  MoveToEx(target(), a.x, a.y, nullptr);
  LineTo(target(), b.x, b.y);
}

void Win32Canvas::drawPolyline(const std::vector<Point>& points, const Pen& pen) {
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

void Win32Canvas::drawText(int x, int y, const std::string& text, const FontSpec& font, Ink, Color color) {
  const std::wstring wide = toWide(text);
  selectFont(fittedFont(text, wide, font));
  HDC dc = target();
  SetTextColor(dc, colorRef(color));
  const Point at = scale_.point(Point{x, y});
  TextOutW(dc, at.x, at.y, wide.c_str(), static_cast<int>(wide.size()));
  if (notedTexts_) {
    // The box ends where the last glyph's ink does, not its advance.
    const SIZE size = extent(wide);
    ABC last{};
    const int after = !wide.empty() && GetCharABCWidthsW(dc, wide.back(), wide.back(), &last) && last.abcC > 0
                          ? last.abcC : 0;
    notedTexts_->push_back(TextBox{text, RECT{at.x, at.y, at.x + size.cx - after, at.y + size.cy}});
  }
}

}  // namespace qiv
