// Prompts::inform, the box that tells and asks nothing, as the recording
// backend records it.
#include "platform/prompts.h"

#include <gtest/gtest.h>

#include "platform/recording/scripted_prompts.h"

namespace qiv {
namespace {

// The caller gives text, icon and owner; inform adds the OK button and, without a fourth argument,
// the window title as the caption. The two calls differ in each argument, so a mixed-up or
// remembered value would show.
TEST(PromptsInform, IsAnOkBoxUnderTheProgramsNameUnlessAnotherCaptionIsGiven) {
  ScriptedPrompts prompts;
  prompts.inform("Saved", PromptIcon::Warning, PromptOwner::Dialog);
  prompts.inform("Not saved", PromptIcon::None, PromptOwner::MainWindow, "ERROR!");
  // Fatal, because both records are indexed below.
  ASSERT_EQ(prompts.shown.size(), 2u);
  const PromptRecord& first = prompts.shown[0];
  EXPECT_EQ(first.text, "Saved");
  EXPECT_EQ(first.caption, kWindowTitle);
  EXPECT_EQ(first.buttons, PromptButtons::Ok);
  EXPECT_EQ(first.icon, PromptIcon::Warning);
  EXPECT_EQ(first.owner, PromptOwner::Dialog);
  const PromptRecord& second = prompts.shown[1];
  EXPECT_EQ(second.text, "Not saved");
  EXPECT_EQ(second.caption, "ERROR!");
  EXPECT_EQ(second.buttons, PromptButtons::Ok);
  EXPECT_EQ(second.icon, PromptIcon::None);
  EXPECT_EQ(second.owner, PromptOwner::MainWindow);
}

}  // namespace
}  // namespace qiv
