#include "engine/ui/Gui.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Popup.h"

#include <algorithm>
#include <memory>

namespace ff {

namespace {

template <class E>
std::unique_ptr<InputEvent> moved(const E& e, const Transform2D& to_local) {
    auto copy = std::make_unique<E>(e);
    copy->position = to_local.xform(e.position);
    if constexpr (requires { copy->relative; }) copy->relative = to_local.basis_xform(e.relative);
    return copy;
}

// The same pointer event with its position in a control's own pixels.
std::unique_ptr<InputEvent> localised(const InputEvent& e, const Transform2D& to_local) {
    if (const auto* b = dynamic_cast<const InputEventMouseButton*>(&e)) return moved(*b, to_local);
    if (const auto* m = dynamic_cast<const InputEventMouseMotion*>(&e)) return moved(*m, to_local);
    if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&e)) return moved(*t, to_local);
    if (const auto* d = dynamic_cast<const InputEventScreenDrag*>(&e)) return moved(*d, to_local);
    return nullptr;
}

Control* control_of(ObjectId id) {
    auto* c = class_cast<Control>(object_from_id(id));
    return c && c->is_inside_tree() ? c : nullptr;
}

}  // namespace

Gui& Gui::get(SceneTree& tree) {
    if (auto* g = dynamic_cast<Gui*>(tree.get_gui_hook())) return *g;
    auto g = std::make_unique<Gui>(tree);
    Gui& ref = *g;
    tree.set_gui_hook(std::move(g));
    return ref;
}

Gui* Gui::find(const SceneTree& tree) { return dynamic_cast<Gui*>(tree.get_gui_hook()); }

Gui::Gui(SceneTree& tree) : tree_(tree) {}

Control* Gui::get_hovered() const { return control_of(hovered_); }
Control* Gui::get_focus_owner() const { return control_of(focus_); }

void Gui::mark_handled() {
    handled_ = true;
    tree_.set_input_as_handled();
}

// ---- state ----------------------------------------------------------------------

void Gui::set_focus(Control* c) {
    Control* old = get_focus_owner();
    if (old == c) return;
    focus_ = c ? c->get_instance_id() : ObjectId{};
    if (old) old->signal_focus_exited.emit();
    if (c && get_focus_owner() == c) c->signal_focus_entered.emit();
}

void Gui::set_hovered(Control* c) {
    Control* old = get_hovered();
    if (old == c) return;
    hovered_ = c ? c->get_instance_id() : ObjectId{};
    if (old) old->signal_mouse_exited.emit();
    if (c && get_hovered() == c) c->signal_mouse_entered.emit();
}

// Out of sight or out of the tree: it keeps no hover, focus or held button.
void Gui::control_gone(Control& c) {
    if (object_from_id(hovered_) == &c) {
        hovered_ = ObjectId{};
        c.signal_mouse_exited.emit();
    }
    if (object_from_id(focus_) == &c) {
        focus_ = ObjectId{};
        c.signal_focus_exited.emit();
    }
    if (object_from_id(pressed_) == &c) {
        pressed_ = ObjectId{};
        pressed_buttons_ = 0;
    }
    for (ObjectId& t : touched_)
        if (object_from_id(t) == &c) t = ObjectId{};
}

// ---- popups ---------------------------------------------------------------------

void Gui::popup_opened(Control& popup) {
    popup_closed(popup);
    popups_.push_back(popup.get_instance_id());
}

void Gui::popup_closed(Control& popup) {
    const ObjectId id = popup.get_instance_id();
    popups_.erase(std::remove(popups_.begin(), popups_.end(), id), popups_.end());
}

Control* Gui::top_popup() const {
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
        Control* c = control_of(*it);
        // A paused popup (the HUD's, under a pause menu) holds nothing back.
        if (c && c->is_visible_in_tree() && c->can_process()) return c;
    }
    return nullptr;
}

// A press outside the open popup goes no further; it closes the popup unless
// the popup is exclusive.
bool Gui::popup_swallows(Vector2 screen) {
    Control* top = top_popup();
    if (!top) return false;
    if (on_control(*top, screen)) return false;
    auto* popup = class_cast<Popup>(top);
    if (!popup || !popup->is_exclusive()) top->hide();
    mark_handled();
    return true;
}

// ---- events ---------------------------------------------------------------------

void Gui::gui_input(const InputEvent& event) {
    handled_ = false;
    if (const auto* b = dynamic_cast<const InputEventMouseButton*>(&event))
        pointer_button(event, b->position, b->button_index, b->pressed);
    else if (const auto* m = dynamic_cast<const InputEventMouseMotion*>(&event))
        pointer_motion(event, m->position);
    else if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&event))
        touch(event, t->index, t->position, t->pressed, false);
    else if (const auto* d = dynamic_cast<const InputEventScreenDrag*>(&event))
        touch(event, d->index, d->position, true, true);
    else
        focus_input(event);
}

// Hover and focus signals run scripts that may free controls: from here on
// controls are passed by id.
void Gui::pointer_button(const InputEvent& event, Vector2 screen, int button, bool pressed) {
    mouse_position_ = screen;
    if (pressed && popup_swallows(screen)) return;
    const ObjectId under = id_of(pick(screen));
    if (pressed_buttons_ == 0) set_hovered(control_of(under));
    if (is_wheel_button(button)) {
        deliver_mouse(under, event);
        return;
    }
    const int bit = 1 << std::clamp(button, 0, 30);
    const bool held = control_of(pressed_) && pressed_buttons_ != 0;
    ObjectId target = under;
    if (pressed) {
        // A press while another button is held goes where that one went;
        // a lost release (taken by _input) must not hold the mouse for good.
        if (held && !(pressed_buttons_ & bit)) {
            target = pressed_;
        } else {
            pressed_ = under;
            pressed_buttons_ = 0;
        }
        pressed_buttons_ |= bit;
        grab_on_press(target);
    } else {
        if (held && (pressed_buttons_ & bit)) target = pressed_;
        pressed_buttons_ &= ~bit;
        if (pressed_buttons_ == 0) pressed_ = ObjectId{};
    }
    deliver_mouse(target, event);
}

void Gui::grab_on_press(ObjectId id) {
    Control* c = control_of(id);
    if (c && c->get_focus_mode() != Control::FOCUS_NONE && c->can_process()) c->grab_focus();
}

void Gui::pointer_motion(const InputEvent& event, Vector2 screen) {
    mouse_position_ = screen;
    const ObjectId under = id_of(pick(screen));
    set_hovered(control_of(under));
    deliver_mouse(pressed_buttons_ && control_of(pressed_) ? pressed_ : under, event);
}

void Gui::touch(const InputEvent& event, int index, Vector2 screen, bool pressed, bool drag) {
    if (index < 0 || index >= MAX_TOUCHES) return;
    ObjectId& slot = touched_[index];
    if (drag) {
        deliver_mouse(slot, event);
        return;
    }
    if (pressed) {
        if (popup_swallows(screen)) return;
        slot = id_of(pick(screen));
        const ObjectId target = slot;
        grab_on_press(target);
        deliver_mouse(target, event);
        return;
    }
    const ObjectId target = control_of(slot) ? slot : id_of(pick(screen));
    slot = ObjectId{};
    deliver_mouse(target, event);
}

// To the target, then up its parent controls while they PASS; IGNORE ones
// are stepped over. A handler may free anything, so the chain is kept by id.
void Gui::deliver_mouse(ObjectId target_id, const InputEvent& event) {
    Control* target = control_of(target_id);
    if (!target) return;
    std::vector<ObjectId> chain;
    for (Control* c = target; c; c = c->get_parent_control()) chain.push_back(c->get_instance_id());
    for (size_t i = 0; i < chain.size(); ++i) {
        Control* c = control_of(chain[i]);
        if (!c) return;
        if (i > 0 && c->get_mouse_filter() == Control::MOUSE_FILTER_IGNORE) continue;
        // Paused controls hear nothing, but still cover what lies below.
        if (c->can_process()) {
            const auto local = localised(event, c->get_screen_transform().affine_inverse());
            guarded([&] { c->_gui_input(local ? *local : event); },
                    [&] { return cat("界面输入 ", c->get_path(), " "); });
        }
        if (handled_) return;
        c = control_of(chain[i]);
        const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event);
        const bool wheel = mb && is_wheel_button(mb->button_index);
        if (!c || (c->get_mouse_filter() == Control::MOUSE_FILTER_STOP && !wheel)) {
            mark_handled();
            return;
        }
    }
}

void Gui::focus_input(const InputEvent& event) {
    Control* f = get_focus_owner();
    // Under an open popup the focused control hears nothing (Enter on a
    // confirmation must not press the button behind it); navigation still
    // moves the focus into the popup.
    Control* open = top_popup();
    const bool covered = f && open && f != open && !open->is_a_parent_of(f);
    // A paused control neither hears keys nor moves focus.
    if (f && !covered && f->can_process() && f->is_visible_in_tree()) {
        guarded([&] { f->_gui_input(event); }, [&] { return cat("界面输入 ", f->get_path(), " "); });
        if (handled_) return;
    }
    if (Control* top = top_popup(); top && event.is_action_pressed("ui_cancel")) {
        top->hide();
        mark_handled();
        return;
    }
    f = get_focus_owner();
    if (f && f->can_process() && navigate(event, *f)) mark_handled();
}

}  // namespace ff
