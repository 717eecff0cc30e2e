// Mine_Launcher: the effect node of the mine. A press lays a mine of the
// holder's camp at the hand's attack point at once; the release pays for it.
// Online the host lays it and tells the clients through generate_mine_net.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Mine_Launcher : public Node2D {
    FF_CLASS(Mine_Launcher, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Mine_Launcher();

    ObjectId Owner;
    ObjectId Prop_Use_System;
    String Mine = "Prop/Initiative_Props/Mine/Mine";
    static constexpr uint32_t LAY_SOUND = 2879120149u;

    void play();
    void cancel();
    void interrupt();
    // The host's mine on a client; refused for a used or bad id or a position off the map.
    void generate_mine_net(int64_t id, Vector2 position);

protected:
    void _ready() override;

private:
    Node* lay(Vector2 at, int64_t id);
};

}  // namespace ff::game
