#pragma once

namespace qiv {

class Application;

inline constexpr int kReportEditId = 119;

// A control notification to the part of the program that owns the control.
void routeControlNotification(Application& app, int id, int code);

// Whether a click on button `id` reaches a handler.
bool hasButtonRoute(int id);

}  // namespace qiv
