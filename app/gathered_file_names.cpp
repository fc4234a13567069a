#include "app/gathered_file_names.h"

#include "app/single_instance.h"

#include "body/body_reports.h"
#include "diary/burned_calories.h"
#include "diary/meal_reports.h"
#include "food/day_store.h"
#include "food/user_products.h"
#include "history/csv_export.h"
#include "users/backups.h"
#include "users/profile_file.h"
#include "users/requirement.h"
#include "users/user_registry.h"

namespace qiv {

DataFileNames gatherDataFileNames() {
  DataFileNames names;
  // Created empty with a user, in this order; the others are made when first needed.
  names.newUserFiles = {kWeightReportFile, kCalorieReportFile, kProfileFile,       kRecipeFile,
                        kWhrReportFile,    kBurnedReportFile,  kWeightHistoryFile, kDayHistoryFile};
  // Deleted with a user.
  names.userFiles = {kWeightReportFile, kCalorieReportFile, kProfileFile,      kRecipeFile,
                     kWhrReportFile,    kBurnedReportFile,  kLimitsFile,       kDayTotalsFile,
                     kCarbExchangeFile, kProteinFatExchangeFile, kWeightHistoryFile, kDayHistoryFile,
                     kBurnedTotalFile};
  names.lifetimeHistories = {kEatenLifetime, kWeightLifetime, kBurnedLifetime};
  for (const LifetimeHistory& history : names.lifetimeHistories) names.userFiles.push_back(history.file);
  names.sharedFiles = {kUserListFile, kUserProductsFile};
  names.workingFolderFiles = {kUserListFile, kUserProductsFile, kLockFileName};
  // A file or folder the program makes in the working directory is named here.
  names.workingDirEntries = names.workingFolderFiles;
  names.workingDirEntries.insert(names.workingDirEntries.end(), {kBackupsFolder, kExportFolder});
  return names;
}

}  // namespace qiv
