// Security_Chick: the guard chick. It salutes the player who walks up to it,
// once each time the camera brings it into view: the pose, dust to both
// sides, one of its three lines and a peep.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimatedSprite;
}

namespace ff::game {

class NPC_Dialogue_System;

class Security_Chick : public Node2D {
    FF_CLASS(Security_Chick, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/Security_Chick".
    static Node* build();

    // From the pose to the dust, and how long the pose is held after it.
    static constexpr double DUST_DELAY = 0.3;
    static constexpr double SALUTE_SECONDS = 1.2;
    static constexpr double LINE_SECONDS = 2;

    Security_Chick();

    String NPC_Name = "Security_Chick";
    NPC_Dialogue_System* Dialogue_System = nullptr;
    bool can_Salute = true;
    // "Salute": three named one-line paragraphs.
    Dictionary Dialogue_Map;

    void salute();
    // One of the three salute lines, each as likely.
    String salute_line() const;

protected:
    void _ready() override;

private:
    static Dictionary make_dialogue_map();
    void on_body_entered(Node* body);
    void on_dust_time();
    void on_salute_over();
    void on_screen_exited();
    void say_salute_line();

    AnimatedSprite* sprite_ = nullptr;
};

}  // namespace ff::game
