// Map_City_Football_Start: the start map of the city's ball side games (the
// football and the basketball mission). No bricks: the scene holds its
// ground, so the level is ready once the helicopter has brought the squad
// in. The helicopter at the far end (Leave_Map) takes the squad home.
#pragma once

#include "engine/core/Task.h"
#include "game/Maps/Map_Start.h"

namespace ff::game {

class Map_City_Football_Start : public Map_Start {
    FF_CLASS(Map_City_Football_Start, Map_Start)
public:
    static void bind(ClassInfo&) {}
    // The start scene around the ground at `ground_path`.
    static Node* build(const String& ground_path);
    // The two side games' start maps, their grounds and the goal effect.
    static void register_scenes();

    static constexpr int MAP_LENGTH = 8320;
    static constexpr uint32_t MUSIC_GROUP = 1622844561u;
    static constexpr uint32_t MUSIC_STATE = 4112042837u;

    Map_City_Football_Start();

    void set_map() override;
    void create_level() override;

private:
    Task emit_ready_next_frame();
};

}  // namespace ff::game
