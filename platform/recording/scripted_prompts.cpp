/*
 * Records each box and answers it at once from the queue, or with a default when the queue is
 * empty.
 */
#include "platform/recording/scripted_prompts.h"

namespace qiv {

PromptAnswer ScriptedPrompts::message(const std::string& text, const std::string& caption, PromptButtons buttons,
                                      PromptIcon icon, PromptOwner owner) {
  shown.push_back({text, caption, buttons, icon, owner});
  // Runs before the queue is looked at, so the callback can still supply this box's answer.
  if (whileOpen) whileOpen();
  if (!answers.empty()) {
    PromptAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Ok;
}

std::vector<std::string> ScriptedPrompts::texts() const {
  std::vector<std::string> all;
  for (const PromptRecord& record : shown) all.push_back(record.text);
  return all;
}

}  // namespace qiv
