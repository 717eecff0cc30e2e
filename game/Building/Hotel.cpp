#include "game/Building/Hotel.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Maps/Next_Map_Area.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel)

void Hotel::bind(ClassInfo& c) {
    c.property("has_Ordered_Room", &Hotel::has_Ordered_Room);
    c.property("Next_Room_Available", &Hotel::Next_Room_Available);
}

Hotel::Hotel() { set_name("Hotel"); }

void Hotel::_ready() {
    Node2D::_ready();
    if (Next_Room_Available) return;
    if (auto* exit = dynamic_cast<Next_Map_Area*>(get_node_or_null("Next_Map_Area")))
        exit->set_disabled();
    else
        log_warning("旅馆没有出口，无法关闭");
}

}  // namespace ff::game
