// Portable_Bunker: the bunker that the folded bunker sets up where it lands
// (scene "Prop/Initiative_Props/Portable_Bunker/Portable_Bunker"). It is the
// map's Bunker that rises on start-up and can be folded back into a
// player's backpack: the player's pick-up reads the members below through
// its recycle area and calls dead() once the backpack took it.
#pragma once

#include "game/Building/Trap/Bunker.h"

namespace ff::game {

class Portable_Bunker : public Bunker {
    FF_CLASS(Portable_Bunker, Bunker)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr uint32_t RISE_SOUND = 61021637u;
    static constexpr uint32_t FOLD_SOUND = 3222370389u;

    Portable_Bunker();

    // ---- what the player's pick-up reads ----
    const String Prop_Name = "Portable_Bunker";
    bool can_be_Picked = true;
    // 0: anyone may fold it.
    int Pickable_Player = 0;
    const String Interactive_Project = "K_Portable_Bunker";
    const String Prop_Data_Index = "W22";
    const int Prop_HP = 1;
    const bool is_Important_Prop = false;
    const int64_t Pick_Sound_ID = 3176804396;

    void set_direction() override;
    // Folded away: the backpack already holds it again.
    void dead() override;

protected:
    void _ready() override;

private:
    void play_sound(uint32_t id);
};

}  // namespace ff::game
