#include "ui/accessible_names.h"

#include <iterator>

#include "ui/resource_ids.h"

namespace qiv {

// The texts of the labels painted beside the fields. The weight edit serves
// the BMI screen and the BMR screen, which word its label a little otherwise.
const AccessibleName kAccessibleNames[] = {
    {IDC_BODY_WEIGHT, "Put Your weight [kg]"},
    {IDC_WAIST, "Waist circumference [cm]"},
    {IDC_HIP, "Hip circumference [cm]"},
    {IDC_REPORT_TEXT, "Report"},
    {IDC_MAIN_CATEGORY, "Choose main category"},
    {IDC_SUBCATEGORY, "Choose subcategory"},
    {IDC_PRODUCTS, "Choose product"},
    {IDC_PORTION_WEIGHT, "Food weight[g]"},
    {IDC_YOUR_LIST, "Your list"},
    {IDC_ACTIVITIES, "choose activity"},
    {IDC_MINUTES, "time[min]"},
    {IDC_KCAL_LOW_LIMIT, "calorie[kcal] lower limit"},
    {IDC_KCAL_HIGH_LIMIT, "calorie[kcal] upper limit"},
    {IDC_PROTEIN_LOW_LIMIT, "proteins[g] lower limit"},
    {IDC_PROTEIN_HIGH_LIMIT, "proteins[g] upper limit"},
    {IDC_FAT_LOW_LIMIT, "fat[g] lower limit"},
    {IDC_FAT_HIGH_LIMIT, "fat[g] upper limit"},
    {IDC_CARB_LOW_LIMIT, "carbohydrates[g] lower limit"},
    {IDC_CARB_HIGH_LIMIT, "carbohydrates[g] upper limit"},
    {IDC_BMR_KCAL, "Put Your BMR value [kcal]"},
    // The viewer's scroll buttons, by what each scrolls (history/report_viewer_screen.cpp).
    {IDC_SCROLL_LINE_DOWN, "Down 5 lines"},
    {IDC_SCROLL_LINE_UP, "Up 5 lines"},
    {IDC_SCROLL_PAGE_DOWN, "Down 12 lines"},
    {IDC_SCROLL_PAGE_UP, "Up 12 lines"},
    {IDC_SCROLL_FAR_DOWN, "Page down"},
    {IDC_SCROLL_FAR_UP, "Page up"},
};

const int kAccessibleNameCount = static_cast<int>(std::size(kAccessibleNames));

const char* accessibleName(int id) {
  for (const AccessibleName& row : kAccessibleNames)
    if (row.id == id) return row.name;
  return nullptr;
}

// Where a label stands, its text; the user lists of the login and user
// dialogs and the search's results have none.
const DialogAccessibleName kDialogAccessibleNames[] = {
    {IDD_LOGIN, IDC_USER_LIST, "Users"},
    {IDD_USERS, IDC_USER_LIST, "Users"},
    {IDD_USERS, IDC_USER_NAME, "put the name of new user"},  // its label follows it
    {IDD_PROFILE, IDC_PROFILE_SEX, "Sex"},
    {IDD_PROFILE, IDC_PROFILE_LIFE_STYLE, "Life style (activity)"},
    {IDD_PROFILE, IDC_PROFILE_CONDITION, "Other"},
    {IDD_ADD_PRODUCT, IDC_PRODUCT_MAIN_CATEGORY, "Main category"},
    {IDD_ADD_PRODUCT, IDC_PRODUCT_SUBCATEGORY, "Subcategory"},
    {IDD_REMOVE_PRODUCT, IDC_PRODUCT_LIST, "Choose the product You want to remove"},
    {IDD_PRODUCT_SEARCH, IDC_SEARCH_QUERY, "Looking for"},  // "(lower case)" stands before it
    {IDD_PRODUCT_SEARCH, IDC_SEARCH_RESULTS, "Products found"},
    {IDD_RESTORE_BACKUP, IDC_BACKUP_LIST, "Choose the backup to bring back"},
};

const int kDialogAccessibleNameCount = static_cast<int>(std::size(kDialogAccessibleNames));

const char* dialogAccessibleName(int dialog, int id) {
  for (const DialogAccessibleName& row : kDialogAccessibleNames)
    if (row.dialog == dialog && row.id == id) return row.name;
  return nullptr;
}

}  // namespace qiv
