// The options screen from the main menu and the pause menu: it shows what is
// in force, applies each change at once, writes the file only on leaving by
// Exit or cancel, and lists the content packs with their switches.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/Volume.h"
#include "engine/io/TranslationServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Slider.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Sound/Sound_UI.h"
#include "engine/scene/SceneRegistry.h"
#include "game/UI/Game_UI/DLC_Line.h"
#include "game/UI/Game_UI/Item_Selection_Method_UI.h"
#include "game/UI/PauseMenu.h"
#include "tests/game/UI/Game_UI/Option_Fixture.h"

#include <cstdlib>

namespace ff::game::test {
namespace {

using OptionTest = OptionFixture;

// The name is the slider's: "BGM" reads the label at Panel/Setting_List/BGM_Value.
String value_label(Option_UI* options, const char* name) {
    return options->get_node_as<Label>(cat("Panel/Setting_List/", name, "_Value"))->get_text();
}

// Both copies exist before any setting changes, so the menu's copy can pass only by taking the
// values in when it opens. Everything is changed through the pause copy first: volumes 30 and 55,
// language item 1, which is "en", and item selection 0, which stands for the mouse wheel.
TEST_F(OptionTest, OpeningShowsTheSettingsInForceAlsoWhenTheOtherCopyChangedThem) {
    Option_UI* pause = pause_options();
    ASSERT_NE(pause, nullptr);
    global().UI->get_node_as<PauseMenu>("PauseMenu")->open_option();
    pause->get_slider("BGM")->set_value(30);
    pause->get_slider("SFX")->set_value(55);
    pause->get_language()->get_item_button(1)->signal_pressed.emit();
    pause->get_item_selection()->get_item_button(0)->signal_pressed.emit();
    EXPECT_EQ(TranslationServer::get().get_locale(), "en");
    EXPECT_TRUE(game_data().Item_Selection_With_Mouse_Wheel);

    Option_UI* options = open_from_menu();
    EXPECT_TRUE(options->is_visible());
    EXPECT_TRUE(options_item()->is_Showed);
    EXPECT_TRUE(global().in_UI);
    EXPECT_EQ(options->get_slider("BGM")->get_value(), 30);
    EXPECT_EQ(options->get_slider("SFX")->get_value(), 55);
    EXPECT_EQ(value_label(options, "BGM"), "30");
    EXPECT_EQ(value_label(options, "SFX"), "55");
    EXPECT_EQ(options->get_language()->get_selected(), 1);
    EXPECT_EQ(options->get_item_selection()->get_selected(), 0);
    EXPECT_FALSE(options->get_full_screen()->is_pressed()) << "a headless run has no full-screen window";
    // The second press of the item while it is up opens nothing more.
    options_item()->pressed();
    // The fixture's log keeps the lines of the whole test, so a count of 1 after two presses shows
    // that the opening ran once.
    EXPECT_EQ(log().count("打开UI界面Option_UI"), 1);
    // The locale sits in the TranslationServer singleton, not in the screen, so the test puts it
    // back itself instead of leaving "en" in force.
    TranslationServer::get().set_locale("zh");
}

TEST_F(OptionTest, TheMusicSliderTakesEffectAtOnceAndExitWritesTheFileAndFreesTheInput) {
    Option_UI* options = open_from_menu();
    options->get_slider("BGM")->set_value(40);
    EXPECT_EQ(global().Current_BGM_Volume, 40);
    // The setting is a plain number while the audio player holds decibels. The expected value goes
    // through the same conversion function, so this checks that the slider reaches the player, not
    // the conversion curve.
    EXPECT_DOUBLE_EQ(sound_ui().BGM_Player->get_volume_db(), volume_db_from_setting(40));
    EXPECT_TRUE(log().contains("设置BGM音量40"));
    EXPECT_EQ(value_label(options, "BGM"), "40");
    EXPECT_FALSE(std::filesystem::exists(setting_file())) << "nothing is written before the screen is left";

    press(options->get_node_as<Button_Normal>("Panel/Setting_List/Exit_Button"));
    EXPECT_FALSE(options->is_visible());
    EXPECT_FALSE(options_item()->is_Showed);
    EXPECT_FALSE(global().in_UI);
    // Exit writes the whole set and not just what was touched: BGM is the 40 set above, while SFX,
    // language and full screen still have their starting values. Volumes come back as doubles and
    // the language as an integer, hence 40.0 beside 0.
    const Dictionary file = saved();
    EXPECT_EQ(file.get("BGM_Volume"), Variant(40.0));
    EXPECT_EQ(file.get("SFX_Volume"), Variant(100.0));
    EXPECT_EQ(file.get("Language"), Variant(0));
    EXPECT_EQ(file.get("Full_Screen"), Variant(false));

    // A new game takes the trigger at once: no screen holds the input.
    global().start_teach_level();
    // The level needs a number of frames before a player exists. The wait ends as soon as there is
    // one and gives up after 300 frames.
    ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 300));
    run_frames(2);
    // The new game opens with the player asleep; once up, nothing holds his input.
    global().get_player()->change_state(Character_Player_Basic::NORMAL);
    EXPECT_TRUE(global().get_player()->WeaponAvailable);
}

TEST_F(OptionTest, CancelOnTheMenuCopyLeavesAndWritesButOnThePauseCopyOnlyResumes) {
    Option_UI* options = open_from_menu();
    options->get_slider("SFX")->set_value(20);
    tap_key(KEY_ESCAPE);
    EXPECT_FALSE(options->is_visible());
    EXPECT_FALSE(global().in_UI);
    EXPECT_EQ(saved().get("SFX_Volume"), Variant(20.0));
    // The menu copy has just written this file. It has to go, or its absence further down could
    // not show that cancelling the pause copy wrote nothing.
    std::filesystem::remove(setting_file());

    global().UI->Pause();
    run_frames(1);
    auto* pause_menu = global().UI->get_node_as<PauseMenu>("PauseMenu");
    pause_menu->open_option();
    pause_options()->get_slider("SFX")->set_value(70);
    tap_key(KEY_ESCAPE);
    EXPECT_FALSE(tree().is_paused());
    EXPECT_FALSE(pause_menu->is_visible());
    EXPECT_FALSE(std::filesystem::exists(setting_file()));
    EXPECT_EQ(global().Current_SFX_Volume, 70) << "the change stays in force for the run";
    // Shown again after the resume's grace, the pause menu comes without its options.
    ASSERT_TRUE(run_until([&] { return !global().UI->isPaused; }, 300));
    global().UI->Pause();
    run_frames(1);
    // The options were open when cancel resumed the game, so this would fail if resuming hid the
    // pause menu but left its child marked visible.
    EXPECT_FALSE(pause_options()->is_visible());
}

TEST_F(OptionTest, ExitOnThePauseCopyWritesAndReturnsToThePausedMenu) {
    global().UI->Pause();
    run_frames(1);
    auto* pause_menu = global().UI->get_node_as<PauseMenu>("PauseMenu");
    press(pause_menu->button("Options"));
    Option_UI* options = pause_options();
    ASSERT_TRUE(options->is_visible());
    options->get_slider("BGM")->set_value(12);
    press(options->get_node_as<Button_Normal>("Panel/Setting_List/Exit_Button"));
    EXPECT_FALSE(options->is_visible());
    EXPECT_TRUE(pause_menu->is_visible());
    EXPECT_TRUE(tree().is_paused());
    EXPECT_EQ(saved().get("BGM_Volume"), Variant(12.0));
    // While the options are open the pause menu is cut off from the controller's signals. Without
    // this connection restored, it would be visible again but deaf to the D-pad.
    EXPECT_TRUE(global().signal_action_down.is_connected(pause_menu, &PauseMenu::action_down));
}

TEST_F(OptionTest, ThePackListIsEmptyWithoutPacksAndASwitchSetsThePacksEnable) {
    Option_UI* options = open_from_menu();
    auto* lines = options->get_node_as<Control>("Panel/Setting_List/DLC_List");
    EXPECT_EQ(lines->get_child_count(), 0);
    options->quit();

    const Dictionary off_row{{"Index", "DLC_Off"}};
    global().DLC_List.set("Pack_A", Dictionary{{"Enable", true}, {"Mission", Dictionary()}});
    global().DLC_List.set("Pack_B", Dictionary{{"Enable", false}, {"Mission", off_row}});
    // The packs are set while the screen is closed, and the rows appear on the next opening. The
    // list container itself is kept, which is why the pointer taken before quit() is still good
    // here.
    options = open_from_menu();
    ASSERT_EQ(lines->get_child_count(), 2);
    auto* first = dynamic_cast<DLC_Line*>(lines->get_child(0));
    auto* second = dynamic_cast<DLC_Line*>(lines->get_child(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->DLC_name, "Pack_A");
    EXPECT_TRUE(first->get_switch()->is_pressed());
    EXPECT_FALSE(second->get_switch()->is_pressed());
    first->get_switch()->set_pressed(false);
    // The entry is fetched again from Global after the switch moves, so the check reads the stored
    // state and not a dictionary taken earlier.
    EXPECT_EQ(global().DLC_List.get("Pack_A").get<Dictionary>().get("Enable"), Variant(false));
    second->get_switch()->set_pressed(true);
    EXPECT_EQ(global().DLC_List.get("Pack_B").get<Dictionary>().get("Enable"), Variant(true));
    options->quit();
    EXPECT_FALSE(saved().has("DLC_List")) << "the switches are not saved";
    EXPECT_FALSE(saved().has("Pack_A"));
}

TEST_F(OptionTest, TheInstructionButtonOpensTheGuideInsideTheScreen) {
    Option_UI* options = open_from_menu();
    press(options->get_node_as<Button_Normal>("Panel/Setting_List/Instruction_Button"));
    EXPECT_NE(options->get_node_or_null("Operation_Instruction_UI"), nullptr);
}

// Every text of both pages has both languages. FEATHERFRONT_SCREENSHOT_DIR,
// when set, gets a picture of each page to look at.
void collect_keys(const Node* node, std::vector<const Node*>& out) {
    // Texts starting with "K_" are translation keys; others, such as the volume numbers, are
    // passed over. get_text gives the raw key whatever the language, while get_shown_text gives
    // what is drawn.
    if (const auto* label = dynamic_cast<const Label*>(node); label && label->get_text().starts_with("K_"))
        out.push_back(node);
    if (const auto* button = dynamic_cast<const Button*>(node); button && button->get_text().starts_with("K_"))
        out.push_back(node);
    // The walk goes through the whole subtree and collects bare pointers, which stay good only as
    // long as the page keeps its nodes.
    for (const Node* child : node->get_children()) collect_keys(child, out);
}

// Takes nodes gathered by collect_keys: whatever is not a Label is cast to Button unchecked, so a
// node of another type would be undefined behaviour.
String shown(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->get_shown_text();
    return static_cast<const Button*>(node)->get_shown_text();
}

TEST_F(OptionTest, EveryTextOfBothPagesHasBothLanguages) {
    Option_UI* options = open_from_menu();
    // The pictures wait until the Logo node has left the menu, at most 900 frames, which is 15
    // seconds at 60 a second.
    ASSERT_TRUE(run_until([&] { return menu()->get_node_or_null("Logo") == nullptr; }, 900));
    run_frames(2);
    const std::filesystem::path list = screenshot("options.png");
    open_keys(options);
    run_frames(2);
    const std::filesystem::path keys = screenshot("option_keys.png");
    ASSERT_FALSE(list.empty());
    ASSERT_FALSE(keys.empty());
    if (const char* dir = std::getenv("FEATHERFRONT_SCREENSHOT_DIR"))
        for (const auto& shot : {list, keys})
            std::filesystem::copy_file(shot, std::filesystem::path(dir) / shot.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    std::vector<const Node*> texts;
    collect_keys(options, texts);
    // Guards the loop below: with few or no keys collected it would pass without having checked
    // anything. The key page is opened beforehand so that its texts are counted too.
    EXPECT_GT(texts.size(), 60u);
    for (const char* locale : {"zh", "en"}) {
        TranslationServer::get().set_locale(locale);
        for (const Node* node : texts) {
            const String key = dynamic_cast<const Label*>(node) ? static_cast<const Label*>(node)->get_text()
                                                                : static_cast<const Button*>(node)->get_text();
            // A text without a translation is shown as its own key, so equality here means that
            // the language lacks it.
            EXPECT_NE(shown(node), key) << locale << " lacks " << key;
        }
    }
    TranslationServer::get().set_locale("zh");
}

// The D-pad and interact walk and press the screen's controls; on the pause
// menu's copy the buttons behind hear nothing meanwhile.
TEST_F(OptionTest, TheControllerWalksTheControlsAndTheButtonsBehindStayQuiet) {
    Option_UI* options = open_from_menu();
    // Emits Global's action signal directly, without a key or pad event, and gives the screen a
    // frame to respond. The first interact merely brings the focus in; later ones act on the
    // focused control.
    const auto pad = [&](Signal<>& action) {
        action.emit();
        run_frames(1);
    };
    pad(global().signal_action_interact);
    EXPECT_TRUE(options->get_language()->has_focus()) << "the first press brings the focus in";
    pad(global().signal_action_down);
    EXPECT_TRUE(options->get_full_screen()->has_focus());
    pad(global().signal_action_down);
    EXPECT_TRUE(options->get_slider("BGM")->has_focus());
    pad(global().signal_action_left);
    // With the slider focused, left changes the value instead of moving the focus: one step takes
    // the volume from 100 to 99.
    EXPECT_EQ(global().Current_BGM_Volume, 99);
    pad(global().signal_action_up);
    // Two steps up lead from the BGM slider over full screen back to the language. Interact then
    // opens its list, down moves from item 0 to item 1 inside the list, and the second interact
    // picks "en".
    pad(global().signal_action_up);
    pad(global().signal_action_interact);
    ASSERT_TRUE(options->get_language()->is_list_open());
    pad(global().signal_action_down);
    pad(global().signal_action_interact);
    EXPECT_EQ(global().Current_Language, "en");
    TranslationServer::get().set_locale("zh");
    // The interact key presses the focused control, not the menu's item behind.
    menu()->set_joypad_mode(true);
    menu()->Current_Select_UI_Num = 5;  // the exit item
    tap_key('E');
    // Had the menu heard the key, its exit item would ask to quit only after EXIT_DELAY. The run
    // has to outlast that delay, or the check below would pass too early to mean anything.
    run_frames(int(MainMenu::EXIT_DELAY * 60) + 5);
    EXPECT_FALSE(tree().is_quit_requested());
    options->quit();

    global().UI->Pause();
    run_frames(1);
    auto* pause_menu = global().UI->get_node_as<PauseMenu>("PauseMenu");
    pause_menu->open_option();
    // Opening the options disconnects the pause menu's own handler and hiding them connects it
    // again. Otherwise one interact would press a control here and a button behind it.
    EXPECT_FALSE(global().signal_action_interact.is_connected(pause_menu, &PauseMenu::action_interact));
    pause_menu->hide_optione_UI();
    EXPECT_TRUE(global().signal_action_interact.is_connected(pause_menu, &PauseMenu::action_interact));
}

// The pop-up pauses the game while it asks, follows GameData, and closes by
// its confirm button or, after the first cancel resumed the tree, the second.
TEST_F(OptionTest, TheItemSelectionPopUpPausesAsksAndClosesByConfirmOrASecondCancel) {
    game_data().Item_Selection_With_Mouse_Wheel = false;
    auto open = [&] {
        auto* popup = SceneRegistry::get().instance_as<Item_Selection_Method_UI>("UI/Game_UI/Item_Selection_Method_UI");
        global().UI->add_child(popup);
        run_frames(1);
        // The id is handed out instead of the pointer because the pop-up frees itself on closing.
        // object_cast then yields null, where a kept pointer would dangle.
        return popup->get_instance_id();
    };
    ObjectId id = open();
    auto* popup = object_cast<Item_Selection_Method_UI>(id);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(tree().is_paused());
    EXPECT_TRUE(global().in_UI);
    // Button 1 stands for the mouse wheel and button 2 for the other method, so the flag set to
    // false above must light button 2 from the start.
    EXPECT_FALSE(popup->is_highlighted(1));
    EXPECT_TRUE(popup->is_highlighted(2));
    popup->get_node_as<Button>("Button_1")->signal_pressed.emit();
    EXPECT_TRUE(game_data().Item_Selection_With_Mouse_Wheel);
    EXPECT_TRUE(popup->is_highlighted(1));
    EXPECT_FALSE(popup->is_highlighted(2));
    press(popup->get_node_as<Button_Normal>("Confirm_Button"));
    EXPECT_EQ(object_cast<Item_Selection_Method_UI>(id), nullptr);
    EXPECT_FALSE(tree().is_paused());
    EXPECT_FALSE(global().in_UI);

    // The UI's isPaused outlasts the tree's pause by a while, so the second round waits for it to
    // clear before another pop-up asks for a pause.
    ASSERT_TRUE(run_until([&] { return !global().UI->isPaused; }, 300));
    id = open();
    object_cast<Item_Selection_Method_UI>(id)->get_node_as<Button>("Button_2")->signal_pressed.emit();
    // The first round left the flag true, so button 2 makes a real change here.
    EXPECT_FALSE(game_data().Item_Selection_With_Mouse_Wheel);
    tap_key(KEY_ESCAPE);
    EXPECT_FALSE(tree().is_paused());
    // The first Escape only lifts the pause and the pop-up survives it; the second one closes it
    // and gives back in_UI.
    EXPECT_NE(object_cast<Item_Selection_Method_UI>(id), nullptr);
    tap_key(KEY_ESCAPE);
    run_frames(1);
    EXPECT_EQ(object_cast<Item_Selection_Method_UI>(id), nullptr);
    EXPECT_FALSE(global().in_UI);
}

}  // namespace
}  // namespace ff::game::test
