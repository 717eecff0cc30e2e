// Buff_Des_Component: one block of the buff tooltip, either a plain line of
// description or one drink of the drunk buff with its layer count.
#pragma once

#include "engine/ui/BoxContainer.h"

namespace ff {
class Label;
}

namespace ff::game {

class Buff_Des_Component : public VBoxContainer {
    FF_CLASS(Buff_Des_Component, VBoxContainer)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Player_UI/Buff_Des_Component".
    static Node* build();

    Buff_Des_Component();

    // A translation key.
    void set_plain(const String& text);
    void set_drink(const String& name, int layers, const String& des);

    Label* Plain_Label = nullptr;
    Label* Drink_Name_Label = nullptr;
    Label* Layer_Label = nullptr;
    Label* Drink_Des_Label = nullptr;

protected:
    void _ready() override;

private:
    Control* drink_ = nullptr;
};

}  // namespace ff::game
