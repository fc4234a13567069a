// Typed texts on their way to a file: the files hold Windows-1250, so a text
// with a character that the code page lacks is refused, never stored with a
// "?" or a look-alike in its place.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/prompts.h"

namespace qiv {

inline constexpr const char* kUnconvertibleTextMessage =
    "The text contains signs that cannot be saved\nOnly Latin and Central European letters can be used";

// Whether every text of the controls `ids` converts; if one does not, says so
// in a message box (owned by `owner`) and returns false.
bool typedTextsConvert(Prompts& prompts, PromptOwner owner, const Controls& controls, const std::vector<int>& ids);

}  // namespace qiv
