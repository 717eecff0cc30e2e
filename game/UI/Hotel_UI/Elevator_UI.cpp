/*
 * Shows a column of floor buttons with an exit below and forwards presses to the elevator that is
 * its parent. build stacks the floors from the highest down, and _ready collects the buttons in
 * that order, on which set_floor relies. The menu starts hidden and keeps no floor of its own.
 */
#include "game/UI/Hotel_UI/Elevator_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/ui/BoxContainer.h"
#include "game/Building/Elevator01.h"
#include "game/UI/Button_Normal.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Elevator_UI)

namespace {
// Half a button's width to the left centres the column on the parent's origin.
constexpr Vector2 MENU_AT{-Button_Normal::SIZE.x / 2, -420};
}  // namespace

void Elevator_UI::bind(ClassInfo& c) {
    c.method("set_floor", &Elevator_UI::set_floor, CALL_SCRIPT);
    c.method("quit", &Elevator_UI::quit, CALL_SCRIPT);
}

Node* Elevator_UI::build() {
    auto* menu = new Elevator_UI();
    menu->set_position(MENU_AT);
    auto* list = menu->add_new<VBoxContainer>("Button_List");
    list->add_constant_override("separation", 8);
    for (int floor = FLOORS; floor >= 1; --floor)
        if (Button_Normal* b = Button_Normal::make(cat("Floor_", floor), cat("K_Floor_", floor)))
            list->add_child(b);
    if (Button_Normal* b = Button_Normal::make("Exit", "K_Elevator_Exit")) list->add_child(b);
    menu->hide();
    return menu;
}

Elevator_UI::Elevator_UI() : Control("Elevator_UI") {}

void Elevator_UI::_ready() {
    Control::_ready();
    // Emptied first, so running _ready again wouldn't list the buttons twice and upset set_floor's
    // count.
    Button_List.clear();
    if (Node* list = get_node_or_null("Button_List"))
        for (Node* child : list->get_children())
            if (auto* b = dynamic_cast<Button_Normal*>(child)) Button_List.push_back(b);
    for (int floor = FLOORS; floor >= 1; --floor)
        if (auto* b = get_node_as<Button_Normal>(cat("Button_List/Floor_", floor)))
            b->signal_pressed.connect(this, [this, floor] { on_floor_pressed(floor); });
    if (auto* exit = get_node_as<Button_Normal>("Button_List/Exit"))
        exit->signal_pressed.connect(this, &Elevator_UI::on_exit_pressed);
}

// Null under any other parent, and then presses do nothing.
Elevator01* Elevator_UI::elevator() const { return dynamic_cast<Elevator01*>(get_parent()); }

// Counted from the end: the exit is last, floor 1 just before it.
void Elevator_UI::set_floor(int num) {
    const int size = int(Button_List.size());
    // Disables the button of floor num and enables the other floors. With three floors and the
    // exit, size is 4: i = 0 gives floor 3 and i = 2 gives floor 1. The bound leaves out the exit
    // and copes with an empty list.
    for (int i = 0; i + 1 < size; ++i) Button_List[size_t(i)]->set_disabled(size - 1 - i == num);
}

// Shows floors 1 to count. The others are hidden but stay in Button_List, so set_floor's counting
// still holds.
void Elevator_UI::offer_floors(int count) {
    for (int floor = 1; floor <= FLOORS; ++floor)
        if (auto* b = get_node_as<Button_Normal>(cat("Button_List/Floor_", floor)))
            b->set_visible(floor <= count);
}

void Elevator_UI::on_floor_pressed(int num) {
    if (Elevator01* e = elevator()) e->set_target_floor(num);
}

void Elevator_UI::on_exit_pressed() {
    if (Elevator01* e = elevator()) e->exit_elevator();
}

// Only hides the menu through the elevator, while the exit button calls exit_elevator.
void Elevator_UI::quit() {
    if (Elevator01* e = elevator()) e->hide_UI();
}

}  // namespace ff::game
