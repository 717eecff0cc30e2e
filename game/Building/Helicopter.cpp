#include "game/Building/Helicopter.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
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
const char* const AREA_NODE = "Interactive_Area";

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
    c.property("UI_is_Showed", &Helicopter::UI_is_Showed);
    c.method("enter_map", &Helicopter::enter_map, CALL_SCRIPT);
    c.method("interact", &Helicopter::interact, CALL_SCRIPT);
    c.method("ready_to_mission", &Helicopter::ready_to_mission, CALL_SCRIPT);
}

Node* Helicopter::build() {
    auto* heli = new Helicopter();
    heli->add_new<ColorRect2D>("Body", BODY_SIZE, BODY_COLOR)->set_position({-BODY_SIZE.x / 2, -BODY_SIZE.y / 2});
    heli->add_new<Node2D>(JUMP_NODE)->set_position(JUMP_MARK);
    heli->add_to_group("Interactive_Building");
    auto* area = heli->add_new<Area>(AREA_NODE);
    area->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
    area->set_collision_mask(0);
    area->monitoring = false;
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(BODY_SIZE));
    return heli;
}

Helicopter::Helicopter() { set_name("Helicopter"); }

void Helicopter::_ready() {
    Node2D::_ready();
    if (Mode == Leave_Map) Interactive_Project = "K_BACK_TO_BASE";
    // Only the parked one opens the board; the drop-in and the evacuation
    // fly on their own.
    if (Mode != Base) {
        remove_from_group("Interactive_Building");
        if (Node* area = get_node_or_null(AREA_NODE)) area->queue_free();
    }
}

void Helicopter::interact(Node* player) {
    auto* who = dynamic_cast<Character_Player_Control*>(player);
    // Online, only the host chooses the mission; a client's board would take a record of its own.
    if (!is_Available || NetWorkManager::is_client()) {
        if (who) who->signal_UI_display_notification.emit("K_IP_Unavailable", "", "Red");
        return;
    }
    if (UI_is_Showed) {
        log_info("选择任务界面已显示");
        return;
    }
    if (Mode != Base) return;
    UI_is_Showed = true;
    if (who) {
        who->change_state(Character_Player_Basic::DISABLE);
        who->stay();
        who->quit_bullet_time();
        who->Backpack_Available = false;
        who->Lock_Camera = true;
    }
    if (is_Teach_Mission)
        ready_to_mission();
    else
        open_board(who);
}

void Helicopter::open_board(Node* player) {
    Node* ui = player ? player->get_node_or_null("UI") : nullptr;
    auto* board = ui ? SceneRegistry::get().instance_as<Mission_Selection_UI>(Mission_Board_Path) : nullptr;
    if (!board) {
        log_warning("无法打开任务选择界面");
        UI_is_Showed = false;
        if (auto* who = dynamic_cast<Character_Player_Control*>(player)) {
            who->change_state(Character_Player_Basic::NORMAL);
            who->Backpack_Available = true;
        }
        return;
    }
    board->Player = player->get_instance_id();
    board->Helicopter = get_instance_id();
    ui->add_child(board);
}

// Boarding and the take-off come with the helicopter's own flight.
void Helicopter::ready_to_mission() { log_info("准备出发"); }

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
