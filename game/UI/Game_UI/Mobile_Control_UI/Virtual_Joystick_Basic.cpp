/*
 * Follows one finger by its touch index and turns its distance from the stick's centre into
 * Control_Vec. _input picks the finger up on a press that takes() accepts, feeds its drags to
 * set_thumb_position and lets go when the same index is lifted. Touch_ID is -1 while the stick is
 * idle, and the other fingers are ignored until it is so again. Derived sticks read the result
 * through driven_player and may see touches first in any_touch.
 */
#include "game/UI/Game_UI/Mobile_Control_UI/Virtual_Joystick_Basic.h"

#include "engine/input/InputEvent.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Virtual_Joystick_Basic)

void Virtual_Joystick_Basic::bind(ClassInfo& c) {
    using V = Virtual_Joystick_Basic;
    c.property("Available", &V::Available);
    c.property("Fixed_Location", &V::Fixed_Location);
    c.property("Touch_ID", &V::Touch_ID);
    c.property("Center_Pos", &V::Center_Pos);
    c.property("Max_Raidus", &V::Max_Raidus);
    c.property("Control_Vec", &V::Control_Vec);
    c.property("Pressed", &V::Pressed);
    c.method("set_thumb_position", &V::set_thumb_position, CALL_SCRIPT);
    c.method("show_UI", &V::show_UI, CALL_SCRIPT);
}

namespace {
// Touches of a rotated or resized window still land on the logical screen.
Vector2 on_screen(Vector2 at) {
    return {std::clamp(at.x, 0.0, double(LOGICAL_WIDTH)), std::clamp(at.y, 0.0, double(LOGICAL_HEIGHT))};
}
constexpr Vector2 BASE_SIZE{240, 240};
constexpr Vector2 THUMB_SIZE{96, 96};
constexpr double IDLE_ALPHA = 0.5;

TextureRect* picture(Control* stick, const String& name, const char* path, Vector2 size) {
    auto* p = stick->add_new<TextureRect>(name);
    // Placed by half its size around the origin, so the picture's middle is the stick's centre.
    p->set_rect(Rect2(-size / 2, size));
    p->set_expand(true);
    p->set_texture(load_texture(path));
    p->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return p;
}
}  // namespace

Virtual_Joystick_Basic::Virtual_Joystick_Basic() = default;

// The control's origin is the stick's centre; it takes no pointer itself.
void Virtual_Joystick_Basic::add_pictures(Vector2 at) {
    set_position(at);
    set_mouse_filter(MOUSE_FILTER_IGNORE);
    set_modulate(Color(1, 1, 1, IDLE_ALPHA));
    picture(this, "Base", "Picture/UI/Mobile/Joystick_Base.png", BASE_SIZE);
    // The node takes its name from JoyStick, and set_thumb_position finds it by that name again;
    // the two must stay the same.
    picture(this, JoyStick, "Picture/UI/Mobile/Joystick_Thumb.png", THUMB_SIZE);
}

void Virtual_Joystick_Basic::_ready() {
    Control::_ready();
    // An idle floating stick is hidden until show_UI brings it up under a finger.
    if (!Fixed_Location) hide();
}

Character_Player_Control* Virtual_Joystick_Basic::player() const {
    const Global* global = Global::get();
    return global ? object_cast<Character_Player_Control>(global->Player) : nullptr;
}

// Hidden with the display, the layer takes no touches and drives nothing.
bool Virtual_Joystick_Basic::layer_shown() const {
    // The parent is asked, not the stick itself: an idle floating stick is hidden and must still
    // be able to take a touch. Without a CanvasItem as parent the layer counts as shown.
    const auto* layer = dynamic_cast<const CanvasItem*>(get_parent());
    return !layer || layer->is_visible_in_tree();
}

Character_Player_Control* Virtual_Joystick_Basic::driven_player() const {
    return Available && layer_shown() ? player() : nullptr;
}

bool Virtual_Joystick_Basic::takes(Vector2 at) const {
    if (Fixed_Location)
        return std::abs(at.x - Center_Pos.x) < EDGE_MARGIN && std::abs(at.y - Center_Pos.y) < EDGE_MARGIN;
    // A left stick starts only where x lies between 120 and 400, both excluded: a touch at 300 may
    // take it, one at 100 or 450 may not.
    const bool in_half = Touch_Area == Left ? at.x < AREA_WIDTH : at.x > LOGICAL_WIDTH - AREA_WIDTH;
    return in_half && at.x > EDGE_MARGIN && at.y > EDGE_MARGIN && at.y < LOGICAL_HEIGHT - EDGE_MARGIN;
}

void Virtual_Joystick_Basic::_input(const InputEvent& event) {
    // Called before the Available test, so a stick that is switched off still learns which finger
    // came last; Prop_Use_Button depends on this.
    if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&event)) any_touch(t->index, t->pressed);
    if (Available && layer_shown()) {
        // Read afresh for every event, so the offsets stay right when the control has been moved.
        Center_Pos = get_global_position();
        if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&event)) {
            const Vector2 at = on_screen(t->position);
            if (t->pressed && Touch_ID == -1 && takes(at)) pressed(t->index, at);
            else if (!t->pressed && t->index == Touch_ID) release();
        } else if (const auto* d = dynamic_cast<const InputEventScreenDrag*>(&event)) {
            if (d->index == Touch_ID) set_thumb_position(on_screen(d->position) - Center_Pos);
        }
    }
    Control::_input(event);
}

void Virtual_Joystick_Basic::pressed(int index, Vector2 at) {
    Pressed = true;
    // Must come before the offset is taken: show_UI sets Center_Pos to the touch, so a floating
    // stick starts at zero, while a fixed one starts at the finger's offset.
    if (!Fixed_Location) show_UI(at);
    Touch_ID = index;
    set_thumb_position(at - Center_Pos);
}

void Virtual_Joystick_Basic::show_UI(Vector2 pos) {
    show();
    set_global_position(pos);
    Center_Pos = pos;
}

void Virtual_Joystick_Basic::release() {
    Pressed = false;
    Touch_ID = -1;
    set_thumb_position(Vector2());
    if (!Fixed_Location) hide();
}

void Virtual_Joystick_Basic::set_thumb_position(Vector2 pos) {
    const double length = pos.length();
    // Beyond the radius the offset is shortened and keeps its direction. With a radius of 120,
    // (240, 0) is scaled by 0.5 to (120, 0) and gives a Control_Vec of (1, 0); (60, 0) stays and
    // gives (0.5, 0). A zero length is never divided by.
    const Vector2 thumb = length <= Max_Raidus || length == 0 ? pos : pos * (Max_Raidus / length);
    // A control's position is its corner, so half the picture's size is taken off to put its
    // middle on the thumb.
    if (auto* picture = dynamic_cast<Control*>(get_node_or_null(JoyStick))) picture->set_position(thumb - picture->get_size() / 2);
    Control_Vec = thumb / VEC_SCALE;
}

}  // namespace ff::game
