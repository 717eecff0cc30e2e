// Assist_System: the runner of assists, a child of Global.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Assist_System : public Node {
    FF_CLASS(Assist_System, Node)
public:
    // The scene "Skill/Assist/Assist_System".
    static Node* build();

    Assist_System();
};

}  // namespace ff::game
