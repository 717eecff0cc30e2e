// Custom_Cursor: the game's mouse cursor, a crosshair while a weapon is in
// hand and the system arrow inside screens. It registers itself with Global
// when it enters the tree.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Custom_Cursor : public Node {
    FF_CLASS(Custom_Cursor, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Custom_Cursor".
    static Node* build();
    // The one Global holds; null before it exists (and in headless tests).
    static Custom_Cursor* get();

    static constexpr const char* CROSSHAIR = "Picture/UI/Cursor_tex/Crosshair.png";
    static constexpr Vector2 CROSSHAIR_HOTSPOT{24, 24};
    // The crosshair's firing piece, shown for a moment at each shot.
    static constexpr const char* CROSSHAIR_FIRED = "Picture/UI/Cursor_tex/Crosshair_Component_2.png";
    static constexpr Vector2 CROSSHAIR_FIRED_HOTSPOT{8, 8};
    static constexpr double CLICK_SECONDS = 0.08;

    Custom_Cursor();

    void show_crosshair();
    void show_system_default_cursor();
    bool is_crosshair() const { return crosshair_; }
    // The crosshair flashes at a shot; the system arrow stays as it is.
    void click();
    bool is_clicked() const { return clicked_; }

protected:
    void _enter_tree() override;
    void _ready() override;

private:
    bool crosshair_ = false;
    bool clicked_ = false;
};

}  // namespace ff::game
