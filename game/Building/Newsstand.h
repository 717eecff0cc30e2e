// Newsstand: the owl's newsstand at the base, where the player trades with
// the day's economy. Using it opens the newsstand screen for one user at a
// time; anyone walking past may hear one of the owl's remarks.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Newsstand : public Node2D {
    FF_CLASS(Newsstand, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Newsstand".
    static Node* build();

    static constexpr Vector2 SIZE{240, 200};
    static constexpr Vector2 OWL_AREA_SIZE{300, 160};
    static constexpr double REMARK_SECONDS = 3;
    static constexpr double COOLDOWN_SECONDS = 10;
    static constexpr uint32_t OWL_VOICE = 3043286517u;
    static constexpr const char* SCREEN_SCENE = "UI/Shop_UI/Newsstand_UI/Newsstand_UI";

    Newsstand();

    String Interactive_Project = "K_Newsstand";
    bool Network_Player_Available = true;
    bool is_Available = true;
    ObjectId Player;
    // The owl has just spoken.
    bool in_Cooldown = false;
    // The advert reward can still be earned here: once per stay at the base.
    bool AD_Available = true;
    Array Dialogue_Map;

    void interact(Node* player);
    void open_newsstand_UI();
    void show_dialogue();
    // The screen's close; real_quit is its local half and the peers' message.
    void quit();
    void real_quit();

protected:
    void _ready() override;

private:
    void on_owl_area_body_entered(Node* body);
    void end_cooldown();
};

}  // namespace ff::game
