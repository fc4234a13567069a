/*
 * Shows a message box and waits for its answer, translating the program's button, icon and owner
 * choices to Win32 and the result back.
 */
#include "platform/win32/win32_prompts.h"

#include <windows.h>

#include "platform/win32/text_conversion.h"
#include "platform/win32/win32_shell.h"

namespace qiv {

namespace {

// The enum's value is the index, so both tables must keep the order of their enums.
constexpr UINT kButtonStyles[] = {MB_OK, MB_YESNO};  // by PromptButtons
constexpr UINT kIconStyles[] = {0, MB_ICONINFORMATION, MB_ICONQUESTION, MB_ICONWARNING, MB_ICONERROR};  // by PromptIcon

PromptAnswer answerOf(int result) {
  switch (result) {
    case IDOK: return PromptAnswer::Ok;
    case IDYES: return PromptAnswer::Yes;
    case IDNO: return PromptAnswer::No;
    // MessageBoxW returns 0 when it fails, which thus counts as Cancel.
    default: return PromptAnswer::Cancel;
  }
}

}  // namespace

PromptAnswer Win32Prompts::message(const std::string& text, const std::string& caption, PromptButtons buttons,
                                   PromptIcon icon, PromptOwner owner) {
  // Stays null for an owner other than the two below: such a box disables no window while open.
  // Without an active dialog the main window stands in.
  HWND ownerWindow = nullptr;
  if (owner == PromptOwner::MainWindow) ownerWindow = shell_.mainWindow();
  if (owner == PromptOwner::Dialog)
    ownerWindow = shell_.activeDialogWindow() ? shell_.activeDialogWindow() : shell_.mainWindow();
  const UINT style = kButtonStyles[static_cast<int>(buttons)] | kIconStyles[static_cast<int>(icon)];
  return answerOf(MessageBoxW(ownerWindow, toWide(text).c_str(), toWide(caption).c_str(), style));
}

}  // namespace qiv
