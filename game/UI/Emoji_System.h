// Emoji_System: the bubble over a character's head ("Question", "Alert",
// "Feal") and the source of its floating fight texts (a back-stab, an electric
// hit on metal). Enemies, chicks, the turret and the shooting target carry it
// as their child "Emoji_System". Online the host's bubbles show on the clients.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
class Sprite;
class Timer;
}  // namespace ff

namespace ff::game {

class Emoji_System : public Node2D {
    FF_CLASS(Emoji_System, Node2D)
public:
    static void bind(ClassInfo& c);
    static Emoji_System* build(Vector2 at);

    static constexpr double SHOW_SECONDS = 1.5;
    static constexpr double POP_SECONDS = 0.2;
    static constexpr double FADE_SECONDS = 0.4;

    String Current_Emoji;
    // The floating text spawned last; it lives in the map, not here.
    ObjectId Last_Fight_Information;

    // "Alert", "Question" or "Feal" for 1.5 s; another name keeps the last picture.
    void show_emoji(const String& emoji_name);
    void fade_out();
    // A translation key or a literal text, left floating where the carrier stood.
    void show_fight_information(const String& text);

    // The picture of a bubble name; "" for a name that has none.
    static String emoji_picture(const String& name);
    Sprite* bubble() const { return bubble_; }

protected:
    void _ready() override;

private:
    void faded(const String& animation);
    bool from_network_refused(const String& emoji_name) const;

    Sprite* bubble_ = nullptr;
    Timer* timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
