// Buff_Icon_UI: one buff's icon in the head-up display's buff row, a picture
// that empties as the buff's time runs out. The buff that asked for it sets
// its name, text and node, drives the bar and frees it when it ends. The
// pointer resting on it opens the display's tooltip after the hover delay.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff {
class AnimationPlayer;
class Label;
class TextureProgress;
class Timer;
}  // namespace ff

namespace ff::game {

class PlayerUI;

class Buff_Icon_UI : public Control {
    FF_CLASS(Buff_Icon_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Player_UI/Buff_Icon_UI".
    static Node* build();

    // How long the pointer rests before the tooltip opens.
    static constexpr double HOVER_SECONDS = 0.4;

    Buff_Icon_UI();

    // One drink of the drunk buff, as the tooltip lists it.
    struct Drink {
        String name;
        int layers = 0;
        String des;
    };

    String Buff_Name;
    // A translation key.
    String Buff_Description;
    ObjectId Buff_Node;
    // The player whose display holds the icon.
    ObjectId Player;
    // Raised when buffs of one kind stack.
    double max_value = 60;

    // The pictures and the time at the start.
    void setup(const String& off_picture, const String& on_picture, double max);
    void update_bar(double value);
    void dead();

    // Name and description, or one line per drink of a drunk buff.
    String tooltip_text() const;
    double shown_value() const;
    // The drinks of Buff_Node's Buff_Dic in the order first taken, translated.
    std::vector<Drink> drinks() const;

protected:
    void _ready() override;

private:
    String drink_lines() const;
    void hover_started();
    void hover_ended();
    void hover_done();
    PlayerUI* display() const;

    TextureProgress* bar_ = nullptr;
    Label* time_ = nullptr;
    Timer* hover_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
