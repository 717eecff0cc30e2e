// Door02: a swing door in a map brick. A character walking into its trigger
// area swings it open away from them; one coming later from the other side
// swings it over once the first opening has closed. It never closes again.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Door02 : public Node2D {
    FF_CLASS(Door02, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double SWING_SECONDS = 0.3;
    // A wooden door's creak, as the wooden door's own opening.
    static constexpr uint32_t SWING_SOUND = 781714651u;

    bool is_Open = false;
    // -1 open to the left, 1 to the right, 0 closed.
    int Open_Dir = 0;

    void open_l();
    void open_r();

protected:
    void _ready() override;

private:
    void body_in(Node* body);
    // Opens toward `dir`, swinging over from the other side first.
    void open_to(int dir);
    Task swing_over(int dir);
    // While a swing-over waits for its reverse animation, calls wait too.
    bool swinging_ = false;
};

}  // namespace ff::game
