// NPC_HP: the small health bar over an AI character's head. The character
// builds it for its health, shows it once it is hurt and updates it on every
// change; a full bar stays hidden until then. Under it, the armour of the
// helmets the character wears, hidden while there is none.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class ColorRect;
}

namespace ff::game {

class NPC_HP : public Node2D {
    FF_CLASS(NPC_HP, Node2D)
public:
    static void bind(ClassInfo& c);
    static NPC_HP* build(Vector2 at);

    static constexpr Vector2 BAR_SIZE{32, 4};

    int Max_HP = 1;
    int Current_HP = 1;

    int Max_Armor = 0;
    int Current_Armor = 0;

    void set_HP(int max_hp);
    void update_HP(int hp);
    void set_armor(int value);
    void add_max_armor(int value);
    // Shows the bar: the character's armour was hit.
    void reduce_armor(int value);
    void update_armor(int value);

protected:
    void _ready() override;

private:
    ColorRect* bar_ = nullptr;
    ColorRect* armor_bar_ = nullptr;
    void paint_armor();
};

}  // namespace ff::game
