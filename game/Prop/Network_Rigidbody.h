// Network_Rigidbody: the base of every loose body of a map (pick-ups, crates,
// thrown props). Online, whoever creates one at run time names it with a
// network id before telling the other machines, so its node path is the same
// everywhere and later messages find it. The host reports each body's motion;
// a client corrects its own copy only when it strays. Any loose body may come
// down under a goods parachute, and any may be hit (damage does nothing here).
#pragma once

#include "engine/physics/RigidBody.h"

#include <cstdint>

namespace ff::game {

class Network_Rigidbody : public RigidBody {
    FF_CLASS(Network_Rigidbody, RigidBody)
public:
    static void bind(ClassInfo& c);
    // A loose body's scene parts: its box on the prop layer, its picture, and
    // the sensor "Pick_Area" through which a player's body area meets it.
    // A catalogue icon is drawn down to the box's width.
    static void add_body_parts(Network_Rigidbody* body, const String& picture, Vector2 size, bool icon = false);
    static constexpr double ICON_SIZE = 64;

    static constexpr const char* AIRDROP_GOODS = "UI/Skill_UI/Supply_Skill01/Airdrop_Goods";
    // A client body nearer than this to the host's report keeps its own motion,
    // so small differences never make it jump.
    static constexpr double SYNC_TOLERANCE = 12.0;

    Network_Rigidbody();

    // Base of the body's network name, set per scene.
    String Name;
    // 0 until set_network_ID names it.
    int64_t Network_ID = 0;
    // The charges it carries: a pick-up's, kept by a thrown-away item.
    int Prop_HP = 1;
    // The host of a running online game; fixed as the body enters the scene.
    bool is_Server = false;
    // The goods parachute hanging on the body, if any.
    ObjectId Parachute;
    // The host's last report; a client's own transform until the first one.
    Transform2D Sync_Transform;
    Vector2 Sync_Linear_V;
    double Sync_Angular_V = 0;
    // Steps skipped between two reports.
    int Sync_Countdown = 3;
    int Current_Sync_Countdown = 0;

    void set_network_ID(int64_t id);
    // Held still under a new goods parachute until it lets go.
    void set_parachute();
    // The host's report; refused unless every value is finite.
    void rigidbody_update_position(Vector2 linear_v, double angular_v, const Transform2D& trasform);
    // Lets the parachute go (a crate's own end of descent).
    void release_goods();
    // Bullets and blasts may hit any loose body; most ignore it.
    virtual void damage(int value);

protected:
    void _ready() override;
    void _integrate_forces(PhysicsDirectBodyState& state) override;

private:
    void report_motion(PhysicsDirectBodyState& state);
    void correct_motion(PhysicsDirectBodyState& state);
};

}  // namespace ff::game
