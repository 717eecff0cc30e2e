// A headless new game in the teaching mission: the runner, the mission and
// the objects its steps look up, and the moves that bring it to a step.
#pragma once

#include "engine/ui/Label.h"
#include "game/Building/DizarorUzez_Recliner.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Target_Location_Marker.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"
#include "game/UI/Dialogue_Options_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"
#include "game/UI/Target_Direction_UI.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {

constexpr int SECOND = 60;

class TeachMissionTest : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);
        global().start_teach_level();
        run_frames(1);
        ASSERT_NE(player(), nullptr);
        ASSERT_NE(mission(), nullptr);
    }
    Character_Player_Control* player() { return global().get_player(); }
    Mission_System& runner() { return *global().Mission_System; }
    Teach_Mission* mission() { return dynamic_cast<Teach_Mission*>(runner().get_current_mission()); }
    Node* scene_node(const String& path) { return global().get_current_scene()->get_node_or_null(path); }
    NPC_SheepGeorge& sheep() { return *dynamic_cast<NPC_SheepGeorge*>(scene_node("NPC/NPC_SheepGeorge")); }
    Node2D& building(const char* name) { return *dynamic_cast<Node2D*>(scene_node(cat("Building/", name))); }
    template <class N>
    N& building_as(const char* name) {
        return dynamic_cast<N&>(building(name));
    }
    DizarorUzez_Recliner& recliner() { return dynamic_cast<DizarorUzez_Recliner&>(building("DizarorUzez_Recliner")); }
    String target() {
        auto* line = object_cast<Mission_Target_Reminder>(mission()->Current_Mission_Reminder);
        return line ? line->get_text() : String();
    }
    Target_Location_Marker* marker() { return object_cast<Target_Location_Marker>(runner().Current_Location_Mark); }
    Target_Direction_UI& arrow() { return *dynamic_cast<Target_Direction_UI*>(player()->get_node("Target_Direction_UI")); }
    // Past the opening's call to wake the recliner, then the player uses it.
    void get_up() {
        run_frames(3 * SECOND);
        recliner().interact(player());
        run_frames(1);
    }
    // Up, the sheep talked to, and through the storehouse gate: step 3 in the training house.
    void enter_training_house() {
        get_up();
        run_frames(SECOND / 2 + 2);
        sheep().after_conversation();
        run_frames(SECOND + 2);
        auto* gate = dynamic_cast<Storehouse_Gate*>(&building("Storehouse_Gate"));
        ASSERT_NE(gate, nullptr);
        gate->interact(player());
        run_frames(2);
    }
    ChickAdjutant* adjutant() { return object_cast<ChickAdjutant>(mission()->ChickAdjutant); }
    // Opens the player's option bar on the adjutant's options and chooses option `n` as the pad does.
    void choose_adjutant_option(int n) {
        player()->UI->show_dialogue_options(adjutant()->Dialogue_Option_Button_List);
        auto* bar = player()->UI->get_node_as<Dialogue_Options_UI>("Dialogue_Options_UI");
        ASSERT_NE(bar, nullptr);
        const std::vector<Control*> options = bar->buttons();
        ASSERT_GT(int(options.size()), n);
        options[size_t(n)]->call("joypad_pressed");
    }
    // The runner and the mission both at step `n`, as the steps before leave them.
    void at_step(int n) {
        runner().Current_Step = n;
        mission()->Current_Step = n;
    }
    // The key a bubble shows; empty while it is hidden.
    static String bubble(const Control* box) {
        const auto* label = box ? box->get_node_as<Label>("Label") : nullptr;
        return label && box->is_visible() ? label->get_text() : String();
    }
    String adjutant_says() {
        ChickAdjutant* a = adjutant();
        return a && a->Dialogue_System ? bubble(a->Dialogue_System->Dialog_Box) : String();
    }
    String player_says() { return player()->Dialogue_System ? bubble(player()->Dialogue_System->Dialog_Box) : String(); }
};


}  // namespace ff::game::test
