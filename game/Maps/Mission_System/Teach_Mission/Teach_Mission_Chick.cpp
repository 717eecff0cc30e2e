/*
 * Sets up a chick that speaks one line the first time a player comes near it. build assembles the
 * node with its picture, idle loop, detection area, bubble, voice and timer. _ready finds those
 * children by name and connects the area and the timer, so a name changed on one side cuts the
 * link without an error. The first contact sends the mission its message, shows the line and
 * starts the timer, whose timeout hides the bubble. has_Spoken is the only state and is not reset
 * here.
 */
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission_Chick.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Sound/Sound_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Teach_Mission_Chick)

namespace F = Fixture_Parts;
namespace L = Collision_Layers;

namespace {
constexpr Vector2 BODY_SIZE{24, 40};
// Comes to {0, -20}, so the 40 high body rises from the node's origin, which lies at its feet.
constexpr Vector2 BODY_AT{0, -BODY_SIZE.y / 2};
// It notices a player a step away.
constexpr Vector2 AREA_SIZE{96, 64};
// Comes to {0, -56}: the body's 40 and 16 more for a gap over the head.
constexpr Vector2 BUBBLE_AT{0, -BODY_SIZE.y - 16};
constexpr double IDLE_SECONDS = 0.8;
}  // namespace

void Teach_Mission_Chick::bind(ClassInfo& c) {
    c.property("has_Spoken", &Teach_Mission_Chick::has_Spoken);
    c.property("Dialogue_Map", &Teach_Mission_Chick::Dialogue_Map);
    c.signal("mission_objective_completed", &Teach_Mission_Chick::signal_mission_objective_completed);
}

Node* Teach_Mission_Chick::build() {
    auto* chick = new Teach_Mission_Chick();
    F::add_picture(chick, "Sprite", "Picture/Character/Chick/Chick_Animation_Body_1.png", BODY_AT);
    AnimationRef idle = F::pulse_animation("Sprite", IDLE_SECONDS);
    idle->loop = true;
    chick->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("idle", idle);
    // Only the two player layers are asked for, which is why on_area_entered does not look at the
    // node it is given.
    F::add_area(chick, "Area2D", AREA_SIZE, {0, -AREA_SIZE.y / 2}, L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    NPC_Dialogue_System* bubble = NPC_Dialogue_System::build();
    bubble->set_position(BUBBLE_AT);
    chick->add_child(bubble);
    auto* voice = new Sound_Character();
    voice->Character_Voice_ID = VOICE;
    chick->add_child(voice);
    chick->add_new<Timer>("Timer", LINE_SECONDS, true);
    return chick;
}

Teach_Mission_Chick::Teach_Mission_Chick() { set_name("Teach_Mission_Chick"); }

void Teach_Mission_Chick::_ready() {
    Node2D::_ready();
    if (auto* idle = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) idle->play("idle");
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Area2D")))
        area->signal_area_entered.connect(this, &Teach_Mission_Chick::on_area_entered);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer")))
        timer->signal_timeout.connect(this, &Teach_Mission_Chick::on_Timer_timeout);
}

void Teach_Mission_Chick::on_area_entered(Node*) {
    if (has_Spoken) return;
    // Set before the signal goes out, so a second contact during the emit or right after it finds
    // the chick done.
    has_Spoken = true;
    signal_mission_objective_completed.emit("NPC_Chick_has_Spoken");
    if (auto* bubble = dynamic_cast<NPC_Dialogue_System*>(get_node_or_null("NPC_Dialogue_System")))
        bubble->display_dialogue(LINE);
    if (auto* voice = dynamic_cast<Sound_Character*>(get_node_or_null("Sound_Character"))) voice->play_character_sound();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start();
}

void Teach_Mission_Chick::on_Timer_timeout() {
    if (auto* bubble = dynamic_cast<NPC_Dialogue_System*>(get_node_or_null("NPC_Dialogue_System"))) bubble->hide_box();
}

}  // namespace ff::game
