// The developer console on the real player and display: one panel at a
// time, spawn mode placing a scene at the mouse per "shoot" until
// "use_prop", the grants, the health buttons, closing by the cancel action,
// and the F10 key, offline only.
#include "game/UI/Game_UI/Console/Console_UI.h"

#include "engine/input/InputMap.h"
#include "engine/render/View.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/Console/Console_Prop_Button.h"
#include "tests/game/UI/Display_Fixture.h"
#include "tests/support/SdlEvents.h"

#include <vector>

namespace ff::game::test {
namespace {

// Frames for a clicked button to get through its pressed time twice over, plus three to spare. The
// cast cuts to whole frames before the doubling: 0.1 seconds would give 6 * 2 + 3 = 15.
constexpr int BUTTON_FRAMES = int(Button_Normal::PRESSED_SECONDS * 60) * 2 + 3;

// Opens the console before each test. The tests then work it through its own methods or through
// queued SDL events, which take effect only when a frame runs; press, release and click therefore
// run their own frames.
class ConsoleTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // spawned() searches the children of room_, so the room has to be the game's current scene
        // for placed objects to be found there.
        global().CurrentScene = room_->get_instance_id();
        ui->open_console_UI();
        run_frames(1);
        console = ui->get_node_as<Console_UI>("Console_UI");
        ASSERT_NE(console, nullptr);
    }
    // A closed panel can stay in the tree until its deletion is carried out, so one that is queued
    // does not count as open.
    int consoles() {
        int n = 0;
        for (Node* child : ui->get_children()) n += dynamic_cast<Console_UI*>(child) && !child->is_queued_for_deletion();
        return n;
    }
    // Finds objects by the scene they were built from, in child order, so the last one is the
    // newest.
    std::vector<Node*> spawned(const String& path) {
        std::vector<Node*> out;
        for (Node* child : room_->get_children())
            if (child->get_scene_file_path() == path) out.push_back(child);
        return out;
    }
    // The motion goes first so that the cursor is already at the spot when the button is handled.
    // Release is separate, which lets a test look at the room one frame after the press.
    void press(Uint8 button, Vector2 at) {
        ff::test::push_mouse_motion(int(at.x), int(at.y));
        ff::test::push_mouse_button(button, true, int(at.x), int(at.y));
        run_frames(1);
    }
    void release(Uint8 button, Vector2 at) {
        ff::test::push_mouse_button(button, false, int(at.x), int(at.y));
        run_frames(1);
    }
    void mouse(Uint8 button, Vector2 at) {
        press(button, at);
        release(button, at);
    }
    // Aims at the centre of the control's rectangle, so the control must have been laid out by an
    // earlier frame.
    void click(Control* c) {
        const Vector2 at = c->get_global_rect().get_center();
        ff::test::push_mouse_motion(int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, true, int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, false, int(at.x), int(at.y));
        run_frames(BUTTON_FRAMES);
    }
    // Passes over buttons that are waiting for deletion, which belong to a list already closed.
    Console_Prop_Button* first_spawn_button() {
        for (Node* child : console->Prop_Container->get_children())
            if (auto* b = dynamic_cast<Console_Prop_Button*>(child); b && !b->is_queued_for_deletion()) return b;
        return nullptr;
    }
    // Takes every button still in the container. The catalogue test opens one list after another
    // with no frame between, so each opening must take the old buttons out at once or they would
    // turn up here.
    std::vector<String> listed_paths() {
        std::vector<String> out;
        for (Node* child : console->Prop_Container->get_children())
            if (auto* b = dynamic_cast<Console_Prop_Button*>(child)) out.push_back(b->Prop_Path);
        return out;
    }
    // Joins the lists in the order given, and the tests compare in order, so a catalogue in the
    // wrong place fails as much as a missing one.
    static std::vector<String> paths_of(std::initializer_list<const Array*> lists, const char* key) {
        std::vector<String> out;
        for (const Array* list : lists)
            for (const Variant& row : *list) out.push_back(row.get<Dictionary>().get(key).as_string());
        return out;
    }
    Label& money_label() { return *ui->get_node_as<Label>("Coin_UI/Money_Label"); }

    // Lives in the display's tree. Once the console has closed, the pointer must not be used; the
    // cancel test asks consoles() instead.
    Console_UI* console = nullptr;
};

TEST_F(ConsoleTest, OpeningTwiceMakesOnePanelAndDisablesThePlayer) {
    // SetUp has already opened the console, so this is the second call.
    ui->open_console_UI();
    run_frames(1);
    EXPECT_EQ(consoles(), 1);
    EXPECT_TRUE(ui->Console_has_Showed);
    EXPECT_TRUE(player_->Lock_Camera);
    EXPECT_EQ(player_->state, Character_Player_Basic::DISABLE);
    EXPECT_EQ(object_cast<Node>(global().Current_UI), console);
    EXPECT_EQ(object_cast<Character_Player_Basic>(console->Player), player_);
    EXPECT_FALSE(console->Trap_Button->is_visible()) << "no trap catalogue to list";
    EXPECT_EQ(console->list_size(), 0);
}

TEST_F(ConsoleTest, ListsFollowTheCataloguesWithTheMissionPropsLast) {
    const GameData& d = game_data();
    console->open_weapon_list();
    EXPECT_EQ(listed_paths(), paths_of({&d.All_Weapon_List}, "Pick_Path"));
    console->open_enemy_list();
    EXPECT_EQ(listed_paths(), paths_of({&d.All_Enemy_Character_List}, "Path"));
    console->open_prop_list();
    // These four are single rows and not lists, so they are wrapped in an array to go through
    // paths_of like the rest.
    const Array mission{d.Intelligence_Data, d.Intelligence_Key_Data, d.Intelligence_Main_Data, d.Map_Piece};
    EXPECT_EQ(listed_paths(), paths_of({&d.All_Ammo_List, &d.All_Armor_List, &d.All_Medicine_List, &d.All_Ed_Prop_List,
                                        &d.All_Warhead_List, &d.All_Equipment_List, &d.All_Artifact, &mission},
                                       "Pick_Path"));
}

TEST_F(ConsoleTest, EachShootInSpawnModePlacesOneObjectWhereTheMouseWas) {
    console->open_weapon_list();
    run_frames(1);  // the grid lays its buttons out
    Console_Prop_Button* pistol = first_spawn_button();
    ASSERT_NE(pistol, nullptr);
    const String path = pistol->Prop_Path;
    // The left button both presses buttons and shoots, so this click could also place an object;
    // the empty result below rules that out.
    click(pistol);
    ASSERT_TRUE(console->in_generate_prop_mode());
    EXPECT_TRUE(spawned(path).empty()) << "the click that chose the button spawned";
    EXPECT_EQ(console->list_size(), 0);
    EXPECT_TRUE(console->Drag_Sprite->is_visible());
    // Trap_Button is missing here because it is hidden. The two health buttons stay usable during
    // spawn mode and are checked on their own.
    for (Button_Normal* b : {console->Weapon_Button, console->Prop_Button, console->Enemy_Button,
                             console->Add_Coin_Button, console->Add_Alloy_Button, console->Add_Herb_Button,
                             console->Add_Chip_Button})
        EXPECT_TRUE(b->is_Disabled) << b->get_name();
    EXPECT_FALSE(console->Set_HP_Button->is_Disabled);
    EXPECT_FALSE(console->Reset_HP_Button->is_Disabled);

    // Each checked in its own frame, before the pick-up has time to fall.
    const Vector2 screens[] = {{500, 450}, {800, 490}, {1100, 530}};
    for (size_t i = 0; i < std::size(screens); ++i) {
        // Worked out before the press runs its frame, with the view as it was when the mouse went
        // down. The tolerance of 2 allows for slight movement within that frame.
        const Vector2 expected = screen_to_world(tree(), screens[i]);
        press(SDL_BUTTON_LEFT, screens[i]);
        const std::vector<Node*> placed = spawned(path);
        ASSERT_EQ(placed.size(), i + 1);
        const Vector2 at = dynamic_cast<Node2D*>(placed.back())->get_global_position();
        EXPECT_NEAR(at.x, expected.x, 2) << i;
        EXPECT_NEAR(at.y, expected.y, 2) << i;
        release(SDL_BUTTON_LEFT, screens[i]);
    }

    // The right button ends spawn mode. The left click that follows must add nothing to the three
    // objects already placed.
    mouse(SDL_BUTTON_RIGHT, {600, 500});
    EXPECT_FALSE(console->in_generate_prop_mode());
    EXPECT_FALSE(console->Drag_Sprite->is_visible());
    EXPECT_EQ(console->list_size(), 0);
    EXPECT_FALSE(console->Weapon_Button->is_Disabled);
    mouse(SDL_BUTTON_LEFT, {600, 500});
    EXPECT_EQ(spawned(path).size(), 3u) << "a shoot after leaving spawn mode spawned";
    // Goes through a real click, so it also proves that the button works again and not only that
    // its flag was cleared.
    click(console->Weapon_Button);
    EXPECT_EQ(console->list_size(), game_data().All_Weapon_List.size());
}

TEST_F(ConsoleTest, AnUnknownSceneLogsAndSpawnsNothing) {
    const int children = room_->get_child_count();
    // Skips the buttons, since none carries such a path. The mode is entered all the same, and the
    // failed spawn must not end it.
    console->generate_prop_mode("Prop/No_Such_Prop");
    run_frames(1);
    mouse(SDL_BUTTON_LEFT, {640, 500});
    EXPECT_TRUE(log().contains("场景不存在: Prop/No_Such_Prop"));
    EXPECT_EQ(room_->get_child_count(), children);
    EXPECT_TRUE(console->in_generate_prop_mode());
}

TEST_F(ConsoleTest, CoinsShowAtOnceAndResourcesChangeOnlyTheirCounters) {
    GameData& d = game_data();
    const int money = d.Money;
    click(console->Add_Coin_Button);
    EXPECT_EQ(d.Money, money + Console_UI::COIN_GRANT);
    EXPECT_EQ(money_label().get_text(), cat(money + Console_UI::COIN_GRANT));

    // Pointers to members let one loop click each button and compare all three counters.
    const struct {
        Button_Normal* button;
        int GameData::*counter;
    } cases[] = {{console->Add_Alloy_Button, &GameData::Alloy},
                 {console->Add_Herb_Button, &GameData::Herb},
                 {console->Add_Chip_Button, &GameData::Chip}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->get_name());
        const int coins = d.Money;
        int before[std::size(cases)];
        // All counters are noted, not just the one under test, so a grant that reaches the wrong
        // resource shows up.
        for (size_t i = 0; i < std::size(cases); ++i) before[i] = d.*(cases[i].counter);
        click(c.button);
        // c refers to an element of cases, so equal addresses mean the button just clicked. If c
        // were a copy, no address would match and no grant would be expected.
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(d.*(cases[i].counter), before[i] + (&cases[i] == &c ? Console_UI::RESOURCE_GRANT : 0));
        EXPECT_EQ(d.Money, coins);
        EXPECT_EQ(money_label().get_text(), cat(coins));
    }
}

TEST_F(ConsoleTest, SetHPShowsFortyHeartsAndResetGivesFive) {
    click(console->Set_HP_Button);
    EXPECT_EQ(player_->Health, Console_UI::TEST_HEALTH);
    EXPECT_EQ(player_->Current_Health, Console_UI::TEST_HEALTH);
    EXPECT_EQ(ui->heart_count(), Console_UI::TEST_HEALTH);
    // Starts from the raised health, so the display has to take hearts away again and not only add
    // them.
    click(console->Reset_HP_Button);
    EXPECT_EQ(player_->Health, 5);
    EXPECT_EQ(player_->Current_Health, 5);
    EXPECT_EQ(ui->heart_count(), 5);
}

TEST_F(ConsoleTest, CancelClosesItAndGivesThePlayerBack) {
    ff::test::push_key(SDLK_ESCAPE, true);
    ff::test::push_key(SDLK_ESCAPE, false);
    // One frame handles the key and the second leaves time for the closing to finish.
    run_frames(2);
    EXPECT_EQ(consoles(), 0);
    EXPECT_FALSE(ui->Console_has_Showed);
    EXPECT_FALSE(player_->Lock_Camera);
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
    EXPECT_TRUE(player_->WeaponAvailable);
    EXPECT_FALSE(global().in_UI);
    // And it opens again.
    ui->open_console_UI();
    run_frames(1);
    EXPECT_EQ(consoles(), 1);
}

// Derives from DisplayTest and not from ConsoleTest, whose SetUp opens the console and would hide
// whether F10 did.
class ConsoleKeyTest : public DisplayTest {
protected:
    void press_f10() {
        ff::test::push_key(SDLK_F10, true);
        ff::test::push_key(SDLK_F10, false);
        run_frames(2);
    }
};

#if FF_DEV_CONSOLE
// Exactly one of this test and the one in the other branch is compiled, depending on
// FF_DEV_CONSOLE.
TEST_F(ConsoleKeyTest, F10OpensTheConsoleOffline) {
    press_f10();
    EXPECT_NE(ui->get_node_or_null("Console_UI"), nullptr);
    EXPECT_TRUE(ui->Console_has_Showed);
}
#else
TEST_F(ConsoleKeyTest, WithoutTheDeveloperBuildF10OpensNothing) {
    press_f10();
    EXPECT_EQ(ui->get_node_or_null("Console_UI"), nullptr);
    // Without the developer build the action itself is not registered, so there is nothing a key
    // could be bound to.
    EXPECT_FALSE(InputMap::get_singleton().has_action("dev_console"));
}
#endif

}  // namespace
}  // namespace ff::game::test
