// The display on the real player scene: hearts, hits, visibility, the
// conversation edges, the shop host, and what a network copy and a scene
// change leave of it.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/UI_Heart.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <algorithm>

namespace ff::game::test {

// A shop screen as the display sees one: it has a player and can be shown again.
class Probe_Shop : public Control {
    FF_CLASS(Probe_Shop, Control)
public:
    // The shop host deals with the screen by name: the value set under "Player" ends up in the
    // ObjectId field, and "show_UI" is the method that a reuse calls. Renaming either string
    // breaks that link without a compile error.
    static void bind(ClassInfo& c) {
        c.property("Player", &Probe_Shop::Player);
        c.method("show_UI", &Probe_Shop::show_UI, CALL_SCRIPT);
    }
    void show_UI() { ++shown; }
    ObjectId Player;
    // Counts calls of show_UI, which lets a test tell a first showing (0) from a reuse (1).
    int shown = 0;
};
FF_IMPLEMENT_CLASS(Probe_Shop)

namespace {

// Key that files_of looks up in UI_Sound_Rows to get the set of heal sound files.
constexpr uint32_t HEAL_SOUND = 1736956582u;

class PlayerUIPlayerTest : public PlayerRoomTest {
protected:
    // The base fixture has to run first because it creates player_. The two asserts then tie the
    // display and the player to each other, and the tests below rely on that link in both
    // directions.
    void SetUp() override {
        PlayerRoomTest::SetUp();
        ui = player_->UI;
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->Player, player_);
    }
    // Heal sounds the call starts, with every interface player silenced first.
    template <class F>
    int heal_sounds(F&& call) {
        // Stopping the interface players first keeps a heal sound left over from an earlier step
        // out of the count. What is counted is stream players whose current file is in the heal
        // set, so two heal sounds started by one call would give 2.
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) p->stop();
        call();
        const std::set<std::string> heal = files_of(UI_Sound_Rows, HEAL_SOUND);
        int n = 0;
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) n += heal.count(playing(p)) ? 1 : 0;
        return n;
    }
    // A node passed to queue_free stays among its parent's children until it is really deleted, so
    // nodes already queued are skipped here.
    int live_children(const char* row) {
        int n = 0;
        for (Node* child : ui->get_node(cat("BottomUI/", row))->get_children()) n += child->is_queued_for_deletion() ? 0 : 1;
        return n;
    }
    // Reads the state of each heart widget itself, which makes it an independent check on the size
    // of HP_List.
    int full_hearts() {
        return int(std::count_if(ui->Heart_num.begin(), ui->Heart_num.end(), [](UI_Heart* h) { return h->is_Full; }));
    }
    AnimationPlayer& hits() { return *ui->get_node_as<AnimationPlayer>("AnimationPlayer"); }

    PlayerUI* ui = nullptr;
};

// Each sequence plays its steps on the same display, so INIT has to reset what the sequence before
// it left. Results are checked twice: the lists right after the steps, the widgets once the
// animations have had time to finish.
TEST_F(PlayerUIPlayerTest, HeartsFollowHealthMaximumAndExcessThroughEachSequence) {
    enum Op { INIT, SET, UPDATE };
    struct Step {
        Op op;
        int max, health, excess;
    };
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
        // The expected sounds are the total over the whole sequence. "raised to seven" expects 1:
        // of its three steps, one plays a heal sound. "full" is compared with both HP_List and the
        // is_Full flags.
        int hearts, full, extra, sounds;
    };
    // Excess hearts sit on top of the maximum: 5 health with excess 1 gives 5 hearts and 1 extra.
    // Negative values count as none, so health -4 and excess -2 with a maximum of 3 leave 3
    // hearts, 0 full and 0 extra.
    const Sequence sequences[] = {
        {"raised to seven", {{INIT, 5, 5, 0}, {UPDATE, 5, 2, 0}, {SET, 7, 7, 0}}, 7, 7, 0, 1},
        {"lowered to five", {{INIT, 6, 6, 0}, {SET, 5, 5, 0}}, 5, 5, 0, 0},
        {"healed", {{INIT, 5, 5, 0}, {UPDATE, 5, 3, 0}, {UPDATE, 5, 5, 0}}, 5, 5, 0, 1},
        {"excess 3 then 1", {{INIT, 5, 5, 0}, {UPDATE, 5, 5, 3}, {UPDATE, 5, 5, 1}}, 5, 5, 1, 0},
        {"excess gone", {{INIT, 5, 5, 0}, {UPDATE, 5, 5, 3}, {UPDATE, 5, 5, 1}, {UPDATE, 5, 5, 0}}, 5, 5, 0, 0},
        {"below nothing", {{INIT, 3, 3, 0}, {UPDATE, 3, -4, -2}}, 3, 0, 0, 0},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        int sounds = 0;
        for (const Step& step : s.steps) {
            // The player's fields are written before the call because update_health takes no
            // arguments and the other two are given just the maximum. Current and excess health
            // have to come from the player.
            player_->Health = step.max;
            player_->Current_Health = step.health;
            player_->Excess_Health = step.excess;
            sounds += heal_sounds([&] {
                if (step.op == INIT) ui->set_initial_health(step.max);
                if (step.op == SET) ui->set_health(step.max);
                if (step.op == UPDATE) ui->update_health();
            });
            run_frames(2);
        }
        EXPECT_EQ(sounds, s.sounds);
        EXPECT_EQ(ui->heart_count(), s.hearts);
        EXPECT_EQ(int(ui->HP_List.size()), s.full);
        EXPECT_EQ(int(ui->HP_List_Ex.size()), s.extra);
        run_frames(30);  // every "Reduce" has played
        EXPECT_EQ(full_hearts(), s.full);
        EXPECT_EQ(live_children("Heart_bar"), s.hearts);
        EXPECT_EQ(live_children("Ex_Heart_bar"), s.extra);
    }
}

TEST_F(PlayerUIPlayerTest, TheHeartTheMaximumLosesIsFreedOnlyAfterItsReduce) {
    player_->Health = player_->Current_Health = 6;
    ui->set_initial_health(6);
    UI_Heart* sixth = ui->Heart_num.back();
    // The id is taken while the heart is alive. After the deletion the pointer dangles, and only
    // the id can still be asked whether the object exists.
    const ObjectId sixth_id = sixth->get_instance_id();
    player_->Health = player_->Current_Health = 5;
    player_->signal_set_health.emit(5);
    EXPECT_TRUE(log().contains("设置生命值上限为5"));
    run_frames(1);
    // This has to be an ASSERT: the next line dereferences the heart, which is valid only while
    // the object lives.
    ASSERT_TRUE(is_instance_valid(sixth_id));
    EXPECT_EQ(sixth->animation()->get_current_animation(), "Reduce");
    run_frames(30);
    EXPECT_FALSE(is_instance_valid(sixth_id));
    EXPECT_EQ(ui->heart_count(), 5);
}

TEST_F(PlayerUIPlayerTest, AHitToTheLastHeartLoopsTheWarningUntilHealed) {
    // The new health is set before the signals go out, in the order of a real hit: hurt first,
    // then the update. The flash "was_hit" comes first and the warning "Low_HP" takes over from
    // it.
    player_->Current_Health = 1;
    player_->signal_Get_Hurt.emit(3);
    player_->signal_update_health.emit();
    EXPECT_EQ(hits().get_current_animation(), "was_hit");
    EXPECT_TRUE(ui->Was_Hit_UI->is_visible());
    ASSERT_TRUE(run_until([&] { return hits().get_current_animation() == "Low_HP"; }, 60));
    EXPECT_TRUE(ui->Low_HP);
    run_frames(90);  // it loops
    EXPECT_EQ(hits().get_current_animation(), "Low_HP");

    // Going from 1 to 2 hearts is enough to end the warning. No frame runs between the signal and
    // the checks, so the display has to clear the flag, the animation and the overlay within the
    // call.
    player_->Current_Health = 2;
    player_->signal_update_health.emit();
    EXPECT_FALSE(ui->Low_HP);
    EXPECT_FALSE(hits().is_playing());
    EXPECT_FALSE(ui->Was_Hit_UI->is_visible());

    // A hit that leaves more than one heart only flashes.
    player_->signal_Get_Hurt.emit(1);
    // Sixty frames is the same limit within which the flash above turned into the warning. With 2
    // health left it has to end without doing so.
    run_frames(60);
    EXPECT_FALSE(ui->Low_HP);
    EXPECT_FALSE(ui->Was_Hit_UI->is_visible());
}

TEST_F(PlayerUIPlayerTest, HidingStopsTheWarningAndTheBossBarAndShowingBringsBackNeither) {
    auto& boss = *ui->get_node_as<CanvasItem>("Boss_HP");
    ui->show_UI();
    boss.show();
    player_->Current_Health = 1;
    ui->was_hit(1);
    // Hiding is tested only once the warning is really running, otherwise the checks that it
    // stopped would prove nothing.
    ASSERT_TRUE(run_until([&] { return ui->Low_HP; }, 60));
    player_->signal_hide_UI.emit();
    EXPECT_FALSE(ui->Low_HP);
    EXPECT_FALSE(ui->Bottom_UI->is_visible());
    EXPECT_FALSE(boss.is_visible());
    // Health is still 1 at this point. show_UI brings back the bottom bar and the coins, but low
    // health alone does not restart the warning, and the boss bar stays hidden until it is shown
    // separately.
    ui->show_UI();
    EXPECT_TRUE(ui->Bottom_UI->is_visible());
    EXPECT_TRUE(ui->get_node_as<CanvasItem>("Coin_UI")->is_visible());
    EXPECT_FALSE(boss.is_visible());
    EXPECT_FALSE(ui->Low_HP);
    EXPECT_FALSE(hits().is_playing());
}

TEST_F(PlayerUIPlayerTest, ConversationEdgesShowTheNextLineHintOnlyInAConversation) {
    auto& edge = *ui->get_node_as<CanvasItem>("Black_Edge");
    auto& edges = *ui->get_node_as<AnimationPlayer>("Black_Edge/AnimationPlayer");
    // The edges and the hidden bottom bar are expected in both states; the hint for the next line
    // is the one thing that depends on the state.
    for (auto state : {Character_Player_Basic::NORMAL, Character_Player_Basic::CONVERSATION}) {
        SCOPED_TRACE(int(state));
        ui->show_UI();
        player_->state = state;
        ui->enter_conversation();
        EXPECT_FALSE(ui->Bottom_UI->is_visible());
        EXPECT_TRUE(edge.is_visible());
        EXPECT_EQ(edges.get_current_animation(), "show_black_edge");
        EXPECT_EQ(ui->Conversation_Next_Tip->is_visible(), state == Character_Player_Basic::CONVERSATION);
        ui->quit_conversation();
        EXPECT_TRUE(ui->Bottom_UI->is_visible());
        EXPECT_FALSE(ui->Conversation_Next_Tip->is_visible());
        // Leaving uses the animation of the same name as entering, so this check does not tell the
        // direction.
        EXPECT_EQ(edges.get_current_animation(), "show_black_edge");
    }
    // The loop ends in CONVERSATION, so the state is put back before the fixture is torn down.
    player_->state = Character_Player_Basic::NORMAL;
}

TEST_F(PlayerUIPlayerTest, TheShopHostMakesOneScreenAndShowsTheLiveOneAgain) {
    // Both names build the same class, so the test tells the screens apart by object identity and
    // not by type.
    SceneRegistry::get().add("Test/Probe_Shop", [] { return static_cast<Node*>(new Probe_Shop()); });
    SceneRegistry::get().add("Test/Other_Shop", [] { return static_cast<Node*>(new Probe_Shop()); });
    ui->show_shop_UI("Test/Probe_Shop");
    auto* shop = object_cast<Probe_Shop>(ui->Current_Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->get_parent(), ui->Shop_UI);
    EXPECT_EQ(shop->Player, player_->get_instance_id());
    EXPECT_EQ(shop->shown, 0);
    // While a screen is alive the requested name does not matter: asking for the other shop
    // returns the first object and calls its show_UI, and no second child appears under Shop_UI.
    ui->show_shop_UI("Test/Other_Shop");
    EXPECT_EQ(object_cast<Probe_Shop>(ui->Current_Shop), shop);
    EXPECT_EQ(shop->shown, 1);
    EXPECT_EQ(ui->Shop_UI->get_child_count(), 1);
    EXPECT_TRUE(log().contains("商店界面复用"));
    // A screen that quit ends the reuse.
    shop->queue_free();
    // queue_free takes effect at the end of a frame. Only after that does the host find no live
    // screen and build a new one, which again is the single child.
    run_frames(1);
    ui->show_shop_UI("Test/Other_Shop");
    EXPECT_NE(object_cast<Probe_Shop>(ui->Current_Shop), nullptr);
    EXPECT_EQ(ui->Shop_UI->get_child_count(), 1);
}

TEST_F(PlayerUIPlayerTest, TheWeaponSystemDrivesTheAmmunitionBar) {
    auto* weapons = object_cast<WeaponSystem>(player_->Gun);
    ASSERT_NE(weapons, nullptr);
    // The display is reached only through the weapon system's signals here, so this checks the
    // wiring. The arguments are those of update_ammo_bar: weapon held, 4 bullets, 2 magazines,
    // bullet type 1, no warheads. One consume signal then leaves 3.
    weapons->signal_UI_update_ammo_bar.emit(true, 4, 2, 1, false, 0, "");
    EXPECT_EQ(ui->Ammo.size(), 4u);
    weapons->signal_UI_consume_ammo.emit();
    EXPECT_EQ(ui->Ammo.size(), 3u);
}

TEST_F(PlayerUIPlayerTest, ANetworkCopyOfThePlayerLeavesItsDisplayUnwired) {
    auto* copy = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Network_Character_Player");
    ASSERT_NE(copy, nullptr);
    room_->add_child(copy);
    run_frames(1);
    auto* display = copy->get_node_as<PlayerUI>("UI/PlayerUI");
    // The heart count is noted before any signal is sent. A connected display would move to the 9
    // sent below, so an unchanged count shows that nothing listens.
    const int hearts = display->heart_count();
    copy->Current_Health = 1;
    copy->signal_set_health.emit(9);
    copy->signal_update_health.emit();
    copy->signal_Get_Hurt.emit(2);
    copy->signal_hide_UI.emit();
    if (auto* weapons = object_cast<WeaponSystem>(copy->Gun)) weapons->signal_UI_update_ammo_bar.emit(true, 6, 1, 1, false, 0, "");
    // Gives a flash or a warning time to start, so that the checks below would notice one.
    run_frames(30);
    EXPECT_EQ(display->heart_count(), hearts);
    EXPECT_TRUE(display->Ammo.empty());
    EXPECT_FALSE(display->Low_HP);
    EXPECT_FALSE(display->get_node_as<AnimationPlayer>("AnimationPlayer")->is_playing());
}

class PlayerUISceneTest : public GameFixture {
protected:
    // The test starts its own level, so the fixture is told to leave out the main menu.
    bool start_with_main_menu() const override { return false; }
};

TEST_F(PlayerUISceneTest, TheDisplayKeepsItsHeartsAndCountersAcrossASceneChange) {
    global().start_teach_level();
    run_frames(1);
    Character_Player_Control* player = global().get_player();
    ASSERT_NE(player, nullptr);
    PlayerUI* ui = player->UI;
    // Seven hearts, two excess hearts and 4321 coins are picked so that each value is easy to
    // recognise after the scene change.
    player->Health = player->Current_Health = 7;
    player->Excess_Health = 2;
    player->signal_set_health.emit(7);
    game_data().Money = 4321;
    ui->update_money();
    global().change_scene_with_path("Maps/Map_Base");
    run_frames(5);
    // The scene change has to carry over the same player object and not a copy. The pointers to
    // the player and its display taken earlier are used after this line and depend on it.
    ASSERT_EQ(global().get_player(), player);
    EXPECT_EQ(player->UI, ui);
    EXPECT_EQ(ui->heart_count(), 7);
    EXPECT_EQ(ui->HP_List.size(), 7u);
    EXPECT_EQ(ui->HP_List_Ex.size(), 2u);
    EXPECT_EQ(ui->get_node_as<Label>("Coin_UI/Money_Label")->get_shown_text(), "4321");
}

}  // namespace
}  // namespace ff::game::test
