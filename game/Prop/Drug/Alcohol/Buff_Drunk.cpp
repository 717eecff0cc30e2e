/*
 * One buff that gathers drinks. add_new_alcohol_buff() finds the drink's row by name, instances
 * its scene as a child, adds its time to the buff and activates it. All_Drunk_Buff_List holds the
 * ids of the drinks and Buff_Dic the count for each name. When the buff ends, end_effect() calls
 * dead() on the held drinks so they can undo their changes, then takes the buff off its owner and
 * stops the camera sway.
 */
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Player_Camera.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Drug/Alcohol/Alcohol_Buff_Basic.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"

namespace ff::game {
namespace {

constexpr int DRUNK_SECONDS = 10;

// The row of All_Alcohol_List named `name`; empty when there is none.
Dictionary drink_row(const String& name) {
    const GameData* data = GameData::get();
    if (!data) return Dictionary();
    for (int64_t i = 0; i < data->All_Alcohol_List.size(); ++i) {
        const Variant row = data->All_Alcohol_List[i];
        // Rows that are not dictionaries are passed over, and the first row with a matching name
        // wins.
        if (row.type() == Variant::DICTIONARY && row.as_dictionary().get("Name", "").as_string() == name)
            return row.as_dictionary();
    }
    return Dictionary();
}

}  // namespace

FF_IMPLEMENT_CLASS(Buff_Drunk)

void Buff_Drunk::bind(ClassInfo& c) {
    c.property("All_Drunk_Buff_List", &Buff_Drunk::All_Drunk_Buff_List);
    c.property("Buff_Dic", &Buff_Drunk::Buff_Dic);
    c.method("add_new_alcohol_buff", &Buff_Drunk::add_new_alcohol_buff, CALL_SCRIPT);
}

Node* Buff_Drunk::build() {
    return make<Buff_Drunk>("Buff_Drunk", "Drunk", DRUNK_SECONDS);
}

Buff_Drunk::Buff_Drunk() { Buff_Name = "Drunk"; }

bool Buff_Drunk::holds_drink(const String& name) const {
    for (int64_t i = 0; i < All_Drunk_Buff_List.size(); ++i) {
        const auto* drink = dynamic_cast<const Alcohol_Buff_Basic*>(All_Drunk_Buff_List[i].as_object());
        if (drink && drink->Buff_Name == name) return true;
    }
    return false;
}

// Names also come from other machines; one the bar does not pour changes nothing.
void Buff_Drunk::add_new_alcohol_buff(const String& alcohol_name) {
    const Dictionary row = drink_row(alcohol_name);
    auto* drink = row.empty() ? nullptr
                              : SceneRegistry::get().instance_as<Alcohol_Buff_Basic>(row.get("Path", "").as_string());
    if (!drink) {
        log_warning(cat("没有这种酒的效果：", alcohol_name, "，不喝"));
        return;
    }
    add_child(drink);
    // Player must be set before activate() below, because the drinks find the drinker through it;
    // it is not yet set while add_child() runs.
    drink->Player = Owner;
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    // Sway and icon are only for a player who is not a network copy; the duration and the drink's
    // own effect below apply to every copy.
    if (player && !player->is_Network_Player) {
        // A drink of no time (yogurt) has no sway to start.
        Player_Camera* camera = drink->Drunk_Time > 0 ? Alcohol_Buff_Basic::drunk_camera(owner()) : nullptr;
        if (camera) camera->start_drunk(drink->Drunk_Strength, drink->Drunk_Time);
        // The bar's maximum grows with the time left, so a Beer adds 60 to both.
        if (auto* shown = icon()) shown->max_value += drink->Drunk_Time;
    }
    // The cast drops any fraction of a second: a drink of 2.5 would add 2.
    Current_Duration += int(drink->Drunk_Time);
    // The first Beer writes 1; the second finds one already held and writes 2.
    Buff_Dic.set(drink->Buff_Name, holds_drink(drink->Buff_Name) ? Buff_Dic.get(drink->Buff_Name, 0).as_int() + 1 : 1);
    All_Drunk_Buff_List.push_back(Variant(drink->get_instance_id()));
    drink->activate();
}

void Buff_Drunk::drink_all_effects_end() {
    for (int64_t i = 0; i < All_Drunk_Buff_List.size(); ++i) {
        auto* drink = dynamic_cast<Alcohol_Buff_Basic*>(All_Drunk_Buff_List[i].as_object());
        // An entry whose drink no longer exists is skipped.
        if (!drink) continue;
        drink->dead();
        log_info(cat("醉酒效果", drink->Buff_Name, "已移除"));
    }
    All_Drunk_Buff_List.clear();
}

void Buff_Drunk::end_effect() {
    remove_icon();
    // The drinks are ended before leave_owner() queues this node for deletion, since the drinks
    // are its children and go with it. Without their dead() calls, raised values such as Rum_Level
    // would stay on the player.
    drink_all_effects_end();
    leave_owner();
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    if (player && !player->is_Network_Player)
        if (Player_Camera* camera = Alcohol_Buff_Basic::drunk_camera(owner())) camera->stop_drunk();
    log_info("醉酒buff已移除");
}

}  // namespace ff::game
