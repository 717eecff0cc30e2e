// Dust01: a dust puff that a character keeps and plays again: the walking
// and landing dust, four to a character. Hidden until play(); while it shows
// it stays where it was played, however its parent moves on, and then hides
// to be played again.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimatedSprite;
class AnimationPlayer;
}  // namespace ff

namespace ff::game {

class Dust01 : public Node2D {
    FF_CLASS(Dust01, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Effects/Dust01".
    static Node* build();

    Dust01();

    Vector2 Display_pos;
    bool is_Occupied = false;

    // `dir` below 0 mirrors the puff, above 0 unmirrors it, 0 keeps its side.
    void play(Vector2 pos, double dir);

protected:
    // The children every puff scene has, its sprite animation named `anim`.
    static void add_puff_parts(Node2D* puff, const char* anim);
    void _ready() override;
    void _process(double delta) override;
    // The fade has ended.
    virtual void finished();

    // The sprite's animation: "default" here.
    String Sprite_Animation = "default";

private:
    void on_animation_finished(const String& name);

    AnimatedSprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
