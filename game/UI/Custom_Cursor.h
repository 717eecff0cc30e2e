// Custom_Cursor: the game's mouse cursor, a crosshair while a weapon is in
// hand and the system arrow inside screens. At each shot of the local player
// the crosshair's centre dot becomes the cursor and a picture of the outer
// ring, following the mouse, pulses around it ("Click"). It registers itself
// with Global when it enters the tree; the interface root holds it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class Custom_Cursor : public Node2D {
    FF_CLASS(Custom_Cursor, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Custom_Cursor".
    static Node* build();
    // The one Global holds; null before it exists (and in headless tests).
    static Custom_Cursor* get();

    static constexpr const char* CROSSHAIR = "Picture/UI/Cursor_tex/Crosshair.png";
    static constexpr Vector2 CROSSHAIR_HOTSPOT{24, 24};
    // The crosshair's centre dot, the cursor while the ring pulses.
    static constexpr const char* CROSSHAIR_FIRED = "Picture/UI/Cursor_tex/Crosshair_Component_2.png";
    static constexpr Vector2 CROSSHAIR_FIRED_HOTSPOT{8, 8};
    static constexpr double CLICK_SECONDS = 0.15;
    // The ring is drawn smaller on a full screen, as the system draws the cursor.
    static constexpr double FULL_SCREEN_SCALE = 0.75;

    Custom_Cursor();

    void show_crosshair();
    void show_system_default_cursor();
    bool is_crosshair() const { return crosshair_; }
    // The firing pulse; nothing while a controller is connected.
    void click();
    bool is_clicked() const { return clicked_; }
    // The picture node that follows the mouse.
    Node2D* get_picture() const;

protected:
    void _enter_tree() override;
    void _ready() override;
    void _process(double delta) override;

private:
    // The picture at the scale of the screen mode.
    Node2D* fit_picture() const;
    void on_click_finished(const String& anim);

    AnimationPlayer* Click_Animation = nullptr;
    bool crosshair_ = false;
    bool clicked_ = false;
};

}  // namespace ff::game
