#include "game/Prop/Pickable_Props/Props_Pick.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Props_Pick)

namespace {
constexpr Vector2 ITEM_SIZE{24, 24};
// The warheads a weapon system unloads: their rows and those rows' "Pick_Path".
struct Item_Scene {
    const char* index;
    const char* path;
};
constexpr Item_Scene WARHEAD_PICKS[] = {
    {"L0", "Prop/Weapon/Warhead/AP_Warhead_Pick"},
    {"L1", "Prop/Weapon/Warhead/Fire_Warhead_Pick"},
    {"L2", "Prop/Weapon/Warhead/Ice_Warhead_Pick"},
    {"L3", "Prop/Weapon/Warhead/EMP_Warhead_Pick"},
    {"W17", "Prop/Initiative_Props/Silencer/Silencer_Pick"},
    {"W20", "Prop/Equipment/Flashlight/Flashlight_Pick"},
};

Node* build_item(const String& index) {
    auto* item = new Props_Pick();
    item->Prop_Data_Index = index;
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(index) : Dictionary();
    item->Name = row.get("Name", "Prop").as_string();
    item->set_name(item->Name);
    item->add_to_group("Prop_Pick");
    item->add_to_group("Prop");
    Network_Rigidbody::add_body_parts(item, row.get("Icon", "Placeholder/Icon.png").as_string(), ITEM_SIZE);
    return item;
}
}  // namespace

void Props_Pick::register_scenes() {
    for (const Item_Scene& s : WARHEAD_PICKS) SceneRegistry::get().add(s.path, [&s] { return build_item(s.index); });
}

void Props_Pick::bind(ClassInfo& c) {
    c.property("Prop_Data_Index", &Props_Pick::Prop_Data_Index);
    c.property("Prop_HP", &Props_Pick::Prop_HP);
    c.property("can_be_Picked", &Props_Pick::can_be_Picked);
    c.property("Interactive_Project", &Props_Pick::Interactive_Project);
    c.method("set_picked", &Props_Pick::set_picked, CALL_SCRIPT);
}

Props_Pick::Props_Pick() = default;

void Props_Pick::_ready() {
    Network_Rigidbody::_ready();
    if (const GameData* data = GameData::get())
        Interactive_Project = data->get_prop_row(Prop_Data_Index).get("Name_UI", "").as_string();
    auto* delay = add_new<Timer>("Pick_Timer", PICK_DELAY, true);
    delay->signal_timeout.connect(this, &Props_Pick::set_picked);
    delay->start();
}

void Props_Pick::set_picked() { can_be_Picked = true; }

}  // namespace ff::game
