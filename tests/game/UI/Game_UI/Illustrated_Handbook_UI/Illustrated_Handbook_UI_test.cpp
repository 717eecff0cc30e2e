// The handbook as the main menu holds it: built once from the catalogues,
// opened by the menu's item, its detail page per kind, the one pressed name
// button, and closing by its button or the cancel action.
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Illustrated_Handbook_UI.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/HB_Button.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Property_Line.h"
#include "game/UI/Logo.h"
#include "game/UI/MainMenu.h"
#include "game/UI/MainMenu_Item.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Sound/Sound_Probe.h"
#include "tests/support/SdlEvents.h"

#include <utility>
#include <vector>

namespace ff::game::test {
namespace {

// The four phases of the logo as frames at sixty a second. The cast drops a fraction of a frame,
// and SetUp waits thirty frames beyond this figure, which covers that loss.
constexpr int LOGO_FRAMES =
    int((Logo::SHOW_SECONDS + Logo::HOLD_SECONDS + Logo::HIDE_SECONDS + Logo::HIDE_ALL_SECONDS) * 60);
// The show time in whole frames at sixty a second, with two to spare. The tests wait this long
// after quit() as well, before they open the handbook again or send it input.
constexpr int SHOW_FRAMES = int(Illustrated_Handbook_UI::SHOW_SECONDS * 60) + 2;

using Lines = std::vector<std::pair<String, String>>;

// Works the handbook through the real main menu: the mouse helpers push SDL events that the next
// frame handles, in place of calls into the handbook. SetUp finds the handbook, open() has to come
// before a click on a name button, and lines() and description() then read the detail page that
// the click filled.
class HandbookTest : public GameFixture {
protected:
    // Waits until the menu stands under the root and its logo is gone. The condition tests menu()
    // before it uses it, because the first frames may have no menu yet. A failed ASSERT here is
    // fatal, so the test body does not run with a null handbook.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(run_until([&] { return menu() && !menu()->get_node_or_null("Logo"); }, LOGO_FRAMES + 30));
        handbook = menu()->get_node_as<Illustrated_Handbook_UI>("Illustrated_Handbook_UI");
        ASSERT_NE(handbook, nullptr);
    }
    // Looked up anew at each call and null while there is no such node, or one of another type.
    // That makes it usable in a run_until condition as well as after it.
    MainMenu* menu() { return dynamic_cast<MainMenu*>(root()->get_node_or_null("MainMenu")); }
    // Aims at the centre of the control's rectangle, cut to whole pixels. The motion goes first so
    // that the pointer is over the control when the press arrives; all three events are queued
    // before the single frame that handles them.
    void click(Control* c) {
        const Vector2 at = c->get_global_rect().get_center();
        ff::test::push_mouse_motion(int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, true, int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, false, int(at.x), int(at.y));
        run_frames(1);
    }
    // Clicks the menu's own item and then waits out the show time, so that a following click()
    // finds the handbook in place.
    void open() {
        click(menu()->get_node_as<MainMenu_Item>("Menu_List/Handbook_UI_Button"));
        run_frames(SHOW_FRAMES);
    }
    // Matches the row a button carries, not its caption. Enemies are searched first, so a row
    // equal to one in both lists would give the enemy's button. The result is null when neither
    // list has the row, and the tests assert on it before clicking.
    HB_Button* button_for(const Dictionary& row) {
        for (HB_Button* b : handbook->enemy_buttons())
            if (b->Data == row) return b;
        for (HB_Button* b : handbook->prop_buttons())
            if (b->Data == row) return b;
        return nullptr;
    }
    // Reads title and value of the property lines in child order. A line queued for deletion can
    // still be among the children, and without the check the former page's figures would be mixed
    // with the new ones.
    Lines lines() {
        Lines out;
        for (Node* child : handbook->get_node("Detail/Property_List")->get_children())
            if (auto* line = dynamic_cast<Property_Line*>(child); line && !line->is_queued_for_deletion())
                out.emplace_back(line->title(), line->value());
        return out;
    }
    String description() { return handbook->get_node_as<Label>("Detail/Description")->get_text(); }
    static std::vector<String> captions(const std::vector<HB_Button*>& buttons) {
        std::vector<String> out;
        for (HB_Button* b : buttons) out.push_back(b->caption());
        return out;
    }
    // Joins the lists in the order they are passed and keeps the row order within each. Compared
    // with captions(), the result therefore checks the order of the buttons as well as their
    // names.
    static std::vector<String> names_of(std::initializer_list<const Array*> lists) {
        std::vector<String> out;
        for (const Array* list : lists)
            for (const Variant& row : *list) out.push_back(row.get<Dictionary>().get("Name_UI").as_string());
        return out;
    }
    // Counts the audio players that have one of the files behind CHOOSE_SOUND, not the clicks. A
    // player left over from an earlier click counts too, so a test with two clicks has to stop the
    // players in between.
    int choose_sounds() {
        const std::set<std::string> files = files_of(UI_Sound_Rows, Illustrated_Handbook_UI::CHOOSE_SOUND);
        int n = 0;
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) n += files.count(playing(p)) ? 1 : 0;
        return n;
    }

    // Borrowed from the menu's node tree and never deleted here; set by SetUp.
    Illustrated_Handbook_UI* handbook = nullptr;
};

TEST_F(HandbookTest, ListsFollowTheCataloguesAndAreBuiltOncePerMenu) {
    const GameData& d = game_data();
    EXPECT_FALSE(handbook->is_visible());
    EXPECT_EQ(captions(handbook->enemy_buttons()), names_of({&d.All_Enemy_Character_List}));
    EXPECT_EQ(captions(handbook->prop_buttons()),
              names_of({&d.All_Weapon_List, &d.All_Ammo_List, &d.All_Armor_List, &d.All_Medicine_List,
                        &d.All_Ed_Prop_List, &d.All_Warhead_List, &d.All_Equipment_List}));
    for (HB_Button* b : handbook->enemy_buttons()) EXPECT_EQ(b->Type, HB_Button::Enemy);
    for (HB_Button* b : handbook->prop_buttons()) EXPECT_EQ(b->Type, HB_Button::Prop);

    // A copy of the pointers from before the first opening. The comparison at the end is by
    // address, so new buttons with the same captions in the same order would still fail it.
    const std::vector<HB_Button*> first = handbook->prop_buttons();
    open();
    EXPECT_TRUE(handbook->is_visible());
    EXPECT_TRUE(global().in_UI);
    EXPECT_EQ(object_cast<Node>(global().Current_UI), handbook);
    // The frames after quit() let the closing run out before the menu's item is clicked again.
    handbook->quit();
    run_frames(SHOW_FRAMES);
    open();
    EXPECT_EQ(handbook->prop_buttons(), first) << "opening again rebuilt the lists";
}

TEST_F(HandbookTest, ChoosingTheRatShowsItsHPDiscoveryTimeAndCardLevel) {
    open();
    HB_Button* rat = button_for(game_data().Enemy_Rat);
    ASSERT_NE(rat, nullptr);
    click(rat);
    // The comparison covers the order of the lines as well as their text, so the name has to come
    // first and an extra line fails too.
    EXPECT_EQ(lines(), (Lines{{"K_Name", "K_Rat"}, {"K_HP", "2"}, {"K_Discover_Time", "2.5"}, {"K_BeastCard", "1"}}));
    EXPECT_EQ(description(), "K_Enemy_Rat_Des");
    auto* picture = handbook->get_node_as<TextureRect>("Detail/Picture");
    // Has to come before the comparison: two empty textures could compare equal, and the test
    // would pass with no picture on the page.
    ASSERT_TRUE(picture->get_texture());
    EXPECT_EQ(picture->get_texture(), load_texture(game_data().Enemy_Rat.get("Icon").as_string()));
}

// Durability only with Show_HP_Des, power only with Show_Power_Des, the
// reload amount only for guns (the dagger sits among the weapons but is none).
TEST_F(HandbookTest, PropPagesShowOnlyTheFiguresTheirRowAsksFor) {
    const GameData& d = game_data();
    // The rows are pointers into the game data, since button_for() looks for that very data. The
    // four cases cover a gun with power and reload amount, a weapon with power alone, a crate with
    // durability, and ammunition with none of the three.
    const struct {
        const Dictionary* row;
        Lines expected;
    } cases[] = {
        {&d.Pistol, {{"K_Name", "K_Pistol"}, {"K_Price", "100"}, {"K_Power", "1"}, {"K_Reload_Amount", "18"}}},
        {&d.Dagger, {{"K_Name", "K_Dagger"}, {"K_Price", "200"}, {"K_Power", "3"}}},
        {&d.Wood_Crate, {{"K_Name", "K_Wood_Crate"}, {"K_Price", "10"}, {"K_Durability", "3"}}},
        {&d.General_Bullet, {{"K_Name", "K_Bullet"}, {"K_Price", "50"}}},
    };
    open();
    // The handbook stays open from row to row, so a page must also have dropped the lines of the
    // one before: after the pistol's four lines the dagger's page has to show exactly three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row->get("Name").as_string());
        HB_Button* b = button_for(*c.row);
        ASSERT_NE(b, nullptr);
        click(b);
        EXPECT_EQ(lines(), c.expected);
        EXPECT_EQ(description(), c.row->get("Prop_Description").as_string());
    }
}

TEST_F(HandbookTest, ASecondChoiceReleasesTheFirstButtonAndPlaysTheSound) {
    open();
    HB_Button* rat = button_for(game_data().Enemy_Rat);
    HB_Button* pistol = button_for(game_data().Pistol);
    ASSERT_TRUE(rat && pistol);
    // The colours before the click are checked first; otherwise a button that is lit from the
    // start would pass the checks after it.
    EXPECT_EQ(rat->frame_color(), HB_Button::RELEASED_FRAME);
    EXPECT_EQ(rat->caption_color(), HB_Button::RELEASED_TEXT);
    click(rat);
    EXPECT_EQ(choose_sounds(), 1);
    EXPECT_TRUE(rat->is_Pressed);
    EXPECT_EQ(rat->frame_color(), HB_Button::PRESSED_FRAME);
    EXPECT_EQ(rat->caption_color(), HB_Button::PRESSED_TEXT);

    // Silences the first click's sound. Without this the rat's player could still be counted after
    // the second click and give 2 where 1 is expected.
    for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) p->stop();
    click(pistol);
    EXPECT_EQ(choose_sounds(), 1);
    EXPECT_TRUE(pistol->is_Pressed);
    EXPECT_FALSE(rat->is_Pressed);
    EXPECT_EQ(rat->frame_color(), HB_Button::RELEASED_FRAME);
    EXPECT_EQ(rat->caption_color(), HB_Button::RELEASED_TEXT);
    EXPECT_EQ(pistol->frame_color(), HB_Button::PRESSED_FRAME);
    EXPECT_EQ(object_cast<HB_Button>(handbook->Current_Button), pistol);

    // The pointer leaving a pressed button keeps its light.
    ff::test::push_mouse_motion(5, 5);
    // Runs two frames past HOLD_SECONDS, so a change of colour that takes that long to finish
    // would be seen.
    run_frames(int(HB_Button::HOLD_SECONDS * 60) + 2);
    EXPECT_EQ(pistol->frame_color(), HB_Button::PRESSED_FRAME);
}

TEST_F(HandbookTest, ClosingByTheButtonThenPressingCancelDoesNothingMore) {
    open();
    click(handbook->get_node_as<Button_Normal>("Close_Button"));
    ASSERT_TRUE(run_until([&] { return !handbook->is_visible(); }, 60));
    EXPECT_FALSE(global().in_UI);
    // Taken after the handbook has closed and compared later, because openings up to here may
    // already be in the log. What counts is that the cancel key adds none.
    const int opens = log().count("打开UI界面");
    ff::test::push_key(SDLK_ESCAPE, true);
    ff::test::push_key(SDLK_ESCAPE, false);
    run_frames(SHOW_FRAMES);
    EXPECT_FALSE(handbook->is_visible());
    EXPECT_FALSE(handbook->is_closing());
    EXPECT_FALSE(global().in_UI);
    // With no screen open, cancel must not turn into a pause of the main menu either.
    EXPECT_FALSE(tree().is_paused());
    EXPECT_EQ(log().count("打开UI界面"), opens);
    EXPECT_EQ(global().get_current_scene(), menu());

    // The cancel action closes an open handbook through the screen protocol.
    open();
    ff::test::push_key(SDLK_ESCAPE, true);
    ff::test::push_key(SDLK_ESCAPE, false);
    ASSERT_TRUE(run_until([&] { return !handbook->is_visible(); }, 60));
    EXPECT_FALSE(global().in_UI);
}

// Up and down within a list, left and right between them, clamped at the
// ends; interact presses the lit button; a closed handbook hears nothing.
TEST_F(HandbookTest, TheControllerWalksBothListsAndPressesTheLitButton) {
    open();
    Global& g = global();
    // The signals are emitted directly and their effect is read at once, with no frame in between.
    // The first one lights row 0 and does not step on to row 1.
    g.signal_action_down.emit();
    // Copies of the two lists, used to the end of the test; the buttons stay the same ones while
    // the handbook is opened and closed.
    const std::vector<HB_Button*> enemies = handbook->enemy_buttons(), props = handbook->prop_buttons();
    EXPECT_EQ(handbook->highlighted(), enemies[0]) << "the first move lights the first enemy";
    EXPECT_EQ(enemies[0]->frame_color(), HB_Button::PRESSED_FRAME);
    g.signal_action_up.emit();
    EXPECT_EQ(handbook->highlighted(), enemies[0]);
    // Down goes to enemy row 1, the first right crosses to the props in the same row, and the
    // second right has no list left to go to, so props[1] stays lit.
    g.signal_action_down.emit();
    g.signal_action_right.emit();
    g.signal_action_right.emit();
    EXPECT_EQ(handbook->highlighted(), props[1]);
    g.signal_action_interact.emit();
    EXPECT_TRUE(props[1]->is_Pressed);
    EXPECT_EQ(object_cast<HB_Button>(handbook->Current_Button), props[1]);
    EXPECT_EQ(lines().front(), (std::pair<String, String>{"K_Name", props[1]->caption()}));
    // Starts from prop row 1, so the moves carry the row beyond the enemy list: with 5 enemies, 8
    // steps lead to row 9 if the prop list is that long, and left then has to land on enemies[4].
    for (size_t i = 0; i < enemies.size() + 3; ++i) g.signal_action_down.emit();
    g.signal_action_left.emit();
    EXPECT_EQ(handbook->highlighted(), enemies.back()) << "a row past the shorter list's end is clamped";

    handbook->quit();
    run_frames(SHOW_FRAMES);
    // The last enemy is still the button that was lit before closing and was never pressed, so an
    // interact heard by the closed handbook would show on it.
    g.signal_action_interact.emit();
    EXPECT_FALSE(enemies.back()->is_Pressed);
}

}  // namespace
}  // namespace ff::game::test
