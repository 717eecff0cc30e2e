// Grenade_Launcher: the effect node of the throwables. Held, it aims each
// physics frame and shows where the throw will fly; released it throws the
// body named by Grenade, interrupted it drops it live at the launch point.
// Online the host makes the bodies and tells the clients through
// throw_network and genarate_grenade.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Line2D;
}

namespace ff::game {

class Grenade_Launcher : public Node2D {
    FF_CLASS(Grenade_Launcher, Node2D)
public:
    static void bind(ClassInfo& c);
    // The launcher that throws the scene `grenade`.
    static Grenade_Launcher* build(const String& grenade);
    // The launcher's parts into `launcher`, for the launchers that build on it.
    static Grenade_Launcher* build_into(Grenade_Launcher* launcher, const String& grenade);
    static void register_scenes();

    Grenade_Launcher();

    ObjectId Owner;
    ObjectId Prop_Use_System;
    double Throw_Power = 1000;
    Vector2 Throw_Vector{1, 0};
    Vector2 Throw_Velocity{-100, 0};
    // 35/60 s of flight.
    static constexpr int Max_Points = 35;
    // The thrown body's scene.
    String Grenade;
    static constexpr double GRAVITY = 980;
    // The preview ignores bullet time: one unscaled physics step per point.
    static constexpr double PREVIEW_STEP = 1.0 / 60.0;
    static constexpr double SPIN = 45;
    static constexpr uint32_t THROW_SOUND = 556613458u;

    void play();
    void cancel();
    void interrupt();
    // The host's throw and drop on a client; refused for a used or bad id.
    void throw_network(int64_t id);
    void genarate_grenade(int64_t id);

    // Where the AI aims: (dx, dy) from the launch point, y down. Null when
    // the throw stays as it was (straight above or below).
    static bool ai_throw_vector(Vector2 d, double power, Vector2& out);
    Vector2 launch_point() const;
    // Whether a body of the current map already carries this network id.
    static bool id_in_use(int64_t id);
    // A host's id and position for a new body: an unused id and a finite point.
    static bool valid_placement(int64_t id, Vector2 at);
    // The preview's points from the launch point for this velocity.
    static std::vector<Vector2> preview_points(Vector2 velocity);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

    // The body, at the launch point; a thrown one is pushed and spun.
    virtual Node* make_body(bool thrown, int64_t id);
    // The body added at the end of the frame at the launch point, pushed when
    // thrown and named by a host's id; null for an unknown scene.
    Node* place_body(bool thrown, int64_t id);
    Node* owner_node() const;
    void spend_and_stop();

private:
    void aim();
    void announce(Node* body, const char* message);
    bool accept_id(int64_t id) const;

    bool aiming_ = false;
};

}  // namespace ff::game
