/*
 * Switches the mouse between three cursors (crosshair, fired dot, system arrow) and keeps a ring
 * picture at the mouse position. A shot goes through click(), which shows the ring, sets the dot
 * and starts the animation; the animation's end signal leads back to show_crosshair(), which hides
 * the ring again. crosshair_ and clicked_ record the outcome for callers, and get() finds the node
 * through the id that _enter_tree() leaves in Global.
 */
#include "game/UI/Custom_Cursor.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Cursor.h"
#include "game/Maps/Global.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Custom_Cursor)

namespace {
// The ring opens out from the dot and settles.
constexpr Vector2 RING_OPEN{1.4, 1.4};
constexpr Vector2 RING_REST{1, 1};

// The tracks scale the ring, while fit_picture() scales its parent, so the two multiply: on a full
// screen the ring runs from 1.4 * 0.75 = 1.05 down to 0.75. The track paths must match the node
// names given in build().
AnimationRef click_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Custom_Cursor::CLICK_SECONDS;
    const int scale = anim->add_value_track("Picture/Ring", "scale");
    anim->insert_value_key(scale, 0, Variant(RING_OPEN));
    anim->insert_value_key(scale, anim->length, Variant(RING_REST));
    const int fade = anim->add_value_track("Picture/Ring", "modulate");
    anim->insert_value_key(fade, 0, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(fade, anim->length, Variant(Color(1, 1, 1, 0.5)));
    return anim;
}

// The setting in force: the window of a headless run has none.
bool full_screen() {
    const Global* global = Global::get();
    return global && global->Game_Setting.get("Full_Screen", false).as_bool();
}
}  // namespace

void Custom_Cursor::bind(ClassInfo& c) {
    c.method("show_crosshair", &Custom_Cursor::show_crosshair, CALL_SCRIPT);
    c.method("show_system_default_cursor", &Custom_Cursor::show_system_default_cursor, CALL_SCRIPT);
    c.method("click", &Custom_Cursor::click, CALL_SCRIPT);
}

Node* Custom_Cursor::build() {
    auto* cursor = new Custom_Cursor();
    auto* picture = cursor->add_new<Node2D>("Picture");
    auto* ring = picture->add_new<Sprite>("Ring");
    ring->set_texture(load_texture(CROSSHAIR));
    ring->set_centered(true);
    cursor->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Click", click_animation());
    return cursor;
}

Custom_Cursor* Custom_Cursor::get() {
    const Global* global = Global::get();
    return global ? object_cast<Custom_Cursor>(global->Custom_Cursor) : nullptr;
}

Custom_Cursor::Custom_Cursor() : Node2D("Custom_Cursor") {}

Node2D* Custom_Cursor::get_picture() const { return dynamic_cast<Node2D*>(get_node_or_null("Picture")); }

// The scale is set anew at each call, so a changed screen setting shows from the next shot on.
Node2D* Custom_Cursor::fit_picture() const {
    Node2D* picture = get_picture();
    const double s = full_screen() ? FULL_SCREEN_SCALE : 1.0;
    if (picture) picture->set_scale({s, s});
    return picture;
}

void Custom_Cursor::_enter_tree() {
    Node2D::_enter_tree();
    if (Global* global = Global::get()) global->Custom_Cursor = get_instance_id();
}

void Custom_Cursor::_ready() {
    Node2D::_ready();
    Click_Animation = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (Click_Animation) Click_Animation->signal_animation_finished.connect(this, &Custom_Cursor::on_click_finished);
    show_system_default_cursor();
}

void Custom_Cursor::_process(double delta) {
    Node2D::_process(delta);
    // The picture follows the mouse even while hidden, so click() can show it already in place.
    if (Node2D* picture = get_picture()) picture->set_position(Input::get_singleton().get_mouse_position());
}

void Custom_Cursor::show_crosshair() {
    clicked_ = false;
    crosshair_ = true;
    if (Node2D* picture = fit_picture()) picture->hide();
    set_custom_mouse_cursor(load_texture(CROSSHAIR), CROSSHAIR_HOTSPOT);
}

void Custom_Cursor::show_system_default_cursor() {
    clicked_ = false;
    crosshair_ = false;
    // A pulse cut short must not bring the crosshair back into a screen.
    if (Click_Animation) Click_Animation->stop();
    if (Node2D* picture = get_picture()) picture->hide();
    set_system_mouse_cursor();
}

void Custom_Cursor::click() {
    const Global* global = Global::get();
    // Returning before clicked_ is set leaves the cursor and both flags as they were.
    if (global && global->Joy_Connected) return;
    clicked_ = true;
    if (Node2D* picture = fit_picture()) picture->show();
    set_custom_mouse_cursor(load_texture(CROSSHAIR_FIRED), CROSSHAIR_FIRED_HOTSPOT);
    if (Click_Animation) {
        // Stopping first makes a second shot within the 0.15 seconds start the pulse over from the
        // open ring.
        Click_Animation->stop();
        Click_Animation->play("Click");
    } else {
        // With no animation there is no end signal to restore the crosshair, so it comes back at
        // once and clicked_ is cleared with it.
        show_crosshair();
    }
}

void Custom_Cursor::on_click_finished(const String& anim) {
    if (anim == "Click") show_crosshair();
}

}  // namespace ff::game
