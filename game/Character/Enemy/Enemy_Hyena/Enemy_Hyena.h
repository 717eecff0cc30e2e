// Enemy_Hyena: a plain enemy that yelps instead of showing its discover mark,
// dodges like the wolf family by watching bullets (Bullet_Detected), and on
// its death leaves a Dead_Warn that draws the enemies around to the spot
// (scene "Character/Enemy/Enemy_Hyena/Enemy_Hyena").
#pragma once

#include "game/Character/Character_Enemy.h"

namespace ff::game {

class Enemy_Hyena : public Character_Enemy {
    FF_CLASS(Enemy_Hyena, Character_Enemy)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Enemy_Hyena();

    static constexpr const char* DEAD_WARN_SCENE = "Character/Enemy/Enemy_Hyena/Dead_Warn";
    // Its yelp on discovering; one discovery in three is told by a line instead of the mark.
    static constexpr uint32_t DISCOVER_SOUND_ID = 685050063;
    static constexpr int DISCOVER_LINE_ODDS = 3;
    // The warning appears this far above where it fell, px.
    static constexpr double WARN_LIFT = 32;

    // Its yelp, then a line or the "Question" emoji; never the enemy's
    // discover voice or its show_discover_mark signal.
    void show_discover_mark() override;
    // Leaves the warning under Global, where it outlives the hyena.
    void dead_warn();

protected:
    void _ready() override;
};

}  // namespace ff::game
