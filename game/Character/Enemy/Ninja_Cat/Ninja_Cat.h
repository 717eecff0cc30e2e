// Ninja_Cat: the sword-fighting cat. It walks while it searches and runs once
// it has found its target; the discovery nodes switch the gait, its
// animations and its online control node follow "change_run_state".
//
// It fights with its blade "Attack_Area": Melee_Attack calls attack(), and
// the swing's animation calls the steps that open the block window (the blade
// parries other blades, turns bullets aside and strikes shields) and the hurt
// window (it cuts each hostile character it touches once). Smoke only makes
// it faint; at night it hides as any enemy and shows itself when it swings.
// The swing's steps are in Ninja_Cat_Swing.cpp, its scene in Ninja_Cat_Parts.cpp.
#pragma once

#include "game/Character/Character_Enemy.h"

#include <vector>

namespace ff {
class Area;
class CanvasItem;
}

namespace ff::game {

class Ninja_Cat : public Character_Enemy {
    FF_CLASS(Ninja_Cat, Character_Enemy)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Enemy/Ninja_Cat/Ninja_Cat".
    static Node* build();

    // The placeholder swing's length and the times its method track calls.
    static constexpr double SWING_SECONDS = 0.6;
    static constexpr double VOICE_AT = 0, BLOCK_AT = 0.1, HURT_ON_AT = 0.25, HURT_OFF_AT = 0.4;
    // How far ahead aim_default looks, px.
    static constexpr double AIM_AHEAD = 100;
    // A relayed spark farther than this from the cat is no parry of its own, px.
    static constexpr double SPARK_REACH = 200;
    // The body's opacity, of 255, while smoke holds it.
    static constexpr int SMOKE_ALPHA = 150;
    static constexpr int CUT_TYPE = 3;
    static constexpr double CUT_FORCE = 2;
    // A parry or a struck shield throws the cat back this hard, taking no health.
    static constexpr double BLOCK_FORCE = 2.5;
    static constexpr uint32_t ATTACK_VOICE = 1689323354u;
    static constexpr uint32_t ATTACK_SOUND = 2580761655u;
    static constexpr uint32_t SPARK_SOUND = 2314235438u;

    Ninja_Cat();

    enum class Actions { Normal, Attack };
    // Attack from attack() until the animation calls attack_finish().
    Actions Current_Action = Actions::Normal;
    // Spelt as the game spells it.
    bool is_Runing = false;
    // Its walking top speed, px/s; running uses MaxSpeed.
    double WalkSpeed = 80;
    // Hostile bodies in the detect area while it fights (Melee_Attack reads them).
    Array Attack_Body_List;
    // Hostile characters the blade touches and has not cut yet.
    Array Attack_Hurt_Body_List;
    int Power = 3;
    String Sword_Spark_Path = "Effects/Sword_Spark";
    bool in_Attack_Hurt = false;
    bool in_Block_State = false;
    // This swing met a blade or a shield: it cuts nobody.
    bool is_Block = false;

    void change_run_state(bool flag);
    void aim_default() override;
    void attack();
    void play_attack_voice();
    void detect_block_begin();
    void attack_on();
    void attack_off();
    void attack_finish();
    void attack_hurt(Node* body);
    // Death and freezing cut a swing short.
    void interrupt_attack();
    void generate_sword_spark(Vector2 pos);
    // A spark from the host lands only where this cat's blade reaches; refused before it runs.
    bool remote_call_accepted(const String& method, const Array& args, int sender) const override;

    void reduce_temperature(int value) override;
    void smoke_hide() override;
    void smoke_show() override;
    void invisible_hide() override;
    // Only the body sprite turns: the cat has no hand picture.
    void face_to_right() override;
    void face_to_left() override;
    void movement() override;

    Signal<bool> signal_change_run_state;
    Signal<> signal_attack;
    Signal<> signal_attack_finish;
    Signal<Vector2> signal_generate_sword_spark;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    bool spark_fits(Vector2 pos) const;
    void turn_to_direction() override;
    double walk_top_speed() const override { return is_Runing ? MaxSpeed : WalkSpeed; }
    const char* walk_state() const override { return is_Runing ? "Run" : "Walk"; }

private:
    void swing_step();
    void cut_step();
    void rearm_detect_step();
    void reach_step();
    bool is_frozen() const;
    void set_blade(bool on, bool at_once);
    void on_blade_body_entered(Node* body);
    void on_blade_body_exited(Node* body);
    void on_blade_area_entered(Node* area);
    void on_detect_body_entered(Node* body);
    void on_detect_body_exited(Node* body);
    void deflect(Node2D* bullet);
    void strike_shield(Node2D* area, Node* shield);
    void blocked();
    void play_effect(uint32_t id);
    bool hostile(const Node* node) const;
    Vector2 blade_midpoint(const Node2D* other) const;

    Area* blade_ = nullptr;
    Area* detect_ = nullptr;
    CanvasItem* effect_ = nullptr;
    // The state the swing plays, chosen where it starts.
    const char* swing_state_ = "Attack";
    // The bodies this swing has cut already.
    std::vector<ObjectId> cut_this_swing_;
    // The detect area waits for the cat to thaw after an interruption.
    bool detect_off_ = false;
    bool was_attacking_ = false;
};

}  // namespace ff::game
