/*
 * Tests the controls' texts together, so one message appears however many fail; an empty id list
 * passes.
 */
#include "ui/typed_text.h"

#include <algorithm>

namespace qiv {

bool typedTextsConvert(Prompts& prompts, PromptOwner owner, const Controls& controls, const std::vector<int>& ids) {
  if (std::all_of(ids.begin(), ids.end(), [&](int id) { return controls.textConverts(id); })) return true;
  prompts.inform(kUnconvertibleTextMessage, PromptIcon::Warning, owner);
  return false;
}

}  // namespace qiv
