// Bonfire: a fire placed in a map brick (group "Combustible"). While it burns
// it heats every character and burnable body in its burn area, at once on
// entering and at each heat tick, and its light area ("Invisible_Detect_Area")
// shows whoever stands in it at night. Any cooling puts it out and any
// heating lights it again; online the host decides and tells the clients.
#pragma once

#include <vector>

#include "engine/scene/Node2D.h"

namespace ff::game {

class Bonfire : public Node2D {
    FF_CLASS(Bonfire, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr int HEAT = 4;
    static constexpr double HEAT_SECONDS = 1;

    Bonfire();

    bool is_Burning = true;
    // The bodies it heats, by id: they may go at any time.
    std::vector<ObjectId> Burning_Array;

    void increase_temperature(int value);
    void reduce_temperature(int value);
    void fire();
    void flame_extinction();

protected:
    void _ready() override;

private:
    void body_in(Node* body);
    void area_in(Node* area);
    void leave(Node* body);
    void heat(Node* body);
    void heat_all();
    // Particles, lights and (at the end of the frame) both areas.
    void show_burning(bool on);
};

}  // namespace ff::game
