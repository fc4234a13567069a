// The menu command "Export to CSV...": the export of history/csv_export.h,
// told to the user. The export itself shows nothing; this is what does.
#pragma once

#include "base/session_data.h"
#include "platform/shell.h"
#include "ui/screen.h"

namespace qiv {

// Exports in the format of the user's regional settings, then tells where,
// how many lines did not parse, which links were skipped, and offers to open
// the folder.
void exportToCsv(Ports ports, const SessionData& session, const ListFormat& regional);

}  // namespace qiv
