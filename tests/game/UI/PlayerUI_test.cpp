#include "game/UI/PlayerUI.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

class PlayerUITest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        game_data().Money = 321;
        game_data().Beast_Card_Num = 7;
        Node* layer = SceneRegistry::get().instance("UI/PlayerUI");
        ASSERT_NE(layer, nullptr);
        root()->add_child(layer);
        ui = layer->get_node_as<PlayerUI>("PlayerUI");
        run_frames(1);
    }
    const Label& counter(const char* name) { return *ui->get_node_as<Label>(cat("Coin_UI/", name)); }
    AnimationPlayer& animation(const char* name) {
        return *ui->get_node_as<AnimationPlayer>(cat("Coin_UI/", name));
    }

    PlayerUI* ui = nullptr;
};

TEST_F(PlayerUITest, CountersShowGameDataAtStartAndAfterEachUpdate) {
    EXPECT_EQ(counter("Money_Label").get_shown_text(), "321");
    EXPECT_EQ(counter("Beast_Card_Label").get_shown_text(), "7");

    struct Step {
        int money, cards;
        void (*update)(PlayerUI&);
        const char* label;
        const char* player;
        const char* animation;
        const char* shown;
    };
    const Step steps[] = {
        {5000, 7, [](PlayerUI& u) { u.update_money(); }, "Money_Label", "Money_Animation", "Obtain_Coin",
         "5000"},
        {-20, 7, [](PlayerUI& u) { u.update_money(); }, "Money_Label", "Money_Animation", "Obtain_Coin",
         "-20"},
        {-20, 400, [](PlayerUI& u) { u.update_beast_card_num(); }, "Beast_Card_Label", "Beast_Card_Animation",
         "Update_Kill_Num", "400"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        run_frames(30);  // the last jump has settled
        game_data().Money = s.money;
        game_data().Beast_Card_Num = s.cards;
        s.update(*ui);
        EXPECT_EQ(counter(s.label).get_shown_text(), s.shown);
        EXPECT_EQ(animation(s.player).get_current_animation(), s.animation);
    }
    // The other counter keeps what it showed until it is asked.
    EXPECT_EQ(counter("Money_Label").get_shown_text(), "-20");
}

TEST_F(PlayerUITest, TheDisplayLeavesThePointerToTheGame) {
    Gui& gui = Gui::get(tree());
    for (Vector2 at : {Vector2(640, 360), Vector2(40, 40), Vector2(1200, 700)}) {
        EXPECT_EQ(gui.pick(at), nullptr) << at.x << "," << at.y;
    }
}

TEST_F(PlayerUITest, ThePlayersOwnDisplayCountsTheNewGamesMoney) {
    global().start_teach_level();
    run_frames(1);
    Character_Player_Control* player = global().get_player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->UI, nullptr);
    const Label* money = player->UI->get_node_as<Label>("Coin_UI/Money_Label");
    EXPECT_EQ(money->get_shown_text(), std::to_string(game_data().Money));
    game_data().Money += 15;
    player->UI->update_money();
    EXPECT_EQ(money->get_shown_text(), std::to_string(game_data().Money));
}

}  // namespace
}  // namespace ff::game::test
