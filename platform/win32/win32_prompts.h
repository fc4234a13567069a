// Message boxes over MessageBoxW, owned by the window the program names.
#pragma once

#include "platform/prompts.h"

namespace qiv {

class Win32Shell;

class Win32Prompts : public Prompts {
 public:
  explicit Win32Prompts(const Win32Shell& shell) : shell_(shell) {}
  PromptAnswer message(const std::string& text, const std::string& caption, PromptButtons buttons, PromptIcon icon,
                       PromptOwner owner) override;

 private:
  const Win32Shell& shell_;
};

}  // namespace qiv
