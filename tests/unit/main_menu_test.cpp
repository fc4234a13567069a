// The main menu as its list (ui/main_menu.def) has it, against the screen table:
// every command that enters a screen is an item of the menu, and every item
// has a number of its own.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/screen_table.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

std::vector<int> menuItems() {
  return {
#define QIV_POPUP(text)
#define QIV_POPUP_END
#define QIV_ITEM(name, number, text) number,
#define QIV_GRAYED_ITEM QIV_ITEM
#define QIV_SEPARATOR
#include "ui/main_menu.def"
#undef QIV_POPUP
#undef QIV_POPUP_END
#undef QIV_ITEM
#undef QIV_GRAYED_ITEM
#undef QIV_SEPARATOR
  };
}

TEST(MainMenuTest, EveryItemHasItsOwnNumberAndEveryScreenCommandIsAnItem) {
  std::map<int, int> items;
  for (int id : menuItems()) ++items[id];
  for (const auto& [id, count] : items) EXPECT_EQ(count, 1) << "item " << id;
  TestApp t;
  for (const ScreenModule& module : makeScreenModules(t.app))
    for (const ScreenRow& row : module.screens)
      if (row.command != kNoCommand) {
        EXPECT_EQ(items.count(row.command), 1u) << "screen " << screenNumber(row.id);
      }
}

}  // namespace
}  // namespace qiv
