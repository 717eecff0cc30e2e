/*
 * Turns an enemy's discover and alert signals into random barks with a voice. connect_owner ties
 * four signals of the parent to the four show methods by name; two of these always pass their list
 * on, and two roll odds first. All of them end in display_dialogue_3, which picks a key, shows it
 * for a fixed time and plays the voice. Rolls and picks draw from the global random stream, so
 * each one shifts what later users of that stream get.
 */
#include "game/Dialogue/Enemy_Dialogue_System.h"

#include "engine/core/Rng.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Dialogue_System)

namespace {
// With odds of 3 the draw is 1, 2 or 3 and only 1 succeeds.
bool one_in(int odds) { return Rng::global().randi_range(1, odds) == 1; }
}  // namespace

void Enemy_Dialogue_System::bind(ClassInfo& c) {
    using D = Enemy_Dialogue_System;
    for (auto [name, member] : {std::pair{"Dialogue_Discover", &D::Dialogue_Discover},
                                {"Dialogue_Discover_Nothing", &D::Dialogue_Discover_Nothing},
                                {"Dialogue_Enter_Alert", &D::Dialogue_Enter_Alert},
                                {"Dialogue_Exit_Alert", &D::Dialogue_Exit_Alert}})
        c.property(name, member);
    // connect_owner names these methods as strings, so each name here must match the one used
    // there.
    for (auto [name, method] : {std::pair{"show_discover_dialogue", &D::show_discover_dialogue},
                                {"show_discover_nothing_dialogue", &D::show_discover_nothing_dialogue},
                                {"show_alert_dialogue", &D::show_alert_dialogue},
                                {"show_exit_alert_dialogue", &D::show_exit_alert_dialogue}})
        c.method(name, method, CALL_SCRIPT);
    c.method("display_dialogue_3", &D::display_dialogue_3, CALL_SCRIPT);
}

// The count sets the last number: 3 gives keys ending in 00, 01 and 02.
Enemy_Dialogue_System::Enemy_Dialogue_System()
    : Dialogue_Discover(numbered_keys("K_Enemy_Discover_", 3)),
      Dialogue_Discover_Nothing(numbered_keys("K_Enemy_Discover_Nothing_", 3)),
      Dialogue_Enter_Alert(numbered_keys("K_Enemy_Enter_Alert_", 6)),
      Dialogue_Exit_Alert(numbered_keys("K_Enemy_Exit_Alert_", 4)) {}

Enemy_Dialogue_System* Enemy_Dialogue_System::build(Vector2 at) {
    auto* bubble = new Enemy_Dialogue_System();
    bubble->set_name("Enemy_Dialogue_System");
    bubble->set_position(at);
    add_speech_parts(bubble);
    return bubble;
}

void Enemy_Dialogue_System::_ready() {
    Dialogue_System::_ready();
    Rng::global().randomize();
    connect_owner();
}

// The enemy's signals by name: any kind that sends them is heard.
void Enemy_Dialogue_System::connect_owner() {
    // Without a parent there is nothing to listen to, though the show methods can still be called
    // directly.
    if (!Owner) return;
    Owner->connect("show_discover_dialogue", this, "show_discover_dialogue");
    Owner->connect("show_discover_nothing_dialogue", this, "show_discover_nothing_dialogue");
    Owner->connect("show_alert_dialogue", this, "show_alert_dialogue");
    Owner->connect("show_exit_alert_dialogue", this, "show_exit_alert_dialogue");
}

void Enemy_Dialogue_System::show_discover_dialogue() { display_dialogue_3(Dialogue_Discover); }

// The roll happens before the list is looked at, so even an empty list uses up a draw.
void Enemy_Dialogue_System::show_discover_nothing_dialogue() {
    if (one_in(NOTHING_ODDS)) display_dialogue_3(Dialogue_Discover_Nothing);
}

void Enemy_Dialogue_System::show_alert_dialogue() { display_dialogue_3(Dialogue_Enter_Alert); }

void Enemy_Dialogue_System::show_exit_alert_dialogue() {
    if (one_in(EXIT_ALERT_ODDS)) display_dialogue_3(Dialogue_Exit_Alert);
}

void Enemy_Dialogue_System::display_dialogue_3(const Array& list) {
    if (list.empty()) return;
    // The picked entry is taken as a string without a type check, so a replacement list should
    // hold text keys only.
    display_dialogue_2(Rng::global().pick(list).as_string(), BARK_SECONDS);
    // The timed line is silent by itself, so the voice is started separately.
    play_sound();
}

}  // namespace ff::game
