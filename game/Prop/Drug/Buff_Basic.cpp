#include "game/Prop/Drug/Buff_Basic.h"

#include "engine/core/Log.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Basic)

void Buff_Basic::bind(ClassInfo& c) {
    c.property("Buff_Name", &Buff_Basic::Buff_Name);
    c.property("Duration", &Buff_Basic::Duration);
    c.property("Current_Duration", &Buff_Basic::Current_Duration);
    c.method("dead", &Buff_Basic::dead, CALL_SCRIPT);
}

Buff_Basic::Buff_Basic() = default;

void Buff_Basic::_ready() {
    Node2D::_ready();
    Current_Duration = Duration;
    Array list = owner_list();
    if (!list.has(Variant(get_instance_id()))) list.push_back(Variant(get_instance_id()));
}

Array Buff_Basic::owner_list() const {
    Node* owner = get_parent();
    const Variant list = owner ? owner->get("Buff_List") : Variant();
    if (list.type() != Variant::ARRAY) {
        log_warning(cat(get_name(), " 的角色没有 Buff_List"));
        return Array();
    }
    return list.as_array();
}

void Buff_Basic::dead() {
    owner_list().erase(Variant(get_instance_id()));
    queue_free();
}

}  // namespace ff::game
