/*
 * Runs one showing of the option row, from the display's call to the hidden bar. Opening takes the
 * player from the parent display, builds the row from scene paths and plays the "show" animation;
 * the pad's signals then move and press by index into Button_List until quit ends the conversation
 * and plays the animation backwards. Two flags gate these steps: has_Showed alone means open, both
 * flags mean closing, and on_closed clears both once the bar is hidden.
 */
#include "game/UI/Dialogue_Options_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/BoxContainer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/Dialogue_Option/Dialogue_Option_Basic.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Dialogue_Options_UI)

namespace {
using D = Dialogue_Options_UI;
constexpr const char* ROW = "HBoxContainer";

// Adds a position track to the fade, so the row moves from y 584 (560 plus the slide of 24) to 560
// while its alpha goes from 0 to 1. The closer plays the same animation backwards, so the row
// sinks as it fades out.
AnimationRef show_animation() {
    AnimationRef anim = fade_animation(ROW, D::SHOW_SECONDS, 0, 1);
    const int track = anim->add_value_track(ROW, "position");
    anim->insert_value_key(track, 0, Variant(D::ROW_RECT.position + Vector2(0, D::SLIDE)));
    anim->insert_value_key(track, D::SHOW_SECONDS, Variant(D::ROW_RECT.position));
    return anim;
}

// Gives 0 outside a tree. The opening and the press both read the frame here, so the two numbers
// can be compared.
uint64_t frame_now(const Node& node) {
    SceneTree* tree = node.get_tree();
    return tree ? tree->get_frame_count() : 0;
}
}  // namespace

void Dialogue_Options_UI::bind(ClassInfo& c) {
    c.property("Player", &D::Player);
    c.property("has_Showed", &D::has_Showed);
    c.property("is_Quiting", &D::is_Quiting);
    c.property("Current_Button_Num", &D::Current_Button_Num);
    c.method("show_dialogue_option", &D::show_dialogue_option, CALL_SCRIPT);
    c.method("joypad_left", &D::joypad_left, CALL_SCRIPT);
    c.method("joypad_right", &D::joypad_right, CALL_SCRIPT);
    c.method("joypad_pressed", &D::joypad_pressed, CALL_SCRIPT);
    c.method("quit", &D::quit, CALL_SCRIPT);
}

Node* Dialogue_Options_UI::build() {
    auto* bar = new Dialogue_Options_UI();
    bar->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // Only the buttons take the pointer; the rest of the screen stays the game's.
    bar->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* row = bar->add_new<HBoxContainer>(ROW);
    row->set_rect(ROW_RECT);
    row->set_alignment(BoxContainer::ALIGN_CENTER);
    row->add_constant_override("separation", GAP);
    row->set_mouse_filter(MOUSE_FILTER_IGNORE);
    bar->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", show_animation());
    bar->hide();
    return bar;
}

Dialogue_Options_UI::Dialogue_Options_UI() : Control("Dialogue_Options_UI") {}

void Dialogue_Options_UI::_ready() {
    Control::_ready();
    auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer");
    // The closer connects its handler before on_closed is connected. The closer's handler hides
    // the bar, and on_closed does nothing while the bar is visible, so it relies on that handler
    // having run first.
    closer_.attach(*this, anim, "show");
    if (anim) anim->signal_animation_finished.connect(this, &D::on_closed);
    Global* global = Global::get();
    if (!global) {
        log_warning("选项栏找不到Global：手柄和按键不起作用");
        return;
    }
    // These connections stay while the bar is hidden; the has_Showed checks in the handlers keep
    // the pad from acting on it then.
    global->signal_action_left.connect(this, &D::joypad_left);
    global->signal_action_right.connect(this, &D::joypad_right);
    global->signal_action_interact.connect(this, &D::joypad_pressed);
}

Control* Dialogue_Options_UI::row() const { return get_node_as<Control>(ROW); }

// Turns the stored ids into live controls. An option freed meanwhile is skipped, so the result can
// be shorter than Button_List and its indices can differ.
std::vector<Control*> Dialogue_Options_UI::buttons() const {
    std::vector<Control*> out;
    for (ObjectId id : Button_List)
        if (auto* option = object_cast<Control>(id)) out.push_back(option);
    return out;
}

// ---- opening ----

void Dialogue_Options_UI::show_dialogue_option(const Array& button_list) {
    // Each further paragraph hands the list over again: the open row stays.
    if (has_Showed) return;
    has_Showed = true;
    is_Quiting = false;
    Current_Button_Num = 0;
    auto* display = dynamic_cast<PlayerUI*>(get_parent());
    // Must come before build_row, which copies the id into the options. Without a display or a
    // player the id is null, and the bar still opens.
    Player = display && display->Player ? display->Player->get_instance_id() : ObjectId();
    if (Player.is_null()) log_warning("选项栏没有玩家：选项和离开都不会结束对话");
    build_row(button_list);
    opened_frame_ = frame_now(*this);
    closer_.open();
    Global* global = Global::get();
    if (global) global->open_UI(this);
    const std::vector<Control*> list = buttons();
    // Only a connected pad gets a first highlight, matching the Current_Button_Num of 0 set above.
    if (global && global->Joy_Connected && !list.empty()) list.front()->call("hover");
}

// Replaces the previous showing's row. Button_List is emptied first, so the pad can't reach the
// old children while they wait to be freed.
void Dialogue_Options_UI::build_row(const Array& paths) {
    Button_List.clear();
    Control* r = row();
    if (!r) return;
    for (Node* child : r->get_children()) child->queue_free();
    for (int64_t i = 0; i < paths.size(); ++i) add_option(paths[i]);
    // Added after the paths and whatever became of them, so a list that is empty or full of bad
    // paths still leaves a button that calls quit.
    if (Dialogue_Options_Button* leave = Dialogue_Options_Button::make(LEAVE_NAME, "K_Leave")) {
        leave->signal_button_pressed.connect(this, &D::quit);
        add_to_row(leave);
    }
}

// Skips a bad entry with a warning and leaves the rest of the row alone. A path that isn't a
// string becomes an empty name, which is refused like an unknown scene.
void Dialogue_Options_UI::add_option(const Variant& path) {
    const String scene = path.type() == Variant::STRING ? path.as_string() : String();
    SceneRegistry& registry = SceneRegistry::get();
    if (scene.empty() || !registry.has(scene)) {
        log_warning(cat("对话选项不是已有的场景，跳过：", path.as_string()));
        return;
    }
    Node* node = registry.instance(scene);
    auto* option = dynamic_cast<Dialogue_Option_Basic*>(node);
    if (!option) {
        log_warning(cat("对话选项场景的根不是选项，跳过：", scene));
        // Nothing has taken the instance into the tree yet, so it has to be freed here.
        if (node) node->free();
        return;
    }
    // Handed over before the option joins the row, so it is already set when the option enters the
    // tree.
    option->Player = Player;
    add_to_row(option);
}

// The order of calls is the order of Button_List, which the pad steps through.
void Dialogue_Options_UI::add_to_row(Control* option) {
    if (Control* r = row()) r->add_child(option);
    Button_List.push_back(option->get_instance_id());
}

// ---- the pad and the interact key ----

void Dialogue_Options_UI::joypad_left() { move_hover(-1); }
void Dialogue_Options_UI::joypad_right() { move_hover(1); }

void Dialogue_Options_UI::move_hover(int step) {
    // step_option_hover takes the present index and the step, and gives back the index to keep for
    // the next move or press.
    if (has_Showed && !is_Quiting) Current_Button_Num = step_option_hover(buttons(), Current_Button_Num, step);
}

void Dialogue_Options_UI::joypad_pressed() {
    if (has_Showed && !is_Quiting && frame_now(*this) != opened_frame_) press_option(buttons(), Current_Button_Num);
}

// ---- closing ----

void Dialogue_Options_UI::quit() {
    // A second call during the closing animation stops here, so the conversation is ended once for
    // each showing.
    if (!has_Showed || is_Quiting) return;
    is_Quiting = true;
    if (auto* player = object_cast<Character_Player_Basic>(Player)) {
        hide_body_bubble(player);
        player->quit_conversation();
    } else {
        log_warning("选项栏关闭时没有玩家：不结束对话");
    }
    // The UI flag and the crosshair change at once, without waiting for the row to fade out.
    if (Global* global = Global::get()) global->in_UI = false;
    if (auto* cursor = Custom_Cursor::get()) cursor->show_crosshair();
    closer_.close();
    // Without an AnimationPlayer the closer hides the bar at once and no end signal follows. The
    // flags are then cleared by this direct call; otherwise has_Showed would stay set and the next
    // show_dialogue_option would return early.
    if (!is_visible()) on_closed("show");
}

// Before the talk ends: the driver forgets its body then.
void Dialogue_Options_UI::hide_body_bubble(Character_Player_Basic* player) const {
    Object* bubble = player->Dialogue_System ? player->Dialogue_System->partner_bubble() : nullptr;
    if (bubble)
        bubble->call("hide_box");
    else
        log_warning("选项栏关闭时找不到对话对象的对话框");
}

void Dialogue_Options_UI::on_closed(const String&) {
    // The end of the opening animation arrives here too; is_Quiting is false then, so the open bar
    // keeps its state.
    if (!is_Quiting || is_visible()) return;
    has_Showed = false;
    is_Quiting = false;
}

}  // namespace ff::game
