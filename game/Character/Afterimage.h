// Afterimage: the trail of fading body copies a character leaves in fast
// falls, dodges and bullet time. The motor calls the falling trail and the
// dodge copies by name, Global the bullet-time trail; the player hands over
// a new picture (Body_Tex) when it changes skin and calls set_afterimage
// after a change of form. The falling and bullet-time trails never run together.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Sprite;
class Timer;
}  // namespace ff

namespace ff::game {

class Afterimage : public Node2D {
    FF_CLASS(Afterimage, Node2D)
public:
    static void bind(ClassInfo& c);
    // A trail whose falling copies come every `period` seconds.
    static Afterimage* build(double period);

    static constexpr double BULLETTIME_PERIOD = 0.08;
    static constexpr int DODGE_PERIOD = 4;
    static constexpr Color COPY_TINT{1, 1, 1, 0.6};
    // Bullet time's blue; drawing clamps the channels to 1.
    static constexpr Color BULLETTIME_TINT{0, 1.5, 1.5, 0.6};

    String Body_Tex;
    int Hframes = 1;
    int Vframes = 1;
    bool has_Started = false;
    bool in_BulletTime = false;
    // Copies sit this far above the node, px.
    double Afterimage_Offset_y = 0;
    // Dodge frames left before the next copy; carries over between dodges.
    int Dodge_Afterimage_Cooldown = 6;
    // The falling trail's period, s.
    double Falling_Period = 0.05;

    void set_afterimage();
    void start_afterimage();
    void stop_afterimage();
    void start_bullettime_afterimage();
    void stop_bullettime_afterimage();
    void dodge_afterimage();
    void create_afterimage();

protected:
    void _ready() override;

private:
    Sprite* body() const;
    Node* copy_parent() const;

    Timer* timer_ = nullptr;
};

}  // namespace ff::game
