// Map_Fragment: the pick-up of the mission prop "M0". Carried to the command
// post's deposit, its trigger moves the open main mission on by one step
// (the first one's steps unlock the factory, city and mountain gathering
// missions) and the piece is used up. Only the deposit calls trigger.
#pragma once

#include "game/Prop/Pickable_Props/Props_Pick.h"

namespace ff::game {

class Map_Fragment : public Props_Pick {
    FF_CLASS(Map_Fragment, Props_Pick)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Mission_Props/Map_Piece".
    static Node* build();

    // True when a main mission took the piece (also one already complete);
    // false, with a log line, when none is open. The piece frees itself either way.
    bool trigger();

private:
    void announce(const String& second_line) const;
};

}  // namespace ff::game
