// Network_Chick_Control: a squad chick's link in an online game, added by the
// chick itself. On a client it marks the chick a client character, which then
// only shows what the host says; on the host it sends the chick's place and
// aim to the clients every physics frame, unreliably (a late one is replaced).
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Character_basics;

class Network_Chick_Control : public Node {
    FF_CLASS(Network_Chick_Control, Node)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // From the host only: where the host's chick stands and aims.
    void sync_state(Vector2 position, Vector2 aim);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Character_basics* owner_chick() const;
};

}  // namespace ff::game
