// A shopkeeper of the base beside the real player, whose display opens the
// shopkeeper's window as the end of a talk does; a new game's values.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Character/NPC/NPC_Ed.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Character/NPC/NPC_Victor.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Shop_UI/Assist_Button.h"
#include "game/UI/Shop_UI/Goods_Type_Button.h"
#include "game/UI/Shop_UI/Resources_Amount_UI.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"
#include "tests/game/Sound/Sound_Probe.h"
#include "tests/game/UI/Display_Fixture.h"

#include <tuple>
#include <vector>

namespace ff::game::test {

class ShopTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        game_data().initialize_game_data();
        global().CurrentScene = room_->get_instance_id();
        player_->signal_UI_display_notification.connect(
            [this](String key, String text, String colour) { notices.push_back({key, text, colour}); });
    }
    // The shopkeeper `build` makes, standing by the player.
    NPC_basic* add_keeper(Node* (*build)()) {
        auto* keeper = dynamic_cast<NPC_basic*>(build());
        keeper->set_position({200, FLOOR_Y});
        room_->add_child(keeper);
        run_frames(1);
        return keeper;
    }
    // The player talks to `keeper` as after walking over and presses through
    // its greeting into its window.
    Shop_UI_Basic* open(Node* (*build)() = &NPC_PigSally::build) {
        keeper = add_keeper(build);
        player_->state = Character_Player_Basic::CONVERSATION;
        player_->can_Interact = false;
        player_->in_Conversation_Position = true;
        player_->Dialogue_has_Started = true;
        player_->Conversation_Body = keeper->get_instance_id();
        keeper->is_Busy = true;
        player_->Dialogue_System->enter_dialogue(keeper);
        for (int i = 0; i < 24 && !object_cast<Node>(ui->Current_Shop); ++i) {
            run_frames(1);
            global().signal_action_interact.emit();
        }
        run_frames(1);
        shop = object_cast<Shop_UI_Basic>(ui->Current_Shop);
        return shop;
    }
    Shop_UI_Basic::Goods_Category& category(const char* type) {
        for (Shop_UI_Basic::Goods_Category& c : shop->Goods_Categories)
            if (c.type == type) return c;
        ADD_FAILURE() << "no category " << type;
        return shop->Goods_Categories.front();
    }
    Shop_Goods_Button* card(const char* type, const char* name) {
        for (Shop_Goods_Button* c : category(type).cards)
            if (c->Prop_Name == name) return c;
        ADD_FAILURE() << "no card " << name;
        return nullptr;
    }
    // The names of the cards the open tab shows, in order.
    std::vector<String> shown() const {
        std::vector<String> names;
        for (Control* c : shop->Goods_Button_List)
            if (auto* goods = dynamic_cast<Shop_Goods_Button*>(c)) names.push_back(goods->Prop_Name);
        return names;
    }
    Assist_Button* assist(const char* index) {
        for (Assist_Button* a : shop->Assist_Array)
            if (a->Assist_Index == index) return a;
        ADD_FAILURE() << "no assist " << index;
        return nullptr;
    }
    // What the map holds beyond the floor, the player and the shopkeeper.
    std::vector<Node*> goods() const {
        std::vector<Node*> out;
        for (Node* child : room_->get_children())
            if (child != player_ && child != keeper && child->get_name() != "Floor") out.push_back(child);
        return out;
    }
    static void click(Control* card, const char* button) { card->get_node_as<BaseButton>(button)->signal_pressed.emit(); }
    void press() { global().signal_action_interact.emit(); }
    bool noticed(const char* key, const char* colour) const {
        for (const auto& [k, text, c] : notices)
            if (k == key && c == colour) return true;
        return false;
    }
    // The cash desk's sound is playing on an interface player.
    bool cash_rang() { return ui_sound_playing(sound_ui(), Shop_Goods_Button::CHECKOUT_SOUND); }
    Resources_Amount_UI* panel() const { return dynamic_cast<Resources_Amount_UI*>(ui->Resources_Amount_UI); }

    NPC_basic* keeper = nullptr;
    Shop_UI_Basic* shop = nullptr;
    std::vector<std::tuple<String, String, String>> notices;
};

}  // namespace ff::game::test
