/*
 * Builds a modal dialog with a name field, a hidden error tip and a confirm button, and pauses the
 * tree as soon as it is ready. The button and the Enter key both end in confirm, which either
 * shows the tip and leaves the dialog open for another try, or writes the save and goes on to
 * finish. finish undoes what held the game: the player's state, the camera lock and the pause.
 * Children are found by their paths under "Body", so the names in build and the lookups must
 * match.
 */
#include "game/UI/Game_UI/New_Save_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(New_Save_UI)

namespace {
constexpr Color BACKDROP_COLOR = Color::from_rgba8(0, 0, 0, 150);
constexpr Color BODY_COLOR = Color::from_rgba8(30, 36, 52, 245);
constexpr Color ERROR_COLOR = Color::from_rgba8(239, 37, 37);
constexpr Rect2 BODY_RECT{{390, 190}, {500, 340}};
constexpr double FIELD_WIDTH = 400;

Label* add_caption(Control& body, const char* name, const char* key, double top, int size, Color color) {
    auto* label = body.add_new<Label>(name);
    label->set_text(key);
    // The caption spans the body less 20 on each side, 460 of 500, and is 16 taller than its font.
    label->set_rect(Rect2({20, top}, {BODY_RECT.size.x - 40, double(size) + 16}));
    label->set_align(Label::ALIGN_CENTER);
    label->add_font_size_override("font_size", size);
    label->add_color_override("font_color", color);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}
}  // namespace

void New_Save_UI::bind(ClassInfo& c) { c.method("confirm", &New_Save_UI::confirm, CALL_SCRIPT); }

Node* New_Save_UI::build() {
    auto* dialog = new New_Save_UI();
    // Covers the whole logical screen, and the backdrop fills it in turn.
    dialog->set_rect(Rect2({0, 0}, logical_size()));
    // The game is paused while the player types; the dialog is not.
    dialog->set_pause_mode(PAUSE_MODE_PROCESS);
    dialog->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* body = dialog->add_new<ColorRect>("Body", "Body", BODY_COLOR);
    body->set_rect(BODY_RECT);
    add_caption(*body, "Title", "K_New_Save_Title", 28, 30, Color(1, 1, 1, 1));
    auto* field = body->add_new<LineEdit>("Name_Edit");
    field->set_placeholder("K_New_Save_Name_Hint");
    // Centred in the body: (500 - 400) / 2 leaves 50 on each side.
    field->set_rect(Rect2({(BODY_RECT.size.x - FIELD_WIDTH) / 2, 104}, {FIELD_WIDTH, 48}));
    add_caption(*body, "Error_Tip", "K_New_Save_Name_Refused", 166, 20, ERROR_COLOR);
    if (Button_Normal* confirm = Button_Normal::make("Confirm_Button", "K_Confirm")) {
        confirm->set_position({(BODY_RECT.size.x - Button_Normal::SIZE.x) / 2, 250});
        body->add_child(confirm);
    }
    return dialog;
}

New_Save_UI::New_Save_UI() : Control("New_Save_UI") {}

void New_Save_UI::_ready() {
    Control::_ready();
    if (auto* confirm = get_node_as<Button_Normal>("Body/Confirm_Button"))
        confirm->signal_pressed.connect(this, &New_Save_UI::confirm);
    if (LineEdit* field = name_edit()) {
        // Enter in the field goes the same way as the button; the text passed along is dropped
        // because confirm reads the field itself.
        field->signal_text_entered.connect(this, [this](const String&) { confirm(); });
        field->grab_focus();
    }
    show_error(false);
    // The pause starts here and not in build, since it needs the tree the dialog has entered.
    if (SceneTree* tree = get_tree()) tree->set_pause(true);
}

LineEdit* New_Save_UI::name_edit() const { return get_node_as<LineEdit>("Body/Name_Edit"); }

void New_Save_UI::show_error(bool on) {
    if (auto* tip = get_node_as<CanvasItem>("Body/Error_Tip")) tip->set_visible(on);
}

void New_Save_UI::confirm() {
    const LineEdit* field = name_edit();
    // A missing field reads as an empty name, which the next line turns away without a tip.
    const String name = field ? field->get_text() : String();
    if (named_ || name.empty()) return;
    // The same test new_save makes: the name becomes a file name.
    GameData* data = GameData::get();
    // A missing GameData is treated like a refused name: the tip shows and the game stays paused.
    if (!GameData::is_save_name(name) || !data) {
        log_info(cat("存档名称不可用：", name));
        show_error(true);
        return;
    }
    // named_ is still false when the write fails, so the player can confirm again.
    if (!data->new_save(name)) {
        show_error(true);
        return;
    }
    finish();
}

void New_Save_UI::finish() {
    // Set before the rest because the dialog is only queued for freeing and confirm could still be
    // called until then.
    named_ = true;
    show_error(false);
    // Without a display or a player there is nothing to hand back, but the pause is still lifted
    // and the dialog still goes.
    if (Character_Player_Basic* player = Player_UI ? Player_UI->Player : nullptr) {
        player->state = Character_Player_Basic::NORMAL;
        player->Lock_Camera = false;
    }
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    queue_free();
}

}  // namespace ff::game
