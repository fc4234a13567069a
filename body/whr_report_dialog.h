// "SAVE REPORT - WHR" (the modeless dialog IDD_SAVE_WHR_REPORT): the last WHR count as a report
// in whr.ASC.
#pragma once

#include "body/whr.h"
#include "ui/report_dialog.h"
#include "ui/resource_ids.h"

namespace qiv {

class WhrReportDialog : public ReportDialog {
 public:
  WhrReportDialog(Ports ports, const SessionState& session, const WhrResult& result)
      : ReportDialog(ports, session), result_(result) {}
  int templateId() const override { return IDD_SAVE_WHR_REPORT; }
  // Today's date, the waist, hip and WHR of the last count.
  void init(Controls& controls) override;

 private:
  bool save(Controls& controls) override;

  const WhrResult& result_;
};

}  // namespace qiv
