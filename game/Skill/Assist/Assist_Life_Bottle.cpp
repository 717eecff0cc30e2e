/*
 * Calls in a life bottle at a mark the player aims. _ready takes a locator from the launcher,
 * use_skill drops the bottle there and starts Quit_Timer, and quit_timeout then ends the page aim
 * and frees the node. quit is the other way out, open only before the shot.
 */
#include "game/Skill/Assist/Assist_Life_Bottle.h"

#include "engine/core/Log.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/Skill_UI/Skill_Locator.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Assist_Life_Bottle)

void Assist_Life_Bottle::bind(ClassInfo& c) {
    using S = Assist_Life_Bottle;
    c.property("Has_Launched", &S::Has_Launched);
    c.property("Bottle", &S::Bottle);
    c.property("Locator", &S::Locator);
    c.method("use_skill", &S::use_skill, CALL_SCRIPT);
    c.method("quit", &S::quit, CALL_SCRIPT);
}

Node* Assist_Life_Bottle::build() {
    auto* assist = new Assist_Life_Bottle();
    assist->add_new<Timer>("Quit_Timer", QUIT_SECONDS, true);
    return assist;
}

Assist_Life_Bottle::Assist_Life_Bottle() : Node("Assist_Life_Bottle") {}

void Assist_Life_Bottle::_ready() {
    Node::_ready();
    if (auto* timer = get_node_as<Timer>("Quit_Timer"))
        timer->signal_timeout.connect(this, &Assist_Life_Bottle::quit_timeout);
    if (Assist_System* launcher = Assist_System::get()) Locator = launcher->begin_page_aim(this);
    // With no locator the normal ending runs at once; it also frees the node.
    if (Locator.is_null()) quit_timeout();
}

void Assist_Life_Bottle::use_skill() {
    auto* locator = object_cast<Skill_Locator>(Locator);
    Node* scene = Assist_System::scene();
    // Tested before the flag is set, so a shot without a scene or locator spends nothing and can
    // be repeated.
    if (Has_Launched || !locator || !scene) return;
    Has_Launched = true;
    const Vector2 at = locator->place_mark();
    auto* bottle = dynamic_cast<Node2D*>(SceneRegistry::get().instance(Bottle));
    if (bottle) bottle->set_position(at);
    if (bottle && Assist_System::add_launched(*scene, bottle, "instance_supply", Bottle, at)) {
        bottle->set_global_position(at);
        // Called by name because the bottle is known here only as a Node2D; a scene without the
        // method is still placed.
        if (bottle->has_method("set_parachute")) bottle->call("set_parachute");
    }
    // The countdown starts with the shot, so aiming itself has no time limit.
    get_node_as<Timer>("Quit_Timer")->start();
    if (Assist_System* launcher = Assist_System::get()) launcher->spend_charge("E0");
    log_info("呼叫生命药水");
}

// The pages have stepped back already.
void Assist_Life_Bottle::quit() {
    if (Has_Launched || Finished) return;
    Finished = true;
    if (auto* locator = object_cast<Skill_Locator>(Locator)) locator->quit();
    queue_free();
}

void Assist_Life_Bottle::quit_timeout() {
    Finished = true;
    if (Assist_System* launcher = Assist_System::get()) launcher->end_page_aim(this, Locator);
    queue_free();
}

}  // namespace ff::game
