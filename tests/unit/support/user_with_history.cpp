/*
 * Writes ann's files into the application's working directory, then sets the user name and the
 * logged-in menu state directly, without going through a login screen.
 */
#include "support/user_with_history.h"

#include <stdexcept>
#include <string>

#include "base/file_system.h"
#include "base/text_file.h"
#include "support/temp_directory.h"

namespace qiv {

void logInUserWithHistory(TestApp& t) {
  const std::string user = t.dir + "ann" + kPathSeparator;
  if (!makeDirectory(user)) throw std::runtime_error("cannot make " + user);
  putFile(t.path("users.ASC"), "ann");
  putFile(user + "info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone");
  // The last weighing is dated 5.2.2009, the test application's today, so a range ending today
  // holds all three.
  putFile(user + "wykwag.txt", "3.2.2009;71;23.1;\r\n4.2.2009;70.5;22.9;\r\n5.2.2009;70;22.85;\r\n");
  putFile(user + "wykoda.txt", "1900;80;60;250;\r\n2100;90;70;260;\r\n1800;70;65;240;\r\n");
  putFile(user + "waga.ASC", "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n");
  t.app.session.userName = "ann";
  t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
}

}  // namespace qiv
