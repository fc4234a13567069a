/*
 * Counts the waist-hip ratio from two typed texts, keeps it with its verdict in the shared result
 * and draws both. Counting changes the result and asks for a repaint; painting calculates nothing
 * and only reads the result and the profile. The report dialog starts from the same result, so a
 * count has to come first for it to have values to offer.
 */
#include "body/whr_screen.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "body/bmi.h"
#include "body/whr_report_dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen_texts.h"
#include "ui/screen_layouts.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr FontSpec kTextFont{14, 0, false};
constexpr FontSpec kValueFont{22, 0, true};

// The fields a refused number is told by.
constexpr const char* kWaistField = "Waist circumference [cm]";
constexpr const char* kHipField = "Hip circumference [cm]";

const ScreenText kFormTexts[] = {
    {10, 90, "Waist circumference [cm]"},
    {10, 120, "Hip circumference [cm]"},
    {10, 150, "Sex: "},
};

// One line of a verdict's text; paint draws the rows of the current class at a fixed x of 350, so
// y alone places them.
struct VerdictLine {
  WhrClass whrClass;
  int y;
  const char* text;
};

// WHR_NONE has no row, so no verdict appears before the first count or after a refused one.
const VerdictLine kVerdictLines[] = {
    {WhrClass::WHR_PEAR, 50, "RESULT: PEAR TYPE CORPULENCE"},
    {WhrClass::WHR_PEAR, 75, "Otherwise known as a thigh-buttock obesity."},
    {WhrClass::WHR_PEAR, 90, "It means that major part of fat reserve"},
    {WhrClass::WHR_PEAR, 105, "was accumulated around thighs and waist."},
    {WhrClass::WHR_APPLE, 50, "RESULT: APPLE TYPE CORPULENCE"},
    {WhrClass::WHR_APPLE, 75, "Otherwise known as an abdominal obesity."},
    {WhrClass::WHR_APPLE, 90, "It means that major part of fat reserve"},
    {WhrClass::WHR_APPLE, 105, "was accumulated around stomach."},
    {WhrClass::WHR_NORM, 50, "RESULT: NORM"},
    {WhrClass::WHR_NORM, 75, "Everything is fine!"},
};

}  // namespace

std::vector<Route> WhrScreen::routes() {
  return {{IDC_COUNT_WHR, kAnyCode, [this] { countWhr(); }},
          {IDC_SAVE_WHR_REPORT, kAnyCode, [this] { openReport(); }}};
}

void WhrScreen::countWhr() {
  // The waist and the hip go into the report as typed, a decimal comma as their point.
  if (!typedTextsConvert(ports_.prompts, PromptOwner::None, ports_.controls, {IDC_WAIST, IDC_HIP})) return;
  const std::string waistText = typedNumberText(ports_.controls.text(IDC_WAIST, kBodyTextMax));
  const std::string hipText = typedNumberText(ports_.controls.text(IDC_HIP, kBodyTextMax));
  const std::optional<float> whr = computeWhr(waistText, hipText);
  if (!whr) {
    // Refused: no count, so no value or verdict of an earlier one is shown.
    result_ = WhrResult{};
    // Picks the field to blame. An empty hip reads as 0 and is named itself; a waist of 1e38 over
    // a hip of 0.01 gives 1e40, beyond single precision with a usable hip, so the waist is named.
    const std::optional<float> hip = checkedNumber(hipText);
    ports_.prompts.inform(fieldOutOfRangeMessage(hip && *hip != 0 ? kWaistField : kHipField), PromptIcon::None,
                          PromptOwner::MainWindow);
  } else {
    result_.waistText = waistText;
    result_.hipText = hipText;
    result_.whr = *whr;
    // The earlier class goes in as the fallback, kept when the profile's sex has no rule. A waist
    // of 90 over a hip of 100 gives 0.9: the norm for 'm', the apple type for 'w'.
    result_.whrClass = classifyWhr(result_.whr, profile_.sex, result_.whrClass);
  }
  // Reached on both branches, so a refusal also wipes the earlier value and verdict from the
  // screen.
  ports_.shell.invalidate();
}

void WhrScreen::openReport() {
  // The dialog keeps a reference to the result, which must therefore outlive it. Its fields are
  // filled by init, so a later count does not by itself alter them.
  ports_.host.openModelessDialog(std::make_unique<WhrReportDialog>(ports_, session_, result_));
}

void WhrScreen::paint(Canvas& canvas) {
  canvas.text(10, 45, "( waist-hip ratio )", kTitleFont);

  canvas.line({5, 70}, {300, 70}, kDefaultPen);
  drawTexts(canvas, kFormTexts, kTextFont);
  if (const char* word = sexWord(charAt(profile_.sex, 0))) canvas.text(55, 150, word, kTextFont);
  canvas.line({5, 200}, {300, 200}, kDefaultPen);
  canvas.line({5, 315}, {300, 315}, kDefaultPen);

  // Adds a warning only; the value and the verdict are still drawn.
  if (charAt(profile_.condition, 1) == 'r')
    canvas.text(10, 515, "For pregnant woman WHR coefficient is useless!", kTextFont, Ink::Warning);

  canvas.text(10, 350, "WHR = ", kValueFont);
  // A waist over an empty hip is no ratio to show.
  if (result_.whr > 0 && std::isfinite(result_.whr)) canvas.text(75, 350, formatNumber(result_.whr, 5), kValueFont);

  for (const VerdictLine& line : kVerdictLines)
    if (line.whrClass == result_.whrClass) canvas.text(350, line.y, line.text, kTextFont);
}

}  // namespace qiv
