// Message boxes.
#pragma once

#include <string>

namespace qiv {

enum class PromptButtons { Ok, YesNo };
enum class PromptIcon { None, Information, Question, Warning, Error };
enum class PromptAnswer { Ok, Yes, No, Cancel };
// Whose window owns the box: none, the main window, or the dialog whose
// handler is asking.
enum class PromptOwner { None, MainWindow, Dialog };

inline constexpr const char* kWindowTitle = "QIV calorie counter";

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual PromptAnswer message(const std::string& text, const std::string& caption, PromptButtons buttons,
                               PromptIcon icon, PromptOwner owner) = 0;
  // A box that tells and asks nothing: OK only, under the program's name
  // unless another caption is given.
  void inform(const std::string& text, PromptIcon icon, PromptOwner owner, const std::string& caption = kWindowTitle) {
    message(text, caption, PromptButtons::Ok, icon, owner);
  }
};

}  // namespace qiv
