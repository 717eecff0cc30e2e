// TNT_Bag_Pick: a TNT bag lying in the world (row "W15"). Unlike other items
// it is in "Prop", so a bullet, a blast or a trap lights it: it burns through
// "Play", then bursts as a grenade explosion where it lies.
#pragma once

#include "game/Prop/Pickable_Props/Props_Pick.h"

namespace ff::game {

class TNT_Bag_Pick : public Props_Pick {
    FF_CLASS(TNT_Bag_Pick, Props_Pick)
public:
    static void bind(ClassInfo& c);
    // The bag's own parts; Props_Pick::build_item adds the item's.
    static TNT_Bag_Pick* build();

    static constexpr const char* EXPLOSION = "Effects/Explosion/Explode_Grenade";
    // How long the lit fuse burns.
    static constexpr double FUSE_SECONDS = 1.0;

    TNT_Bag_Pick();

    bool is_dead = false;

    // Any hit lights it, once. Online the host decides and tells the clients.
    void damage(int power) override;
    void damage_dead();

protected:
    void _ready() override;

private:
    void explode(const String& animation);
};

}  // namespace ff::game
