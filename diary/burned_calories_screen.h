// Screen 10, "burned calories counting": the energy one activity burns in the
// minutes typed, "Save raport" (the report dialog), and the day's burned total with
// "ADD" and "CLEAR".
#pragma once

#include "diary/burned_calories.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kBurnedClearedMessage = "Balance has been cleared";
// Then the file that failed.
inline constexpr const char* kBurnedTotalNotSavedMessage = "The daily balance could not be saved\nNothing was changed";
// ADD and CLEAR whose commit is completed later: these, then kCompletedLaterText.
inline constexpr const char* kBurnedTotalPendingStart = "The daily balance is";
inline constexpr const char* kBurnedClearedPendingStart = "The cleared balance is";

class BurnedCaloriesScreen : public Screen {
 public:
  BurnedCaloriesScreen(Ports ports, const SessionState& session, BurnedResult& result, BurnedTotal& total)
      : ports_(ports), session_(session), result_(result), total_(total) {}

  // Before every paint: the activity list filled (keeping its selection),
  // and the day check of erg.txt, whose total is shown.
  void refresh() override;
  // The texts.
  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // "Count": the energy and fat of the chosen activity and minutes.
  void count();
  // "Save raport": the report dialog with the last result.
  void saveReport();
  // "ADD": adds the shown result to the day's total.
  void addToTotal();
  // "CLEAR": the day's total back to 0.
  void clearTotal();

 private:
  void fillActivities();
  void showTotal(float kcal, const std::string& text);
  void notSaved(const Status& failure);

  Ports ports_;
  const SessionState& session_;
  BurnedResult& result_;
  BurnedTotal& total_;
};

}  // namespace qiv
