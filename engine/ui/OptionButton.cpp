#include "engine/ui/OptionButton.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Popup.h"

namespace ff {

FF_IMPLEMENT_CLASS(OptionButton)

void OptionButton::bind(ClassInfo& c) {
    c.method("add_item", &OptionButton::add_item, CALL_SCRIPT);
    c.method("clear", &OptionButton::clear, CALL_SCRIPT);
    c.method("select", &OptionButton::select, CALL_SCRIPT);
    c.method("get_selected", &OptionButton::get_selected, CALL_SCRIPT);
    c.signal("item_selected", &OptionButton::signal_item_selected);
}

OptionButton::OptionButton() { init(); }

OptionButton::OptionButton(String name) : Button(std::move(name)) { init(); }

void OptionButton::init() {
    popup_ = add_new<Popup>("Popup");
    list_ = popup_->add_new<VBoxContainer>("List");
    list_->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    signal_pressed.connect(this, &OptionButton::open_list);
    popup_->signal_popup_hide.connect(this, &OptionButton::on_list_hidden);
    signal_visibility_changed.connect(this, &OptionButton::on_visibility_changed);
}

void OptionButton::add_item(const String& text) {
    const int index = int(items_.size());
    items_.push_back(text);
    auto* row = list_->add_new<Button>(cat("Item_", index));
    row->set_text(text);
    row->signal_pressed.connect(this, [this, index] { pick(index); });
    // The first choice shows until one is picked.
    if (selected_ < 0) select(0);
}

void OptionButton::clear() {
    if (popup_->is_visible()) popup_->hide();
    // Out of the list at once, so the next items take the rows' places now.
    while (list_->get_child_count() > 0) {
        Node* row = list_->get_child(0);
        list_->remove_child(row);
        row->queue_free();
    }
    items_.clear();
    selected_ = -1;
    set_text("");
}

String OptionButton::get_item_text(int index) const {
    return index >= 0 && index < get_item_count() ? items_[size_t(index)] : String();
}

Button* OptionButton::get_item_button(int index) const {
    if (index < 0 || index >= get_item_count()) return nullptr;
    return dynamic_cast<Button*>(list_->get_child(index));
}

void OptionButton::select(int index) {
    if (index < 0 || index >= get_item_count()) {
        log_warning(cat("选项不存在：", get_name(), " ", index));
        return;
    }
    selected_ = index;
    set_text(items_[size_t(index)]);
}

bool OptionButton::is_list_open() const { return popup_->is_visible(); }

// Right under the button, one row a choice, as wide as the button.
void OptionButton::open_list() {
    if (items_.empty()) return;
    const Vector2 size = get_size();
    popup_->popup(Rect2(Vector2(0, size.y), Vector2(size.x, size.y * get_item_count())));
    if (Button* row = get_item_button(selected_)) row->grab_focus();
}

void OptionButton::pick(int index) {
    popup_->hide();
    select(index);
    signal_item_selected.emit(index);
}

// The focus would otherwise stay on a row nobody sees.
void OptionButton::on_list_hidden() {
    const Control* owner = get_focus_owner();
    if (owner && popup_->is_a_parent_of(owner)) grab_focus();
}

// A screen hidden with its list open would find the list open again when shown.
void OptionButton::on_visibility_changed() {
    if (!is_visible_in_tree() && popup_->is_visible()) popup_->hide();
}

}  // namespace ff
