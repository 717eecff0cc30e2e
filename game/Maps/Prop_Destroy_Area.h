// Prop_Destroy_Area: the kill zone under a gap in a brick. A prop that falls
// in dies as when destroyed (its dead()), anything else goes; characters
// are never its business: they die by their own falls and hits.
#pragma once

#include "engine/physics/Area.h"

namespace ff::game {

class Prop_Destroy_Area : public Area {
    FF_CLASS(Prop_Destroy_Area, Area)
public:
    static void bind(ClassInfo& c);
    // A zone of `size` on the prop layers only.
    static Node* build(Vector2 size);

    Prop_Destroy_Area();

    void _on_Prop_Destroy_Area_body_entered(Node* body);

protected:
    void _ready() override;
};

}  // namespace ff::game
