/*
 * Shows a full-screen choice between two ways of picking items and stores the answer as one flag
 * in GameData. _ready() lights the frame of the current setting, connects the buttons, pauses the
 * tree and registers with Global. A click on a choice writes the flag at once, so the confirm
 * button has nothing to store and just calls quit(). quit() must lift the pause and clear Global's
 * in_UI, or the game would stay stopped after the pop-up is gone.
 */
#include "game/UI/Game_UI/Item_Selection_Method_UI.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Custom_Cursor.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Item_Selection_Method_UI)

namespace {
constexpr Color DIM = Color::from_rgba8(10, 12, 20, 190);
constexpr Color HIGHLIGHT = Color::from_rgba8(232, 163, 61, 230);
constexpr Vector2 CHOICE_SIZE{300, 200};
constexpr double FRAME = 6;

// The highlight is a larger rectangle added before the button, which covers its middle and leaves
// a border of 6. For a button at (300, 220) of 300 by 200 it starts at (294, 214) and measures 312
// by 212.
void add_choice(Control* root, int number, const char* key, Vector2 at) {
    auto* light = root->add_new<ColorRect>(cat("Highlight_", number), cat("Highlight_", number), HIGHLIGHT);
    light->set_rect(Rect2(at - Vector2(FRAME, FRAME), CHOICE_SIZE + Vector2(2 * FRAME, 2 * FRAME)));
    light->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    auto* button = root->add_new<Button>(cat("Button_", number));
    button->set_text(key);
    button->set_rect(Rect2(at, CHOICE_SIZE));
}
}  // namespace

void Item_Selection_Method_UI::bind(ClassInfo& c) { c.method("quit", &Item_Selection_Method_UI::quit, CALL_SCRIPT); }

Node* Item_Selection_Method_UI::build() {
    auto* popup = new Item_Selection_Method_UI();
    popup->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    popup->add_new<ColorRect>("Dim", "Dim", DIM)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* title = popup->add_new<Label>("Title");
    title->set_text("K_Item_Selection");
    title->set_rect(Rect2(0, 120, 1280, 50));
    title->set_align(Label::ALIGN_CENTER);
    title->add_font_size_override("font_size", 30);
    add_choice(popup, 1, "K_Mouse_Wheel", {300, 220});
    // The choices span x 300 to 600 and 680 to 980, which leaves 300 on either side of a width of
    // 1280.
    add_choice(popup, 2, "K_Mouse_Moves", {680, 220});
    if (Button_Normal* confirm = Button_Normal::make("Confirm_Button", "K_Confirm")) {
        confirm->set_position({490, 520});
        popup->add_child(confirm);
    }
    return popup;
}

Item_Selection_Method_UI::Item_Selection_Method_UI() : Control("Item_Selection_Method_UI") {
    // It pauses the game and must still take its own clicks.
    set_pause_mode(PAUSE_MODE_PROCESS);
}

void Item_Selection_Method_UI::_ready() {
    Control::_ready();
    const GameData* data = GameData::get();
    // Without GameData the wheel counts as chosen, so one frame is lit in either case.
    set_highlights(!data || data->Item_Selection_With_Mouse_Wheel);
    if (auto* b = dynamic_cast<Button*>(get_node_or_null("Button_1")))
        b->signal_pressed.connect(this, &Item_Selection_Method_UI::on_button_1_pressed);
    if (auto* b = dynamic_cast<Button*>(get_node_or_null("Button_2")))
        b->signal_pressed.connect(this, &Item_Selection_Method_UI::on_button_2_pressed);
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Confirm_Button")))
        b->signal_pressed.connect(this, &Item_Selection_Method_UI::quit);
    if (SceneTree* tree = get_tree()) tree->set_pause(true);
    if (Global* global = Global::get()) global->open_UI(this);
}

// One flag drives both frames in opposite ways, so they cannot both be lit.
void Item_Selection_Method_UI::set_highlights(bool wheel) {
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("Highlight_1"))) light->set_visible(wheel);
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("Highlight_2"))) light->set_visible(!wheel);
}

// A number without a frame, such as 3, gives false.
bool Item_Selection_Method_UI::is_highlighted(int button) const {
    const auto* light = dynamic_cast<const CanvasItem*>(get_node_or_null(cat("Highlight_", button)));
    return light && light->is_visible();
}

void Item_Selection_Method_UI::on_button_1_pressed() {
    set_highlights(true);
    if (GameData* data = GameData::get()) data->Item_Selection_With_Mouse_Wheel = true;
}

void Item_Selection_Method_UI::on_button_2_pressed() {
    set_highlights(false);
    if (GameData* data = GameData::get()) data->Item_Selection_With_Mouse_Wheel = false;
}

void Item_Selection_Method_UI::quit() {
    // queue_free() does not remove the pop-up at once, so a second press can still arrive. It must
    // not lift the pause or clear in_UI again, as another screen may have set them in the
    // meantime.
    if (is_queued_for_deletion()) return;
    // The pause is switched off outright and not put back to an earlier state, so the pop-up
    // expects to be the only thing holding the game paused.
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_crosshair();
    if (Global* global = Global::get()) global->in_UI = false;
    queue_free();
}

}  // namespace ff::game
