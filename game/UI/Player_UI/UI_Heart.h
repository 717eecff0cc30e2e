// UI_Heart: one heart of the head-up display's heart row, or of the extra row
// of excess health. The display restores and reduces it as health moves; an
// excess heart, and a heart the maximum no longer has room for, frees itself
// once its animation has played.
#pragma once

#include "engine/ui/TextureRect.h"

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class UI_Heart : public TextureRect {
    FF_CLASS(UI_Heart, TextureRect)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Player_UI/UI_Heart".
    static Node* build();

    UI_Heart();

    // Drawn full; an empty heart is only an outline of itself.
    bool is_Full = false;
    // A heart of the extra row; it never stays once reduced.
    bool is_Excess = false;

    // Full at once, without the animation (a rebuilt row).
    void set_full();
    void set_excess();
    void restore();
    void reduce();
    // Frees the heart now, or after the animation that is still playing.
    void remove();

    AnimationPlayer* animation() const { return animation_; }

protected:
    void _ready() override;

private:
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
