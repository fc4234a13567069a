#include "diary/recipe_dialog.h"

#include "base/text_file.h"
#include "ui/typed_text.h"
#include "users/user_registry.h"

namespace qiv {

namespace {

constexpr const char* kRecipeFile = "zestaw.ASC";
constexpr int kNameChars = 99;
constexpr int kRecipeChars = 499;

constexpr const char* kTotalLabels[] = {"[kcal]:", " proteins[g]:", " fat[g]:", " carbohydrates[g]:"};

// CR LF, a CR alone and a LF alone each become one CR LF.
std::string crlfLineBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += kLineEnd;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void RecipeDialog::init(Controls& controls) { controls.setText(IDC_REPORT_DATE, session_.today); }

bool RecipeDialog::save(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls, {IDC_RECIPE_NAME, IDC_RECIPE_TEXT}))
    return false;
  const std::string text = recipeText(session_.today, controls.text(IDC_RECIPE_NAME, kNameChars), values_,
                                      controls.text(IDC_RECIPE_TEXT, kRecipeChars));
  if (!session_.userName.empty() && appendToFile(UserFilePath(session_, kRecipeFile), text)) return true;
  tell(kRecipeNotSavedMessage, kErrorCaption);
  return false;
}

std::string recipeText(const std::string& date, const std::string& name, const RecipeValues& values,
                       const std::string& recipe) {
  const std::string outer = "\t" + std::string(86, '*') + kLineEnd;
  const std::string inner = "\t\t\t" + std::string(35, '*') + kLineEnd;
  std::string text = outer + inner + "DATE: " + date + kLineEnd + "NAME:  " + name + kLineEnd;
  for (std::size_t i = 0; i < values.totals.size(); ++i) text += kTotalLabels[i] + values.totals[i];
  text += kLineEnd;
  text += "COMPOSITION:";
  text += kLineEnd;
  for (const std::string& item : values.composition) {
    if (item.empty()) break;
    text += item + kLineEnd;
  }
  text += "RECIPE:  ";
  text += kLineEnd;
  return text + crlfLineBreaks(recipe) + kLineEnd + inner + outer + kLineEnd;
}

}  // namespace qiv
