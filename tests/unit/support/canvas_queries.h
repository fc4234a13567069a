// Questions the paint tests ask of a recorded canvas.
#pragma once

#include <string>

#include "platform/recording/recording_canvas.h"

namespace qiv {

// The first text drawn at (x, y), or nullptr.
inline const DrawCall* textAt(const RecordingCanvas& canvas, int x, int y) {
  for (const DrawCall* call : canvas.texts())
    if (call->x == x && call->y == y) return call;
  return nullptr;
}

// The first text drawn at (x, y), or "(none)".
inline std::string textAtOrNone(const RecordingCanvas& canvas, int x, int y) {
  const DrawCall* call = textAt(canvas, x, y);
  return call ? call->text : "(none)";
}

}  // namespace qiv
