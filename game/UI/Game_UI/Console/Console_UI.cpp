/*
 * Runs the developer console, a panel whose buttons list things to spawn, grant resources or
 * change the player's health. A list button fills the grid with tiles; pressing a tile calls
 * generate_prop_mode(), which empties the grid, locks the list and grant buttons and starts
 * _physics_process(). From then on a "shoot" press spawns the chosen scene at the cursor, until
 * "use_prop" ends the mode. quit() gives control back to the player and resets the flags kept
 * outside the console before it frees itself.
 */
#include "game/UI/Game_UI/Console/Console_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/Console/Console_Prop_Button.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Console_UI)

namespace {
using UI = Console_UI;
constexpr const char* BUTTON_SCENE = "UI/Game_UI/Console/Console_Prop_Button";
constexpr Color PANEL = Color::from_rgba8(16, 20, 28, 220);
// Below the display's counters, so a grant shows on them at once.
constexpr Rect2 PANEL_RECT{20, 100, 1240, 330};
constexpr Vector2 BUTTON_SIZE{180, 40};
constexpr double BUTTON_GAP = 8;
// Ten tiles of 96 with nine gaps of 8 take 960 + 72 = 1032, which fits the grid's width of 1208
// without sideways scrolling.
constexpr int GRID_COLUMNS = 10;
constexpr Vector2 DRAG_SIZE{48, 48};
// A spawn button grows this high; the grid scrolls past it.
constexpr Rect2 GRID_RECT{16, 112, 1208, 206};

// The panel's buttons: member, node name, caption, what a press does.
struct Panel_Button {
    Button_Normal* Console_UI::*member;
    const char* name;
    const char* caption;
    // Null leaves the button unconnected in _ready() and without a slot of its own in
    // add_panel_buttons().
    void (Console_UI::*action)();
};
// One table serves the layout, the wiring and the locking, so its order matters: slots are given
// out in this order, and spawn mode locks the entries before LIST_AND_ADD_BUTTONS. A button added
// to or taken from that group changes the count too.
constexpr Panel_Button PANEL_BUTTONS[] = {
    {&UI::Weapon_Button, "Weapon_Button", "K_Console_Weapons", &UI::open_weapon_list},
    {&UI::Prop_Button, "Prop_Button", "K_Console_Props", &UI::open_prop_list},
    {&UI::Enemy_Button, "Enemy_Button", "K_Console_Enemies", &UI::open_enemy_list},
    {&UI::Trap_Button, "Trap_Button", "K_Console_Traps", nullptr},
    {&UI::Add_Coin_Button, "Add_Coin_Button", "K_Console_Add_Coin", &UI::add_coin},
    {&UI::Add_Alloy_Button, "Add_Alloy_Button", "K_Console_Add_Alloy", &UI::add_alloy},
    {&UI::Add_Herb_Button, "Add_Herb_Button", "K_Console_Add_Herb", &UI::add_herb},
    {&UI::Add_Chip_Button, "Add_Chip_Button", "K_Console_Add_Chip", &UI::add_chip},
    {&UI::Set_HP_Button, "Set_HP_Button", "K_Console_Set_HP", &UI::set_HP},
    {&UI::Reset_HP_Button, "Reset_HP_Button", "K_Console_Reset_HP", &UI::reset_HP},
};
// The first eight: what spawn mode locks.
constexpr size_t LIST_AND_ADD_BUTTONS = 8;

// The prop families of the props list, in order; the mission props follow.
constexpr const Array GameData::*PROP_LISTS[] = {
    &GameData::All_Ammo_List,    &GameData::All_Armor_List,     &GameData::All_Medicine_List,
    &GameData::All_Ed_Prop_List, &GameData::All_Warhead_List,   &GameData::All_Equipment_List,
    &GameData::All_Artifact,
};

// Two rows of five; the hidden trap button takes no place in them.
void add_panel_buttons(Control& panel) {
    int slot = 0;
    for (const Panel_Button& pb : PANEL_BUTTONS) {
        Button_Normal* b = Button_Normal::make(pb.name, pb.caption);
        if (!b) return;
        // The nine entries with an action take slots 0 to 8; the one without gets 10 - 1 = 9, the
        // cell left free. Add_Chip_Button, for example, has slot 6, so column 1 and row 1, and
        // stands at x = 16 + 188 = 204, y = 12 + 48 = 60.
        const int at = pb.action ? slot++ : int(std::size(PANEL_BUTTONS)) - 1;
        const double column = double(at % 5), row = double(at / 5);
        b->set_position({16 + column * (BUTTON_SIZE.x + BUTTON_GAP), 12 + row * (BUTTON_SIZE.y + BUTTON_GAP)});
        b->set_custom_minimum_size(BUTTON_SIZE);
        b->set_size(BUTTON_SIZE);
        panel.add_child(b);
    }
}
}  // namespace

void Console_UI::bind(ClassInfo& c) {
    c.property("Player", &UI::Player);
    c.property("Current_Generate_Prop_Path", &UI::Current_Generate_Prop_Path);
    c.method("open_weapon_list", &UI::open_weapon_list, CALL_SCRIPT);
    c.method("open_prop_list", &UI::open_prop_list, CALL_SCRIPT);
    c.method("open_enemy_list", &UI::open_enemy_list, CALL_SCRIPT);
    c.method("clear_list", &UI::clear_list, CALL_SCRIPT);
    c.method("generate_prop_mode", &UI::generate_prop_mode, CALL_SCRIPT);
    c.method("generate_prop", &UI::generate_prop, CALL_SCRIPT);
    c.method("quit_generate_prop_mode", &UI::quit_generate_prop_mode, CALL_SCRIPT);
    c.method("add_coin", &UI::add_coin, CALL_SCRIPT);
    c.method("add_alloy", &UI::add_alloy, CALL_SCRIPT);
    c.method("add_herb", &UI::add_herb, CALL_SCRIPT);
    c.method("add_chip", &UI::add_chip, CALL_SCRIPT);
    c.method("set_HP", &UI::set_HP, CALL_SCRIPT);
    c.method("reset_HP", &UI::reset_HP, CALL_SCRIPT);
    c.method("quit", &UI::quit, CALL_SCRIPT);
}

Node* Console_UI::build() {
    auto* console = new Console_UI();
    console->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // The map stays visible and reachable below the panel: spawns go there.
    console->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* panel = console->add_new<ColorRect>("Panel", "Panel", PANEL);
    panel->set_rect(PANEL_RECT);
    add_panel_buttons(*panel);
    auto* scroll = panel->add_new<ScrollContainer>("Prop_Scroll");
    scroll->set_rect(GRID_RECT);
    scroll->set_enable_h_scroll(false);
    auto* grid = scroll->add_new<GridContainer>("Prop_Container");
    grid->set_columns(GRID_COLUMNS);
    grid->add_constant_override("hseparation", BUTTON_GAP);
    grid->add_constant_override("vseparation", BUTTON_GAP);
    auto* drag = console->add_new<TextureRect>("Drag_Sprite");
    drag->set_size(DRAG_SIZE);
    drag->set_expand(true);
    drag->set_mouse_filter(MOUSE_FILTER_IGNORE);
    return console;
}

Console_UI::Console_UI() : Control("Console_UI") {}

void Console_UI::_ready() {
    Control::_ready();
    for (const Panel_Button& b : PANEL_BUTTONS) {
        // The path repeats the names given in build(). A button that is not found leaves its
        // member null, which is why the members are tested before use.
        auto* button = dynamic_cast<Button_Normal*>(get_node_or_null(cat("Panel/", b.name)));
        this->*(b.member) = button;
        if (button && b.action) button->signal_pressed.connect(this, b.action);
    }
    if (Trap_Button) Trap_Button->hide();
    Prop_Container = dynamic_cast<GridContainer*>(get_node_or_null("Panel/Prop_Scroll/Prop_Container"));
    Drag_Sprite = dynamic_cast<TextureRect*>(get_node_or_null("Drag_Sprite"));
    clear_list();
    // The per-step work belongs to spawn mode alone: generate_prop_mode() turns it on and
    // quit_generate_prop_mode() turns it off.
    set_physics_process(false);
    if (Drag_Sprite) Drag_Sprite->hide();
}

// Resolved anew at each call and null when Player leads to no such character, so callers test the
// result.
Character_Player_Basic* Console_UI::player() const { return object_cast<Character_Player_Basic>(Player); }

// ---- the lists ---------------------------------------------------------------------------

void Console_UI::clear_list() { clear_children(Prop_Container); }

int Console_UI::list_size() const { return Prop_Container ? int(Prop_Container->get_child_count()) : 0; }

// `path_key` names the field with the scene to spawn: "Pick_Path" for weapons and props, "Path"
// for enemies. A row without an icon, a shown name or a path is logged and skipped, so one
// incomplete row does not stop the rest of the list.
void Console_UI::add_spawn_button(const Dictionary& row, const char* path_key) {
    const String path = row.get(path_key, "").as_string();
    if (!row.has("Icon") || !row.has("Name_UI") || path.empty()) {
        log_warning(cat("控制台条目缺少图标、名称或场景，跳过：", row.get("Name", "").as_string()));
        return;
    }
    // Without a container no tile is made, so none is left over without a parent.
    auto* button = Prop_Container ? SceneRegistry::get().instance_as<Console_Prop_Button>(BUTTON_SCENE) : nullptr;
    if (!button) return;
    // The tile's press finds its way back to this console through the id.
    button->Console_UI = get_instance_id();
    Prop_Container->add_child(button);
    button->set_button(row.get("Icon").as_string(), row.get("Name_UI").as_string(), path);
}

void Console_UI::add_rows(const Array& rows, const char* path_key) {
    // A row that is not a dictionary is passed on as an empty one, which add_spawn_button() then
    // logs and skips.
    for (const Variant& row : rows) add_spawn_button(row.is<Dictionary>() ? row.get<Dictionary>() : Dictionary(), path_key);
}

void Console_UI::open_weapon_list() {
    clear_list();
    if (const GameData* data = GameData::get()) add_rows(data->All_Weapon_List, "Pick_Path");
}

void Console_UI::open_prop_list() {
    // Cleared before the data is looked up, so without game data the grid ends empty instead of
    // keeping the previous list.
    clear_list();
    const GameData* data = GameData::get();
    if (!data) return;
    for (const Array GameData::*list : PROP_LISTS) add_rows(data->*list, "Pick_Path");
    // Mission props are fetched row by row through their index and pass the same checks as the
    // families above.
    for (const char* index : MISSION_PROPS) add_spawn_button(data->get_prop_row(index), "Pick_Path");
}

void Console_UI::open_enemy_list() {
    clear_list();
    if (const GameData* data = GameData::get()) add_rows(data->All_Enemy_Character_List, "Path");
}

// ---- spawn mode --------------------------------------------------------------------------

void Console_UI::set_list_buttons_disabled(bool disabled) {
    // The lock covers table entries 0 to 7; Set_HP_Button and Reset_HP_Button, entries 8 and 9,
    // stay usable in spawn mode.
    for (size_t i = 0; i < LIST_AND_ADD_BUTTONS; ++i)
        if (Button_Normal* b = this->*(PANEL_BUTTONS[i].member)) b->set_disabled(disabled);
}

// Enters spawn mode for the scene at `path`. The caller sets Drag_Texture beforehand, as
// Console_Prop_Button::pressed() does.
void Console_UI::generate_prop_mode(const String& path) {
    clear_list();
    Current_Generate_Prop_Path = path;
    if (Drag_Sprite) {
        Drag_Sprite->set_texture(Drag_Texture);
        // Half the size is taken off to centre the picture on the cursor: a mouse at (300, 200)
        // puts its corner at (276, 176).
        Drag_Sprite->set_position(Input::get_singleton().get_mouse_position() - DRAG_SIZE / 2);
        Drag_Sprite->show();
    }
    set_list_buttons_disabled(true);
    // The click that chose the tile can still count as a fresh "shoot" in the first physics step;
    // without the skip it would spawn a copy at once, under the panel.
    skip_press_ = true;
    set_physics_process(true);
    log_info(cat("控制台进入生成模式：", path));
}

void Console_UI::_physics_process(double delta) {
    const Input& input = Input::get_singleton();
    if (Drag_Sprite) Drag_Sprite->set_position(input.get_mouse_position() - DRAG_SIZE / 2);
    // The skip lasts for one step: `fresh` is false in the first step of the mode and true from
    // the second on.
    const bool fresh = !skip_press_;
    skip_press_ = false;
    if (fresh && input.is_action_just_pressed("shoot")) generate_prop();
    // Leaving comes after spawning, because it empties the path that generate_prop() needs; with
    // both pressed in one step the spawn still happens.
    if (fresh && input.is_action_just_pressed("use_prop")) quit_generate_prop_mode();
    Control::_physics_process(delta);
}

void Console_UI::generate_prop() {
    SceneTree* tree = get_tree();
    // An empty path means that spawn mode is off, so a call from a script at that time does
    // nothing.
    if (!tree || Current_Generate_Prop_Path.empty()) return;
    // The mouse position is in screen coordinates, while the spawned scene is placed in the world.
    const Vector2 at = screen_to_world(*tree, Input::get_singleton().get_mouse_position());
    if (Global::spawn_in_scene(Current_Generate_Prop_Path, at, Vector2(), false, nullptr))
        log_info(cat("控制台生成：", Current_Generate_Prop_Path));
}

void Console_UI::quit_generate_prop_mode() {
    set_physics_process(false);
    if (Drag_Sprite) Drag_Sprite->hide();
    set_list_buttons_disabled(false);
    // From here generate_prop() spawns nothing until another tile is chosen. The grid, emptied on
    // entering the mode, stays empty until a list is opened again.
    Current_Generate_Prop_Path = "";
    log_info("控制台退出生成模式");
}

// ---- grants ------------------------------------------------------------------------------

void Console_UI::add_coin() {
    GameData* data = GameData::get();
    if (!data) return;
    data->add_money(COIN_GRANT);
    // The money display is refreshed by hand, which works only while the console is a direct child
    // of the PlayerUI.
    if (auto* display = dynamic_cast<PlayerUI*>(get_parent())) display->update_money();
}

// Takes the counter as a pointer to a GameData member, so alloy, herb and chip share one way of
// adding RESOURCE_GRANT; without game data nothing is granted.
void Console_UI::grant(int GameData::*resource) {
    if (GameData* data = GameData::get()) data->*resource += RESOURCE_GRANT;
}

void Console_UI::add_alloy() { grant(&GameData::Alloy); }

void Console_UI::add_herb() { grant(&GameData::Herb); }

void Console_UI::add_chip() { grant(&GameData::Chip); }

// Through the player's own operation, so the hearts follow the usual path.
void Console_UI::set_HP() {
    if (Character_Player_Basic* p = player()) p->increase_max_health(TEST_HEALTH - p->Health);
}

void Console_UI::reset_HP() {
    if (Character_Player_Basic* p = player()) p->reset_health();
}

void Console_UI::quit() {
    // queue_free() removes the console later, so a second call can still arrive; it must not
    // change the player's state again after control was given back.
    if (is_queued_for_deletion()) return;
    if (Character_Player_Basic* p = player()) {
        p->Lock_Camera = false;
        p->change_state(Character_Player_Basic::NORMAL);
        p->WeaponAvailable = true;
    }
    if (auto* display = dynamic_cast<PlayerUI*>(get_parent())) display->Console_has_Showed = false;
    // This flag and the display's outlive the console, so they are reset even when no player is
    // found.
    if (Global* global = Global::get()) global->in_UI = false;
    queue_free();
}

}  // namespace ff::game
