#include "ui/control_table.h"

#include <iterator>

namespace qiv {

namespace {
constexpr std::uint32_t S(int screen) { return 1u << screen; }
}  // namespace

// Ascending ids: the order of creation.
const ControlSpec kControlTable[] = {
    {101, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 170, 90, 60, 23, S(1) | S(18)},
    {102, ControlClass::Button, "Count BMI", 0, style::kExClientEdge, 100, 180, 100, 35, S(1)},
    {103, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 100, 220, 100, 35, S(1)},
    {104, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 200, 90, 50, 23, S(2)},
    {105, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 200, 120, 50, 23, S(2)},
    {106, ControlClass::Button, "Count WHR", 0, style::kExClientEdge, 100, 220, 100, 35, S(2)},
    {107, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 100, 260, 100, 35, S(2)},
    {119, ControlClass::Edit, nullptr, style::kBorder | style::kEditMultiline | style::kEditAutoVScroll | style::kEditNoHideSel, style::kExClientEdge, 5, 85, 780, 430, S(4) | S(5) | S(8) | S(9) | S(11)},
    {120, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 355, 100, 23, S(6)},
    {121, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 390, 100, 23, S(6)},
    {122, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 425, 100, 23, S(6)},
    {123, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 460, 100, 23, S(6)},
    {124, ControlClass::ComboBox, nullptr, style::kComboDropDownList | style::kComboSort, style::kExClientEdge, 25, 100, 280, 450, S(7)},
    {125, ControlClass::ComboBox, nullptr, style::kComboDropDownList | style::kComboSort, style::kExClientEdge, 25, 170, 280, 450, S(7)},
    {126, ControlClass::ListBox, nullptr, style::kVScroll | style::kListNotify | style::kListSort, style::kExClientEdge, 330, 100, 330, 140, S(7)},
    {127, ControlClass::Button, "Add", 0, style::kExClientEdge, 570, 264, 65, 35, S(7)},
    {128, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 25, 270, 50, 23, S(7)},
    {129, ControlClass::Static, nullptr, 0, style::kExClientEdge, 125, 270, 50, 23, S(7)},
    {130, ControlClass::Static, nullptr, 0, style::kExClientEdge, 225, 270, 50, 23, S(7)},
    {131, ControlClass::Static, nullptr, 0, style::kExClientEdge, 325, 270, 50, 23, S(7)},
    {132, ControlClass::Static, nullptr, 0, style::kExClientEdge, 425, 270, 50, 23, S(7)},
    {133, ControlClass::Button, nullptr, style::kButtonGroupBox, 0, 10, 58, 665, 250, S(7)},
    {134, ControlClass::ListBox, nullptr, style::kVScroll | style::kListNotify | style::kListSort, style::kExClientEdge, 25, 345, 330, 155, S(7)},
    {135, ControlClass::Button, nullptr, style::kButtonGroupBox, 0, 380, 320, 350, 200, S(7)},
    {136, ControlClass::Button, "Remove", 0, style::kExClientEdge, 25, 500, 100, 35, S(7)},
    {137, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 340, 75, 23, S(7)},
    {138, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 370, 75, 23, S(7)},
    {139, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 400, 75, 23, S(7)},
    {140, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 430, 75, 23, S(7)},
    {141, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 460, 75, 23, S(7)},
    {142, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 490, 33, 23, S(7)},
    {143, ControlClass::Static, nullptr, 0, style::kExClientEdge, 550, 490, 33, 23, S(7)},
    {144, ControlClass::Static, nullptr, 0, style::kExClientEdge, 600, 490, 33, 23, S(7)},
    {145, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 680, 80, 110, 35, S(7)},
    {146, ControlClass::Button, "Clear list", 0, style::kExClientEdge, 245, 500, 110, 35, S(7)},
    {147, ControlClass::Button, "Save food", 0, style::kExClientEdge, 680, 130, 110, 35, S(7)},
    {149, ControlClass::Button, "Find", 0, style::kExClientEdge, 680, 264, 110, 35, S(7)},
    {151, ControlClass::Button, "Clear raport", 0, style::kExClientEdge, 580, 23, 115, 29, S(4) | S(5) | S(8) | S(9) | S(11)},
    {152, ControlClass::Button, "Save changes", 0, style::kExClientEdge, 450, 23, 110, 29, S(4) | S(5) | S(8) | S(9) | S(11)},
    {153, ControlClass::Button, "V", 0, style::kExClientEdge, 750, 520, 30, 23, S(4) | S(5) | S(8) | S(9) | S(11)},
    {154, ControlClass::Button, "^", 0, style::kExClientEdge, 750, 57, 30, 23, S(4) | S(5) | S(8) | S(9) | S(11)},
    {155, ControlClass::Button, "VV", 0, style::kExClientEdge, 710, 520, 30, 23, S(4) | S(5) | S(8) | S(9) | S(11)},
    {156, ControlClass::Button, "^^", 0, style::kExClientEdge, 710, 57, 30, 23, S(4) | S(5) | S(8) | S(9) | S(11)},
    {157, ControlClass::Button, "VVV", 0, style::kExClientEdge, 650, 520, 45, 23, S(4) | S(5) | S(8) | S(9) | S(11)},
    {158, ControlClass::Button, "^^^", 0, style::kExClientEdge, 650, 57, 45, 23, S(4) | S(5) | S(8) | S(9) | S(11)},
    {159, ControlClass::ListBox, nullptr, style::kVScroll | style::kListNotify | style::kListSort, style::kExClientEdge, 25, 100, 330, 350, S(10)},
    {160, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 380, 100, 50, 23, S(10)},
    {161, ControlClass::Button, "Count", 0, style::kExClientEdge, 460, 95, 100, 35, S(10)},
    {162, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 380, 180, 100, 35, S(10)},
    {163, ControlClass::Static, nullptr, 0, style::kExClientEdge, 235, 470, 73, 23, S(10)},
    {164, ControlClass::Static, nullptr, 0, style::kExClientEdge, 235, 510, 73, 23, S(10)},
    {165, ControlClass::Button, "Clear", 0, style::kExClientEdge, 705, 23, 80, 25, S(12)},
    {166, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 355, 100, 23, S(6)},
    {167, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 355, 100, 23, S(6)},
    {168, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 390, 100, 23, S(6)},
    {169, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 390, 100, 23, S(6)},
    {170, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 425, 100, 23, S(6)},
    {171, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 425, 100, 23, S(6)},
    {172, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 460, 100, 23, S(6)},
    {173, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 460, 100, 23, S(6)},
    {174, ControlClass::Button, "Activate", 0, style::kExClientEdge, 540, 255, 140, 30, S(6)},
    {175, ControlClass::Button, "Clear", 0, style::kExClientEdge, 540, 290, 140, 30, S(6)},
    {176, ControlClass::Button, "Count BMR", 0, style::kExClientEdge, 100, 180, 100, 35, S(18)},
    {177, ControlClass::Button, "ADD", 0, style::kExClientEdge, 320, 465, 150, 23, S(10)},
    {179, ControlClass::Button, "CLEAR", 0, style::kExClientEdge, 320, 515, 150, 23, S(10)},
    {180, ControlClass::Static, nullptr, 0, style::kExClientEdge, 600, 490, 73, 23, S(10)},
    {181, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 200, 150, 50, 23, S(19)},
    {182, ControlClass::Button, "COUNT ENERGY BALANCE / REFRESH", 0, style::kExClientEdge, 299, 150, 310, 25, S(19)},
    {183, ControlClass::Static, nullptr, 0, style::kExClientEdge, 640, 360, 50, 23, S(7)},
    {184, ControlClass::Static, nullptr, 0, style::kExClientEdge, 640, 420, 50, 23, S(7)},
};

const int kControlCount = static_cast<int>(std::size(kControlTable));

const ControlSpec* findControl(int id) {
  for (const ControlSpec& control : kControlTable)
    if (control.id == id) return &control;
  return nullptr;
}

const char* controlClassName(ControlClass kind) {
  switch (kind) {
    case ControlClass::Edit: return "edit";
    case ControlClass::Static: return "static";
    case ControlClass::Button: return "button";
    case ControlClass::ListBox: return "listbox";
    case ControlClass::ComboBox: return "combobox";
  }
  return "";
}

bool isSortedList(const ControlSpec& control) {
  return (control.kind == ControlClass::ListBox && (control.style & style::kListSort)) ||
         (control.kind == ControlClass::ComboBox && (control.style & style::kComboSort));
}

}  // namespace qiv
