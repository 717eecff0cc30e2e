/*
 * Assembles the title screen in code and then drives it. build() creates the background, titles,
 * items and overlay panels under fixed names, and _ready() and the show and hide methods look them
 * up by those names, so both sides must agree. For the controller, Global's left and right signals
 * move an index through Select_List, while _unhandled_input() turns "interact" and "ui_cancel"
 * into a press or a cancel. While in_Load_UI is set the index stands still and presses go to the
 * load screen instead. Options, handbook and letter are shown first and then handed to
 * Global::open_UI.
 */
#include "game/UI/MainMenu.h"

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/VariantJson.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Cellphone_UI.h"
#include "game/UI/Exit.h"
#include "game/Network/PlatformSdk.h"
#include "game/UI/Multiplayer_Button.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Game_UI/Option_UI.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Illustrated_Handbook_UI.h"
#include "game/UI/Handbook_UI_Button.h"
#include "game/UI/Letter.h"
#include "game/UI/Letter_Button_UI.h"
#include "game/UI/Load_Game_UI.h"
#include "game/UI/Logo.h"
#include "game/UI/New_Game.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(MainMenu)

namespace {
// The items in their on-screen order, top to bottom.
const char* const ITEM_PATHS[] = {"Menu_List/New_Game",           "Load_Game_UI",
                                  "Menu_List/Cellphone_UI",       "Menu_List/Handbook_UI_Button",
                                  "Menu_List/Letter_Button_UI",   "Menu_List/Multiplayer_Button",
                                  "Menu_List/Exit"};
// The list's top left corner on the menu. Row n starts at y = 268 + 62 * n, so the seventh row, n
// = 6, starts at 640.
constexpr Vector2 MENU_AT{96, 268};
constexpr double ITEM_STEP = 62;
constexpr double PANEL_PAD = 22;

// ---- the look: a dusk sky over a field, the commander and its squad ----
constexpr double HORIZON_Y = 528, GROUND_Y = 548;
constexpr int SKY_BANDS = 32;
// The sky's colour from the top (0) down to the horizon (1).
struct SkyStop {
    // Position within the sky, 0 to 1. The stops must stay in ascending order, as sky_at() takes
    // the first one that is not below its argument.
    double at;
    Color color;
};
constexpr SkyStop SKY[] = {
    {0.0, Color::from_rgba8(16, 22, 44)},
    {0.55, Color::from_rgba8(44, 58, 104)},
    {0.85, Color::from_rgba8(120, 100, 128)},
    {1.0, Color::from_rgba8(214, 140, 90)},
};
// A full-width strip of one colour; top and bottom are y values in pixels.
struct Band {
    const char* name;
    double top, bottom;
    Color color;
};
constexpr Band GROUND_BANDS[] = {
    {"Ground_Edge", HORIZON_Y, GROUND_Y, Color::from_rgba8(92, 127, 69)},
    {"Ground", GROUND_Y, LOGICAL_HEIGHT, Color::from_rgba8(54, 80, 46)},
};

// A picture standing on the field. x is its left edge; there is no y, because build_background()
// works it out from the height.
struct Figure {
    const char* name;
    const char* picture;
    Vector2 size;
    double x;
};
constexpr Figure FIGURES[] = {
    {"Commander", "Picture/UI/MainMenu/Commander.png", {160, 240}, 900},
    {"Chick_1", "Picture/UI/MainMenu/Chick.png", {64, 80}, 820},
    {"Chick_2", "Picture/UI/MainMenu/Chick.png", {64, 80}, 1080},
    {"Chick_3", "Picture/UI/MainMenu/Chick.png", {64, 80}, 1160},
};
constexpr Color TITLE_COLOR = Color::from_rgba8(255, 243, 214);
constexpr Color SUBTITLE_COLOR = Color::from_rgba8(232, 163, 61);
constexpr Color PANEL_COLOR = Color::from_rgba8(10, 12, 20, 120);

// Adds a decorative control that lets the mouse through, so it cannot take hovers or clicks meant
// for the menu items.
template <class T>
T* add_ignoring(Node* parent, const char* name) {
    auto* c = parent->add_new<T>(name);
    c->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return c;
}

Color sky_at(double t) {
    for (size_t i = 1; i < std::size(SKY); ++i)
        if (t <= SKY[i].at) return SKY[i - 1].color.linear_interpolate(SKY[i].color, (t - SKY[i - 1].at) / (SKY[i].at - SKY[i - 1].at));
    return SKY[std::size(SKY) - 1].color;
}

ColorRect* add_band(Control* back, const String& name, double top, double bottom, Color color) {
    auto* band = add_ignoring<ColorRect>(back, name.c_str());
    band->set_frame_color(color);
    // Across the whole width; top and bottom are rows of the screen.
    band->set_anchors_preset(Control::PRESET_TOP_WIDE, true);
    band->set_margin(SIDE_TOP, top);
    band->set_margin(SIDE_BOTTOM, bottom);
    return band;
}

void build_background(MainMenu& menu) {
    auto* back = add_ignoring<Control>(&menu, "Background");
    back->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    // Whole pixels, each band a pixel over the next, so no seam shows between them.
    const double band = HORIZON_Y / SKY_BANDS;
    // Each band is 528 / 32 = 16.5 pixels before rounding: band 0 covers 0 to 17, band 1 covers 16
    // to 34. The colour divides by SKY_BANDS - 1, so the last band, 31 / 31, lands exactly on the
    // horizon colour.
    for (int i = 0; i < SKY_BANDS; ++i)
        add_band(back, cat("Sky_", i), std::floor(i * band), std::floor((i + 1) * band) + 1,
                 sky_at(double(i) / (SKY_BANDS - 1)));
    // The last sky band ends at 529, one pixel past the horizon. The ground is added after the sky
    // so that it covers that row.
    for (const Band& b : GROUND_BANDS) add_band(back, b.name, b.top, b.bottom, b.color);
    // The y comes from the height: the 240 pixel commander starts at 548 - 240 + 6 = 314 and a
    // chick of 80 at 474, so both end at 554.
    for (const Figure& f : FIGURES) {
        auto* figure = add_ignoring<TextureRect>(back, f.name);
        figure->set_texture(load_texture(f.picture));
        figure->set_expand(true);
        // Feet on the field's edge; the pictures keep a margin under the feet.
        figure->set_rect(Rect2(f.x, GROUND_Y - f.size.y + 6, f.size.x, f.size.y));
    }
}

Label* add_title(MainMenu& menu, const char* name, const char* key, Vector2 at, int size, Color color) {
    auto* label = menu.add_new<Label>(name);
    label->set_text(key);
    label->add_font_size_override("font_size", size);
    label->add_color_override("font_color", color);
    label->set_position(at);
    return label;
}

// Creates an item of type T, fills it from the key, and sets its place and availability before it
// joins the parent. The position is relative to that parent. The parent owns the item; the
// returned pointer is for further setup, as the letter's envelope needs.
template <class T>
T* add_item(Node* parent, const char* key, Vector2 at, bool available) {
    auto* item = new T();
    MainMenu_Item::build_into(*item, key);
    item->set_position(at);
    item->set_available(available);
    parent->add_child(item);
    return item;
}

void build_items(MainMenu& menu) {
    auto* panel = add_ignoring<ColorRect>(&menu, "Menu_Panel");
    panel->set_frame_color(PANEL_COLOR);
    // Seven rows span six steps plus the height of one item, so adding a row means raising the 6
    // as well. The padding moves the corner to (74, 246) and widens each dimension by 44.
    panel->set_rect(Rect2(MENU_AT - Vector2(PANEL_PAD, PANEL_PAD),
                          Vector2(MainMenu_Item::SIZE.x, ITEM_STEP * 6 + MainMenu_Item::SIZE.y) +
                              Vector2(2 * PANEL_PAD, 2 * PANEL_PAD)));
    auto* list = add_ignoring<Control>(&menu, "Menu_List");
    list->set_position(MENU_AT);
    // Offsets within the list. The load item is a child of the menu, not of the list, so it adds
    // MENU_AT itself: row 1 is (0, 62) in the list and (96, 330) on the menu.
    auto at = [](int row) { return Vector2(0, ITEM_STEP * row); };
    add_item<New_Game>(list, "K_New_Game", at(0), true);
    // The load item hangs on the menu itself, in the list's second row, its screen of cards with it.
    menu.add_child(Load_Game_UI::build(MENU_AT + at(1)));
    add_item<Cellphone_UI>(list, "K_Options", at(2), true);
    add_item<Handbook_UI_Button>(list, "K_Handbook", at(3), true);
    Letter_Button_UI::build_envelope(*add_item<Letter_Button_UI>(list, "K_Letter", at(4), true));
    add_item<Multiplayer_Button>(list, "K_Multiplayer", at(5), true);
    add_item<::ff::game::Exit>(list, "K_Exit", at(6), true);
}
}  // namespace

// The strings are the names that callers by name have to use, so renaming one here breaks them
// even though the C++ still compiles.
void MainMenu::bind(ClassInfo& c) {
    c.property("has_Save_Game", &MainMenu::has_Save_Game);
    c.property("in_Load_UI", &MainMenu::in_Load_UI);
    c.property("Joypad_Select_Mode", &MainMenu::Joypad_Select_Mode);
    c.property("Starting_Newing_Game", &MainMenu::Starting_Newing_Game);
    c.property("Current_Select_UI_Num", &MainMenu::Current_Select_UI_Num);
    c.method("get_all_save_games", &MainMenu::get_all_save_games, CALL_SCRIPT);
    c.method("new_game", &MainMenu::new_game, CALL_SCRIPT);
    c.method("Exit", &MainMenu::Exit, CALL_SCRIPT);
    c.method("show_option_UI", &MainMenu::show_option_UI, CALL_SCRIPT);
    c.method("hide_optione_UI", &MainMenu::hide_optione_UI, CALL_SCRIPT);
    c.method("set_joypad_mode", &MainMenu::set_joypad_mode, CALL_SCRIPT);
    c.method("controller_left", &MainMenu::controller_left, CALL_SCRIPT);
    c.method("controller_right", &MainMenu::controller_right, CALL_SCRIPT);
    c.method("controller_pressed", &MainMenu::controller_pressed, CALL_SCRIPT);
    c.method("connect_controller_input", &MainMenu::connect_controller_input, CALL_SCRIPT);
    c.method("controller_cancel", &MainMenu::controller_cancel, CALL_SCRIPT);
    c.method("show_Letter", &MainMenu::show_Letter, CALL_SCRIPT);
    c.method("show_invite_tip", &MainMenu::show_invite_tip, CALL_SCRIPT);
    c.method("on_ad_show", &MainMenu::on_ad_show, CALL_SCRIPT);
    c.method("show_Handbook_UI", &MainMenu::show_Handbook_UI, CALL_SCRIPT);
    c.method("hide_Handbook_UI", &MainMenu::hide_Handbook_UI, CALL_SCRIPT);
}

// Returns a detached tree that the caller takes over. Children are added from back to front: the
// background comes first, the overlay panels follow the items, and the logo is last.
Node* MainMenu::build() {
    auto* menu = new MainMenu();
    menu->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    build_background(*menu);
    add_title(*menu, "Title", "K_Game_Title", {92, 86}, 76, TITLE_COLOR);
    add_title(*menu, "Subtitle", "K_Game_Subtitle", {98, 184}, 28, SUBTITLE_COLOR);
    build_items(*menu);
    // A scene that cannot be instanced is left out. show_Handbook_UI() and hide_Handbook_UI() then
    // find no node and do nothing.
    if (Node* handbook = SceneRegistry::get().instance("UI/Game_UI/Illustrated_Handbook_UI/Illustrated_Handbook_UI"))
        menu->add_child(handbook);
    auto* animation = menu->add_new<AnimationPlayer>("AnimationPlayer");
    // The path "." targets the menu itself, so this one animation fades the whole screen.
    animation->add_animation("fade_out", fade_animation(".", FADE_OUT_SECONDS, 1, 0));
    animation->add_animation("Enter_Load_UI", Load_Game_UI::menu_animation());
    menu->add_new<Timer>("Exit_Timer", EXIT_DELAY, true);
    menu->add_child(Option_UI::build());
    menu->add_child(Letter::build());
    menu->add_new<NPC_Communication_UI>("NPC_Communication_UI")->set_position(RADIO_AT);
    // Last, so it covers everything while it plays.
    menu->add_child(Logo::build());
    return menu;
}

MainMenu::MainMenu() { set_name("MainMenu"); }

// Caches the helpers, fills Select_List, connects the input, reads the saves and finally deals
// with the logo. The logo step returns early when there is no logo, so setup that must always run
// belongs before it.
void MainMenu::_ready() {
    Control::_ready();
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    exit_timer_ = dynamic_cast<Timer*>(get_node_or_null("Exit_Timer"));
    if (exit_timer_) exit_timer_->signal_timeout.connect(this, &MainMenu::quit_game);
    // An invitation from the LAN lobby: the radio says so, the lobby's pop-up asks.
    PlatformSdk::get().signal_invitation_received.connect(this, [this](const String&, int64_t) { show_invite_tip(); });
    // Items enter in ITEM_PATHS order, which makes an item's index its row. A path that is not
    // found is skipped and the later ones move up: without the load item, Cellphone_UI would have
    // index 1 instead of 2.
    for (const char* path : ITEM_PATHS)
        if (auto* item = dynamic_cast<MainMenu_Item*>(get_node_or_null(path))) Select_List.push_back(item->get_instance_id());
    connect_controller_input();

    get_all_save_games();
    Global* global = Global::get();
    if (global) {
        global->CurrentScene = get_instance_id();
        global->is_Returning_to_MainMenu = false;
    }
    auto* logo = dynamic_cast<Logo*>(get_node_or_null("Logo"));
    if (!logo) return;
    // The logo plays for the first menu of a run. Clearing the flag makes a later menu take the
    // other branch, which discards its logo unplayed.
    if (global && global->is_First_Open) {
        logo->play();
        global->is_First_Open = false;
    } else {
        logo->queue_free();
    }
}

void MainMenu::show_option_UI() {
    auto* option = dynamic_cast<Option_UI*>(get_node_or_null("Option_UI"));
    if (!option) return;
    option->show();
    option->show_option();
    if (Global* global = Global::get()) global->open_UI(option);
}

// Also resets the item's own is_Showed flag, so that the item does not go on treating the options
// as shown after they are hidden.
void MainMenu::hide_optione_UI() {
    if (auto* option = dynamic_cast<CanvasItem*>(get_node_or_null("Option_UI"))) option->hide();
    if (auto* item = dynamic_cast<Cellphone_UI*>(get_node_or_null("Menu_List/Cellphone_UI"))) item->is_Showed = false;
}

// Rebuilds the save list from the folder, dropping the old one first so that repeated calls do not
// pile up duplicates. A missing GameData or folder, or a failed listing, leaves an empty list and
// a false flag rather than an error.
void MainMenu::get_all_save_games() {
    Save_Game_Array = Array();
    has_Save_Game = false;
    GameData* data = GameData::get();
    Result<fs::path> folder = data ? user_path(data->Save_Dir) : Result<fs::path>::failure("没有 GameData");
    Result<std::vector<DirEntry>> entries;
    if (folder.ok() && dir_exists(folder.value)) entries = list_dir(folder.value);
    // The folder tests are repeated because entries is still default-constructed when the listing
    // was skipped, and its ok() alone would not tell the two cases apart.
    if (!folder.ok() || !dir_exists(folder.value) || !entries.ok()) {
        log_info("没有找到存档文件夹");
        entries.value.clear();
    }
    for (const DirEntry& e : entries.value) {
        if (e.is_dir || !data) continue;
        // Set for any file in the folder, before it is read, whereas the array takes just the
        // records that are not empty. With two files of which one reads as empty, the flag is true
        // and the array holds one record.
        has_Save_Game = true;
        const Dictionary record = data->read_save_file(e.name);
        if (record.empty()) continue;
        Save_Game_Array.push_back(record);
        log_info(cat("找到存档：", e.name));
    }
    // Publishes the list to GameData even when it is empty, so that no earlier list remains there.
    if (data) data->SaveData_List = Save_Game_Array;
}

// The flag is raised before the fade starts and is not lowered here, so a second press cannot
// start another game. controller_pressed() checks it too and ignores the pad from then on.
void MainMenu::new_game() {
    if (Starting_Newing_Game) return;
    Starting_Newing_Game = true;
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(NEW_GAME_SOUND);
    spawn(new_game_task());
}

// Waits for the fade to end before the first level starts. With no player or no such animation it
// goes straight on, so a missing effect does not block a new game.
Task MainMenu::new_game_task() {
    if (animation_ && animation_->has_animation("fade_out")) {
        animation_->play("fade_out");
        co_await animation_finished(*animation_);
    }
    if (Global* global = Global::get()) global->start_teach_level();
}

// Starts a countdown, and _ready() has connected its timeout to quit_game(). A press while the
// countdown runs returns early, so it neither repeats the sound nor restarts the delay. Without a
// timer the game quits at once.
void MainMenu::Exit() {
    if (exit_timer_ && !exit_timer_->is_stopped()) return;
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(EXIT_SOUND);
    if (exit_timer_) exit_timer_->start();
    else quit_game();
}

void MainMenu::quit_game() {
    if (SceneTree* tree = get_tree()) tree->quit();
}

// Null when the index lies outside the list, which covers both an empty list and no selection, so
// callers have to test the result.
MainMenu_Item* MainMenu::get_selected_item() const {
    if (Current_Select_UI_Num < 0 || Current_Select_UI_Num >= int(Select_List.size())) return nullptr;
    return object_cast<MainMenu_Item>(Select_List[size_t(Current_Select_UI_Num)]);
}

void MainMenu::show_Handbook_UI() {
    auto* handbook = dynamic_cast<Illustrated_Handbook_UI*>(get_node_or_null("Illustrated_Handbook_UI"));
    if (!handbook) return;
    handbook->show_UI();
    if (Global* global = Global::get()) global->open_UI(handbook);
}

// Goes through the bound name "quit", so no cast to the handbook's type is needed.
void MainMenu::hide_Handbook_UI() {
    if (Node* handbook = get_node_or_null("Illustrated_Handbook_UI")) handbook->call("quit");
}

// Turning the mode on lights the current item, unless the load screen is open and the menu's items
// are behind it. Turning it off clears the light and puts the selection back to its starting
// value.
void MainMenu::set_joypad_mode(bool flag) {
    Joypad_Select_Mode = flag;
    if (flag) {
        if (MainMenu_Item* item = get_selected_item(); item && !in_Load_UI) item->hover();
        return;
    }
    // The pad's highlight would otherwise stay lit under a mouse that never touched it.
    if (MainMenu_Item* item = get_selected_item()) item->hover_off();
    // Has to follow hover_off(), since get_selected_item() reads this index and would otherwise
    // return a different item.
    Current_Select_UI_Num = FIRST_SELECTION;
}

// Unlights the old item, moves the index and lights the new one. The index is clamped and does not
// wrap: with seven items, a step of 1 from index 6 stays at 6 and lights the same item again. The
// check for an empty list also keeps the clamp's upper bound from falling to -1.
void MainMenu::move_selection(int step) {
    if (in_Load_UI || Select_List.empty()) return;
    if (MainMenu_Item* item = get_selected_item()) item->hover_off();
    Current_Select_UI_Num = std::clamp(Current_Select_UI_Num + step, 0, int(Select_List.size()) - 1);
    if (MainMenu_Item* item = get_selected_item()) item->hover();
}

void MainMenu::controller_left() { move_selection(-1); }

void MainMenu::controller_right() { move_selection(1); }

// Sends a press to the load screen while that is open, otherwise to the selected item. With
// nothing selected the press has no effect.
void MainMenu::controller_pressed() {
    if (Starting_Newing_Game) return;
    if (in_Load_UI) {
        if (auto* load = dynamic_cast<Load_Game_UI*>(get_node_or_null("Load_Game_UI"))) load->controller_pressed();
        return;
    }
    if (MainMenu_Item* item = get_selected_item()) item->pressed();
}

// Both actions count only in joypad mode, so the same actions do nothing here while the mouse is
// in use.
void MainMenu::_unhandled_input(const InputEvent& event) {
    if (Joypad_Select_Mode && event.is_action_pressed("interact")) controller_pressed();
    if (Joypad_Select_Mode && event.is_action_pressed("ui_cancel")) controller_cancel();
    Control::_unhandled_input(event);
}

// ---- the letter, the controller's cancel and the radio ----

void MainMenu::connect_controller_input() {
    Global* global = Global::get();
    // Twice connected, one press would move the selection two items.
    if (!global || global->signal_action_left.is_connected(this, &MainMenu::controller_left)) return;
    // The check above looks at the left signal alone and lets it stand for both, so the two must
    // be connected together.
    global->signal_action_left.connect(this, &MainMenu::controller_left);
    global->signal_action_right.connect(this, &MainMenu::controller_right);
}

// Leaves it to Global to decide what closes; the menu does not track which panel is open.
void MainMenu::controller_cancel() {
    if (Global* global = Global::get()) global->quit_current_UI();
}

void MainMenu::show_Letter() {
    auto* letter = dynamic_cast<Letter*>(get_node_or_null("Letter"));
    if (!letter) {
        log_warning("主菜单没有信件");
        return;
    }
    letter->show_letter();
    if (Global* global = Global::get()) global->open_UI(letter);
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(LETTER_SOUND);
}

void MainMenu::show_invite_tip() {
    if (auto* radio = dynamic_cast<NPC_Communication_UI*>(get_node_or_null("NPC_Communication_UI"))) radio->show_invite_tip();
}

// The lobby is created on demand, and a child of this name means it is already open. The check
// relies on the scene's root node being called Multiplayer_Game_UI; under another name each press
// would add one more lobby.
void MainMenu::show_Multiplayer_UI() {
    if (get_node_or_null("Multiplayer_Game_UI")) return;
    if (Node* lobby = SceneRegistry::get().instance("UI/Multiplayer_UI/Multiplayer_Game_UI")) add_child(lobby);
}

void MainMenu::on_ad_show() {
    if (auto* radio = dynamic_cast<NPC_Communication_UI*>(get_node_or_null("NPC_Communication_UI")))
        radio->show_NPC_dialog("K_ChickAdjutant", NPC_Communication_UI::ADJUTANT_ICON, "广告已显示");
}

}  // namespace ff::game
