// Treasure_Box_StoneGiant: the relic chest of the stone-giant room. Opened,
// it always throws the stone giant's relic and emits Open_Box, on which the
// room starts to collapse. Its opening sound is an event of the audio
// middleware posted on the chest itself. Its "Open" animation calls
// create_treasure when the lid is up.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Treasure_Box_StoneGiant : public Node2D {
    FF_CLASS(Treasure_Box_StoneGiant, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr uint32_t OPEN_EVENT = 3699717311u;
    static constexpr double RELIC_IMPULSE = 500;
    static constexpr Vector2 SIZE{64, 48};

    Treasure_Box_StoneGiant();

    bool is_Open = false;
    ObjectId Player;
    String Interactive_Project = "k遗迹宝箱";
    bool Network_Player_Available = true;
    String Stone_Giant_Relic_Pick = "Prop/Initiative_Props/Stone_Giant_Relic/Stone_Giant_Relic_Pick";

    void interact(Node* player);
    void open_up();
    void create_treasure();

    Signal<> signal_Open_Box;

protected:
    void _ready() override;
};

}  // namespace ff::game
