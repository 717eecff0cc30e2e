#include "game/UI/GameOverMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/RewardedAd.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Custom_Cursor.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(GameOverMenu)

namespace {
constexpr Color BACKDROP_COLOR = Color::from_rgba8(40, 8, 8, 170);
constexpr Color TITLE_COLOR = Color::from_rgba8(240, 80, 70);
constexpr int TITLE_SIZE = 40;
constexpr Vector2 COLUMN_POSITION{490, 240};
constexpr Vector2 COLUMN_SIZE{300, 260};
constexpr Vector2 BUTTON_SIZE{300, 44};

struct Choice {
    const char* name;
    const char* key;
    void (GameOverMenu::*press)();
};
constexpr Choice CHOICES[] = {
    {"Rebirth_Button", "K_Rebirth", &GameOverMenu::rebirth},
    {"Checkpoint_Button", "K_Load_Last_Checkpoint", &GameOverMenu::load_last_checkpoint},
    {"Base_Button", "K_Back_to_Base", &GameOverMenu::back_to_base},
    {"MainMenu_Button", "K_Back_to_MainMenu", &GameOverMenu::back_to_mainmenu},
};
}  // namespace

void GameOverMenu::bind(ClassInfo& c) {
    c.property("No_Revive", &GameOverMenu::No_Revive);
    c.method("set_no_rebirth", &GameOverMenu::set_no_rebirth, CALL_SCRIPT);
    c.method("rebirth", &GameOverMenu::rebirth, CALL_SCRIPT);
    c.method("load_last_checkpoint", &GameOverMenu::load_last_checkpoint, CALL_SCRIPT);
    c.method("back_to_base", &GameOverMenu::back_to_base, CALL_SCRIPT);
    c.method("back_to_mainmenu", &GameOverMenu::back_to_mainmenu, CALL_SCRIPT);
}

Node* GameOverMenu::build() {
    auto* menu = new GameOverMenu();
    menu->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    menu->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* column = menu->add_new<VBoxContainer>("Choices");
    column->set_position(COLUMN_POSITION);
    column->set_size(COLUMN_SIZE);
    auto* title = column->add_new<Label>("Title");
    title->set_text("K_Game_Over");
    title->set_align(Label::ALIGN_CENTER);
    title->add_font_size_override("font_size", TITLE_SIZE);
    title->add_color_override("font_color", TITLE_COLOR);
    for (const Choice& c : CHOICES) {
        auto* b = column->add_new<Button>(c.name);
        b->set_text(c.key);
        b->set_custom_minimum_size(BUTTON_SIZE);
    }
    return menu;
}

GameOverMenu::GameOverMenu() { set_name("GameOverMenu"); }

void GameOverMenu::_ready() {
    Control::_ready();
    for (const Choice& c : CHOICES)
        if (Button* b = button(c.name)) b->signal_pressed.connect(this, c.press);
    RewardedAd::get().signal_reward_verified.connect(this, &GameOverMenu::on_reward);
    hide();
}

Button* GameOverMenu::button(const char* name) const {
    return dynamic_cast<Button*>(get_node_or_null(cat("Choices/", name)));
}

// Inside a mission the rebirth is paid for by an advert; without the
// advert service there is none to offer.
bool GameOverMenu::rebirth_affordable() const {
    const Global* global = Global::get();
    if (!global || !global->is_In_Mission_Map) return true;
    return global->AD_Singleton && global->AD_Singleton->available();
}

void GameOverMenu::open(bool no_revive) {
    No_Revive = no_revive;
    Waiting_Reward = false;
    if (Button* b = button("Rebirth_Button")) b->set_visible(!No_Revive && rebirth_affordable());
    // A client's reload would leave the host's room; only the host leads one.
    if (Button* b = button("Checkpoint_Button")) b->set_disabled(NetWorkManager::is_client());
    show();
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_system_default_cursor();
}

void GameOverMenu::close() {
    Waiting_Reward = false;
    hide();
}

void GameOverMenu::set_no_rebirth() {
    No_Revive = true;
    Waiting_Reward = false;
    if (Button* b = button("Rebirth_Button")) b->hide();
}

void GameOverMenu::rebirth() {
    Global* global = Global::get();
    if (!global || No_Revive || !is_visible() || !rebirth_affordable()) return;
    if (!global->is_In_Mission_Map) {
        close();
        global->rebirth();
        return;
    }
    Waiting_Reward = true;
    global->show_AD();
}

// The reward belongs to the screen that asked for it.
void GameOverMenu::on_reward() {
    if (!Waiting_Reward || No_Revive) return;
    Global* global = Global::get();
    close();
    if (global) global->rebirth();
}

void GameOverMenu::load_last_checkpoint() {
    Global* global = Global::get();
    if (!global) return;
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(global, "load_last_checkpoint", Array());
    global->load_last_checkpoint();
}

void GameOverMenu::back_to_base() {
    if (Global* global = Global::get()) global->back_to_base();
    close();
}

void GameOverMenu::back_to_mainmenu() {
    if (Global* global = Global::get()) global->back_to_mainmenu();
    close();
}

}  // namespace ff::game
