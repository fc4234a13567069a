// Message boxes answered from a script, every one recorded.
#pragma once

#include <deque>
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

  std::vector<std::string> texts() const;
};

}  // namespace qiv
