// UI_Bullet: one bullet of the head-up display's ammunition row. The weapon
// system's type picks its picture and width; a warhead shows as a tinted
// overlay; a spent bullet drops its shell and frees itself.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class TextureRect;
}  // namespace ff

namespace ff::game {

class UI_Bullet : public Control {
    FF_CLASS(UI_Bullet, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Player_UI/UI_Bullet".
    static Node* build();

    UI_Bullet();

    // Bar, shell and overlay pictures and the width of weapon type 1 to 4.
    void set_bullet_ui(int type);
    // "Original" takes the mark off; an unknown type keeps the last tint.
    void set_warhead(const String& type);
    // Spent: the shell falls, then the widget is gone.
    void dead();

    bool has_warhead() const;

protected:
    void _ready() override;

private:
    TextureRect* bar_ = nullptr;
    TextureRect* shell_ = nullptr;
    TextureRect* warhead_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
