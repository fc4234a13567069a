#include "app/control_routes.h"

#include "app/application.h"
#include "platform/control_codes.h"
#include "ui/control_table.h"
#include "users/daily_requirement_screen.h"

namespace qiv {

namespace {

struct ButtonRoute {
  int id;
  void (*handler)(Application& app);
};

// Buttons by id; every notification code of a button counts as a click.
// Buttons whose screens are not built yet have no route.
const ButtonRoute kButtonRoutes[] = {
    {0, nullptr},  // placeholder so the table is never empty
    {174, activateLimits},
    {175, clearLimits},
};

bool isEdit(int id) {
  const ControlSpec* control = findControl(id);
  return control && control->kind == ControlClass::Edit;
}

}  // namespace

void routeControlNotification(Application& app, int id, int code) {
  if (code == kSelectionChange && (id == 124 || id == 125 || id == 126)) {
    return;  // the composer's lists
  }
  if ((code == kEditUpdate || code == kEditVScroll) && isEdit(id)) {
    app.controls.resetFormatRect(kReportEditId);
  }
  for (const ButtonRoute& route : kButtonRoutes)
    if (route.handler && route.id == id) route.handler(app);
}

bool hasButtonRoute(int id) {
  for (const ButtonRoute& route : kButtonRoutes)
    if (route.handler && route.id == id) return true;
  return false;
}

}  // namespace qiv
