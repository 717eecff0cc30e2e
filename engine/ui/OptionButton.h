// OptionButton: a button that shows one choice of a list and opens the whole
// list in a Popup under itself when pressed. A click on a choice, or the ui
// actions walking the list and ui_accept, picks it and emits item_selected;
// select() sets the shown choice without a signal, as a screen does when it
// shows the settings in force. Choice texts are translation keys.
#pragma once

#include "engine/ui/Button.h"

#include <vector>

namespace ff {

class Popup;

class OptionButton : public Button {
    FF_CLASS(OptionButton, Button)
public:
    static void bind(ClassInfo& c);

    OptionButton();
    explicit OptionButton(String name);

    void add_item(const String& text);
    void clear();
    int get_item_count() const { return int(items_.size()); }
    // Empty for an index out of range.
    String get_item_text(int index) const;
    // -1 while the list is empty.
    int get_selected() const { return selected_; }
    // An index out of range is logged and changes nothing.
    void select(int index);

    bool is_list_open() const;
    // The list's own button for choice `index`; null out of range.
    Button* get_item_button(int index) const;

    Signal<int> signal_item_selected;

private:
    void init();
    void open_list();
    void pick(int index);
    void on_list_hidden();
    void on_visibility_changed();

    std::vector<String> items_;
    int selected_ = -1;
    Popup* popup_ = nullptr;
    Control* list_ = nullptr;
};

}  // namespace ff
