// Assist_Clone: the clone ("V0"), a child of Assist_System launched by the
// game-over screen. The dead player aims the locator (after "Show_Timer" its
// corpse follows the ground under the aim, so its camera looks there); the
// shot drops a pod that carries the player back to life at the mark and
// spends a charge. There is no cancel.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"
#include "game/Building/Airdrop_Pod_1.h"

namespace ff::game {

class Assist_Clone : public Node {
    FF_CLASS(Assist_Clone, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Skill/Assist/Assist_Clone".
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.5;

    Assist_Clone();

    bool Has_Launched = false;
    const String Pod = Airdrop_Pod_1::SCENE;
    ObjectId Locator;

    void launch();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // The shoot action no screen took launches, as the touch button does.
    void _unhandled_input(const InputEvent& event) override;

private:
    bool Following = false;
};

}  // namespace ff::game
