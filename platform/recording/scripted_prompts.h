// Message boxes answered from a script, every one recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace qiv {

struct PromptRecord {
  std::string text, caption;
  PromptButtons buttons;
  PromptIcon icon;
  PromptOwner owner;
};

class ScriptedPrompts : public Prompts {
 public:
  PromptAnswer message(const std::string& text, const std::string& caption, PromptButtons buttons,
                       PromptIcon icon, PromptOwner owner) override;

  // Answers for the next boxes, in order; when none is left, OK boxes answer
  // Ok and Yes/No boxes answer No.
  std::deque<PromptAnswer> answers;
  std::vector<PromptRecord> shown;
  // Runs while a box is open, as the window's own repaints would.
  std::function<void()> whileOpen;

  std::vector<std::string> texts() const;
};

}  // namespace qiv
