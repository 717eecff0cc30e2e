// One_Shot_Effect: what the small effects of "Effects" share: debris, dust,
// sparks and flashes that something adds at a point to show that a brick
// broke, a bullet hit or a character died. They deal no damage and change no
// game state. Most start by themselves as they enter the scene (particles
// on, one of their sounds on their own player, their sprite from frame 0)
// and free themselves when their timer or sprite animation ends. Each member
// is a subclass with its own row.
#pragma once

#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {
class AnimatedSprite;
}

namespace ff::game {

struct Effect_Row {
    int Bursts = 1;
    Color Burst_Color = Color(1, 1, 1, 1);
    // Game paths; one drawn at random plays on the effect's own player.
    std::vector<const char*> Sounds;
    // The sprite's animation; none: the effect has no sprite.
    const char* Sprite_Animation = nullptr;
    Color Sprite_Color = Color(1, 1, 1, 1);
    // Turned by a random angle in [0, this) radians as it starts.
    double Random_Turn = 0;
    bool Self_Start = true;
    // Freed when its sprite animation ends; else when its timer runs out.
    bool Frees_On_Sprite = false;
    double Seconds = 0.6;
};

class One_Shot_Effect : public Node2D {
    FF_CLASS(One_Shot_Effect, Node2D)
public:
    // Every member's scene under its game path.
    static void register_scenes();

    const Effect_Row& row() const { return row_; }

protected:
    explicit One_Shot_Effect(const Effect_Row& row);
    template <class T>
    static Node* make() {
        auto* e = new T();
        add_parts(e);
        return e;
    }
    static void add_parts(One_Shot_Effect* e);
    void _ready() override;
    // Particles, sound, sprite and timer, as the row says.
    void start();
    AnimatedSprite* sprite() const { return sprite_; }
    // The sprite's animation or the timer has ended.
    virtual void finished();

    Effect_Row row_;

private:
    void on_sprite_finished();
    AnimatedSprite* sprite_ = nullptr;
};

// A member class named as the game names it, with nothing beyond its row.
#define FF_EFFECT_MEMBER(Name)               \
    class Name : public One_Shot_Effect {    \
        FF_CLASS(Name, One_Shot_Effect)      \
    public:                                  \
        static Node* build();                \
        Name();                              \
    };

}  // namespace ff::game
