// The names of the background bitmaps (ui/backgrounds.def): background::TLO
// is "TLO", and kBackgroundNames lists them all.
#pragma once

namespace qiv {

namespace background {
#define QIV_BACKGROUND(name) inline constexpr char name[] = #name;
#include "ui/backgrounds.def"
#undef QIV_BACKGROUND
}  // namespace background

inline constexpr const char* kBackgroundNames[] = {
#define QIV_BACKGROUND(name) background::name,
#include "ui/backgrounds.def"
#undef QIV_BACKGROUND
};

}  // namespace qiv
