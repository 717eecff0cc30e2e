// BGM_Change_Area: where the local player walks in, the music changes to
// its state of the audio middleware; a 0 state leaves the music alone.
#pragma once

#include "engine/physics/Area.h"

namespace ff::game {

class BGM_Change_Area : public Area {
    FF_CLASS(BGM_Change_Area, Area)
public:
    static void bind(ClassInfo& c);
    static Node* build(Vector2 size);

    BGM_Change_Area();

    // The music state group and the state it takes.
    uint32_t Group_ID = 3031508118u;
    uint32_t BGM_ID = 0;

    void _on_BGM_Change_Area_body_entered(Node* body);

protected:
    void _ready() override;
};

}  // namespace ff::game
