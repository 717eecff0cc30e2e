/*
 * Gives its wearer a different kind of sight depending on who wears it. activate settles this once
 * in local_player_: the local player gets a mask and a physics step that keeps the enemies' marks
 * up to date, while others with a Visual node have its infrared sight enabled. remove follows the
 * same flag to undo the matching half.
 */
#include "game/Prop/Equipment/Infrared_Sight_Glass/Infrared_Sight_Glass.h"

#include "engine/render/Sprite.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Visual.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Infrared_Sight_Glass)

void Infrared_Sight_Glass::bind(ClassInfo&) {}

Node* Infrared_Sight_Glass::build() {
    auto* glass = new Infrared_Sight_Glass();
    glass->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Infrared_Sight_Glass.png");
    return glass;
}

Infrared_Sight_Glass::Infrared_Sight_Glass() {
    set_name("Infrared_Sight_Glass");
    Prop_Name = "Infrared_Sight_Glass";
    Prop_Data_Index = "L7";
    Prop_HP = 1;
    // The marking step stays off until activate finds the local player, so no other copy walks the
    // enemy list.
    set_physics_process(false);
}

Node* Infrared_Sight_Glass::sight() const {
    const Character_basics* o = owner();
    return o ? o->get_node_or_null("Visual") : nullptr;
}

void Infrared_Sight_Glass::show_mask(bool on) {
    const Character_basics* o = owner();
    if (auto* mask = o ? dynamic_cast<CanvasItem*>(o->get_node_or_null("Sight_Glass_Mask")) : nullptr)
        mask->set_visible(on);
}

void Infrared_Sight_Glass::activate() {
    auto* player = dynamic_cast<Character_Player_Basic*>(owner());
    local_player_ = player && player->is_in_group("Player") && !player->is_Network_Player;
    if (local_player_) {
        is_Player = true;
        show_mask(true);
        set_physics_process(true);
    } else if (auto* eyes = dynamic_cast<Visual*>(sight())) {
        eyes->enable_infrared_sight();
    }
}

// An invisible wearer marks every active enemy; a visible one only the unseen.
void Infrared_Sight_Glass::_physics_process(double) {
    const Character_basics* o = owner();
    const Global* global = Global::get();
    if (!local_player_ || !o || !global) return;
    for (ObjectId id : global->Enemy_Activated_List) {
        // Walkers and bats both list themselves: asked by name.
        auto* enemy = object_cast<Node>(id);
        if (!enemy) continue;
        const bool shown = enemy->get("has_Showed_Infrared_Mark").as_bool();
        // The mark's present state is compared with the wanted one, and an enemy is called only
        // when they differ. If the wearer turns visible again, a visible enemy that was marked
        // loses its mark on the next step.
        if (o->is_Invisible || enemy->get("is_Invisible").as_bool()) {
            if (!shown) enemy->call("show_enemy_infrared_mark");
        } else if (shown) {
            enemy->call("hide_enemy_infrared_mark");
        }
    }
}

// Marks are hidden on every listed enemy without asking whether they are shown, since no later
// step will tidy them up. The helmet's owner is still needed here for the mask and the sight, so
// queue_free comes last.
void Infrared_Sight_Glass::remove() {
    if (local_player_) {
        show_mask(false);
        if (const Global* global = Global::get())
            for (ObjectId id : global->Enemy_Activated_List)
                if (auto* enemy = object_cast<Node>(id)) enemy->call("hide_enemy_infrared_mark");
    } else if (auto* eyes = dynamic_cast<Visual*>(sight())) {
        eyes->disable_infrared_sight();
    }
    queue_free();
}

}  // namespace ff::game
