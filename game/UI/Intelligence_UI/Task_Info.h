// Task_Info: the pop-up of a trait label (Task_Info_Label), holding the
// trait's description while the pointer rests on the label. The board and
// the intelligence screens read it through the label.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Task_Info : public Control {
    FF_CLASS(Task_Info, Control)
public:
    static void bind(ClassInfo& c);
    // The pop-up as the label's scene holds it, hidden.
    static Node* build();

    static constexpr Vector2 SIZE{260, 90};

    Task_Info();

    void set_info(const String& info);
    String info() const;
};

}  // namespace ff::game
