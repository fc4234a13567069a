/*
 * Turns the composer's values and the two typed texts into one recipe dated with the session's
 * today; a successful append goes to the host as a change, a failed one leaves an error message.
 */
#include "diary/recipe_dialog.h"

#include "base/file_commit.h"
#include "ui/typed_text.h"
#include "users/user_registry.h"

namespace qiv {

namespace {

constexpr int kNameChars = 99;
constexpr int kRecipeChars = 499;

}  // namespace

void RecipeDialog::init(Controls& controls) { controls.setText(IDC_REPORT_DATE, session_.today); }

bool RecipeDialog::save(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls, {IDC_RECIPE_NAME, IDC_RECIPE_TEXT}))
    return false;
  FileChanges made;
  const Status saved = appendRecipe(session_, session_.today, controls.text(IDC_RECIPE_NAME, kNameChars), values_,
                                    controls.text(IDC_RECIPE_TEXT, kRecipeChars), &made);
  // `made` is moved away here, so it must not be read afterwards.
  if (saved) ports_.host.changeMade({"Save recipe", std::move(made), {}, {}});
  if (saved) return true;
  tell(kRecipeNotSavedMessage, kErrorCaption);
  return false;
}

}  // namespace qiv
