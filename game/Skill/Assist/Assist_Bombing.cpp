/*
 * Carries a bombing run from aiming to its last bomb. _ready asks the launcher for a locator,
 * use_skill fixes the mark and starts both timers, and drop_bomb runs on each tick until
 * Bomb_Amount is used up. Quit_Timer ends the page aim while the run goes on; Finished tells the
 * last bomb whether that has already happened.
 */
#include "game/Skill/Assist/Assist_Bombing.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/Skill_UI/Skill_Locator.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Assist_Bombing)

void Assist_Bombing::bind(ClassInfo& c) {
    using S = Assist_Bombing;
    c.property("Has_Launched", &S::Has_Launched);
    c.property("Generate_Pos", &S::Generate_Pos);
    c.property("Bomb_Amount", &S::Bomb_Amount);
    c.property("Bomb", &S::Bomb);
    c.property("Locator", &S::Locator);
    c.method("use_skill", &S::use_skill, CALL_SCRIPT);
    c.method("quit", &S::quit, CALL_SCRIPT);
}

Node* Assist_Bombing::build() {
    auto* run = new Assist_Bombing();
    run->add_new<Timer>("Timer", BOMB_PERIOD);
    run->add_new<Timer>("Quit_Timer", QUIT_SECONDS, true);
    return run;
}

Assist_Bombing::Assist_Bombing() : Node("Assist_Bombing") {}

void Assist_Bombing::_ready() {
    Node::_ready();
    if (auto* timer = get_node_as<Timer>("Timer")) timer->signal_timeout.connect(this, &Assist_Bombing::drop_bomb);
    if (auto* timer = get_node_as<Timer>("Quit_Timer")) timer->signal_timeout.connect(this, &Assist_Bombing::quit_timeout);
    if (Assist_System* launcher = Assist_System::get()) Locator = launcher->begin_page_aim(this);
    // Without a locator there is nothing to aim, so the aim is ended and the node removes itself.
    if (!Locator.is_null()) return;
    quit_timeout();
    queue_free();
}

void Assist_Bombing::use_skill() {
    auto* locator = object_cast<Skill_Locator>(Locator);
    if (Has_Launched || !locator) return;
    Has_Launched = true;
    Generate_Pos = locator->place_mark();
    get_node_as<Timer>("Timer")->start();
    get_node_as<Timer>("Quit_Timer")->start();
    if (Assist_System* launcher = Assist_System::get()) launcher->spend_charge("P0");
    log_info("呼叫轰炸");
}

// The pages have stepped back already; the locator waits for the next skill.
void Assist_Bombing::quit() {
    // After the shot this does nothing, so leaving release mode does not stop the bombs.
    if (Has_Launched || Finished) return;
    Finished = true;
    if (auto* locator = object_cast<Skill_Locator>(Locator)) locator->quit();
    queue_free();
}

void Assist_Bombing::drop_bomb() {
    if (Bomb_Amount <= 0) return;
    // Only x is scattered: a mark at x 1000 puts bombs between 600 and 1400, all starting at the
    // mark's height.
    const Vector2 at{Rng::global().randf_range(Generate_Pos.x - SPREAD, Generate_Pos.x + SPREAD), Generate_Pos.y};
    Node* scene = Assist_System::scene();
    auto* bomb = scene ? dynamic_cast<Node2D*>(SceneRegistry::get().instance(Bomb)) : nullptr;
    if (bomb) bomb->set_position(at);
    if (bomb && Assist_System::add_launched(*scene, bomb, "instance_node", BOMB_INDEX, at)) bomb->set_global_position(at);
    // Counts down even when no bomb could be made, so the run still ends: 20 ticks of 0.1 s take
    // about two seconds.
    if (--Bomb_Amount > 0) return;
    if (!Finished) quit_timeout();
    queue_free();
}

void Assist_Bombing::quit_timeout() {
    Finished = true;
    if (Assist_System* launcher = Assist_System::get()) launcher->end_page_aim(this, Locator);
}

}  // namespace ff::game
