// WeaponShop: PigSally's shop of the base, where the player buys guns,
// ammunition and armour once it is open; its two lights blink in turn
// while it is open. Its tip shows its own price.
#pragma once

#include "game/Building/NPC_Building_Basic.h"

namespace ff::game {

class WeaponShop : public NPC_Building_Basic {
    FF_CLASS(WeaponShop, NPC_Building_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/WeaponShop", its shopkeeper "NPC_PigSally" inside.
    static Node* build();

    static constexpr double BLINK_SECONDS = 0.5;

    WeaponShop();

    // 1: "Light1" is on; -1: "Light2".
    int Light_State = 1;

    void change_light();
    void close() override;

protected:
    void _ready() override;
    void open_for_business() override;

private:
    void show_lights(bool shown);
};

}  // namespace ff::game
