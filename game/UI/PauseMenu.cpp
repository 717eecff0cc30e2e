#include "game/UI/PauseMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/ColorRect.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/GameUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(PauseMenu)

namespace {
// Dims the frame beneath, which stays in view.
constexpr Color BACKDROP_COLOR = Color::from_rgba8(10, 12, 20, 150);
}  // namespace

void PauseMenu::bind(ClassInfo& c) {
    c.method("Pause", &PauseMenu::Pause, CALL_SCRIPT);
    c.method("hide_UI", &PauseMenu::hide_UI, CALL_SCRIPT);
}

Node* PauseMenu::build() {
    auto* menu = new PauseMenu();
    menu->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* backdrop = menu->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR);
    backdrop->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return menu;
}

PauseMenu::PauseMenu() { set_name("PauseMenu"); }

void PauseMenu::_ready() {
    Control::_ready();
    hide();
}

void PauseMenu::Pause() {
    if (!NetWorkManager::get_online()) {
        log_info("暂停");
        if (SceneTree* tree = get_tree()) tree->set_pause(true);
    }
    if (auto* ui = dynamic_cast<GameUI*>(get_parent())) ui->isPaused = true;
    show();
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_system_default_cursor();
}

void PauseMenu::hide_UI() { hide(); }

}  // namespace ff::game
