// MainMenu_Item: what the six items of the title screen share: a highlight
// and a label that the "Hover" animation brings in (forward) and takes back
// (backward), the mouse calling hover, hover_off and pressed, and a greyed
// look that takes neither hover nor presses while the item is unavailable.
#pragma once

#include "engine/ui/BaseButton.h"

namespace ff {
class AnimationPlayer;
class Label;
}  // namespace ff

namespace ff::game {

class MainMenu;

class MainMenu_Item : public BaseButton {
    FF_CLASS(MainMenu_Item, BaseButton)
public:
    static void bind(ClassInfo& c);

    static constexpr Vector2 SIZE{300, 52};
    static constexpr double HOVER_SECONDS = 0.15;

    // Fills `item` with its scene: the back, the highlight, the label showing
    // `text_key` and the player of "Hover".
    static void build_into(MainMenu_Item& item, const String& text_key);

    virtual void hover();
    virtual void hover_off();
    // What the item does when chosen; nothing while it is unavailable.
    void pressed();

    // Unavailable items are greyed and take no hover or press.
    void set_available(bool on);
    bool is_available() const { return !is_disabled(); }
    bool is_hovering() const { return hovering_; }

    // The menu the item belongs to: its nearest MainMenu ancestor.
    MainMenu* get_menu() const;
    Label* get_label() const;

protected:
    void _ready() override;
    virtual void on_pressed() {}

    AnimationPlayer* Hover_Animation = nullptr;

private:
    bool hovering_ = false;
};

}  // namespace ff::game
