/*
 * Fills the profile dialog from info.ASC and saves it back. Saving converts and checks the typed
 * numbers, corrects a contradictory condition, writes the file and only then updates the profile
 * in memory, so a refused or failed save leaves that profile unchanged and the dialog open. The
 * lines of the file, the values and kProfileFields share one order.
 */
#include "users/profile_dialog.h"

#include <iterator>
#include <utility>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "platform/control_codes.h"
#include "ui/typed_text.h"
#include "users/profile_file.h"
#include "users/user_registry.h"

namespace qiv {

namespace {

// init selects these by index, 0 for "women" and 1 for "men", so the order is fixed.
const char* const kSexes[] = {"women", "men"};
// The first letters within this list, and within kConditions, must stay distinct, because a stored
// line is matched by its first character alone.
const char* const kLifeStyles[] = {"low", "medium", "high", "very high"};
const char* const kConditions[] = {"pregnant", "suckling mother", "athlete", "none"};

struct ComboChoices {
  int id;
  const char* const* items;
  int count;
};

// init takes life style and condition as kCombos[1] and kCombos[2], so entries must not be
// reordered.
const ComboChoices kCombos[] = {
    {kSexComboId, kSexes, static_cast<int>(std::size(kSexes))},
    {kLifeStyleComboId, kLifeStyles, static_cast<int>(std::size(kLifeStyles))},
    {kConditionComboId, kConditions, static_cast<int>(std::size(kConditions))},
};

// The profile's fields in the order of info.ASC's lines.
std::string UserProfile::*const kProfileFields[kProfileLines] = {
    &UserProfile::age, &UserProfile::height, &UserProfile::sex, &UserProfile::lifeStyle, &UserProfile::condition};

// Life style and condition are chosen by the first character of their line.
int itemByFirstCharacter(const ComboChoices& combo, const std::string& line) {
  // An empty line or an unknown first character gives -1: a condition stored as "0" matches no
  // item, while "high" gives 2.
  for (int i = 0; !line.empty() && i < combo.count; ++i)
    if (combo.items[i][0] == line[0]) return i;
  return -1;
}

bool startsWithOneOf(const std::string& text, const char* firsts) {
  return !text.empty() && std::string(firsts).find(charAt(text, 0)) != std::string::npos;
}

}  // namespace

void ProfileDialog::init(Controls& controls) {
  for (const ComboChoices& combo : kCombos) {
    // Emptied first so that another init does not list the items twice.
    controls.clearItems(combo.id);
    for (int i = 0; i < combo.count; ++i) controls.addItem(combo.id, combo.items[i]);
  }
  ProfileLines lines;
  // A profile that cannot be read shows empty; saving then writes what is typed.
  if (const Status read = readProfileFile(session_, lines); !read)
    ports_.prompts.inform(std::string(kProfileNotReadMessage) + read.text(), PromptIcon::Warning, PromptOwner::Dialog);
  controls.setText(kAgeEditId, lines[0]);
  controls.setText(kHeightEditId, lines[1]);
  controls.select(kSexComboId, lines[2].size() == 5 ? 0 : 1);  // "women" has five letters; all else is "men"
  controls.select(kLifeStyleComboId, itemByFirstCharacter(kCombos[1], lines[3]));
  controls.select(kConditionComboId, itemByFirstCharacter(kCombos[2], lines[4]));
}

void ProfileDialog::command(Controls& controls, int id, int) {
  if (closedByCancel(ports_.host, *this, id)) return;
  if (id == IDC_OK) save(controls);
}

void ProfileDialog::save(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls, {kAgeEditId, kHeightEditId})) return;
  ProfileLines values = {typedNumberText(controls.text(kAgeEditId, kProfileFieldMax)),
                         typedNumberText(controls.text(kHeightEditId, kProfileFieldMax)),
                         controls.selectedText(kSexComboId), controls.selectedText(kLifeStyleComboId),
                         controls.selectedText(kConditionComboId)};
  // An age or a height beyond single precision is not saved; the dialog stays open.
  for (const auto& [text, field] : {std::pair{&values[0], "Age"}, std::pair{&values[1], "Height[cm]"}})
    if (!checkedNumber(*text)) {
      ports_.prompts.inform(fieldOutOfRangeMessage(field), PromptIcon::None, PromptOwner::Dialog);
      return;
    }
  // Catches a man marked pregnant or suckling. The save goes on with "0" as the condition, which
  // selects no item when the dialog is next filled.
  if (startsWithOneOf(values[2], "m") && startsWithOneOf(values[4], "ps")) {
    ports_.prompts.inform(kProfileWrongMessage, PromptIcon::Information, PromptOwner::Dialog);
    values[4] = "0";
  }
  // The file comes first: on failure the method returns before profile_ is touched, and the typed
  // values stay in the open dialog.
  if (!writeProfileFile(session_, values)) {
    ports_.prompts.inform(kProfileNotSavedMessage, PromptIcon::None, PromptOwner::Dialog, kErrorCaption);
    return;
  }
  // Index i names the same field in values and kProfileFields. An empty value leaves the field in
  // memory as it was.
  for (std::size_t i = 0; i < kProfileLines; ++i)
    if (!values[i].empty()) profile_.*kProfileFields[i] = values[i];
  session_.currentScreen = ScreenId::SCREEN_START;
  ports_.shell.repaintNow();
  ports_.host.closeDialog(*this);
}

}  // namespace qiv
