// The intelligence screen as the app builds it from its registered scene,
// over the main menu, with GameData's lists set by each test and the
// game's generator seeded.
#pragma once

#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Intelligence_UI/Intelligence_Choose_Button.h"
#include "game/UI/Intelligence_UI/Intelligence_File_UI.h"
#include "game/UI/Intelligence_UI/Intelligence_Showcase.h"
#include "game/UI/Intelligence_UI/Intelligence_UI.h"
#include "game/UI/Intelligence_UI/Open_Intelligence_UI.h"
#include "tests/game/GameFixture.h"

#include <vector>

namespace ff::game::test {

class IntelligenceTest : public GameFixture {
public:
    using GameFixture::log;

protected:
    using Btn = Mission_Selection_Button;
    static constexpr int FRAMES_PER_SECOND = 60;

    // The base fixture must be up before the game data is reset. The fixed seed makes draws from
    // the global generator repeat from run to run, so tests can rely on what is offered.
    void SetUp() override {
        GameFixture::SetUp();
        data().initialize_game_data();
        Rng::global().seed(11);
    }
    GameData& data() { return game_data(); }
    Intelligence_UI* open_screen() {
        auto* s = SceneRegistry::get().instance_as<Intelligence_UI>("UI/Intelligence_UI/Intelligence_UI");
        if (!s) return nullptr;
        root()->add_child(s);
        // The root owns the screen; the fixture keeps only its id, so a screen that closes itself
        // leaves no dangling pointer behind.
        screen_ = s->get_instance_id();
        run_frames(1);
        return s;
    }
    // A screen already queued for deletion counts as closed, even though the object still exists
    // until it is freed.
    Intelligence_UI* screen() {
        auto* s = object_cast<Intelligence_UI>(screen_);
        return s && !s->is_queued_for_deletion() ? s : nullptr;
    }
    // This and the accessors below use screen() unchecked, so they need an open screen.
    Open_Intelligence_UI* opener() { return screen()->opener(); }
    Intelligence_File_UI* file() { return screen()->file_ui(); }
    std::vector<Btn*> items() { return screen()->new_showcase()->buttons(); }
    std::vector<Btn*> held() { return screen()->view_showcase()->buttons(); }
    std::vector<Btn*> sundries() { return screen()->sundries_showcase()->buttons(); }
    // Presses unopened item `n`, then Open.
    void open_item(size_t n) {
        // at() throws on an index past the end, so a list shorter than expected fails there
        // instead of reading beyond it.
        items().at(n)->click();
        opener()->open_intelligence();
    }
    std::vector<String> offered() {
        std::vector<String> out;
        for (Intelligence_Choose_Button* c : opener()->cards()) out.push_back(c->Intelligence_Index);
        return out;
    }
    void choose(size_t n) {
        opener()->cards().at(n)->pressed();
        run_frames(1);
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, where plain
    // truncation would run 19.
    void run_seconds(double s) { run_frames(int(s * FRAMES_PER_SECOND + 0.5)); }
    Dictionary main_entry(size_t n) { return data().Current_Unlocked_Main_Mission_List[int64_t(n)].as_dictionary(); }
    Dictionary card(size_t n) { return data().Intelligence_Unlocked_List[int64_t(n)].as_dictionary(); }

private:
    ObjectId screen_;
};

}  // namespace ff::game::test
