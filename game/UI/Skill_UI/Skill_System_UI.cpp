#include "game/UI/Skill_UI/Skill_System_UI.h"

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Skill_UI/Skill_Button_I.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ff::game {

FF_IMPLEMENT_CLASS(Skill_System_UI)

namespace {
// Right of the backpack inside the device screen's page.
constexpr Rect2 PAGES_RECT{600, 40, 360, 480};
constexpr double BUTTON_GAP = 16;
constexpr double BACK_HEIGHT = 40;
constexpr Color FAILURE_BACK = Color::from_rgba8(60, 16, 16, 230);
constexpr Color BACK_COLOR = Color::from_rgba8(30, 40, 60, 220);
constexpr const char* BACK_LIGHT = "Picture/UI/Button/Frame_2.png";
constexpr double HIGHLIGHT_SECONDS = 0.8;
// The category buttons' scene names, in page order.
constexpr const char* CATEGORY_NODES[Skill_System_UI::CATEGORY_COUNT] = {"Skill_Button_I", "Skill_Button_I2",
                                                                          "Skill_Button_I3", "Skill_Button_I4"};
// Which online airdrop turn each category answers to.
constexpr int ONLINE_INDEX[Skill_System_UI::CATEGORY_COUNT] = {0, 2, 1, 3};
// Read with the same number as CATEGORY_NODES and ONLINE_INDEX, and open_category branches on it
// too, so a change of order has to be made in all of them.
constexpr const char* CATEGORY_KEYS[Skill_System_UI::CATEGORY_COUNT] = {"K_Skill_WeaponShop", "K_Skill_Victor_Prop",
                                                                         "K_Skill_Ed_Pharmacy", "K_Skill_Chick"};
constexpr int CHICK_CATEGORY = 3;

template <class T>
T* node_as(const Node* from, const char* path) {
    return dynamic_cast<T*>(from->get_node_or_null(path));
}

void add_failure_panel(Control& pages) {
    auto* failure = pages.add_new<ColorRect>("Euipment_Failure_UI", "Euipment_Failure_UI", FAILURE_BACK);
    failure->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    auto* text = failure->add_new<Label>("Label");
    text->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    text->set_align(Label::ALIGN_CENTER);
    text->set_valign(Label::VALIGN_CENTER);
    text->set_text("K_Equipment_Failure");
    failure->hide();
}

void add_back_button(Control& pages) {
    auto* back = pages.add_new<ColorRect>("Back_Button", "Back_Button", BACK_COLOR);
    back->set_rect(Rect2({0, PAGES_RECT.size.y - BACK_HEIGHT}, {PAGES_RECT.size.x, BACK_HEIGHT}));
    auto* light = back->add_new<TextureRect>("HighLight");
    light->set_texture(load_texture(BACK_LIGHT));
    light->set_expand(true);
    light->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    light->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    light->hide();
    auto* text = back->add_new<Label>("Label");
    text->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    text->set_align(Label::ALIGN_CENTER);
    text->set_valign(Label::VALIGN_CENTER);
    text->set_text("K_Skill_Back");
    text->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // The press area covers the whole bar; the light and the caption ignore the mouse so that they
    // take no clicks from it.
    back->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    back->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show_HighLight", Button_Normal::fade("HighLight", HIGHLIGHT_SECONDS, Color(1, 1, 1, 0.3),
                                                              Color(1, 1, 1, 1), true));
    back->hide();
}

}  // namespace

void Skill_System_UI::bind(ClassInfo& c) {
    using S = Skill_System_UI;
    c.property("DeviceUI", &S::DeviceUI);
    c.property("in_Skill_Page_I", &S::in_Skill_Page_I);
    c.property("Euipment_Failure", &S::Euipment_Failure);
    c.property("is_Using_Skill", &S::is_Using_Skill);
    c.property("Skill_in_Use", &S::Skill_in_Use);
    c.property("Available_Supply_Ammo", &S::Available_Supply_Ammo);
    c.property("Available_Supply_Weapon", &S::Available_Supply_Weapon);
    c.property("Available_Supply_Armor", &S::Available_Supply_Armor);
    c.property("Available_Supply_Warhead", &S::Available_Supply_Warhead);
    c.property("Available_Supply_Equipment", &S::Available_Supply_Equipment);
    c.property("Available_Supply_Drug", &S::Available_Supply_Drug);
    c.property("Available_Supply_Ed_Prop", &S::Available_Supply_Ed_Prop);
    c.method("update_skill_unlock_state", &S::update_skill_unlock_state, CALL_SCRIPT);
    c.method("show_skill_I", &S::show_skill_I, CALL_SCRIPT);
    c.method("hide_skill_UI", &S::hide_skill_UI, CALL_SCRIPT);
    c.method("back_to_skill_I", &S::back_to_skill_I, CALL_SCRIPT);
    c.method("make_euipment_failure", &S::make_euipment_failure, CALL_SCRIPT);
    c.method("make_equipment_available", &S::make_equipment_available, CALL_SCRIPT);
    c.method("open_skill_page", &S::open_skill_page, CALL_SCRIPT);
    c.method("add_assist", &S::add_assist, CALL_SCRIPT);
    c.method("enter_skill_release_mode", &S::enter_skill_release_mode, CALL_SCRIPT);
    c.method("quit_skill_release_mode", &S::quit_skill_release_mode, CALL_SCRIPT);
    c.method("use_skill", &S::use_skill, CALL_SCRIPT);
    c.method("quit", &S::quit, CALL_SCRIPT);
    c.signal("open_skill_II", &S::signal_open_skill_II);
    c.signal("quit_skill_II", &S::signal_quit_skill_II);
    c.signal("use_skill", &S::signal_use_skill);
}

Skill_System_UI* Skill_System_UI::build() {
    auto* pages = new Skill_System_UI();
    pages->set_rect(PAGES_RECT);
    auto* first = pages->add_new<Control>("Skill_Page_I");
    first->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    auto* list = first->add_new<Control>("Skill_List");
    list->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        Skill_Button_I* button = Skill_Button_I::make(CATEGORY_NODES[n], CATEGORY_KEYS[n]);
        button->set_position({(PAGES_RECT.size.x - Button_Normal::SIZE.x) / 2, n * (Button_Normal::SIZE.y + BUTTON_GAP)});
        list->add_child(button);
    }
    // Page II scrolls: a shop may have unlocked more goods than fit.
    auto* second = pages->add_new<ScrollContainer>("Skill_Page_II", "Skill_Page_II");
    // The page is 432 high: 480 less the bar's 40 and a gap of 8. It ends above the back button,
    // which starts at 440.
    second->set_rect(Rect2(Vector2(), {PAGES_RECT.size.x, PAGES_RECT.size.y - BACK_HEIGHT - 8}));
    second->set_enable_h_scroll(false);
    auto* column = second->add_new<VBoxContainer>("Skill_List", "Skill_List");
    // A minimum height of 0 leaves the height to the buttons inside, so a long list outgrows the
    // page and can be scrolled.
    column->set_custom_minimum_size({PAGES_RECT.size.x - 20, 0});
    second->hide();
    add_back_button(*pages);
    // Added after the pages and the back button, so that the panel, which has the full size of the
    // pages, draws over them when shown.
    add_failure_panel(*pages);
    return pages;
}

Skill_System_UI::Skill_System_UI() { set_name("Skill_System_UI"); }

void Skill_System_UI::_ready() {
    Control::_ready();
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        auto* button = dynamic_cast<Button_Normal*>(get_node_or_null(cat("Skill_Page_I/Skill_List/", CATEGORY_NODES[n])));
        if (!button) continue;
        // The list is later indexed by category number, which relies on build having made every
        // button in the order of CATEGORY_NODES.
        Skill_I_List.push_back(button);
        // n is captured by value, so each button keeps its own category number after the loop.
        button->signal_pressed.connect(this, [this, n] { open_category(n); });
    }
    if (auto* back = node_as<BaseButton>(this, "Back_Button/Button"))
        back->signal_pressed.connect(this, &Skill_System_UI::back_to_skill_I);
}

game::DeviceUI* Skill_System_UI::device() const { return object_cast<game::DeviceUI>(DeviceUI); }

// A scene missing from this build is said once, not at every opening.
bool Skill_System_UI::scene_exists(const String& scene) {
    if (SceneRegistry::get().has(scene)) return true;
    if (missing_told_.insert(scene).second) log_warning(cat("技能按钮场景不存在：", scene, "，跳过"));
    return false;
}

Node* Skill_System_UI::page_list(const char* page) const { return get_node_or_null(cat(page, "/Skill_List")); }

void Skill_System_UI::update_skill_unlock_state() {
    // Online the airdrop turn alone decides and the player's unlocks do not count: with
    // Current_Airdrop_Index at 2 only category 1 is enabled, since ONLINE_INDEX[1] is 2. Offline
    // the flags of GameData decide; without data the first three are locked, while the squad stays
    // open.
    const GameData* data = GameData::get();
    const NetWorkManager* net = NetWorkManager::get();
    const bool online = net && net->In_Online_Game;
    const bool offline_on[CATEGORY_COUNT] = {data && data->PigSally_Unlocked, data && data->Victor_Unlocked,
                                             data && data->Ed_Unlocked, true};
    for (size_t n = 0; n < Skill_I_List.size() && n < size_t(CATEGORY_COUNT); ++n)
        Skill_I_List[n]->set_disabled(online ? net->Current_Airdrop_Index != ONLINE_INDEX[n] : !offline_on[n]);
}

void Skill_System_UI::show_category_buttons(bool on) {
    for (Button_Normal* button : Skill_I_List) button->set_visible(on);
}

void Skill_System_UI::set_failure_text() {
    const Global* global = Global::get();
    // The no-fly zone wins when both causes hold.
    if (auto* text = node_as<Label>(this, "Euipment_Failure_UI/Label"))
        text->set_text(global && global->is_NoFly_Zone ? "K_NoFly_Zone" : "K_Equipment_Failure");
}

void Skill_System_UI::show_skill_I() {
    show();
    if (auto* page = node_as<CanvasItem>(this, "Skill_Page_I")) page->show();
    auto* panel = node_as<CanvasItem>(this, "Euipment_Failure_UI");
    const Global* global = Global::get();
    // The no-fly zone is not stored in Euipment_Failure, so it is read from Global at each
    // showing.
    if ((global && global->is_NoFly_Zone) || Euipment_Failure) {
        set_failure_text();
        if (panel) panel->show();
        show_category_buttons(false);
        return;
    }
    if (panel) panel->hide();
    // The locks are set before the entrance starts, because each button picks its final tint from
    // is_Disabled when its fade ends.
    update_skill_unlock_state();
    // The delays rise by one CASCADE_STEP per button: CASCADE_FIRST for button 0, CASCADE_FIRST
    // plus three steps for button 3.
    for (size_t i = 0; i < Skill_I_List.size(); ++i)
        if (auto* button = dynamic_cast<Skill_Button_I*>(Skill_I_List[i]))
            button->show_button(CASCADE_FIRST + CASCADE_STEP * double(i));
}

void Skill_System_UI::show_page_II(bool on) {
    if (auto* page = node_as<CanvasItem>(this, "Skill_Page_II")) page->set_visible(on);
    if (auto* page = node_as<CanvasItem>(this, "Skill_Page_I")) page->set_visible(!on);
    if (auto* back = node_as<CanvasItem>(this, "Back_Button")) back->set_visible(on);
    if (auto* light = node_as<CanvasItem>(this, "Back_Button/HighLight")) light->set_visible(on);
    auto* anim = node_as<AnimationPlayer>(this, "Back_Button/AnimationPlayer");
    if (!anim) return;
    if (on)
        anim->play("show_HighLight");
    else
        anim->stop(true);
}

void Skill_System_UI::open_category(int n) {
    // Refused once page II is open, so a second press cannot fill it twice.
    if (n < 0 || n >= CATEGORY_COUNT || !in_Skill_Page_I || Euipment_Failure) return;
    if (size_t(n) < Skill_I_List.size() && Skill_I_List[size_t(n)]->is_Disabled) return;
    const GameData* data = GameData::get();
    if (!data) return;
    show_category_buttons(false);
    // Only the pointers are dropped here; the buttons were freed or hidden by clear_skill_II when
    // page II was last left.
    Skill_II_List.clear();
    if (n == 0) {
        Available_Supply_Ammo = data->Weapon_Shop_Unlock_Ammo_Array;
        Available_Supply_Weapon = data->Weapon_Shop_Unlock_Weapon_Array;
        Available_Supply_Armor = data->Weapon_Shop_Unlock_Armor_Array;
        // Buttons stand in the order they are added, so the assist comes above the goods.
        add_assist("PigSally");
        // The last argument picks the day's price factor: "Alloy" for this shop's goods, "Chip"
        // and "Herb" for those of the next two.
        open_skill_page(Available_Supply_Ammo, SUPPLY_BUTTON_01, "Alloy");
        open_skill_page(Available_Supply_Weapon, SUPPLY_BUTTON_02, "Alloy");
        open_skill_page(Available_Supply_Armor, SUPPLY_BUTTON_02, "Alloy");
    } else if (n == 1) {
        Available_Supply_Warhead = data->VictorProp_Shop_Unlock_Warhead_Array;
        Available_Supply_Equipment = data->VictorProp_Shop_Unlock_Equipment_Array;
        add_assist("Victor");
        open_skill_page(Available_Supply_Warhead, SUPPLY_BUTTON_02, "Chip");
        open_skill_page(Available_Supply_Equipment, SUPPLY_BUTTON_02, "Chip");
    } else if (n == 2) {
        Available_Supply_Drug = data->Ed_Pharmacy_Unlock_Drug_Array;
        Available_Supply_Ed_Prop = data->Ed_Pharmacy_Unlock_Prop_Array;
        add_assist("ToadEd");
        open_skill_page(Available_Supply_Drug, SUPPLY_BUTTON_02, "Herb");
        open_skill_page(Available_Supply_Ed_Prop, SUPPLY_BUTTON_02, "Herb");
    } else {
        add_chick_buttons();
    }
    show_page_II(true);
    // back_to_skill_I and hide_skill_UI go by this flag to tell whether page II must be emptied,
    // so it changes together with the visible page.
    in_Skill_Page_I = false;
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(OPEN_PAGE_SOUND);
    signal_open_skill_II.emit();
}

Control* Skill_System_UI::add_page_button(const String& scene) {
    Node* list = page_list("Skill_Page_II");
    if (!list || !scene_exists(scene)) return nullptr;
    Node* made = SceneRegistry::get().instance(scene);
    auto* button = dynamic_cast<Control*>(made);
    if (!button) {
        // A root that is no Control has not been given a parent that would free it, so it is freed
        // here.
        if (made) made->free();
        return nullptr;
    }
    // Set before add_child, so the button already knows its pages when its _ready runs.
    button->set("Skill_System", Variant(get_instance_id()));
    list->add_child(button);
    // A plain pointer: the page's list owns the button as its parent, so the code that frees the
    // button must also take it out of here, as clear_skill_II does.
    Skill_II_List.push_back(button);
    return button;
}

void Skill_System_UI::open_skill_page(const Array& skill_array, const String& scene, const String& type) {
    const double factor = GameData::today_price_fix(type);
    // The factor is read once and shared by the whole list. set_skill is called by name, so a
    // supply scene has to offer one that takes the index and the factor.
    for (const Variant& index : skill_array)
        if (Control* button = add_page_button(scene)) button->call("set_skill", Array{index, factor});
}

void Skill_System_UI::add_assist(const String& NPC) {
    const GameData* data = GameData::get();
    const Array* rows = nullptr;
    const char* wanted = "";
    if (NPC == "PigSally") {
        rows = data ? &data->PigSally_Available_Assist : nullptr;
        wanted = "P0";
    } else if (NPC == "ToadEd") {
        rows = data ? &data->ToadEd_Available_Assist : nullptr;
        wanted = "E0";
    }
    // A name other than the two above, or absent GameData, leaves rows null and adds nothing.
    if (!rows) return;
    for (const Variant& row : *rows) {
        const Dictionary* record = row.get_if<Dictionary>();
        // A row that is not a Dictionary is passed over like a locked one; a row that matches is
        // handed to its button whole.
        if (!record || record->get("Assist_Index") != Variant(wanted) || !record->get("Has_Unlocked").as_bool()) continue;
        if (Control* button = add_page_button(ASSIST_BUTTON)) button->call("set_skill", Array{*record});
    }
}

// Button i answers to loadout row i: refreshed from it at every opening,
// hidden (never reading) once the row is gone, made when the row is new.
void Skill_System_UI::add_chick_buttons() {
    const GameData* data = GameData::get();
    const size_t rows = data ? size_t(data->Chick_Skill_List.size()) : 0;
    // Ids whose button has been freed are removed first, because the next loop uses the cast
    // result without a check.
    std::erase_if(Chick_Skill_List, [](ObjectId id) { return !object_cast<Control>(id); });
    for (size_t i = 0; i < Chick_Skill_List.size(); ++i) {
        auto* button = object_cast<Control>(Chick_Skill_List[i]);
        button->set_visible(i < rows);
        // A hidden button also stays out of Skill_II_List. With three buttons kept and two rows,
        // button 2 is hidden; with five rows, the loop below makes buttons 3 and 4.
        if (i >= rows) continue;
        button->call("set_skill", Array());
        Skill_II_List.push_back(button);
    }
    Node* list = page_list("Skill_Page_II");
    for (size_t i = Chick_Skill_List.size(); i < rows && list && scene_exists(CHICK_BUTTON); ++i) {
        auto* button = dynamic_cast<Control*>(SceneRegistry::get().instance(CHICK_BUTTON));
        if (!button) break;
        // set_skill gets no arguments here, so the button must know its row number before that
        // call.
        button->set("Current_Num", int64_t(i));
        button->set("Skill_System", Variant(get_instance_id()));
        list->add_child(button);
        button->call("set_skill", Array());
        Chick_Skill_List.push_back(button->get_instance_id());
        Skill_II_List.push_back(button);
    }
}

// Supply and assist buttons go; squad buttons only hide, keeping their
// in-action and cooldown state.
void Skill_System_UI::clear_skill_II() {
    for (Control* button : Skill_II_List) {
        if (!button) continue;
        // A squad button is only hidden, so a hover left on could still be there at the next
        // opening.
        if (button->has_method("hover_off")) button->call("hover_off");
        // Compared by id, since Chick_Skill_List keeps ids and not pointers.
        const bool squad = std::find(Chick_Skill_List.begin(), Chick_Skill_List.end(), button->get_instance_id()) !=
                           Chick_Skill_List.end();
        if (squad)
            button->hide();
        else
            button->queue_free();
    }
    Skill_II_List.clear();
}

void Skill_System_UI::back_to_skill_I() {
    if (in_Skill_Page_I) return;
    clear_skill_II();
    show_page_II(false);
    in_Skill_Page_I = true;
    // This also checks again for a failure or a no-fly zone that came up while page II was open,
    // and then shows the panel instead of the buttons.
    show_skill_I();
    signal_quit_skill_II.emit();
    log_info("回到技能一级菜单");
}

void Skill_System_UI::hide_skill_UI() {
    // Must come before clear_skill_II: the button in use may be one of those freed there, and its
    // quit has to be called first.
    quit_skill_release_mode();
    if (!in_Skill_Page_I) {
        clear_skill_II();
        show_page_II(false);
        in_Skill_Page_I = true;
    }
    // The buttons are hidden one by one besides the pages, so at the next showing each stays out
    // of sight until its delay is over.
    show_category_buttons(false);
    hide();
}

// An open page II stays as it is; page I follows at its next showing.
void Skill_System_UI::make_euipment_failure() {
    if (Euipment_Failure) return;
    Euipment_Failure = true;
    set_failure_text();
    if (auto* panel = node_as<CanvasItem>(this, "Euipment_Failure_UI")) panel->show();
    show_category_buttons(false);
}

void Skill_System_UI::make_equipment_available() {
    if (!Euipment_Failure) return;
    Euipment_Failure = false;
    const Global* global = Global::get();
    // A no-fly zone blocks the pages by itself, so the panel stays although the failure is over.
    if (global && global->is_NoFly_Zone) return;
    if (auto* panel = node_as<CanvasItem>(this, "Euipment_Failure_UI")) panel->hide();
}

// ---- release mode ----------------------------------------------------------------------

void Skill_System_UI::set_player_release_mode(bool on) {
    game::DeviceUI* screen = device();
    // The player is reached through the device screen, so without one neither the HUD nor the
    // camera is touched.
    Character_Player_Control* player = screen ? screen->player() : nullptr;
    if (!player) return;
    if (player->UI) on ? player->UI->show_skill_release_UI() : player->UI->hide_skill_release_UI();
    // The aim roams the map while a skill is placed.
    player->Lock_Camera = !on;
}

void Skill_System_UI::enter_skill_release_mode(Node* skill_button) {
    if (!skill_button) return;
    // Another button's skill is ended before the new one starts, so one skill at most is being
    // placed. Pressing the same button again does not quit it.
    if (is_Using_Skill && Skill_in_Use != skill_button->get_instance_id()) quit_skill_release_mode();
    // The state is set before the screen, the HUD and Global are told, so a call coming back from
    // them finds release mode already on.
    is_Using_Skill = true;
    Skill_in_Use = skill_button->get_instance_id();
    if (game::DeviceUI* screen = device()) screen->enter_skill_release_mode();
    set_player_release_mode(true);
    if (Global* global = Global::get()) global->open_UI(this);
}

void Skill_System_UI::quit_skill_release_mode() {
    if (!is_Using_Skill) return;
    // The button is told while Skill_in_Use still names it. It is held by id, so one that has been
    // freed gives null and the rest of the mode is still ended.
    if (Node* button = object_cast<Node>(Skill_in_Use); button && button->has_method("quit")) button->call("quit");
    Skill_in_Use = ObjectId();
    is_Using_Skill = false;
    if (game::DeviceUI* screen = device()) screen->quit_skill_release_mode();
    set_player_release_mode(false);
}

void Skill_System_UI::use_skill() {
    Node* button = is_Using_Skill ? object_cast<Node>(Skill_in_Use) : nullptr;
    if (!button) return;
    // Release mode is not ended here; that takes a separate call to quit or
    // quit_skill_release_mode.
    if (button->has_method("use_skill")) button->call("use_skill");
    signal_use_skill.emit();
}

void Skill_System_UI::quit() {
    if (!is_Using_Skill) return;
    // Besides ending the mode, quit gives open_UI the device screen, where entering had passed
    // these pages. Switching skills and hiding the pages call quit_skill_release_mode directly and
    // leave that step out.
    quit_skill_release_mode();
    Global* global = Global::get();
    if (global && device()) global->open_UI(device());
}

// Away from the touch controls the shoot key confirms, as the rebirth's does.
void Skill_System_UI::_unhandled_input(const InputEvent& event) {
    // Outside release mode the shoot key is left alone; in either case the event still goes on to
    // the base class.
    if (is_Using_Skill && event.is_action_pressed("shoot")) use_skill();
    Control::_unhandled_input(event);
}

}  // namespace ff::game
