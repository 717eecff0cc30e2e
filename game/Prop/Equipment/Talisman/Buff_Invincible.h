// Buff_Invincible: the few seconds a talisman buys after a saved life. On
// the player, every hit announced through before_hurt is cut to nothing
// while it lasts; on a chick (which announces none) it only shows.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff::game {

class Buff_Invincible : public Buff_Basic {
    FF_CLASS(Buff_Invincible, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Talisman/Buff_Invincible".
    static Node* build();

    static constexpr uint32_t SHOW_SOUND = 1708659827;

    Buff_Invincible();

    void set_hurt_value(int power);

protected:
    void _ready() override;

private:
    void tick();
};

}  // namespace ff::game
