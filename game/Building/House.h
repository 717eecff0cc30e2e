// House: the player's house at the base. Walking in hands the carried
// resources over to the base's stock and shows the stock over the door;
// using the door opens the house screen (locker and wardrobe) for one user
// at a time.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Control;
}

namespace ff::game {

class Character_Player_Basic;

class House : public Node2D {
    FF_CLASS(House, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/House".
    static Node* build();

    static constexpr Vector2 SIZE{260, 220};
    static constexpr Vector2 AREA_SIZE{200, 160};
    static constexpr double SHOW_SECONDS = 0.3;
    static constexpr const char* SCREEN_SCENE = "UI/Shop_UI/House_UI/House_UI";

    House();

    String Interactive_Project = "K_House";
    // Co-op players' copies may use it too.
    bool Network_Player_Available = true;
    // False while a player uses the house screen.
    bool is_Available = true;
    ObjectId Player;

    void interact(Node* player);
    void update_amount();
    // The screen's close; real_quit is its local half and the peers' message.
    void quit();
    void real_quit();
    void _on_House_Area_body_entered(Node* body);
    void _on_House_Area_body_exited(Node* body);

protected:
    void _ready() override;

private:
    void on_show_finished(const String& anim);
    Control* panel() const;
    bool panel_leaving_ = false;
};

}  // namespace ff::game
