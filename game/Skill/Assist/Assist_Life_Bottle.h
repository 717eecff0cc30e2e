// Assist_Life_Bottle: the life bottle ("E0"), a child of Assist_System
// launched from skill page II. The pages step aside while the player aims;
// the shot drops the bottle's pick-up by parachute at the mark and spends a
// charge, and the assist frees itself at "Quit_Timer". A cancel before the
// shot spends nothing.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Assist_Life_Bottle : public Node {
    FF_CLASS(Assist_Life_Bottle, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Skill/Assist/Assist_Life_Bottle".
    static Node* build();

    static constexpr double QUIT_SECONDS = 2;

    Assist_Life_Bottle();

    bool Has_Launched = false;
    const String Bottle = "Prop/Drug/Assist_Life_Bottle/Life_Bottle_Pick";
    ObjectId Locator;

    void use_skill();
    void quit();
    void quit_timeout();

protected:
    void _ready() override;

private:
    bool Finished = false;
};

}  // namespace ff::game
