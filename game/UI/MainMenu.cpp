#include "game/UI/MainMenu.h"

#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(MainMenu)

void MainMenu::bind(ClassInfo& c) {
    c.method("new_game", &MainMenu::new_game, CALL_SCRIPT);
    c.method("Exit", &MainMenu::Exit, CALL_SCRIPT);
}

Node* MainMenu::build() {
    auto* menu = new MainMenu();
    menu->set_name("MainMenu");
    return menu;
}

MainMenu::MainMenu() = default;

void MainMenu::_ready() {
    Control::_ready();
    if (Global* global = Global::get()) {
        global->CurrentScene = get_instance_id();
        global->is_Returning_to_MainMenu = false;
        global->is_First_Open = false;
    }
}

void MainMenu::new_game() {
    if (Starting_Newing_Game) return;
    Starting_Newing_Game = true;
    if (Global* global = Global::get()) global->start_teach_level();
}

void MainMenu::Exit() {}

}  // namespace ff::game
