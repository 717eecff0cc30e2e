// Parachute_Basic: a canopy hung on falling goods (a chick, an enemy, the
// player, a supply crate). It lowers them and lets go once: when its ground
// ray touches something, when a bullet hits the canopy, or when the goods
// end the descent themselves or are gone. Online only the host decides and
// tells the clients. Its kinds differ in how the goods fall and what the
// release gives back.
#pragma once

#include "engine/scene/Node2D.h"

#include <cstdint>

namespace ff::game {

class Parachute_Basic : public Node2D {
    FF_CLASS(Parachute_Basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // The canopy, its area, the ground ray and "release" under `parachute`.
    static void add_parts(Parachute_Basic* parachute, const String& canopy, double ray_length);

    static constexpr const char* CANOPY = "Picture/Props/Parachute.png";
    static constexpr const char* ENEMY_CANOPY = "Picture/Props/Parachute2.png";
    static constexpr double RELEASE_SECONDS = 0.4;

    Parachute_Basic();

    // The body hanging under it.
    ObjectId Goods;
    bool Goods_has_release = false;
    // The crate's fall per physics frame, in px.
    int Falling_Velocity = 2;
    int64_t Network_ID = 0;

    void release_goods();
    void set_enemy_side();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // Each kind's fall while hanging and give-back on release.
    virtual void move_goods(Node* goods, double delta);
    virtual void give_back(Node* goods);
    // The release's log line.
    virtual const char* release_line() const;
    // Whether a release may run now; the player's needs its goods.
    virtual bool may_release() const { return true; }

private:
    bool release_due(Node* goods) const;
    void on_canopy_area_entered(Node* area);
    void on_animation_finished(const String& animation);
};

}  // namespace ff::game
