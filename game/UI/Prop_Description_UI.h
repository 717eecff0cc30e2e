// Prop_Description_UI: the prop tooltip of the backpack, the shops, the
// locker and the logistics window. It shows a title and a description, and
// for a prop the sections its catalogue row asks for: power pips, the five
// gun bars, durability, whether chicks can use it and how it is used.
#pragma once

#include "engine/ui/Control.h"

#include <array>

namespace ff {
class AnimationPlayer;
class Label;
}  // namespace ff

namespace ff::game {

class Prop_Description_UI : public Control {
    FF_CLASS(Prop_Description_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Prop_Description_UI".
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.12;
    static constexpr double PIP_WIDTH = 8;
    static constexpr Color PIP_COLOR = Color::from_rgba8(255, 205, 45);
    // The gun bars in their on-screen order.
    static constexpr std::array<const char*, 5> GUN_BARS = {"Range", "Fire_Rate", "Ammo", "Load_Time", "Accuracy"};

    // The five bars of a gun row (0 to 100, the order of GUN_BARS); the shop
    // screens show the same numbers.
    static std::array<int, 5> gun_bar_values(const Dictionary& row);
    // The shotgun's pellets make each point of its power count five times.
    static int power_pips(const Dictionary& row);

    Prop_Description_UI();

    bool is_Showed = false;

    // A row of All_Props, or an assist row.
    void show_description(const Dictionary& data);
    // The same, its corner at the pointer.
    void show_description_at_pointer(const Dictionary& data);
    void show_description_2(const String& title, const String& text);
    void hide_description();

    // For the screens and checks that read what shows.
    Control* section(const char* name) const;
    int pip_count() const;
    int bar_value(const char* name) const;

protected:
    void _ready() override;

private:
    void hide_sections();
    void set_label(const char* path, const String& text);
    void show_gun(const Dictionary& data);
    void set_pips(int count);
    void appear();
    void on_animation_finished(const String& anim);

    AnimationPlayer* Show_Animation = nullptr;
};

}  // namespace ff::game
