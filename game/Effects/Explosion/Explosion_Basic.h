// Explosion_Basic: what every explosion of "Effects/Explosion" shares. It
// shows the blast, sounds, shakes the local player's camera, alerts the
// enemies around and, at the blast key of its animation, hits each body its
// hurt area collected once. Each member is a subclass with its own row;
// what a member does beyond the row it overrides. The creators (grenades,
// rockets, mines, barrels, machines) add it to the current scene and call
// play(), or only add the members that start by themselves.
#pragma once

#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {
class Area;
class AnimatedSprite;
class AnimationPlayer;
}  // namespace ff

namespace ff::game {

// What one member deals and shows; the table of the family is these rows.
struct Explosion_Row {
    int Power = 0;
    int Radius = 0;          // handed to the soil; 0: the soil is not collected
    int Hit_Type = 0;        // hurt()'s type: 0 normal, 1 electric
    double Hit_Force = 4;    // hurt()'s force
    double Impulse = 600;    // on each loose body; 0: not pushed
    bool Prop_Damage = true; // loose bodies also take damage(Power)
    bool Push_First = false; // the push before the damage
    double Dizzy = 0;        // get_dizzy after the hit; 0 none
    int Heat = 0;            // increase_temperature (> 0) or reduce (< 0) after the hit
    uint32_t Sound = 0;
    double Trauma = 0;       // on the local player's camera; 0 none
    bool Random_Turn = true;
    bool Alert_At_Start = false;
    bool Particle_Burst = true;
    bool Self_Start = false;       // starts when it enters the scene
    // What ends it: its sprite animation, its animation player's, or its own timer.
    enum End { SPRITE, ANIMATION, TIMER };
    End Frees_On = ANIMATION;
    const char* Animation = "Explode";
    // Collected in this order, each body into the first list it fits.
    // "Cable_Damage": cables and branches, hit but never shut down.
    std::vector<const char*> Brick_Groups{"Bricks", "Machine", "Glass", "Cable_Damage"};
    std::vector<const char*> Prop_Groups{"Prop", "Ammo", "Gun_Pick"};
};

class Explosion_Basic : public Node2D {
    FF_CLASS(Explosion_Basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // Every member's scene under its game path.
    static void register_scenes();
    static constexpr const char* PARTICLE_PATH = "Effects/Explosion/ExplodeParticle01";

    int Power = 0;
    int Radius = 0;
    std::vector<ObjectId> Hurt_Body, Hurt_Brick, Hurt_Prop, Hurt_Tilemap, Hurt_Machine, Hurt_Area;

    virtual void play();
    // The blast, keyed at the first third of the animation.
    void hurt();
    void dead();

    const Explosion_Row& row() const { return row_; }
    bool is_Started() const { return started_; }

    // The unit vector from `from` to the centre of `target`'s collision
    // shape; (0, 0) when they coincide. A target without a shape child is
    // aimed at by its position, logged once.
    static Vector2 aim_at(Vector2 from, const Node* target);
    // add_trauma on the camera shake of Global's live player, when it has one.
    static void shake_player_camera(double trauma);
    // The same on `player`'s own camera shake, when it has one.
    static void shake_camera_of(const Node* player, double trauma);

protected:
    explicit Explosion_Basic(const Explosion_Row& row);
    // The parts every member's scene has; the sprite tinted `color`.
    static void add_parts(Explosion_Basic* e, Color color, double radius);
    // A member's scene: its root with the shared parts.
    template <class T>
    static Node* make(Color color, double radius) {
        auto* e = new T();
        add_parts(e, color, radius);
        return e;
    }
    void _ready() override;

    // The body into its list; false when the member collects none of its groups.
    virtual bool collect(Node* body);
    virtual void collect_area(Node* area) {}
    virtual bool spares(const Node* character) const { return false; }
    virtual void hit_character(Node* character, Vector2 d);
    virtual void hit_others();
    // What a member adds to its start.
    virtual void start_extras();
    void push(Node* body, double impulse) const;
    // The burst goes to the current scene, or with `at_root` to the tree's root.
    void add_particle_burst(bool even_without_player, bool at_root = false) const;
    // Offline or on the host: `path` at the explosion in the current scene, and
    // online the same made on every machine under one network id by the row
    // `prop_index`. A client makes none: the host's message brings its copy.
    Node* create_shared(const char* path, const char* prop_index, Vector2 impulse) const;
    void alert() const;
    Area* hurt_area() const { return hurt_area_; }
    Explosion_Row row_;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void on_area_entered(Node* area);
    void on_area_exited(Node* area);
    void on_sprite_finished();
    void on_animation_finished(const String& name);

    Area* hurt_area_ = nullptr;
    AnimatedSprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    bool started_ = false;
    bool blasted_ = false;
};

// A member class named as the game names it, with nothing beyond its row.
#define FF_EXPLOSION_MEMBER(Name)                    \
    class Name : public Explosion_Basic {            \
        FF_CLASS(Name, Explosion_Basic)              \
    public:                                          \
        static Node* build();                        \
        Name();                                      \
    };

}  // namespace ff::game
