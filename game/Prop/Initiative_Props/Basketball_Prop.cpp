/*
 * Sets up the held basketball as a one-use throwable and ties a separate dribbling node to its
 * lifetime: _ready adds that node to the hand and keeps its id, and _exit_tree tells it to go.
 */
#include "game/Prop/Initiative_Props/Basketball_Prop.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Basketball_Prop)

void Basketball_Prop::bind(ClassInfo& c) { c.property("Pat_Action", &Basketball_Prop::Pat_Action); }

namespace {
constexpr const char* PAT_ACTION = "Prop/Initiative_Props/Basketball/Basketball_Pat_Action";
}

Node* Basketball_Prop::build() {
    auto* ball = new Basketball_Prop();
    ball->Effect = "Prop/Initiative_Props/Basketball/Grenade_Launcher";
    ball->On_Pressed = false;
    ball->Prop_Type = Missiles;
    ball->Default_Prop_HP = 1;
    return ball;
}

Basketball_Prop::Basketball_Prop() { set_name("Basketball_Prop"); }

// The ball hangs from the hand, which is this node's grandparent.
void Basketball_Prop::_ready() {
    Prop_Basic::_ready();
    // Climbs three levels, checking the first two; a shorter chain gives null and no ball is
    // shown.
    Node* hand = get_parent() && get_parent()->get_parent() ? get_parent()->get_parent()->get_parent() : nullptr;
    Node* action = hand ? SceneRegistry::get().instance(PAT_ACTION) : nullptr;
    if (!action) return;
    // The action's own _ready takes its parent as the hand, so it must be added there.
    hand->add_child(action);
    Pat_Action = action->get_instance_id();
}

void Basketball_Prop::_exit_tree() {
    if (Object* action = object_from_id(Pat_Action)) action->call("dead");
    Prop_Basic::_exit_tree();
}

}  // namespace ff::game
