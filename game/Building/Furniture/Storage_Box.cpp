/*
 * Builds the searchable containers from a table of names and loot weights, draws each box's
 * contents and throws them out when it is searched. register_scenes offers the table's rows as
 * scenes, which build_named assembles and weighs. After a frame the deciding machine fills the
 * weighted pool and draws from it into Current_Treasure_List, which interact later empties into
 * the world as pick-ups. The weights must therefore be set before the draw, and a box can be
 * searched only once.
 */
#include "game/Building/Furniture/Storage_Box.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Furniture/File_Cabinets01.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Parts.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace ff::game {

FF_IMPLEMENT_CLASS(Storage_Box)

namespace B = Treasure_Box_Parts;

namespace {
using S = Storage_Box;
constexpr double PLUNDER_SECONDS = 0.3;

// The loot ids in pool order, each with the member that weighs it.
struct Loot_Weight {
    // Pointers to members, so one shared table reads the weights of whichever box is being filled,
    // as they stand at that moment.
    const String S::*id;
    int S::*count;
};
constexpr Loot_Weight LOOT[] = {{&S::Coin, &S::Coin_Num},
                                {&S::Ammo, &S::Ammo_Num},
                                {&S::Magazine, &S::Magazine_Num},
                                {&S::Blood_Bottle, &S::Blood_Bottle_Num},
                                {&S::Energy_Drink, &S::Energy_Drink_Num},
                                {&S::Herb, &S::Herb_Num},
                                {&S::Helmet, &S::Helmet_Num},
                                {&S::Grenade, &S::Grenade_Num},
                                {&S::Potato_Chips, &S::Potato_Chips_Num},
                                {&S::Shit, &S::Shit_Num}};
// By Intelligence_Types.
constexpr const String S::*INTELLIGENCE[] = {&S::Intelligence, &S::Key_Intelligence, &S::Main_Intelligence};

// Each container scene and how its loot is weighed.
struct Container_Row {
    const char* name;
    // Changes only the counts that differ from the member defaults; an empty function keeps one
    // each of Coin, Ammo, Blood_Bottle and Energy_Drink in the pool.
    std::function<void(S*)> counts;
};
String picture_of(const String& name) { return cat("Picture/Building/Furniture/", name, ".png"); }

const std::vector<Container_Row>& containers() {
    static const std::vector<Container_Row> rows = {
        {"Cabinets02", [](S*) {}},
        {"Cabinets", [](S* b) { b->Magazine_Num = 1; }},
        {"Crate02",
         [](S* b) {
             // With the defaults for Coin, Blood_Bottle and Energy_Drink the pool has 7 entries, 2
             // of them Ammo, and Treasure_Num asks for two draws.
             b->Ammo_Num = 2;
             b->Magazine_Num = 1;
             b->Grenade_Num = 1;
             b->Treasure_Num = 2;
         }},
        {"Dustbin",
         [](S* b) {
             // A weight of 0 takes a default item out. What remains is 5 entries: one Coin, one
             // Energy_Drink, one Potato_Chips and two Shit.
             b->Ammo_Num = 0;
             b->Blood_Bottle_Num = 0;
             b->Potato_Chips_Num = 1;
             b->Shit_Num = 2;
         }},
        {"File_Cabinets01", [](S*) {}},
        {"File_Deak01", [](S*) {}},
        {"Small_Fridge",
         [](S* b) {
             // Blood_Bottle keeps its default of 1, so the pool has 5 entries.
             b->Coin_Num = 0;
             b->Ammo_Num = 0;
             b->Energy_Drink_Num = 2;
             b->Potato_Chips_Num = 2;
         }},
    };
    return rows;
}
}  // namespace

void Storage_Box::bind(ClassInfo& c) {
    c.property("Interactive_Project", &S::Interactive_Project);
    c.property("Network_Player_Available", &S::Network_Player_Available);
    c.property("Player", &S::Player);
    c.property("is_Network_Mode", &S::is_Network_Mode);
    c.property("has_Intelligence", &S::has_Intelligence);
    c.property("Intelligence_Type", &S::Intelligence_Type);
    c.property("Has_been_Plundered", &S::Has_been_Plundered);
    c.property("Treasure_Num", &S::Treasure_Num);
    c.property("Treasure_List", &S::Treasure_List);
    c.property("Current_Treasure_List", &S::Current_Treasure_List);
    c.property("Coin", &S::Coin);
    c.property("Ammo", &S::Ammo);
    c.property("Magazine", &S::Magazine);
    c.property("Blood_Bottle", &S::Blood_Bottle);
    c.property("Energy_Drink", &S::Energy_Drink);
    c.property("Herb", &S::Herb);
    c.property("Helmet", &S::Helmet);
    c.property("Grenade", &S::Grenade);
    c.property("Potato_Chips", &S::Potato_Chips);
    c.property("Shit", &S::Shit);
    c.property("Intelligence", &S::Intelligence);
    c.property("Key_Intelligence", &S::Key_Intelligence);
    c.property("Main_Intelligence", &S::Main_Intelligence);
    c.property("Coin_Num", &S::Coin_Num);
    c.property("Ammo_Num", &S::Ammo_Num);
    c.property("Magazine_Num", &S::Magazine_Num);
    c.property("Blood_Bottle_Num", &S::Blood_Bottle_Num);
    c.property("Energy_Drink_Num", &S::Energy_Drink_Num);
    c.property("Herb_Num", &S::Herb_Num);
    c.property("Helmet_Num", &S::Helmet_Num);
    c.property("Grenade_Num", &S::Grenade_Num);
    c.property("Potato_Chips_Num", &S::Potato_Chips_Num);
    c.property("Shit_Num", &S::Shit_Num);
    c.method("select_treasure", &S::select_treasure, CALL_SCRIPT);
    c.method("interact", &S::interact, CALL_SCRIPT);
}

Storage_Box::Storage_Box() { set_name("Storage_Box"); }

Node* Storage_Box::build_named(const String& name) {
    for (const Container_Row& row : containers())
        if (name == row.name) {
            // The filing cabinet needs its own class for the picture timer; the other rows are
            // plain boxes that differ in name, picture and weights.
            Storage_Box* box = name == "File_Cabinets01" ? File_Cabinets01::build_into(new File_Cabinets01())
                                                         : build_into(new Storage_Box(), name);
            // Applied while the scene is being built, before _ready can start the draw.
            row.counts(box);
            return box;
        }
    // Not a container scene of its own (a brick's numbered desks): a plain
    // box under that name, in the desk's picture.
    Storage_Box* box = build_into(new Storage_Box(), name);
    // build_into has already set a path made from `name`; for a name outside the table it is
    // replaced here.
    if (auto* sprite = dynamic_cast<Sprite*>(box->get_node_or_null("Sprite")))
        sprite->set_texture_path(picture_of("File_Deak01"));
    return box;
}

Storage_Box* Storage_Box::build_into(Storage_Box* box, const String& name) {
    box->set_name(name);
    box->add_to_group("Interactive_Building");
    auto* sprite = box->add_new<Sprite>("Sprite");
    sprite->set_texture_path(picture_of(name));
    sprite->set_centered(true);
    // Raised by half the height, 24, so the box's origin lies at the bottom of its SIZE and the
    // box can be placed by its floor point.
    sprite->set_position({0, -SIZE.y / 2});
    // The area is 80 by 48, reaching 8 beyond SIZE on the left and right, and is then raised by
    // the same 24 as the picture.
    B::add_area(box, SIZE + Vector2{16, 0});
    if (auto* shape = dynamic_cast<Node2D*>(box->get_node_or_null("Treasure_Box_Area"))) shape->set_position({0, -SIZE.y / 2});
    box->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Plunder", fade_animation("Sprite", PLUNDER_SECONDS, 1, 0.6));
    return box;
}

void Storage_Box::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    for (const Container_Row& row : containers()) {
        const String name = row.name;
        // The name is captured by value because the local String ends with each turn of the loop,
        // while the builder is kept by the registry.
        r.add(cat("Building/Furniture/", name), [name] { return build_named(name); });
    }
}

void Storage_Box::_ready() {
    Node2D::_ready();
    spawn(draw_next_frame());
}

// A frame's wait lets a map brick that owns the box set it up first.
Task Storage_Box::draw_next_frame() {
    co_await next_frame();
    // On a machine that does not decide, the coroutine ends here without drawing.
    if (!B::decides()) co_return;
    // Set even when the box has been drawn already, since create_loot hands it to each throw.
    is_Network_Mode = NetWorkManager::get_online() != nullptr;
    // A box that was drawn during the waited frame keeps its contents; another draw would clear
    // and replace them.
    if (!drawn_) select_treasure();
}

// Both lists are cleared first, so calling it again replaces the contents instead of adding to
// them. With has_Intelligence the pool stays empty and the result is exactly one item.
void Storage_Box::select_treasure() {
    drawn_ = true;
    Rng::global().randomize();
    Current_Treasure_List.clear();
    Treasure_List.clear();
    if (has_Intelligence) {
        Treasure_Num = 1;
        // INTELLIGENCE has three entries, so the type is held within 0 to 2 before it is used as
        // an index: a value of 5 would give the Main item.
        const int type = std::clamp(int(Intelligence_Type), 0, int(Main));
        Current_Treasure_List.push_back(this->*INTELLIGENCE[type]);
        return;
    }
    fill_pool();
    B::draw(Treasure_List, Treasure_Num, Current_Treasure_List, this);
}

void Storage_Box::fill_pool() {
    // Each id is added as many times as its weight, which makes the weight its share of the pool:
    // the defaults give R7, R8, R10 and S1, one in four each. A weight of 0 or less adds nothing.
    for (const Loot_Weight& w : LOOT)
        for (int i = 0; i < this->*w.count; ++i) Treasure_List.push_back(this->*w.id);
}

void Storage_Box::interact(Node* body) {
    if (Has_been_Plundered) return;
    // Set before anything else happens, so a repeated call returns at the top and cannot throw the
    // loot twice.
    Has_been_Plundered = true;
    Player = body ? body->get_instance_id() : ObjectId{};
    // Has to come before create_loot, which throws whatever the list holds by then, extra coins
    // included.
    B::add_rum_coins(body, Current_Treasure_List);
    // Only the deciding machine makes the pick-ups; the animation, the closing of the area and the
    // sound run wherever interact is called.
    if (B::decides()) create_loot();
    B::play(this, "Plunder");
    B::switch_off_area(this);
    B::play_sound(SEARCH_SOUND);
    log_info(cat(get_name(), " 被搜索，物品 ", Current_Treasure_List.size(), " 件"));
}

void Storage_Box::create_loot() {
    // Reads the list without clearing it, so it is Has_been_Plundered, not an empty list, that
    // marks a searched box.
    for (const Variant& index : Current_Treasure_List) B::throw_item(this, index.as_string(), is_Network_Mode);
}

}  // namespace ff::game
