/*
 * Makes one tooltip block that holds two layouts, a plain label and a `Drink` box, of which a
 * setter shows one and hides the other. `build` creates the nodes and `_ready` looks them up by
 * path. A setter called before `_ready` changes nothing, since the pointers are still null.
 */
#include "game/UI/Player_UI/Buff_Des_Component.h"

#include "engine/ui/Label.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Des_Component)

namespace {
// Equals the width of the `Blocks` box in Buff_Description_UI: 280 less a margin of 10 on both
// sides.
constexpr double WIDTH = 260;
constexpr Color LAYER_COLOR = Color::from_rgba8(239, 184, 37);

Label* add_label(Node& parent, const char* name) {
    auto* label = parent.add_new<Label>(name);
    label->set_custom_minimum_size({0, 20});
    label->set_autowrap(true);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}
}  // namespace

void Buff_Des_Component::bind(ClassInfo& c) {
    c.method("set_plain", &Buff_Des_Component::set_plain, CALL_SCRIPT);
    c.method("set_drink", &Buff_Des_Component::set_drink, CALL_SCRIPT);
}

Node* Buff_Des_Component::build() {
    auto* block = new Buff_Des_Component();
    block->set_custom_minimum_size({WIDTH, 0});
    block->set_mouse_filter(MOUSE_FILTER_IGNORE);
    add_label(*block, "Plain_Label");
    auto* drink = block->add_new<VBoxContainer>("Drink");
    drink->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* head = drink->add_new<HBoxContainer>("Head");
    head->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // The name and the count share one line of the row, so the wrapping that `add_label` turns on
    // is switched off for both.
    add_label(*head, "Drink_Name_Label")->set_autowrap(false);
    auto* layers = add_label(*head, "Layer_Label");
    layers->set_autowrap(false);
    // A count, never a key.
    layers->set_translate(false);
    layers->add_color_override("font_color", LAYER_COLOR);
    add_label(*drink, "Drink_Des_Label");
    drink->hide();
    return block;
}

Buff_Des_Component::Buff_Des_Component() { set_name("Buff_Des_Component"); }

void Buff_Des_Component::_ready() {
    VBoxContainer::_ready();
    // The paths must match the names given in `build`. A label that is not found leaves its
    // pointer null, and the setters then skip its text without a word.
    Plain_Label = dynamic_cast<Label*>(get_node_or_null("Plain_Label"));
    drink_ = dynamic_cast<Control*>(get_node_or_null("Drink"));
    Drink_Name_Label = dynamic_cast<Label*>(get_node_or_null("Drink/Head/Drink_Name_Label"));
    Layer_Label = dynamic_cast<Label*>(get_node_or_null("Drink/Head/Layer_Label"));
    Drink_Des_Label = dynamic_cast<Label*>(get_node_or_null("Drink/Drink_Des_Label"));
}

void Buff_Des_Component::set_plain(const String& text) {
    if (Plain_Label) {
        Plain_Label->set_text(text);
        Plain_Label->show();
    }
    if (drink_) drink_->hide();
}

void Buff_Des_Component::set_drink(const String& name, int layers, const String& des) {
    if (Plain_Label) Plain_Label->hide();
    if (drink_) drink_->show();
    if (Drink_Name_Label) Drink_Name_Label->set_text(name);
    if (Layer_Label) Layer_Label->set_text(cat("[", layers, "]"));
    if (Drink_Des_Label) Drink_Des_Label->set_text(des);
}

}  // namespace ff::game
