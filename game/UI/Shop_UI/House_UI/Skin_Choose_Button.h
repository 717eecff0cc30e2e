// Skin_Choose_Button: one skin card of the house's wardrobe. It shows the
// skin's icon, a yellow frame while the skin is the one in use, and a
// highlight under the pointer; a press puts the skin on the own player.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Skin_Choose_Button : public Control {
    FF_CLASS(Skin_Choose_Button, Control)
public:
    static void bind(ClassInfo& c);
    static Skin_Choose_Button* make(const String& name);

    static constexpr Vector2 SIZE{120, 140};
    static constexpr Color IN_USE = Color::from_rgba8(255, 217, 69);
    static constexpr Color NOT_IN_USE = Color::from_rgba8(255, 255, 255, 100);

    Skin_Choose_Button();

    // Key of All_Skins in GameData.
    int Skin_Index = 0;
    ObjectId House_UI;

    void set_skin(int index);
    // The frame by whether the skin is the one in use.
    void update();
    void choose_skin();

protected:
    void _ready() override;

private:
    void _on_Button_mouse_entered();
    void _on_Button_mouse_exited();
};

}  // namespace ff::game
