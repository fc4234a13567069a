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
    // The viewer's scroll buttons, by what each scrolls (reports/report_viewer_screen.cpp).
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

}  // namespace qiv
