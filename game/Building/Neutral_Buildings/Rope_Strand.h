// Rope_Strand: a length of rope fixed in a map brick (group "Rope"), holding
// what hangs on it by its joint. A bullet's hit, of any power, plays "dead"
// and lets every joint it holds go at the end of the frame, once; the
// rope itself stays. Rope_Strand2 is the drawbridge's, with two joints.
#pragma once

#include "engine/physics/RigidBody.h"

namespace ff::game {

class Rope_Strand : public RigidBody {
    FF_CLASS(Rope_Strand, RigidBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{8, 64};

    Rope_Strand();

    void damage(int power);
    bool is_released() const { return released_; }

protected:
    // The rope's scene with its joints named `joints`, each at the rope's lower end.
    static Rope_Strand* build_into(Rope_Strand* rope, const String& name, std::initializer_list<const char*> joints);

private:
    bool released_ = false;
};

}  // namespace ff::game
