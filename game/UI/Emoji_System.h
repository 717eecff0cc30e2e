// Emoji_System: the mark over an AI character's head ("Question", "Alert",
// "Feal") and the short fight texts that pop up beside it (a back-stab, an
// electric hit on metal). The character and its tree call it; nothing else.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Label;
class Sprite;
class Tween;
}  // namespace ff

namespace ff::game {

class Emoji_System : public Node2D {
    FF_CLASS(Emoji_System, Node2D)
public:
    static void bind(ClassInfo& c);
    static Emoji_System* build(Vector2 at);

    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double SHOW_SECONDS = 1.5;

    String Current_Emoji;

    void show_emoji(const String& emoji_name);
    void fade_out();
    // A translation key shown briefly beside the mark.
    void show_fight_information(const String& key);

protected:
    void _ready() override;

private:
    void fade(CanvasItem* item, double delay);

    Sprite* mark_ = nullptr;
    Label* text_ = nullptr;
    Tween* tween_ = nullptr;
};

}  // namespace ff::game
