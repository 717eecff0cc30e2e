/*
 * Takes hits on the wearer's behalf until its points run out. activate clamps the points, shows
 * them on the fitting display and raises the wearer's Metal_Level; hurt spends them and calls dead
 * at zero. dead throws off a corpse and takes the helmet out of use, while remove handles one that
 * is taken off. broken_ lets the breaking happen once, and counted_ makes sure the Metal_Level is
 * given back once whichever way the helmet goes.
 */
#include "game/Prop/Equipment/Helmet01/Helmet01.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"
#include "game/Prop/Equipment/Helmet01/Helmet01_deadbody.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/NPC_HP.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Armor_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Helmet01)

void Helmet01::bind(ClassInfo& c) {
    c.property("Max_Armor", &Helmet01::Max_Armor);
    c.property("Picture", &Helmet01::Picture);
    c.property("Armor_UI", &Helmet01::Armor_UI);
}

// Both helmets are the same class and differ only in what build is given: 3 points for W10, 5 for
// W11. They share one corpse scene, which gets its picture later.
void Helmet01::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    r.add("Prop/Equipment/Helmet01/Helmet01",
          [] { return build("Helmet01", "W10", 3, "Picture/Prop/Equipment/Helmet01.png"); });
    r.add("Prop/Equipment/Helmet01/Helmet02",
          [] { return build("Helmet02", "W11", 5, "Picture/Prop/Equipment/Helmet02.png"); });
    r.add("Prop/Equipment/Helmet01/Helmet01_Deadbody", &Helmet01_deadbody::build);
}

// An AI's helmet starts full: its charges are its points.
Node* Helmet01::build(const String& name, const String& index, int max_armor, const String& picture) {
    auto* helmet = new Helmet01();
    helmet->set_name(name);
    helmet->Prop_Name = name;
    helmet->Prop_Data_Index = index;
    helmet->Max_Armor = max_armor;
    helmet->Prop_HP = max_armor;
    helmet->Picture = picture;
    helmet->add_new<Sprite>("Sprite")->set_texture_path(picture);
    return helmet;
}

Helmet01::Helmet01() { Equipment_Type = Armor; }

namespace {
NPC_HP* health_bar(const Character_basics* owner) {
    return owner ? dynamic_cast<NPC_HP*>(owner->get_node_or_null("NPC_HP")) : nullptr;
}
// Null for an AI, a network player or a player outside the "Player" group, so only the local
// player gets an armour row.
PlayerUI* local_display(Character_basics* owner) {
    auto* player = dynamic_cast<Character_Player_Basic*>(owner);
    return player && !player->is_Network_Player && player->is_in_group("Player") ? player->UI : nullptr;
}
}  // namespace

void Helmet01::activate() {
    Character_basics* o = owner();
    if (!o) {
        log_warning(cat(get_name(), " 没有佩戴者，头盔不起作用"));
        return;
    }
    Prop_HP = std::min(Max_Armor, Prop_HP);
    if (is_Player) {
        PlayerUI* display = local_display(o);
        // The row is kept by id instead of by pointer, so each later use looks it up again and can
        // find it gone.
        if (auto* row = display ? display->add_armor_UI(Max_Armor, Prop_HP) : nullptr) Armor_UI = row->get_instance_id();
    } else if (NPC_HP* bar = health_bar(o)) {
        // is_Armed is read before it is set below: the first armour on an AI sets the bar's value,
        // and a further piece adds to it.
        if (o->is_Armed) bar->add_max_armor(Prop_HP);
        else bar->set_armor(Prop_HP);
    }
    o->is_Armed = true;
    o->Metal_Level += 1;
    counted_ = true;
}

// The whole hit is spent on the armour: what it cannot hold is lost.
void Helmet01::hurt(int power) {
    Character_basics* o = owner();
    if (power <= 0 || broken_ || !o) return;
    Prop_HP -= power;
    o->play_hit_metal_sound();
    if (is_Player) {
        if (auto* field = dynamic_cast<Backpack_Field*>(backpack_field())) field->Prop_HP = std::max(Prop_HP, 0);
        if (Prop_HP > 0) show_armour(Prop_HP);
    } else if (NPC_HP* bar = health_bar(o)) {
        bar->reduce_armor(power);
    }
    if (Prop_HP <= 0) dead();
}

void Helmet01::show_armour(int value) {
    if (auto* row = object_cast<class Armor_UI>(Armor_UI)) row->update_armor(value);
}

void Helmet01::dead() {
    if (broken_) return;
    // Set before anything else, so a call that comes back here during the breaking returns at
    // once.
    broken_ = true;
    // The corpse goes first, while the helmet still has the owner whose facing sets its direction.
    drop_corpse();
    Character_basics* o = owner();
    if (o && counted_) o->Metal_Level -= 1;
    // Cleared so that a remove that follows does not lower Metal_Level a second time.
    counted_ = false;
    if (is_Player) reduce_field();
    else leave_npc_owner();
}

void Helmet01::drop_corpse() {
    const Character_basics* o = owner();
    // A wearer facing right throws it at (-300, -600), left and up; one facing left at (300,
    // -600).
    const Vector2 impulse = o && o->Direction < 0 ? Vector2(-CORPSE_IMPULSE.x, CORPSE_IMPULSE.y) : CORPSE_IMPULSE;
    const Vector2 at = get_global_position();
    if (auto* corpse = dynamic_cast<Helmet01_deadbody*>(
            Global::spawn_in_scene("Prop/Equipment/Helmet01/Helmet01_Deadbody", at, impulse, true, this)))
        corpse->set_deadbody_sprite(Picture);
    // Y grows downward, so subtracting the lift puts the effect 6 px above the helmet.
    Global::spawn_in_scene("Effects/Armor_Broken", at - Vector2(0, EFFECT_LIFT), Vector2(), true, this);
}

// A helmet taken off whole still gives back the Metal_Level it added.
void Helmet01::remove() {
    if (Node* row = object_cast<Node>(Armor_UI)) row->queue_free();
    Armor_UI = ObjectId{};
    Character_basics* o = owner();
    if (o && counted_) o->Metal_Level -= 1;
    counted_ = false;
    queue_free();
}

}  // namespace ff::game
