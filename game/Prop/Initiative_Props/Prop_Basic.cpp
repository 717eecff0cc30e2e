/*
 * Turns a table of held props into registered scenes. register_scenes adds one builder per row of
 * HELD_SCENES, and when a scene is instanced build_held makes a Prop_Basic with the row's settings
 * and an icon sprite. The node itself mostly carries data for the hand; the action lies in the
 * launcher scene named by Effect, so the three action methods here do nothing.
 */
#include "game/Prop/Initiative_Props/Prop_Basic.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Basic)

void Prop_Basic::bind(ClassInfo& c) {
    c.property("has_Effect_Node", &Prop_Basic::has_Effect_Node);
    c.property("Effect", &Prop_Basic::Effect);
    c.property("Anim_Dir_up", &Prop_Basic::Anim_Dir_up);
    c.property("On_Pressed", &Prop_Basic::On_Pressed);
    c.property("Cooldown", &Prop_Basic::Cooldown);
    c.property("Speed_Change", &Prop_Basic::Speed_Change);
    c.property("Prop_Type", &Prop_Basic::Prop_Type);
    c.property("Default_Prop_HP", &Prop_Basic::Default_Prop_HP);
    c.property("Prop_Use_System", &Prop_Basic::Prop_Use_System);
    c.method("use_prop", &Prop_Basic::use_prop, CALL_SCRIPT);
    c.method("cancel", &Prop_Basic::cancel, CALL_SCRIPT);
    c.method("interrupt", &Prop_Basic::interrupt, CALL_SCRIPT);
}

namespace {
// The held picture is the prop's icon at hand size.
constexpr double HELD_SCALE = 0.4;
constexpr const char* FOLDER = "Prop/Initiative_Props/";

// Rows fill these fields by position, so a change of order here has to be made in each row too.
// Both path and effect are relative to FOLDER.
struct Held_Scene {
    const char* path;    // the catalogue row's Path
    const char* effect;  // the launcher beside it, under the same folder
    const char* icon;
    bool on_pressed;
    // A factor, not a speed: the shields' 0.5 halves the holder's top speed and 1 leaves it alone.
    double speed_change;
    // A Prop_Type_list value. It tells a kind of use rather than the exact prop: the mine and the
    // flag are listed as Dagger.
    int type;
    int default_hp;
};

// Throwables and the bunker and transport act on the release; the rest on the
// press. Shields slow the holder while raised; AI throwers get three throws.
const Held_Scene HELD_SCENES[] = {
    {"Grenade/Grenade_Weapon", "Grenade/Grenade_Launcher", "Grenade", false, 1, Missiles, 3},
    {"Molotov/Molotov_Weapon", "Molotov/Grenade_Launcher", "Molotov", false, 1, Missiles, 3},
    {"Smoke_Grenade/Smoke_Grenade_Weapon", "Smoke_Grenade/Grenade_Launcher", "Smoke_Grenade", false, 1, Missiles, 3},
    {"Shock_Grenade/Shock_Grenade_Weapon", "Shock_Grenade/Grenade_Launcher", "Shock_Grenade", false, 1, Missiles, 3},
    {"EMP_Grenade/EMP_Grenade_Weapon", "EMP_Grenade/Grenade_Launcher", "EMP_Grenade", false, 1, Missiles, 3},
    {"Ice_Grenade/Ice_Grenade_Weapon", "Ice_Grenade/Grenade_Launcher", "Ice_Grenade", false, 1, Missiles, 3},
    {"Excreta_Grenade/Excreta_Grenade_Weapon", "Excreta_Grenade/Grenade_Launcher", "Excreta_Grenade", false, 1,
     Missiles, 3},
    {"Portable_Bunker/Portable_Bunker_Weapon", "Portable_Bunker/Portable_Bunker_Launcher", "Portable_Bunker", false, 1,
     Missiles, 3},
    {"Mine/Mine_Weapon", "Mine/Mine_Launcher", "Mine", true, 1, Dagger, 0},
    {"Shield/Iron_Shield_Weapon", "Shield/Shield_Launcher", "Iron_Shield", true, 0.5, Shield, 0},
    {"Shield/Wood_Shield_Weapon", "Shield/Wood_Shield_Launcher", "Wood_Shield", true, 0.5, Shield, 0},
    {"Dagger01/Dagger", "Dagger01/Knife_Light01", "Dagger", true, 1, Dagger, 0},
    {"Legion_Flag/Legion_Flag_Weapon", "Legion_Flag/Legion_Flag_Launcher", "Legion_Flag", true, 1, Dagger, 0},
    {"Squad_Transport_Unit/Squad_Transport_Unit", "Squad_Transport_Unit/Squad_Transport_Unit_Launcher",
     "Squad_Transport_Unit", false, 1, Dagger, 0},
    {"Stone_Giant_Relic/Stone_Giant_Relic_Weapon", "Stone_Giant_Relic/Stone_Giant_Relic_Launcher", "Stone_Giant_Relic",
     true, 1, Dagger, 0},
};

// Sets only what differs between rows. has_Effect_Node, Anim_Dir_up and Cooldown keep the class
// defaults, so each of these props has an effect node and a pause of 0.5.
Node* build_held(const Held_Scene& s) {
    auto* prop = new Prop_Basic();
    prop->set_name(String(s.icon) + "_Weapon");
    // The Grenade row gives "Prop/Initiative_Props/Grenade/Grenade_Launcher", which must be
    // registered as a scene of its own.
    prop->Effect = String(FOLDER) + s.effect;
    prop->On_Pressed = s.on_pressed;
    prop->Speed_Change = s.speed_change;
    prop->Prop_Type = s.type;
    prop->Default_Prop_HP = s.default_hp;
    auto* sprite = prop->add_new<Sprite>("Sprite");
    sprite->set_texture_path(String("Picture/Prop/Icon/") + s.icon + ".png");
    sprite->set_scale({HELD_SCALE, HELD_SCALE});
    return prop;
}
}  // namespace

void Prop_Basic::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    // The builder holds a reference to its row and runs long after this loop. That works because
    // HELD_SCENES has static storage; a table local to this function would leave it dangling.
    for (const Held_Scene& s : HELD_SCENES) r.add(String(FOLDER) + s.path, [&s] { return build_held(s); });
}

Prop_Basic::Prop_Basic() = default;

// Defaults for a prop without an effect node; a subclass that clears has_Effect_Node overrides
// them.
void Prop_Basic::use_prop() {}
void Prop_Basic::cancel() {}
void Prop_Basic::interrupt() {}

}  // namespace ff::game
