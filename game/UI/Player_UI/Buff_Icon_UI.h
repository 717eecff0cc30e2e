// Buff_Icon_UI: one buff's icon in the head-up display's buff row, a picture
// that empties as the buff's time runs out. The buff that asked for it sets
// its name, text and node, drives the bar and frees it when it ends.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class Label;
class TextureProgress;
}  // namespace ff

namespace ff::game {

class Buff_Icon_UI : public Control {
    FF_CLASS(Buff_Icon_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Player_UI/Buff_Icon_UI".
    static Node* build();

    Buff_Icon_UI();

    String Buff_Name;
    // A translation key.
    String Buff_Description;
    ObjectId Buff_Node;
    // Raised when buffs of one kind stack.
    double max_value = 60;

    // The pictures and the time at the start.
    void setup(const String& off_picture, const String& on_picture, double max);
    void update_bar(double value);
    void dead();

    // Name and description, or one line per drink of a drunk buff.
    String tooltip_text() const;
    double shown_value() const;

protected:
    void _ready() override;

private:
    String drink_lines() const;

    TextureProgress* bar_ = nullptr;
    Label* time_ = nullptr;
};

}  // namespace ff::game
