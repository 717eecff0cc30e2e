/*
 * Keeps at most one member pressed by listening to each member's toggled signal. A press reported
 * by one member makes on_toggled release all the others. Members are held by id and looked up at
 * each use, so ids that no longer resolve are skipped.
 */
#include "engine/ui/ButtonGroup.h"

#include "engine/core/ClassInfo.h"
#include "engine/ui/BaseButton.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(ButtonGroup)

void ButtonGroup::bind(ClassInfo&) {}

void ButtonGroup::add_button(BaseButton& button) {
    if (has_button(button)) return;
    button.set_toggle_mode(true);
    const ObjectId id = button.get_instance_id();
    members_.push_back({id, button.signal_toggled.connect(this, [this, id](bool on) { on_toggled(id, on); })});
    // A member that joins pressed wins over the others.
    if (button.is_pressed()) on_toggled(id, true);
}

void ButtonGroup::remove_button(BaseButton& button) {
    const ObjectId id = button.get_instance_id();
    std::erase_if(members_, [id](Member& m) {
        if (m.id != id) return false;
        // Cut together with the entry, so later presses of this button no longer release the
        // remaining members.
        m.toggled.disconnect();
        return true;
    });
}

bool ButtonGroup::has_button(const BaseButton& button) const {
    const ObjectId id = button.get_instance_id();
    return std::any_of(members_.begin(), members_.end(), [id](const Member& m) { return m.id == id; });
}

std::vector<BaseButton*> ButtonGroup::get_buttons() const {
    std::vector<BaseButton*> out;
    for (const Member& m : members_)
        if (auto* b = object_cast<BaseButton>(m.id)) out.push_back(b);
    return out;
}

BaseButton* ButtonGroup::get_pressed_button() const {
    for (BaseButton* b : get_buttons())
        if (b->is_pressed()) return b;
    return nullptr;
}

void ButtonGroup::on_toggled(ObjectId from, bool on) {
    // Reports of a release stop here, so the releases made below can't set off further rounds.
    if (!on) return;
    for (BaseButton* b : get_buttons())
        if (b->get_instance_id() != from) b->set_pressed(false);
}

}  // namespace ff
