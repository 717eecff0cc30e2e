#include "game/Building/Helicopter.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/ColorRect2D.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Helicopter)

namespace {
constexpr Vector2 BODY_SIZE{320, 120};
constexpr Color BODY_COLOR = Color::from_rgba8(70, 84, 60);
// The marker hangs under the hull, where the squad jumps out.
constexpr Vector2 JUMP_MARK{0, 80};
const char* const JUMP_NODE = "Jump_Position";

template <typename F>
void for_each_player(F f) {
    if (Global* global = Global::get())
        for (ObjectId id : global->carried_players())
            if (auto* player = object_cast<Node2D>(id)) f(player);
}
}  // namespace

void Helicopter::bind(ClassInfo& c) {
    c.property("is_Available", &Helicopter::is_Available);
    c.property("is_Teach_Mission", &Helicopter::is_Teach_Mission);
    c.property("Mode", &Helicopter::Mode);
    c.property("Interactive_Project", &Helicopter::Interactive_Project);
    c.method("enter_map", &Helicopter::enter_map, CALL_SCRIPT);
}

Node* Helicopter::build() {
    auto* heli = new Helicopter();
    heli->add_new<ColorRect2D>("Body", BODY_SIZE, BODY_COLOR)->set_position({-BODY_SIZE.x / 2, -BODY_SIZE.y / 2});
    heli->add_new<Node2D>(JUMP_NODE)->set_position(JUMP_MARK);
    return heli;
}

Helicopter::Helicopter() { set_name("Helicopter"); }

void Helicopter::_ready() {
    Node2D::_ready();
    if (Mode == Leave_Map) Interactive_Project = "K_BACK_TO_BASE";
}

Vector2 Helicopter::jump_position() const {
    if (auto* mark = dynamic_cast<const Node2D*>(get_node_or_null(JUMP_NODE))) return mark->get_global_position();
    log_warning("直升机缺少跳伞点，用直升机位置");
    return get_global_position();
}

void Helicopter::enter_map() {
    if (NetWorkManager::is_client()) return;
    const Vector2 at = jump_position();
    for_each_player([&](Node2D* player) {
        player->set_global_position(at);
        player->set_visible(false);
    });
    if (auto* start = dynamic_cast<Map_Start*>(get_parent()))
        start->signal_map_ready.connect(this, &Helicopter::drop_players, CONNECT_ONESHOT);
    else
        drop_players();
}

void Helicopter::drop_players() {
    const Vector2 at = jump_position();
    for_each_player([&](Node2D* player) {
        player->set_global_position(at);
        player->set_visible(true);
    });
    log_info("直升机放下小队");
}

}  // namespace ff::game
