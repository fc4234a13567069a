// "SAVE REPORT - BODY WEIGHT" (the modeless dialog IDD_SAVE_WEIGHT_REPORT): the last BMI count as a
// weight report in waga.ASC and today's entry of the weight history.
#pragma once

#include "body/bmi.h"
#include "ui/report_dialog.h"
#include "ui/resource_ids.h"

namespace qiv {

inline constexpr const char* kWeightRefusedMessage =
    "CAUTION!!\nThe body weight must not contain \";\" or a line break\nNothing was written";
inline constexpr const char* kWeightRefusedCaption = "CAUTION";

class WeightReportDialog : public ReportDialog {
 public:
  WeightReportDialog(Ports ports, const SessionState& session, const BmiResult& result)
      : ReportDialog(ports, session), result_(result) {}
  int templateId() const override { return IDD_SAVE_WEIGHT_REPORT; }
  // Today's date, the weight text and the BMI of the last count.
  void init(Controls& controls) override;

 private:
  bool save(Controls& controls) override;

  const BmiResult& result_;
};

}  // namespace qiv
