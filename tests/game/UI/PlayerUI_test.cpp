/*
 * Drives the player's display without a player in most tests, by calling its methods directly and
 * reading back labels, widget counts, tints and running animations. The fixture seeds the game
 * data, puts one "UI/PlayerUI" scene under the root and keeps a pointer to the display inside it.
 * Tests then change shared state such as the money or the online flag, call the matching update
 * and look at the result. Most of them are tables of cases run against one display, so a case also
 * checks that what the case before it left behind is cleared.
 */
#include "game/UI/PlayerUI.h"

#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Armor_Point_UI.h"
#include "game/UI/Armor_UI.h"
#include "game/UI/Player_UI/Strength_UI.h"
#include "game/UI/Player_UI/UI_Bullet.h"
#include "game/UI/Player_UI/UI_Magazine.h"
#include "game/UI/Player_UI/UI_Magazine_X5.h"
#include "game/UI/Boss_HP/Boss_HP.h"
#include "game/UI/Player_UI/Buff_Description_UI.h"
#include "tests/game/GameFixture.h"

#include <algorithm>

namespace ff::game::test {
namespace {

class PlayerUITest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        // The sums are set before the scene is created, because the display has to show them from
        // the start without any update call.
        game_data().Money = 321;
        game_data().Beast_Card_Num = 7;
        Node* layer = SceneRegistry::get().instance("UI/PlayerUI");
        ASSERT_NE(layer, nullptr);
        root()->add_child(layer);
        // The scene's root is only a layer; the display is its child named "PlayerUI".
        ui = layer->get_node_as<PlayerUI>("PlayerUI");
        run_frames(1);
    }
    const Label& counter(const char* name) { return *ui->get_node_as<Label>(cat("Coin_UI/", name)); }
    AnimationPlayer& animation(const char* name) {
        return *ui->get_node_as<AnimationPlayer>(cat("Coin_UI/", name));
    }

    CanvasItem& part(const char* path) { return *ui->get_node_as<CanvasItem>(path); }
    // The live widgets of type T in a row of the bottom bar.
    template <class T>
    int count_in(const char* row) {
        // Counts by widget class because the magazine row holds two kinds, singles and packs.
        // Nodes waiting for deletion are still children and are left out.
        int n = 0;
        for (Node* child : ui->get_node(cat("BottomUI/", row))->get_children())
            if (!child->is_queued_for_deletion() && dynamic_cast<T*>(child)) ++n;
        return n;
    }
    // Counts the bullets still in Ammo that carry a warhead; a spent bullet has left that list
    // even if its widget is still on screen.
    int marked() {
        return int(std::count_if(ui->Ammo.begin(), ui->Ammo.end(), [](UI_Bullet* b) { return b->has_warhead(); }));
    }

    PlayerUI* ui = nullptr;
};

TEST_F(PlayerUITest, CountersShowGameDataAtStartAndAfterEachUpdate) {
    EXPECT_EQ(counter("Money_Label").get_shown_text(), "321");
    EXPECT_EQ(counter("Beast_Card_Label").get_shown_text(), "7");

    struct Step {
        int money, cards;
        // A plain function pointer is enough since the lambdas in the table capture nothing.
        void (*update)(PlayerUI&);
        const char* label;
        const char* player;
        const char* animation;
        const char* shown;
    };
    // Money may be negative and is shown with its sign. The last step calls only the card update.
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
        // Without this pause the animation of the step before could still be running, and the
        // check on the current animation would pass even if the update started none.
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
    // A null pick means that no control of the display takes the pointer at that spot, which
    // leaves clicks there to the game underneath.
    for (Vector2 at : {Vector2(640, 360), Vector2(40, 40), Vector2(1200, 700)}) {
        EXPECT_EQ(gui.pick(at), nullptr) << at.x << "," << at.y;
    }
}

TEST_F(PlayerUITest, ThePlayersOwnDisplayCountsTheNewGamesMoney) {
    // The level creates a player with a display of its own, separate from the one the fixture
    // added. From here on the test looks only at the player's.
    global().start_teach_level();
    run_frames(1);
    Character_Player_Control* player = global().get_player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->UI, nullptr);
    const Label* money = player->UI->get_node_as<Label>("Coin_UI/Money_Label");
    // The expected text is taken from the game data after the level has started, so the test does
    // not depend on how much money a new game begins with.
    EXPECT_EQ(money->get_shown_text(), std::to_string(game_data().Money));
    game_data().Money += 15;
    player->UI->update_money();
    EXPECT_EQ(money->get_shown_text(), std::to_string(game_data().Money));
}

TEST_F(PlayerUITest, TheAmmunitionBarDrawsMagazinesInFivesAndTheReloadAlertOnlyWithAWeapon) {
    struct Case {
        bool has_weapon;
        int amount, magazines;
        int singles, packs;
        bool alert;
    };
    // A pack stands for five magazines, but the last one to five are drawn singly. So 5 gives 5
    // singles, 6 gives 1 pack and 1 single, 10 gives 1 pack and 5 singles, and 11 gives 2 packs
    // and 1 single. Negative counts draw nothing, and the alert needs both a weapon and no
    // bullets.
    const Case cases[] = {
        {true, 0, 3, 3, 0, true},   {false, 0, 3, 3, 0, false}, {true, 4, 5, 5, 0, false},
        {true, 4, 6, 1, 1, false},  {true, 4, 10, 5, 1, false}, {true, 4, 11, 1, 2, false},
        {true, -3, -2, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cat(c.has_weapon, " ", c.amount, " ", c.magazines));
        ui->update_ammo_bar(c.has_weapon, c.amount, c.magazines, 1, false, 0, "");
        run_frames(1);
        EXPECT_EQ(int(ui->Ammo.size()), std::max(c.amount, 0));
        EXPECT_EQ(count_in<UI_Bullet>("Ammo_bar"), std::max(c.amount, 0));
        EXPECT_EQ(count_in<UI_Magazine_X5>("Magazine_bar"), c.packs);
        EXPECT_EQ(count_in<UI_Magazine>("Magazine_bar"), c.singles);
        EXPECT_EQ(part("BottomUI/Reload_Alert").is_visible(), c.alert);
        // An empty name means nothing is playing. The second case follows one with the alert on,
        // so it also checks that the running alert animation is stopped.
        EXPECT_EQ(ui->get_node_as<AnimationPlayer>("BottomUI/Ammo_Animation")->get_current_animation(),
                  c.alert ? "Ammo_RunOut" : "");
    }
}

TEST_F(PlayerUITest, WarheadsMarkTheLastBulletsWhichLeaveFirst) {
    // Eight bullets with three warheads mark the indices 5, 6 and 7. Shots are taken from the end
    // of the list, so three shots use up exactly the marked ones and leave five plain bullets.
    ui->update_ammo_bar(true, 8, 0, 1, true, 3, "Fire_Warhead");
    ASSERT_EQ(ui->Ammo.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(ui->Ammo[i]->has_warhead(), i >= 5) << i;
    for (int i = 0; i < 3; ++i) ui->consume_ammo();
    EXPECT_EQ(ui->Ammo.size(), 5u);
    EXPECT_EQ(marked(), 0);
    EXPECT_FALSE(part("BottomUI/Reload_Alert").is_visible());

    // The warhead count is capped at the bullets present, so 20 marks 8. With the flag off, the
    // next call marks none although the count and the type are unchanged.
    ui->update_ammo_bar(true, 8, 0, 1, true, 20, "AP_Warhead");
    EXPECT_EQ(marked(), 8);
    ui->update_ammo_bar(true, 8, 0, 1, false, 20, "AP_Warhead");
    EXPECT_EQ(marked(), 0);

    // The last shot leaves the alert; another finds nothing to take.
    ui->update_ammo_bar(true, 1, 0, 1, false, 0, "");
    ui->consume_ammo();
    EXPECT_TRUE(ui->Ammo.empty());
    EXPECT_TRUE(part("BottomUI/Reload_Alert").is_visible());
    // Firing with an empty list has to be harmless, since there is no last bullet to take.
    ui->consume_ammo();
    EXPECT_TRUE(ui->Ammo.empty());
    run_frames(30);  // the spent bullets free themselves
    EXPECT_EQ(count_in<UI_Bullet>("Ammo_bar"), 0);
}

TEST_F(PlayerUITest, EachBulletTypeHasItsPictureAndWidthAndEachWarheadItsTint) {
    struct Look {
        int type;
        const char* picture;
        double half_width;
    };
    // One number fixes the layout: the minimum width is twice half_width, the shell starts at
    // half_width and the warhead 4 further right. Type 2 thus gives a width of 24, the shell at 12
    // and the warhead at 16. Type 9 is not a known type and falls back to the look of type 1.
    const Look looks[] = {
        {1, "Picture/UI/Weapon_UI/UI_Bullet.png", 6},   {2, "Picture/UI/Weapon_UI/UI_Bullet02.png", 12},
        {3, "Picture/UI/Weapon_UI/UI_Bullet03.png", 6}, {4, "Picture/UI/Weapon_UI/UI_Bullet04.png", 84},
        {9, "Picture/UI/Weapon_UI/UI_Bullet.png", 6},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.type);
        auto* bullet = SceneRegistry::get().instance_as<UI_Bullet>("UI/Player_UI/UI_Bullet");
        root()->add_child(bullet);
        // A new bullet stays hidden until set_bullet_ui has given it a picture.
        EXPECT_FALSE(bullet->is_visible());
        bullet->set_bullet_ui(l.type);
        EXPECT_TRUE(bullet->is_visible());
        EXPECT_EQ(bullet->get_node_as<TextureRect>("Bullet")->get_texture()->get_name(), l.picture);
        EXPECT_DOUBLE_EQ(bullet->get_custom_minimum_size().x, 2 * l.half_width);
        EXPECT_DOUBLE_EQ(bullet->get_node_as<TextureRect>("Shell")->get_position().x, l.half_width);
        EXPECT_DOUBLE_EQ(bullet->get_node_as<TextureRect>("Warhead")->get_position().x, l.half_width + 4);
        bullet->queue_free();
    }
    struct Tint {
        const char* type;
        Color tint;
        bool shown;
    };
    // A name without its own tint, such as "Strange", gets the same tint as "Silencer" and still
    // counts as a warhead. "Original" has that tint too but means no warhead. It comes last on the
    // same bullet, so it also has to take away the one shown before.
    const Tint tints[] = {
        {"AP_Warhead", Color::from_rgba8(255, 215, 80), true},   {"Fire_Warhead", Color::from_rgba8(255, 69, 69), true},
        {"Ice_Warhead", Color::from_rgba8(69, 211, 255), true},  {"EMP_Warhead", Color::from_rgba8(44, 85, 225), true},
        {"Silencer", Color::from_rgba8(96, 102, 167), true},     {"Strange", Color::from_rgba8(96, 102, 167), true},
        {"Original", Color::from_rgba8(96, 102, 167), false},
    };
    auto* bullet = SceneRegistry::get().instance_as<UI_Bullet>("UI/Player_UI/UI_Bullet");
    root()->add_child(bullet);
    auto* warhead = bullet->get_node_as<TextureRect>("Warhead");
    EXPECT_EQ(warhead->get_shader_param("active"), Variant(true));
    for (const Tint& t : tints) {
        bullet->set_warhead(t.type);
        EXPECT_EQ(warhead->get_self_modulate(), t.tint) << t.type;
        EXPECT_EQ(bullet->has_warhead(), t.shown) << t.type;
    }
}

TEST_F(PlayerUITest, StrengthTurnsRedAtAFifthAndHidesWhenFull) {
    ui->set_max_strength(450);
    struct Case {
        int value;
        bool shown, red;
    };
    // A fifth of 450 is 90, and the limit is included: 90 is red and 91 is not. A full 450 comes
    // right after the red 0, so the bar has to lose the tint as well as hide.
    for (const Case& c : {Case{90, true, true}, Case{91, true, false}, Case{0, true, true}, Case{450, false, false}}) {
        ui->update_strength(c.value);
        EXPECT_EQ(ui->Strength_UI->is_visible(), c.shown) << c.value;
        EXPECT_EQ(ui->Strength_UI->get_modulate() == Strength_UI::LOW_TINT, c.red) << c.value;
        EXPECT_EQ(ui->Strength_UI->Current_Strength_Value, c.value);
    }
}

TEST_F(PlayerUITest, ArmourPipsOnlyEverEmpty) {
    // Writes a row as one letter per pip, F for filled and e for empty, so "FFe" is two filled
    // pips followed by an empty one.
    auto pictures = [](const Armor_UI* row) {
        std::string s;
        for (const Armor_Point_UI* p : row->Armor_Array)
            s += p->get_texture()->get_name() == "Picture/UI/Armor_UI_2.png" ? 'F' : 'e';
        return s;
    };
    Armor_UI* row = ui->add_armor_UI(3, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->get_parent(), ui->get_node("BottomUI/Armor_bar"));
    EXPECT_EQ(pictures(row), "FFe");
    row->update_armor(0);
    EXPECT_EQ(pictures(row), "eee");
    EXPECT_TRUE(row->Current_Armor_Array.empty());
    // Raising the value after the pips are gone changes nothing: both the pictures and
    // Current_Armor stay at zero. Getting armour back takes a new row from add_armor_UI.
    row->update_armor(3);
    EXPECT_EQ(pictures(row), "eee");
    EXPECT_EQ(row->Current_Armor, 0);
    // More filled than there are pips stops at the pips.
    Armor_UI* over = ui->add_armor_UI(2, 5);
    EXPECT_EQ(pictures(over), "FF");
    EXPECT_EQ(over->Current_Armor_Array.size(), 2u);
    // Negative sizes still return a row, only one without pips, so the result can be used without
    // a null check here.
    EXPECT_EQ(ui->add_armor_UI(-1, -1)->Armor_Array.size(), 0u);
}

TEST_F(PlayerUITest, TheMissionPurseShowsOnlineAndTurnsRedInDebt) {
    const CanvasItem& purse = part("Coin_UI/Coin_M_UI");
    EXPECT_FALSE(purse.is_visible());
    const Label& label = counter("Coin_M_UI/Coin_M_Label");
    // Zero follows the debt on purpose: it does not count as debt, so the red of -5 has to be
    // taken off again.
    for (int coins : {40, -5, 0}) {
        global().Coin_M = coins;
        ui->update_money_m();
        EXPECT_EQ(label.get_shown_text(), std::to_string(coins));
        EXPECT_EQ(animation("Coin_M_UI/Coin_M_Animation").get_current_animation(), "Obtain_Coin");
        EXPECT_EQ(label.get_color("font_color") == Color::from_rgba8(239, 37, 37), coins < 0) << coins;
    }
    ui->show_coin_m();
    EXPECT_TRUE(purse.is_visible());
    ui->hide_coin_m();
    EXPECT_FALSE(purse.is_visible());

    // The flag is set before the scene is created because the purse's visibility is decided at
    // start. The fixture's own display began offline, hence the second one.
    network().In_Online_Game = true;
    Node* online = SceneRegistry::get().instance("UI/PlayerUI");
    root()->add_child(online);
    EXPECT_TRUE(online->get_node_as<CanvasItem>("PlayerUI/Coin_UI/Coin_M_UI")->is_visible());
    // The network object is shared, so the flag is put back for whatever runs after this check.
    network().In_Online_Game = false;
}

TEST_F(PlayerUITest, TheBossBarStartsFullShowsTheNameAndFollowsTheHealth) {
    auto* bar = ui->get_node_as<Boss_HP>("Boss_HP");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->is_visible());
    // Setting the boss fills both the maximum and the current health with 40; making the bar
    // visible is a separate call.
    ui->set_boss_HP("K_GreyWolf_Jack", 40);
    ui->show_boss_HP();
    EXPECT_TRUE(bar->is_visible());
    EXPECT_EQ(bar->Health, 40);
    EXPECT_EQ(bar->Current_HP, 40);
    EXPECT_EQ(ui->get_node_as<Label>("Boss_HP/Boss_Name")->get_text(), "K_GreyWolf_Jack");
    ui->update_boss_HP(17);
    EXPECT_EQ(bar->Current_HP, 17);
    // Past death the bar rests at empty and goes.
    ui->update_boss_HP(-3);
    // The value is clamped: -3 is stored as 0, and reaching the end also hides the bar without a
    // call to hide_boss_HP.
    EXPECT_EQ(bar->Current_HP, 0);
    EXPECT_FALSE(bar->is_visible());
    // The bar has hidden itself by now, so it is shown again to give hide_boss_HP something to
    // hide.
    ui->show_boss_HP();
    ui->hide_boss_HP();
    EXPECT_FALSE(bar->is_visible());
}

TEST_F(PlayerUITest, OperationsWhoseScreensAreMissingLogOnceAndDoNothing) {
    // The part is removed and a frame is run so that it is really gone before the calls. Two calls
    // then have to yield a single log entry.
    ui->get_node("Dialogue_Options_UI")->queue_free();
    run_frames(1);
    for (int i = 0; i < 2; ++i) ui->show_dialogue_options(Array());
    EXPECT_EQ(log().count("抬头显示尚无此部件，跳过：show_dialogue_option"), 1);
}

TEST_F(PlayerUITest, ATooltipForNoIconIsLoggedAndStaysHidden) {
    // An empty Variant stands for "no icon"; the display has to log that and keep the tooltip
    // closed.
    ui->show_buff_description(Variant());
    EXPECT_FALSE(ui->Buff_Description_UI->is_visible());
    EXPECT_TRUE(log().contains("buff提示没有图标，不显示"));
}

}  // namespace
}  // namespace ff::game::test
