/*
 * Adds a detection band and mission reports to the plain ball. _ready() connects the three report
 * signals only if a mission is active at that moment; entries into the band and the ends of the
 * ball's animations then become messages to the runner. A recorded dodge keeps the later
 * "Baseball_Dead" from being sent.
 */
#include "game/Maps/Mission_System/Teach_Mission/Baseball_M.h"

#include "game/Building/Fixture_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Baseball_M)

namespace L = Collision_Layers;

void Baseball_M::bind(ClassInfo& c) {
    c.property("Mission_Activated", &Baseball_M::Mission_Activated);
    c.property("Has_Dadged", &Baseball_M::Has_Dadged);
    c.signal("Detect_Dodge", &Baseball_M::signal_Detect_Dodge);
    c.signal("Hit", &Baseball_M::signal_Hit);
    c.signal("Dead", &Baseball_M::signal_Dead);
}

Node* Baseball_M::build() {
    Baseball* ball = build_into(new Baseball_M());
    ball->set_name("Baseball_M");
    Fixture_Parts::add_area(ball, "Dodge_Area", DODGE_AREA_SIZE, DODGE_AREA_AT,
                            L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::DODGING_PLAYER));
    return ball;
}

Baseball_M::Baseball_M() = default;

void Baseball_M::_ready() {
    Baseball::_ready();
    const Global* global = Global::get();
    Mission_System* runner = global ? global->Mission_System : nullptr;
    // Checked once, here: a ball made ready before a mission starts is not connected later.
    if (runner && runner->Mission_Activated) {
        Mission_Activated = true;
        for (Signal<String>* report : {&signal_Detect_Dodge, &signal_Hit, &signal_Dead})
            report->connect(runner, &Mission_System::update_mission_message);
    }
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Dodge_Area")))
        area->signal_body_entered.connect(this, &Baseball_M::on_dodge_area_body_entered);
}

// The ball flies along its own x, so one thrown leftwards is turned upside
// down; the band stays over its path whichever way it flies.
void Baseball_M::_physics_process(double delta) {
    // The base moves the ball first, so the band is corrected with this step's rotation.
    Baseball::_physics_process(delta);
    if (auto* band = dynamic_cast<Node2D*>(get_node_or_null("Dodge_Area"))) {
        band->set_rotation(-get_rotation());
        // Undoes the ball's rotation. For a ball turned by 180 degrees, (0, -56) becomes (0, 56)
        // in its own space, which its rotation brings back to 56 above it.
        band->set_position(DODGE_AREA_AT.rotated(-get_rotation()));
    }
}

void Baseball_M::on_dodge_area_body_entered(Node*) {
    if (!Mission_Activated) return;
    signal_Detect_Dodge.emit("Detect_Dodge");
    // Read by ended(), so a ball that was jumped over does not also count as one that flew by.
    Has_Dadged = true;
}

// A hit counts even after a dodge; only a ball that flew by looks at it.
void Baseball_M::ended(const String& animation) {
    if (Mission_Activated && animation == "Hit") signal_Hit.emit("Baseball_Hit");
    if (Mission_Activated && animation == "dead" && !Has_Dadged) signal_Dead.emit("Baseball_Dead");
    // Called last, so the reports have gone out before the base class deals with the end of the
    // animation.
    Baseball::ended(animation);
}

}  // namespace ff::game
