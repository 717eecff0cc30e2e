// Assist_Bombing: the bombing run ("P0"), a child of Assist_System launched
// from skill page II. The pages step aside while the player aims the
// locator; the shot lays a carpet of bombs around the mark, one per tick of
// "Timer", and spends a charge. A cancel before the shot spends nothing.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Assist_Bombing : public Node {
    FF_CLASS(Assist_Bombing, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Skill/Assist/Assist_Bombing".
    static Node* build();

    static constexpr double BOMB_PERIOD = 0.1;
    static constexpr double QUIT_SECONDS = 2;
    // Half the width of the carpet around the mark.
    static constexpr double SPREAD = 400;
    // The bomb's prop index, as the others' copies are made from it.
    static constexpr const char* BOMB_INDEX = "N1";

    Assist_Bombing();

    bool Has_Launched = false;
    Vector2 Generate_Pos;
    // Bombs still to fall.
    int Bomb_Amount = 20;
    const String Bomb = "Prop/Bomb01";
    ObjectId Locator;

    // The shot of release mode: the run starts, once.
    void use_skill();
    // Release mode ends: before the shot the run is called off.
    void quit();
    void drop_bomb();
    void quit_timeout();

protected:
    void _ready() override;

private:
    bool Finished = false;
};

}  // namespace ff::game
