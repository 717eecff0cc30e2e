// The game at its main menu with both copies of the options screen at hand:
// the menu's and the pause menu's. Keys and buttons go in as real events,
// through Global's input bus and the page's capture.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Keys.h"
#include "engine/io/Files.h"
#include "engine/io/VariantJson.h"
#include "engine/scene/SceneTree.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Cellphone_UI.h"
#include "game/UI/Game_UI/InputEvent_Line.h"
#include "game/UI/Game_UI/InputMap_Set_UI.h"
#include "game/UI/Game_UI/Option_UI.h"
#include "game/UI/GameUI.h"
#include "game/UI/MainMenu.h"
#include "tests/game/GameFixture.h"

#include <fstream>

namespace ff::game::test {

class OptionFixture : public GameFixture {
protected:
    // Long enough for a Button_Normal's click animation to end in `pressed`.
    static constexpr int BUTTON_FRAMES = int(Button_Normal::PRESSED_SECONDS * 60) + 3;

    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);  // the interface joins at the end of the first frame
    }
    MainMenu* menu() { return dynamic_cast<MainMenu*>(root()->get_node_or_null("MainMenu")); }
    Cellphone_UI* options_item() { return menu()->get_node_as<Cellphone_UI>("Menu_List/Cellphone_UI"); }
    Option_UI* menu_options() { return menu()->get_node_as<Option_UI>("Option_UI"); }
    Option_UI* pause_options() { return global().UI->get_node_as<Option_UI>("PauseMenu/Option_UI"); }

    Option_UI* open_from_menu() {
        options_item()->pressed();
        run_frames(1);
        return menu_options();
    }
    InputMap_Set_UI* open_keys(Option_UI* options) {
        options->get_node_as<Button_Normal>("Panel/Setting_List/Key_Setting_Button")->joypad_pressed();
        run_frames(BUTTON_FRAMES);
        return options->get_input_page();
    }
    void press(Button_Normal* button) {
        button->joypad_pressed();
        run_frames(BUTTON_FRAMES);
    }
    void push(std::shared_ptr<InputEvent> down, std::shared_ptr<InputEvent> up) {
        tree().push_input(std::move(down));
        tree().push_input(std::move(up));
        run_frames(1);
    }
    void tap_key(int64_t code) {
        push(std::make_shared<InputEventKey>(code, true), std::make_shared<InputEventKey>(code, false));
    }
    void tap_mouse(int button) {
        push(std::make_shared<InputEventMouseButton>(button, true, Vector2{}),
             std::make_shared<InputEventMouseButton>(button, false, Vector2{}));
    }

    std::filesystem::path setting_file() const { return user_dir() / "Game_Setting" / "Game_Setting"; }
    // The settings file as read back; empty when there is none.
    Dictionary saved() const {
        const Result<std::string> text = read_file(setting_file());
        if (!text.ok()) return Dictionary();
        const Result<Variant> parsed = variant_from_json(text.value, "test");
        return parsed.ok() && parsed.value.is<Dictionary>() ? parsed.value.get<Dictionary>() : Dictionary();
    }
    static void write_setting(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

}  // namespace ff::game::test
