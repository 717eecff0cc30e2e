#include "game/Building/Furniture/Storage_Box.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Rng.h"
#include "engine/render/ColorRect2D.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Storage_Box)

namespace {
struct Loot_Weight {
    const char* prop_index;
    int count;
};
// Coins, ammunition, magazines, the blood bottle, energy drinks, herbs,
// helmets, grenades, crisps and droppings, by their default counts.
constexpr Loot_Weight LOOT[] = {{"R7", 1}, {"R8", 1}, {"R9", 0}, {"R10", 1}, {"S1", 1},
                                {"R2", 0}, {"W10", 0}, {"W7", 0}, {"S3", 0}, {"N4", 0}};
// By Intelligence_Types.
const char* const INTELLIGENCE[] = {"R4", "R5", "R6"};
constexpr Color BOX_COLOR = Color::from_rgba8(120, 96, 64);
}  // namespace

void Storage_Box::bind(ClassInfo& c) {
    c.property("has_Intelligence", &Storage_Box::has_Intelligence);
    c.property("Intelligence_Type", &Storage_Box::Intelligence_Type);
    c.property("Treasure_Num", &Storage_Box::Treasure_Num);
    c.property("Treasure_List", &Storage_Box::Treasure_List);
    c.property("Current_Treasure_List", &Storage_Box::Current_Treasure_List);
    c.method("select_treasure", &Storage_Box::select_treasure, CALL_SCRIPT);
}

Storage_Box::Storage_Box() { set_name("Storage_Box"); }

Node* Storage_Box::build_named(const String& name) {
    auto* box = new Storage_Box();
    box->set_name(name);
    box->add_new<ColorRect2D>("Sprite", SIZE, BOX_COLOR)->set_position({-SIZE.x / 2, -SIZE.y});
    return box;
}

void Storage_Box::select_treasure() {
    Rng::global().randomize();
    Current_Treasure_List.clear();
    Treasure_List.clear();
    if (has_Intelligence) {
        Treasure_Num = 1;
        Current_Treasure_List.push_back(INTELLIGENCE[Intelligence_Type]);
        return;
    }
    for (const Loot_Weight& w : LOOT)
        for (int i = 0; i < w.count; ++i) Treasure_List.push_back(w.prop_index);
    for (int i = 0; i < Treasure_Num && !Treasure_List.empty(); ++i)
        Current_Treasure_List.push_back(Rng::global().pick(Treasure_List));
}

}  // namespace ff::game
