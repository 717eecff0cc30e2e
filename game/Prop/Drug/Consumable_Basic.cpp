/*
 * Carries the hold-to-consume cycle shared by the props of this kind. use_prop() starts the timer,
 * cancel() stops it, and a timer that runs out calls the virtual consumed(), where a kind uses the
 * helpers below to heal, give a buff, play a sound or spend a use. Those helpers find the
 * character through hand() and do nothing when there is none.
 */
#include "game/Prop/Drug/Consumable_Basic.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Consumable_Basic)

void Consumable_Basic::bind(ClassInfo& c) {
    c.property("Timer_Name", &Consumable_Basic::Timer_Name);
    c.property("Show_On_Use", &Consumable_Basic::Show_On_Use);
}

Consumable_Basic::Consumable_Basic() {
    has_Effect_Node = false;
    Prop_Type = Drug;
}

// Reads the node name and Timer_Name, so make() sets both first. The name also picks the picture:
// "Energy_Drink" loads Picture/Props/Drug/Energy_Drink.png.
void Consumable_Basic::dress(double seconds) {
    if (!Timer_Name.empty()) add_new<Timer>(Timer_Name, seconds, true);
    add_new<Sprite>("Sprite")->set_texture_path(cat("Picture/Props/Drug/", get_name(), ".png"));
    if (Show_On_Use) hide();
}

void Consumable_Basic::_ready() {
    Prop_Basic::_ready();
    // An empty name means the kind wants no timer; a name without a matching node is logged, and
    // use_prop() then starts nothing.
    if (Timer_Name.empty()) return;
    timer_ = dynamic_cast<Timer*>(get_node_or_null(Timer_Name));
    if (timer_)
        timer_->signal_timeout.connect(this, &Consumable_Basic::consumed);
    else
        log_warning(cat(get_name(), " 没有计时器 ", Timer_Name));
}

// An AI's equipping leaves Prop_Use_System unset; the hand is then an ancestor.
::ff::game::Prop_Use_System* Consumable_Basic::hand() const {
    if (auto* set = object_cast<::ff::game::Prop_Use_System>(Prop_Use_System)) return set;
    for (Node* up = get_parent(); up; up = up->get_parent())
        if (auto* found = dynamic_cast<::ff::game::Prop_Use_System*>(up)) return found;
    return nullptr;
}

Character_basics* Consumable_Basic::holder() const {
    const auto* h = hand();
    return h ? object_cast<Character_basics>(h->Owner) : nullptr;
}

void Consumable_Basic::use_prop() {
    if (Show_On_Use) show();
    if (timer_) timer_->start();
}

void Consumable_Basic::cancel() {
    if (timer_) timer_->stop();
}

// A knock counts as an early release. The call is virtual, so a kind's own cancel() runs too.
void Consumable_Basic::interrupt() { cancel(); }

void Consumable_Basic::give_buff(const String& path) {
    Character_basics* body = holder();
    // With no holder the scene is not instanced, so no node is left without a parent.
    Node* buff = body ? SceneRegistry::get().instance(path) : nullptr;
    if (buff) body->add_child(buff);
}

void Consumable_Basic::spend_use() {
    if (auto* h = hand()) h->reduce_prop_HP(1);
}

void Consumable_Basic::play_sound(uint32_t id) {
    if (Character_basics* body = holder(); body && body->Audio_System) body->Audio_System->play_effect_sound(id);
}

void Consumable_Basic::heal_excess(int value) {
    if (Character_basics* body = holder(); body && !NetWorkManager::is_client())
        body->call("restore_health_excess", Array{int64_t(value)});
}

}  // namespace ff::game
