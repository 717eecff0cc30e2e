// Life_Bottle: the life-bottle assist's drink: it raises the drinker's maximum health toward 30.
#pragma once

#include "game/Prop/Drug/Consumable_Basic.h"

namespace ff::game {

class Life_Bottle : public Consumable_Basic {
    FF_CLASS(Life_Bottle, Consumable_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Assist_Life_Bottle/Life_Bottle".
    static Node* build();

protected:
    void consumed() override;
};

}  // namespace ff::game
