/*
 * Refuses to write until the typed name and text convert, then appends them under today's date
 * with the list and totals handed over at construction; a failed append is told and returns false.
 */
#include "diary/recipe_dialog.h"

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
  if (appendRecipe(session_, session_.today, controls.text(IDC_RECIPE_NAME, kNameChars), values_,
                   controls.text(IDC_RECIPE_TEXT, kRecipeChars)))
    return true;
  tell(kRecipeNotSavedMessage, kErrorCaption);
  return false;
}

}  // namespace qiv
