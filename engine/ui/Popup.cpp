/*
 * Shows a control above others and reports to Gui when it opens and closes. popup() announces,
 * places, registers and shows; every way of hiding ends in on_hide(), which undoes the
 * registration once.
 */
#include "engine/ui/Popup.h"

#include "engine/core/Log.h"
#include "engine/ui/Gui.h"

namespace ff {

FF_IMPLEMENT_CLASS(Popup)

void Popup::bind(ClassInfo& c) {
    c.method("popup_centered", &Popup::popup_centered, CALL_SCRIPT);
    c.signal("about_to_show", &Popup::signal_about_to_show);
    c.signal("popup_hide", &Popup::signal_popup_hide);
}

Popup::Popup() { init(); }

Popup::Popup(String name) : Control(std::move(name)) { init(); }

void Popup::init() {
    set_visible(false);
    set_z_index(POPUP_Z);
    set_z_as_relative(false);
    signal_hide.connect(this, &Popup::on_hide);
}

void Popup::popup(Rect2 bounds) {
    if (!get_tree()) {
        log_warning(cat("弹出窗口不在场景树中, 无法显示: ", get_name()));
        return;
    }
    // A handler may call popup() again or free the popup.
    if (showing_) return;
    // The id outlives the object, so the check after the signal touches no member of a freed
    // popup.
    const ObjectId self = get_instance_id();
    showing_ = true;
    signal_about_to_show.emit();
    if (!object_cast<Popup>(self)) return;
    showing_ = false;
    // An empty size keeps the current rectangle.
    if (bounds.size.x > 0 && bounds.size.y > 0) set_rect(bounds);
    open_ = true;
    Gui::get(*get_tree()).popup_opened(*this);
    show();
}

void Popup::popup_centered(Vector2 size) {
    const Vector2 s = size.x > 0 && size.y > 0 ? size : get_size();
    // In a parent of 800x600, a size of 200x100 lands at (300, 250).
    popup(Rect2((get_parent_area_size() - s) / 2, s));
}

void Popup::on_hide() {
    // Hiding and leaving the tree both come here; open_ lets only the first emit popup_hide.
    if (!open_) return;
    open_ = false;
    if (get_tree())
        if (Gui* gui = Gui::find(*get_tree())) gui->popup_closed(*this);
    signal_popup_hide.emit();
}

void Popup::_exit_tree() {
    on_hide();
    Control::_exit_tree();
}

void Popup::_draw(Canvas& canvas) { get_stylebox("panel")->draw(canvas, Rect2(Vector2(), get_size())); }

}  // namespace ff
