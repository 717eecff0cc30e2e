// Victor_Laboratory_UI: Victor's laboratory: warheads and equipment
// unlocked with chips, the delivery equipment that is only ever unlocked,
// and his assists.
#pragma once

#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

class Victor_Laboratory_UI : public Shop_UI_Basic {
    FF_CLASS(Victor_Laboratory_UI, Shop_UI_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Victor_Laboratory_UI".
    static Node* build();

    Victor_Laboratory_UI();

    void open_warhead_showcase() { open_showcase(0); }
    void open_equipment_showcase() { open_showcase(1); }
    void open_delivery_showcase() { open_showcase(2); }
    void open_assist_showcase() { open_showcase(3); }

    const Layout& layout() const override;
};

}  // namespace ff::game
