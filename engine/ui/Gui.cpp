#include "engine/ui/Gui.h"

#include "engine/core/ClassInfo.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"

namespace ff {

Gui& Gui::get(SceneTree& tree) {
    if (auto* g = dynamic_cast<Gui*>(tree.get_gui_hook())) return *g;
    auto g = std::make_unique<Gui>(tree);
    Gui& ref = *g;
    tree.set_gui_hook(std::move(g));
    return ref;
}

Gui* Gui::find(const SceneTree& tree) { return dynamic_cast<Gui*>(tree.get_gui_hook()); }

Gui::Gui(SceneTree& tree) : tree_(tree) {}

Control* Gui::get_hovered() const { return class_cast<Control>(object_from_id(hovered_)); }
Control* Gui::get_focus_owner() const { return class_cast<Control>(object_from_id(focus_)); }

void Gui::mark_handled() {
    handled_ = true;
    tree_.set_input_as_handled();
}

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

void Gui::control_gone(Control& c) {
    if (get_hovered() == &c) set_hovered(nullptr);
    if (get_focus_owner() == &c) set_focus(nullptr);
    if (object_from_id(pressed_) == &c) {
        pressed_ = ObjectId{};
        pressed_buttons_ = 0;
    }
}

void Gui::gui_input(const InputEvent& event) { handled_ = false; }

}  // namespace ff
