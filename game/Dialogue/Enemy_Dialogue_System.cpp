#include "game/Dialogue/Enemy_Dialogue_System.h"

#include "engine/core/Rng.h"
#include "engine/scene/Timer.h"
#include "game/Dialogue/Dialog_Box.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Dialogue_System)

namespace {
// Odds of a bark on the quieter moments: losing a trail, calming down.
constexpr int NOTHING_ODDS = 3;
constexpr int EXIT_ALERT_ODDS = 3;

Array keys(const char* stem, int count) {
    Array out;
    for (int i = 0; i < count; ++i) out.push_back(Variant(cat(stem, i < 10 ? "0" : "", i)));
    return out;
}

bool one_in(int odds) { return Rng::global().randi_range(1, odds) == 1; }
}  // namespace

void Enemy_Dialogue_System::bind(ClassInfo& c) {
    using D = Enemy_Dialogue_System;
    for (auto [name, member] : {std::pair{"Dialogue_Discover", &D::Dialogue_Discover},
                                {"Dialogue_Discover_Nothing", &D::Dialogue_Discover_Nothing},
                                {"Dialogue_Enter_Alert", &D::Dialogue_Enter_Alert},
                                {"Dialogue_Exit_Alert", &D::Dialogue_Exit_Alert}})
        c.property(name, member);
    for (auto [name, method] : {std::pair{"show_discover_dialogue", &D::show_discover_dialogue},
                                {"show_discover_nothing_dialogue", &D::show_discover_nothing_dialogue},
                                {"show_alert_dialogue", &D::show_alert_dialogue},
                                {"show_exit_alert_dialogue", &D::show_exit_alert_dialogue}, {"hide_box", &D::hide_box}})
        c.method(name, method, CALL_SCRIPT);
    c.method("display_dialogue_3", &D::display_dialogue_3, CALL_SCRIPT);
    c.method("display_dialogue", &D::display_dialogue, CALL_SCRIPT);
}

Enemy_Dialogue_System::Enemy_Dialogue_System()
    : Dialogue_Discover(keys("K_Enemy_Discover_", 3)),
      Dialogue_Discover_Nothing(keys("K_Enemy_Discover_Nothing_", 3)),
      Dialogue_Enter_Alert(keys("K_Enemy_Enter_Alert_", 6)),
      Dialogue_Exit_Alert(keys("K_Enemy_Exit_Alert_", 4)) {}

Enemy_Dialogue_System* Enemy_Dialogue_System::build(Vector2 at) {
    auto* bubble = new Enemy_Dialogue_System();
    bubble->set_name("Enemy_Dialogue_System");
    bubble->set_position(at);
    bubble->add_child(::ff::game::Dialog_Box::build());
    return bubble;
}

void Enemy_Dialogue_System::_ready() {
    Node2D::_ready();
    Owner = get_parent();
    Dialog_Box = get_node_as<::ff::game::Dialog_Box>("Dialog_Box");
    Bubble_Timer = add_new<Timer>("Bubble_Timer", BARK_SECONDS, true);
    Bubble_Timer->signal_timeout.connect(this, &Enemy_Dialogue_System::hide_box);
    hide_box();
    connect_owner();
}

// The enemy's signals by name: any kind that sends them is heard.
void Enemy_Dialogue_System::connect_owner() {
    if (!Owner) return;
    Owner->connect("show_discover_dialogue", this, "show_discover_dialogue");
    Owner->connect("show_discover_nothing_dialogue", this, "show_discover_nothing_dialogue");
    Owner->connect("show_alert_dialogue", this, "show_alert_dialogue");
    Owner->connect("show_exit_alert_dialogue", this, "show_exit_alert_dialogue");
}

void Enemy_Dialogue_System::show_discover_dialogue() { display_dialogue_3(Dialogue_Discover); }

void Enemy_Dialogue_System::show_discover_nothing_dialogue() {
    if (one_in(NOTHING_ODDS)) display_dialogue_3(Dialogue_Discover_Nothing);
}

void Enemy_Dialogue_System::show_alert_dialogue() { display_dialogue_3(Dialogue_Enter_Alert); }

void Enemy_Dialogue_System::show_exit_alert_dialogue() {
    if (one_in(EXIT_ALERT_ODDS)) display_dialogue_3(Dialogue_Exit_Alert);
}

void Enemy_Dialogue_System::display_dialogue_3(const Array& list) {
    if (list.empty()) return;
    const int64_t pick = Rng::global().randi_range(0, list.size() - 1);
    show_dialog_box(Dialog_Box, Bubble_Timer, list[pick].as_string(), BARK_SECONDS);
}

void Enemy_Dialogue_System::display_dialogue(const String& text) {
    show_dialog_box(Dialog_Box, Bubble_Timer, text);
}

void Enemy_Dialogue_System::hide_box() { hide_dialog_box(Dialog_Box, Bubble_Timer); }

}  // namespace ff::game
