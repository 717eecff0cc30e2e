// Portable_Bunker_Throw: the folded bunker in flight, thrown by the portable
// bunker launcher. At its first contact the host (or an offline game) sets a
// Portable_Bunker up where it is, facing the way it was thrown, and tells the
// clients through generate_bunker_net; a client's copy waits for that word.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Portable_Bunker_Throw : public Network_Rigidbody {
    FF_CLASS(Portable_Bunker_Throw, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Portable_Bunker_Throw();

    // Sets up once only.
    bool Has_Rised = false;
    bool Face_Right = false;
    String Portable_Bunker = "Prop/Initiative_Props/Portable_Bunker/Portable_Bunker";

    void set_direction(bool face_right);
    void play();
    // The host's bunker on a client; refused for a used or bad id or a position off the map.
    void generate_bunker_net(int64_t id, Vector2 position);

protected:
    void _ready() override;

private:
    Node* set_up(Vector2 at, int64_t id);
};

}  // namespace ff::game
