// Map_Base: the base, where every game starts and every mission returns.
// It keeps the level-scene contract: "BeginningPosition", create_level() and
// the signal map_ready.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Map_Base : public Node2D {
    FF_CLASS(Map_Base, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Map_Base".
    static Node* build();

    static constexpr int MAP_LENGTH = 6272;
    static constexpr uint32_t BASE_AMBIENCE = 4059359267u;

    Map_Base();

    void create_level();
    // After a load: the shops read their unlock state again. Until the
    // shops stand here it only says so.
    void detect_NPC_unlock_state();

    Signal<> signal_map_ready;

protected:
    void _ready() override;

private:
    Task emit_ready_next_frame();
};

}  // namespace ff::game
