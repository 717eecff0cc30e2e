// Armor_Point_UI: one pip of an armour row, full or emptied by a hit.
#pragma once

#include "engine/ui/TextureRect.h"

namespace ff::game {

class Armor_Point_UI : public TextureRect {
    FF_CLASS(Armor_Point_UI, TextureRect)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Armor_Point_UI".
    static Node* build();

    Armor_Point_UI();

    void set_full();
    void set_empty();
};

}  // namespace ff::game
