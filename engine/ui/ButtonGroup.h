// ButtonGroup: toggles of which one at most is pressed. A button that joins
// turns into a toggle; pressing one (by the pointer or set_pressed) releases
// the others. The group keeps ids, so a freed member simply drops out. It is
// an object, not a node: whoever makes the group owns it.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <vector>

namespace ff {

class BaseButton;

class ButtonGroup : public Object {
    FF_CLASS(ButtonGroup, Object)
public:
    static void bind(ClassInfo& c);

    ButtonGroup() = default;

    // Joining twice changes nothing.
    void add_button(BaseButton& button);
    // The button stays a toggle and keeps its state.
    void remove_button(BaseButton& button);
    bool has_button(const BaseButton& button) const;
    // The live members, in joining order.
    std::vector<BaseButton*> get_buttons() const;
    // The member pressed now; null when none is.
    BaseButton* get_pressed_button() const;

private:
    struct Member {
        ObjectId id;
        Connection toggled;
    };
    void on_toggled(ObjectId from, bool on);

    std::vector<Member> members_;
};

}  // namespace ff
