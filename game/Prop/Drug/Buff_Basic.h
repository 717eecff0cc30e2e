// Buff_Basic: the base of the timed effects a character carries as child
// nodes. It lists itself in its character's Buff_List when it starts, so the
// character can end every buff at once (death, the return to base); dead()
// takes it off that list and frees it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Buff_Basic : public Node2D {
    FF_CLASS(Buff_Basic, Node2D)
public:
    static void bind(ClassInfo& c);

    Buff_Basic();

    // The name the host looks a buff up by ("Drunk" for the drinks).
    String Buff_Name;
    // Seconds in all and seconds left; the kinds count them down.
    double Duration = 0;
    double Current_Duration = 0;

    // Ends the buff: off the character's list, freed at the end of the frame.
    virtual void dead();

protected:
    void _ready() override;

private:
    // The character's Buff_List, shared; empty when the parent keeps none.
    Array owner_list() const;
};

}  // namespace ff::game
