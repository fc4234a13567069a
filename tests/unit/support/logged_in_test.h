// A fixture of the application with a user logged in and a directory of the
// user's own, for the tests of the screens and dialogs that need one.
#pragma once

#include <gtest/gtest.h>

#include "base/file_system.h"
#include "support/temp_directory.h"
#include "support/test_app.h"

namespace qiv {

struct LoggedInTest : ::testing::Test {
  LoggedInTest() {
    t.app.session.userName = "ann";
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
    putDirectory(t.dir + "ann");
  }
  TestApp t;
};

}  // namespace qiv
