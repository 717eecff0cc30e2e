// Character_Morv: the form the cake's buff (Morv_Buff) gives the player while
// it lasts. Added under the player, it puts on the Morv body, hides the gun
// for a bow drawn by holding "shoot", takes the roll away, gives one more
// double jump and its own barks; quit() takes the jump back and frees it,
// its connections going with it. On other machines' copies it only draws
// and looses as the owner's messages say.
#pragma once

#include "engine/scene/Node2D.h"

#include <cstdint>

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class Character_Player_Basic;

class Character_Morv : public Node2D {
    FF_CLASS(Character_Morv, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Player_Character_Change/Character_Morv": the bow
    // with its arrow and effect points, and the animation player with "Pull".
    static Node* build();

    static constexpr const char* BODY_SHEET = "Picture/Character/Morv/Morv_Animation";
    // Where in "Pull" the arrow leaves, and where the draw ends.
    static constexpr double PULL_RELEASE_SECONDS = 0.5;
    static constexpr double PULL_END_SECONDS = 0.7;
    static constexpr uint32_t SHOOT_SOUND = 3042395372u;

    Character_Morv();

    // The bow is drawn.
    bool in_Pull = false;
    // The arrow of this draw has left.
    bool has_Shoot = false;
    String Arrow = "Prop/Weapon/Arrow";
    String Bow_Shoot_Effect = "Effects/Bow_Shoot_Effect";
    Node2D* Bow = nullptr;
    Node2D* Arrow_Position = nullptr;
    Node2D* Effect_Position = nullptr;
    AnimationPlayer* Animation_Player = nullptr;

    void change_character();
    void quit();
    // ---- the bow ----
    void shoot();
    void shoot_released();
    void play_shoot_aim();
    void stop_shoot_aim();
    void shoot_arrow();
    void shoot_arrow_real(Vector2 pos, Vector2 aim);
    void shoot_finish();
    void display_hurt_dialogue(int Hurt_Power, Vector2 Direction, int type, double force);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Character_Player_Basic* player() const;
    // The bow's messages come only from the machine of the player it belongs to, refused before any relay.
    bool remote_call_allowed(const String& method, int sender) const override;
    bool is_local() const;
    // A peer's call is taken only from the machine of the player it belongs to.
    bool from_owner(const char* what) const;
    void rewire_controls();
    void say(const char* first, const char* second);
    void send_to_others(const char* method, const Array& args);
    bool added_jump_ = false;
};

}  // namespace ff::game
