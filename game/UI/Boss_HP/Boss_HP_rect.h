// Boss_HP_rect: one cell of the boss bar. The bar reveals its cells one by one
// and reduces them as the boss is hit; a cell hit before its turn comes is
// revealed empty.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class Boss_HP_rect : public Control {
    FF_CLASS(Boss_HP_rect, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Boss_HP/Boss_HP_rect".
    static Node* build();

    static constexpr Vector2 SIZE{13, 12};
    static constexpr double ANIMATION_SECONDS = 0.2;

    Boss_HP_rect();

    bool has_Showed = false;
    bool has_Reduced = false;

    // Its turn in the reveal.
    void reveal();
    // Health came back: drawn full again.
    void show_rect();
    void reduce();
    bool inner_shown() const;

protected:
    void _ready() override;

private:
    CanvasItem* inner_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
