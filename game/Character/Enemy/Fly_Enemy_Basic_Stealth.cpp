// The flier's own copy of the stealth rule: smoke hides it, and at night so
// does the dark, unless it is dirtied, counted by a detect area or still in
// the exposure time after showing itself.
#include "game/Character/Enemy/Fly_Enemy_Basic.h"

#include <algorithm>

#include "engine/physics/Area.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"

namespace ff::game {

namespace L = Collision_Layers;

// Runs from _ready(), since the timer made here is what ends the exposure that invisible_show()
// begins.
void Fly_Enemy_Basic::start_stealth() {
    Invisible_Show_Timer = add_new<Timer>("Invisible_Show_Timer", Invisible_Show_Time, true);
    Invisible_Show_Timer->signal_timeout.connect(this, &Fly_Enemy_Basic::end_exposure);
    if (auto* body = dynamic_cast<Area*>(get_node_or_null("BodyArea"))) {
        body->signal_area_entered.connect(this, &Fly_Enemy_Basic::on_area_entered);
        body->signal_area_exited.connect(this, &Fly_Enemy_Basic::on_area_exited);
    }
}

void Fly_Enemy_Basic::on_area_entered(Node* area) {
    if (!area->is_in_group("Smoke_Area")) return;
    Smoke_Array.push_back(area->get_instance_id());
    smoke_hide();
}

void Fly_Enemy_Basic::on_area_exited(Node* area) {
    if (!area->is_in_group("Smoke_Area")) return;
    // The id goes out before smoke_show() runs, which does nothing while any id is left: with two
    // overlapping clouds, leaving the first keeps the flier hidden and leaving the second lets it
    // show.
    Smoke_Array.erase(std::remove(Smoke_Array.begin(), Smoke_Array.end(), area->get_instance_id()), Smoke_Array.end());
    smoke_show();
}

// Works out afresh whether to hide, so callers change their flag first. Dirt, a detect area and
// the exposure time hold back only the dark; smoke hides regardless. At night, a clean, undetected
// flier leaving its last smoke stays hidden, because dark_here still holds.
void Fly_Enemy_Basic::set_invisible_state() {
    const Global* global = Global::get();
    const bool dark_here = global && global->is_Night && !Covered_in_Shit && Invisible_Detect_Area_Num <= 0;
    if (is_Invisible) {
        if (!in_Smoke_Hide && !dark_here) invisible_show();
    } else if (in_Smoke_Hide || (dark_here && !in_Exposure_Time)) {
        invisible_hide();
    }
}

void Fly_Enemy_Basic::smoke_hide() {
    if (in_Smoke_Hide) return;
    in_Smoke_Hide = true;
    set_invisible_state();
}

void Fly_Enemy_Basic::smoke_show() {
    if (!Smoke_Array.empty() || !in_Smoke_Hide) return;
    in_Smoke_Hide = false;
    set_invisible_state();
}

void Fly_Enemy_Basic::play_hide(bool backwards) {
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("Invisible_AnimationPlayer"));
    if (!player) return;
    if (backwards) player->play_backwards("Hide");
    else player->play("Hide");
}

void Fly_Enemy_Basic::invisible_hide() {
    if (is_Invisible) return;
    // The flag is set before the signal, so a handler that calls back in here stops at the guard.
    is_Invisible = true;
    signal_invisible_hide.emit();
    play_hide(false);
    set_collision_layer_bit(L::ENEMY, false);
    set_collision_layer_bit(L::HIDDEN_ENEMY, true);
    // Smoke can hide it in mid-exposure; the rest of that time is dropped.
    if (Invisible_Show_Timer) Invisible_Show_Timer->stop();
    in_Exposure_Time = false;
}

void Fly_Enemy_Basic::invisible_show() {
    if (!is_Invisible) return;
    is_Invisible = false;
    signal_invisible_show.emit();
    play_hide(true);
    set_collision_layer_bit(L::ENEMY, true);
    set_collision_layer_bit(L::HIDDEN_ENEMY, false);
    // In the dark this keeps it seen for 3 s; then end_exposure() clears the flag and lets
    // set_invisible_state() hide it again if the dark still covers it.
    if (Invisible_Show_Timer) Invisible_Show_Timer->start(Invisible_Show_Time);
    in_Exposure_Time = true;
}

void Fly_Enemy_Basic::end_exposure() {
    in_Exposure_Time = false;
    set_invisible_state();
}

}  // namespace ff::game
