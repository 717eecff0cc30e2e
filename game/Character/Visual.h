// Visual: the sight of an AI character. Its area ahead of the owner collects
// the bodies it might see; each get_visual() tests one of them along its
// focus ray, so a crowd costs one ray a tick. A body is a target when its camp
// is one the owner fights, or the owner's camp is one it fights. The discovery
// nodes read Aim (the seen body's centre), Target_Pos and Target.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Area;
class RayCast;
}  // namespace ff

namespace ff::game {

class Visual : public Node2D {
    FF_CLASS(Visual, Node2D)
public:
    static void bind(ClassInfo& c);
    // The sight of `owner_layer_mask` bodies: its area and its focus ray.
    static Visual* build(uint32_t body_mask);

    // How far ahead and how high the sight reaches, px.
    static constexpr double SIGHT_RANGE = 700;
    static constexpr double SIGHT_HEIGHT = 240;
    // A character's origin is at its feet; it is aimed at here.
    static constexpr double BODY_CENTRE_LIFT = 32;

    bool is_Disabled = false;
    int Camp = 0;
    Vector2 Aim;
    Vector2 Target_Pos;
    ObjectId Target;

    bool get_visual();
    void reset_vision();
    void face_to_target(Vector2 pos);
    void face_to_right();
    void face_to_left();

protected:
    void _ready() override;

private:
    bool is_target(Node* body) const;
    bool line_is_clear(const Node2D* body) const;
    Node2D* candidate(const std::vector<Node2D*>& bodies);

    Area* sight_ = nullptr;
    RayCast* focus_ = nullptr;
    size_t next_candidate_ = 0;
};

}  // namespace ff::game
