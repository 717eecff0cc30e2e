// Resource_Pack: the device screen's resource-pack panel, child
// "Resource_Pack" of the backpack page. A pack the player owns holds picked-up
// alloy, herb or chip instead of a backpack field; the panel shows which packs
// are owned and what they carry. The screen refreshes it on opening, the
// backpack after a pick-up into a pack.
#pragma once

#include "engine/ui/Control.h"

#include <array>

namespace ff {
class Label;
}

namespace ff::game {

class Character_Player_Basic;

class Resource_Pack : public Control {
    FF_CLASS(Resource_Pack, Control)
public:
    static void bind(ClassInfo& c);
    static Resource_Pack* build();

    // A pack not owned is still drawn, faintly, so the player sees what it would hold.
    static constexpr double NOT_OWNED_ALPHA = 0.2;
    // The three packs in the order of their containers.
    static constexpr std::array<const char*, 3> KINDS{"Alloy", "Herb", "Chip"};

    Resource_Pack();

    // The player's backpack, set by its owner.
    ObjectId Backpack;

    // Owned packs solid, the others faint; visibility is left as it is.
    void update_state();
    // The amounts carried in the packs into the three labels.
    void update_resource();

    Control* container(const char* kind) const;
    Label* amount_label(const char* kind) const;

private:
    Character_Player_Basic* player() const;
};

}  // namespace ff::game
