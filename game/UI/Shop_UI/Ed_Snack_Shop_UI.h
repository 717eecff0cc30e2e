// Ed_Snack_Shop_UI: Ed's snack shop: snacks and props unlocked with
// herbs, and his assists. Its showcase scrolls.
#pragma once

#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

class Ed_Snack_Shop_UI : public Shop_UI_Basic {
    FF_CLASS(Ed_Snack_Shop_UI, Shop_UI_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Ed_Snack_Shop_UI".
    static Node* build();

    Ed_Snack_Shop_UI();

    void open_snack_showcase() { open_showcase(0); }
    void open_prop_showcase() { open_showcase(1); }
    void open_assist_showcase() { open_showcase(2); }

    const Layout& layout() const override;
};

}  // namespace ff::game
