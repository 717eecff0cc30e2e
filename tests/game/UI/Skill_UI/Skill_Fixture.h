// The real player with its device screen standing on the motor room's floor,
// the room as the current scene, with the skill pages, the page-II buttons
// and the aim at hand.
#pragma once

#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "game/UI/Skill_UI/Supply_Skill01/Supply_Button.h"
#include "tests/game/Character/Player_Health_Fixture.h"

#include <vector>

namespace ff::game::test {

class SkillTest : public PlayerHealthTest {
protected:
    void SetUp() override {
        PlayerHealthTest::SetUp();
        data_ = GameData::get();
        ASSERT_NE(data_, nullptr);
        data_->NEWS_Dic_Net.set("Price_Fix", Dictionary{{"Alloy_Price_Fix", 1.0}, {"Chip_Price_Fix", 1.0},
                                                        {"Herb_Price_Fix", 1.0}});
    }
    void TearDown() override {
        global().is_NoFly_Zone = false;
        PlayerHealthTest::TearDown();
    }
    DeviceUI* device() { return player_->DeviceUI; }
    Skill_System_UI* pages() { return device()->skill_pages(); }
    // The failure panel's text, "" while it is hidden.
    String failure_text() {
        auto* panel = pages()->get_node_as<CanvasItem>("Euipment_Failure_UI");
        return panel->is_visible() ? pages()->get_node_as<Label>("Euipment_Failure_UI/Label")->get_text() : String();
    }
    std::vector<Supply_Button*> supply_buttons() {
        std::vector<Supply_Button*> out;
        for (Control* c : pages()->Skill_II_List)
            if (auto* b = dynamic_cast<Supply_Button*>(c)) out.push_back(b);
        return out;
    }
    // The player's aim held at x on its own height, whatever the stick did.
    void aim_at(double x) {
        player_->Mouse_Aim = false;
        const Node2D* gun = player_->GunPosition;
        const double from = gun ? gun->get_global_position().x : player_->get_global_position().x;
        player_->Controller_Aim = {(x - from) / Character_Player_Control::AIM_DISTANCE, 0};
    }
    // The device screen open on the weapon shop's page, in release mode on `good`.
    Supply_Button* release_with(const String& good) {
        device()->show_all();
        pages()->open_category(0);
        for (Supply_Button* b : supply_buttons())
            if (b->Supplies == good) {
                b->pressed();
                return b;
            }
        return nullptr;
    }

    GameData* data_ = nullptr;
};

}  // namespace ff::game::test
