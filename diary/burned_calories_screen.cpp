#include "diary/burned_calories_screen.h"

#include <memory>
#include <optional>
#include <string>

#include "base/file_commit.h"
#include "base/number_text.h"
#include "diary/activities.h"
#include "diary/burned_report_dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen_texts.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr int kMinutesChars = 8;  // the minutes edit is read this far

// The fields a refused number is told by.
constexpr const char* kMinutesField = "time[min]";
constexpr const char* kBurnedField = "Burned[kcal]";
constexpr const char* kFatField = "Fat loose[g]";

// The fields whose texts the report takes, cut, and the labels they are told by.
struct ReportedField {
  int id;
  const char* field;
};
const ReportedField kReportedFields[] = {
    {IDC_MINUTES, kMinutesField}, {IDC_BURNED_KCAL, kBurnedField}, {IDC_BURNED_FAT, kFatField}};

constexpr FontSpec kTextFont{14, 0, false};
constexpr FontSpec kBoldFont{15, kBold, false};

const ScreenText kTexts[] = {
    {25, 80, "choose activity"},
    {380, 80, "time[min]"},
    {380, 230, "MANUAL:"},
    {380, 245, "1.Choose one kind of activity from the list."},
    {380, 260, "2.Inscribe duration of given exercise."},
    {380, 275, "3.Click the \"Count\" button."},
    {380, 290, "4.If You use daytime energy balance click \"Add\"."},
    {380, 305, "5.You can clear daily balance by pressing \"clear\" buttton."},
    {380, 320, "6.You can save activity report for later view."},
    {380, 335, "7.ATTENTION! We suppose that 60% of burned energy become from fat."},
};

// The invitation does not fit the window's width on one line: it takes two.
const ScreenText kBoldTexts[] = {
    {380, 355, "If You want to add new activity to database -"},
    {380, 370, "write to us - we`ll add it!"},
    {130, 470, "Burned[kcal]:"},
    {130, 510, "Fat loose[g]:"},
    {510, 470, "YOUR ALL-OUT DAYTIME BALANCE  [kcal]"},
};

}  // namespace

std::vector<Route> BurnedCaloriesScreen::routes() {
  return {{IDC_COUNT_BURNED, kAnyCode, [this] { count(); }},
          {IDC_SAVE_BURNED_REPORT, kAnyCode, [this] { saveReport(); }},
          {IDC_ADD_BURNED, kAnyCode, [this] { addToTotal(); }},
          {IDC_CLEAR_BURNED, kAnyCode, [this] { clearTotal(); }}};
}

void BurnedCaloriesScreen::refresh() {
  fillActivities();
  const BurnedDay day = checkBurnedDay(session_);
  if (!day.unsettled) showTotal(day.kcal, day.text);
}

void BurnedCaloriesScreen::paint(Canvas& canvas) {
  canvas.line({5, 55}, {695, 55}, kDefaultPen);
  drawTexts(canvas, kTexts, kTextFont);
  drawTexts(canvas, kBoldTexts, kBoldFont);
}

// The list is filled afresh before every paint; the activity chosen before stays
// chosen, so a repaint between the choice and "Count" loses nothing.
void BurnedCaloriesScreen::fillActivities() {
  Controls& controls = ports_.controls;
  // Must be read before clearItems, which takes the selection away with the items.
  const std::string chosen = controls.selectedText(IDC_ACTIVITIES);
  controls.clearItems(IDC_ACTIVITIES);
  for (const ActivityEntry& activity : kActivities) controls.addItem(IDC_ACTIVITIES, activity.name);
  if (chosen.empty()) return;
  // The choice is found again by its text, not by a remembered index. If no item matches, the list
  // is left without a selection.
  for (int i = 0; i < controls.itemCount(IDC_ACTIVITIES); ++i)
    if (controls.itemText(IDC_ACTIVITIES, i) == chosen) {
      controls.select(IDC_ACTIVITIES, i);
      return;
    }
}

void BurnedCaloriesScreen::showTotal(float kcal, const std::string& text) {
  // Memory and screen are set together here, so total_ does not drift from the number shown.
  total_.kcal = kcal;
  ports_.controls.setText(IDC_BURNED_TODAY, text);
}

void BurnedCaloriesScreen::count() {
  Controls& controls = ports_.controls;
  const std::string activity = controls.selectedText(IDC_ACTIVITIES);
  const std::optional<BurnedResult> result =
      countBurned(activity, typedNumberText(controls.text(IDC_MINUTES, kMinutesChars)));
  if (!result) {  // the last result stays
    ports_.prompts.inform(fieldOutOfRangeMessage(kMinutesField), PromptIcon::None, PromptOwner::None);
    return;
  }
  result_ = *result;
  controls.setText(IDC_BURNED_KCAL, formatNumber(result_.kcal, kBurnedDigits));
  controls.setText(IDC_BURNED_FAT, formatNumber(result_.fat, kBurnedDigits));
}

void BurnedCaloriesScreen::saveReport() {
  if (!session_.loggedIn()) return;
  // The report starts from the minutes as typed.
  if (!typedTextsConvert(ports_.prompts, PromptOwner::None, ports_.controls, {IDC_MINUTES})) return;
  // The report holds each number cut to its first characters: one that the
  // cut would turn into another number (4.09999999e+030 into 4.099) is refused.
  for (const ReportedField& reported : kReportedFields)
    if (!cutNumberText(typedNumberText(ports_.controls.text(reported.id)), kReportValueChars)) {
      ports_.prompts.inform(fieldOutOfRangeMessage(reported.field), PromptIcon::None, PromptOwner::None);
      return;
    }
  ports_.host.openModelessDialog(std::make_unique<BurnedReportDialog>(ports_, session_, result_));
}

void BurnedCaloriesScreen::addToTotal() {
  if (!session_.loggedIn()) return;
  BurnedDay stored;
  if (const Status read = tryReadBurnedDay(session_, stored); !read) return notSaved(read);
  // The energy that was counted, never a part of the text that shows it.
  const std::optional<float> burned = checkedSingle(result_.kcal);
  if (!burned) {
    ports_.prompts.inform(fieldOutOfRangeMessage(kBurnedField), PromptIcon::None, PromptOwner::None);
    return;
  }
  // A total that is, or would be, beyond single precision is not stored.
  const std::optional<float> total = checkedSingle(static_cast<double>(stored.kcal) + *burned);
  if (!total) {
    ports_.prompts.inform(fileOutOfRangeMessage(kBurnedTotalFile), PromptIcon::None, PromptOwner::None);
    return;
  }
  FileChanges made;
  const Status saved = storeBurnedTotal(session_, *total, &made);
  if (!saved) return notSaved(saved);
  if (saved) ports_.host.changeMade({"ADD burned", std::move(made), {}, {}});
  showTotal(*total, formatNumber(*total, kBurnedTotalDigits));
  ports_.shell.repaintNow();
  if (saved.settlesLater())
    ports_.prompts.inform(completedLaterMessage(kBurnedTotalPendingStart, saved), PromptIcon::None, PromptOwner::None);
}

void BurnedCaloriesScreen::clearTotal() {
  if (!session_.loggedIn()) return;
  // What the screen shows of the total it takes.
  const std::optional<float> shown = checkedSingle(total_.kcal);
  const std::string taken = shown && *shown != 0 ? formatNumber(*shown, kBurnedTotalDigits) + " kcal" : "total";
  FileChanges made;
  const Status saved = clearBurnedTotal(session_, &made);
  if (!saved) return notSaved(saved);
  if (saved)
    ports_.host.changeMade({"CLEAR burned", std::move(made),
                            "Cleared today's burned " + taken + ". Ctrl+Z gives it back.",
                            {}});
  showTotal(0, kNoBurnedTotalText);
  ports_.prompts.inform(
      saved.settlesLater() ? completedLaterMessage(kBurnedClearedPendingStart, saved) : kBurnedClearedMessage,
      PromptIcon::None, PromptOwner::None);
  ports_.shell.repaintNow();
}

// The failure told, then the total the file holds shown.
void BurnedCaloriesScreen::notSaved(const Status& failure) {
  ports_.prompts.inform(std::string(kBurnedTotalNotSavedMessage) + "\n" + failure.text() + putInOrderNote(failure),
                        PromptIcon::None, PromptOwner::None, kBurnedErrorCaption);
  ports_.shell.repaintNow();
}

}  // namespace qiv
