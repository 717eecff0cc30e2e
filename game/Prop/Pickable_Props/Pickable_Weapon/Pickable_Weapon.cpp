/*
 * Turns a table of guns into pick-up scenes and runs a gun lying in the world. register_scenes
 * must run before one of these scenes is asked for by path. A built gun becomes pickable when the
 * timer started in _ready runs out, may carry a warhead shown by a small mark, and is freed by
 * picked_up, which also reports a mission goal. While in the tree it is listed in Global, except
 * on a client.
 */
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Pickable_Weapon)

namespace {
constexpr Vector2 GUN_SIZE{40, 14};
constexpr Vector2 WARHEAD_MARK_AT{16, 0};

struct Gun_Pick_Scene {
    const char* path;
    const char* index;
    const char* gun;   // the held gun's name under Prop/Weapon
    const char* name;  // its catalogue name, which names its picture and tip
};
constexpr Gun_Pick_Scene GUN_PICKS[] = {
    {"Prop/Pickable_Props/Pickable_Weapon/Pistol_pick", "W0", "Pistol", "Pistol"},
    {"Prop/Pickable_Props/Pickable_Weapon/SMG_pick", "W1", "SMG", "SMG"},
    {"Prop/Pickable_Props/Pickable_Weapon/Shotgun_Pick", "W2", "Shotgun", "Shotgun"},
    {"Prop/Pickable_Props/Pickable_Weapon/Sniper_Rifle_Pick", "W3", "Sniper_Rifle", "SniperRifle"},
    {"Prop/Pickable_Props/Pickable_Weapon/Revolver_pick", "W18", "Revolver", "Revolver"},
    {"Prop/Pickable_Props/Pickable_Weapon/RPG_Pick", "W19", "RPG", "RPG"},
};

// Node name, held gun and picture come from the row's gun, the tip from its name. The sniper row
// gives Sniper_Rifle_pick, Prop/Weapon/Sniper_Rifle and K_SniperRifle.
Node* build_gun_pick(const Gun_Pick_Scene& s) {
    auto* gun = new Pickable_Weapon();
    gun->Name = cat(s.gun, "_pick");
    gun->set_name(gun->Name);
    gun->Weapon_Index = s.index;
    gun->Weapon_Path = cat("Prop/Weapon/", s.gun);
    gun->Interactive_Project = cat("K_", s.name);
    gun->add_to_group("Gun_Pick");
    // The icon argument stays false, so the picture keeps its own size and is not fitted to the
    // box.
    Network_Rigidbody::add_body_parts(gun, cat("Picture/Prop/Weapon/", s.gun, ".png"), GUN_SIZE);
    auto* mark = gun->add_new<Sprite>("Warhead");
    mark->set_position(WARHEAD_MARK_AT);
    mark->hide();
    return gun;
}
}  // namespace

void Pickable_Weapon::register_scenes() {
    // The lambda keeps a reference to its row and runs later, so GUN_PICKS must stay static data
    // and not become a local.
    for (const Gun_Pick_Scene& s : GUN_PICKS) SceneRegistry::get().add(s.path, [&s] { return build_gun_pick(s); });
}

void Pickable_Weapon::bind(ClassInfo& c) {
    using W = Pickable_Weapon;
    c.property("Interactive_Project", &W::Interactive_Project);
    c.property("Weapon_Index", &W::Weapon_Index);
    c.property("Weapon_Path", &W::Weapon_Path);
    c.property("Ammo", &W::Ammo);
    c.property("has_Warhead", &W::has_Warhead);
    c.property("Warhead_Type", &W::Warhead_Type);
    c.property("Warhead_HP", &W::Warhead_HP);
    c.property("in_Mission_Mode", &W::in_Mission_Mode);
    c.property("isPickable", &W::isPickable);
    c.method("set_warhead", &W::set_warhead, CALL_SCRIPT);
    c.method("exhausted", &W::exhausted, CALL_SCRIPT);
    c.method("picked_up", &W::picked_up, CALL_SCRIPT);
    c.signal("mission_objective_completed", &W::signal_mission_objective_completed);
}

Pickable_Weapon::Pickable_Weapon() = default;

void Pickable_Weapon::set_warhead(const String& type, int hp) {
    Warhead_Type = type;
    // An empty type and Original both mean no special warhead: the mark is hidden, and Warhead_HP
    // keeps its old value because hp is not used.
    has_Warhead = !(type.empty() || type == "Original");
    auto* mark = dynamic_cast<Sprite*>(get_node_or_null("Warhead"));
    if (has_Warhead) {
        Warhead_HP = hp;
        if (mark) {
            mark->set_texture_path(cat("Picture/Prop/Icon/", type, ".png"));
            mark->show();
        }
    } else if (mark) {
        mark->hide();
    }
    // Ammo has to be set before this call for an empty gun to turn red.
    if (Ammo == 0) exhausted();
}

void Pickable_Weapon::exhausted() {
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) sprite->set_modulate(Color(1, 0, 0, 1));
}

void Pickable_Weapon::picked_up() {
    if (in_Mission_Mode) {
        // Cleared before the signal, so a second call before the queued free does not report the
        // goal again.
        in_Mission_Mode = false;
        signal_mission_objective_completed.emit("Pistol_Picked_Up");
    }
    queue_free();
}

void Pickable_Weapon::_enter_tree() {
    Network_Rigidbody::_enter_tree();
    if (Global* global = Global::get(); global && !NetWorkManager::is_client()) global->add_to_pickable_gun_list(this);
}

void Pickable_Weapon::_ready() {
    Network_Rigidbody::_ready();
    auto* delay = add_new<Timer>("Pick_Timer", PICK_DELAY, true);
    delay->signal_timeout.connect(this, [this] { isPickable = true; });
    delay->start();
}

// Undoes the listing made in _enter_tree. A client did not add the gun but runs the erase too.
void Pickable_Weapon::_exit_tree() {
    if (Global* global = Global::get()) global->erase_pickable_gun_list(this);
    Network_Rigidbody::_exit_tree();
}

}  // namespace ff::game
