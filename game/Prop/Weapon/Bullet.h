// Bullet: the sensor a gun instances into the current scene (scene
// "Prop/Weapon/Bullet"), turned toward the aim point and started with the
// shooter's camp. It flies Speed px a physics step along its own x, scaled by
// the time scale, over a lifetime that covers Bullet_Range, and tells what it
// touched by node group: characters of another camp are hurt, breakable
// things damaged, glass and ropes damaged without stopping it, bunkers stop it
// from the side they cover, shields of another camp stop it and push their
// bearer. Where it ends it leaves a hit effect whose sound is the material hit.
// Online only the host's bullets touch anything; the clients' mirrors end by
// the host's real_dead. The base of every warhead bullet and missile.
#pragma once

#include "engine/physics/Area.h"

#include <cstdint>

namespace ff {
class AnimationPlayer;
class CollisionShape;
class Timer;
}  // namespace ff

namespace ff::game {

class Bullet : public Area {
    FF_CLASS(Bullet, Area)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Weapon/Bullet".
    static Node* build();
    // The parts every bullet scene holds, given to `bullet` named `name`.
    static Bullet* build_into(Bullet* bullet, const String& name, Vector2 size);

    enum Hit_Audios { Wood, Metal, Soil, Stone };
    // No material hit yet: the hit effect plays only its extra sound.
    static constexpr int NO_HIT_AUDIO = -1;
    // The shape reaches this far behind the tip, so a step of up to this
    // length never passes over a thin wall or body.
    static constexpr double MAX_STEP = 20;
    static constexpr double LIFT = -0.4;
    static constexpr double PROP_IMPULSE = 300;
    static constexpr double SHIELD_PUSH = 150;

    Bullet();

    // What the dispatch reads of what it touched, by name: the target's
    // own members where it has them, else the fallback.
    static int camp_of(const Node* node, int fallback);
    static Vector2 vector_of(const Node* node, const char* member);
    static Node* node_member(const Node* node, const char* member);
    static void call_if_present(Object* target, const char* method, const Array& args = Array());
    static void set_if_present(Object* target, const char* member, const Variant& value);
    // The hit-sound material of a body's groups; NO_HIT_AUDIO for none.
    static int material_of(const Node* body);

    // ---- the scene's values ----
    // px per physics step at time scale 1.
    double Speed = 15;
    int Power = 1;
    double Bullet_Range = 1000;
    // Tint and extra sound of the hit effect.
    Color BulletHit_Color{1, 0.9, 0.5, 1};
    int64_t Sound_Tex_ID = 0;
    String BulletHit = "Effects/BulletHit02";

    // ---- state ----
    int Camp = 0;
    bool is_Activated = false;
    // Freed when it ends; guns set it.
    bool Destroy = false;
    Vector2 Hurt_dir;
    int Hit_Audio = NO_HIT_AUDIO;

    void shoot(int camp);
    // Ends the bullet where it is, once; anything may call it.
    void dead();
    // The armour-piercing kinds: the hit effect where it is without ending
    // it, with no extra sound.
    void dead_through();
    virtual void real_dead(int hit_audio, Vector2 pos);
    virtual void destory();
    void Bullet_body_entered_Normal(Node* body);
    virtual void _on_Bullet_body_entered(Node* body);
    virtual void _on_Bullet_area_entered(Node* area);

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    virtual void on_lifetime_end();
    // Both shapes on now, or off at the end of the frame.
    void shapes_on();
    void shapes_off_deferred();
    void stop_timers();
    void stop_motion() { flight_left_ = 0; }
    Vector2 direction() const;
    // The unit vector from `body` toward the bullet.
    Vector2 toward_bullet(Node* body) const;
    void hurt_character(Node* body, int type, double force);
    void push_shield_owner(Node* shield);
    void set_material(Node* body);
    Vector2 tip_position() const;
    // A bunker stops what comes at its cover or square to it.
    bool from_covered_side(const Node* bunker) const;
    // The shield of a "Shield" area's holder when it is another camp's.
    Node* enemy_shield(Node* holder) const;
    // The hit effect where the bullet is, tinted, sounding `hit_audio` and
    // `sound` (0: no extra sound).
    void hit_effect(int hit_audio, Vector2 pos, int64_t sound);
    // Their glass, ropes, targets, soil and walls: true when one took it.
    // Soil gets `soil_method` with the tip position and `soil_args`.
    bool pierce_passive(Node* body, const char* soil_method, const Array& soil_args);
    // A relayed end must name a material or none and a finite place.
    bool relayed_end_allowed(int hit_audio, Vector2 pos) const;

    Timer* life_timer_ = nullptr;
    Timer* show_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;

private:
    bool hit_passive_target(Node* body);
    void hit_bunker(Node* bunker);
    void hit_shield(Node* shield);
    void after_fade();

    // Game time left to fly: the move stops at exactly the range.
    double flight_left_ = 0;
};

}  // namespace ff::game
