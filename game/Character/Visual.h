// Visual: the sight of AI characters and turrets. Its cone ("VisionArea")
// keeps the characters of other camps in order of entering (Targetlist);
// each get_visual() tests one of them with the "Focus" ray, so a crowd costs
// one ray a tick and a blocked candidate hands the next tick to the one
// after it. A seen target is kept while the ray still reaches it. The
// behaviour tree writes the answer to is_see_enemy and reads Aim (the seen
// body's centre), Target_Pos and Target; enemies read Bullets_Watch_List to
// dodge. Friends that stood in the ray are excepted from it for good, until
// the sight changes camp (a turret changing hands).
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
    // The sight of `body_mask` bodies: its cone and its focus ray.
    static Visual* build(uint32_t body_mask);

    static constexpr double CONE_RANGE = 600;
    static constexpr double CONE_DEGREES = 90;
    static constexpr double FOCUS_RANGE = 700;
    // A body without a collision shape is aimed at this far above its origin.
    static constexpr double BODY_CENTRE_LIFT = 32;

    int Camp = 0;
    bool is_Disabled = false;
    bool is_Turret = false;
    bool Has_Vision_in_Smoke = false;
    bool Lock_VisionArea = false;
    // Candidate ids, in order of entering.
    Array Targetlist;
    bool Target_in_Vision = false;
    bool See_Target = false;
    ObjectId Target;
    Vector2 Target_Pos;
    Vector2 Focus_Aim;
    Vector2 Aim;
    // Ids of other camps' bullets inside the cone.
    Array Bullets_Watch_List;

    bool get_visual();
    void face_to_target(Vector2 pos);
    void face_to_right();
    void face_to_left();
    void reset_vision();
    void enable_infrared_sight();
    void disable_infrared_sight();

protected:
    void _ready() override;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void on_area_entered(Node* area);
    void on_area_exited(Node* area);
    void add_candidate(Node* body);
    void track_comrade(Node* body, bool seen);
    bool is_comrade_tracked() const;

    bool keep_target();
    bool test_first_candidate();
    void next_candidate();
    void prune_candidates();
    void camp_changed();
    bool is_seeable(Node* candidate) const;
    // The character the ray meets first: a body area counts as its character.
    Node* first_hit();
    void except(Node* character);
    void except_areas(Node* holder);
    void point_focus_at(Vector2 pos);
    void turn_cone_to(Vector2 pos);
    void see(Node2D* target);

    Area* cone_ = nullptr;
    Node2D* pivot_ = nullptr;
    RayCast* focus_ = nullptr;
    int known_camp_ = 0;
};

}  // namespace ff::game
