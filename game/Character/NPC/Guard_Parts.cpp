/*
 * Attaches common parts to a character node and returns each new part, so the caller can connect
 * to it or adjust it. Placement takes the owner's origin to be the feet and negative y to be up.
 * sway_animation() attaches nothing: it returns an animation that the caller adds to a player.
 */
#include "game/Character/NPC/Guard_Parts.h"

#include "engine/physics/Area.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game::Guard_Parts {

namespace L = Collision_Layers;

namespace {
// The bubble's tail sits this far above the head.
constexpr double BUBBLE_GAP = 12;
}  // namespace

NPC_Dialogue_System* add_bubble(Node2D* owner, double height) {
    NPC_Dialogue_System* bubble = NPC_Dialogue_System::build();
    bubble->set_position({0, -height - BUBBLE_GAP});
    owner->add_child(bubble);
    return bubble;
}

Area* add_detection_area(Node2D* owner, Vector2 size) {
    return Fixture_Parts::add_area(owner, "Detection_Area", size, {0, -size.y / 2}, L::bit(L::PLAYER));
}

VisibilityNotifier2D* add_screen_notifier(Node2D* owner, Vector2 size) {
    // Rect2 starts at its top left corner, so a 48 by 72 figure gives (-24, -72), not the half
    // height used for the detection area.
    return owner->add_new<VisibilityNotifier2D>("VisibilityNotifier2D", Rect2({-size.x / 2, -size.y}, size));
}

bool is_player(const Node* body) { return body && body->is_in_group("Player"); }

AnimationRef sway_animation(const String& target, double seconds, double angle) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    anim->loop = true;
    const int tip = anim->add_value_track(target, "rotation");
    const double tips[] = {0, angle, 0, -angle, 0};
    // Five keys split the time into quarters, and the first and last are equal, so the loop
    // restarts without a jump.
    for (int i = 0; i < 5; ++i) anim->insert_value_key(tip, seconds * i / 4, Variant(tips[i]));
    const int bob = anim->add_value_track(target, "scale");
    for (int i = 0; i < 5; ++i)
        anim->insert_value_key(bob, seconds * i / 4, Variant(i % 2 ? Vector2(0.94, 1.06) : Vector2(1, 1)));
    return anim;
}

}  // namespace ff::game::Guard_Parts
