#include "game/Building/DizarorUzez_Recliner.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DizarorUzez_Recliner)

namespace {
using R = DizarorUzez_Recliner;
constexpr Color BODY_COLOR = Color::from_rgba8(150, 96, 70);
}  // namespace

void DizarorUzez_Recliner::bind(ClassInfo& c) {
    c.property("Interactive_Project", &R::Interactive_Project);
    c.property("is_Available", &R::is_Available);
    c.property("Network_Player_Available", &R::Network_Player_Available);
    c.property("in_Mission_Mode", &R::in_Mission_Mode);
    c.method("sleep_teach_level", &R::sleep_teach_level, CALL_SCRIPT);
    c.method("interact", &R::interact, CALL_SCRIPT);
    c.signal("mission_objective_completed", &R::signal_mission_objective_completed);
}

Node* DizarorUzez_Recliner::build() {
    auto* chair = new DizarorUzez_Recliner();
    chair->add_to_group("Interactive_Building");
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(chair, "Body", SIZE, BODY_COLOR, middle);
    Fixture_Parts::add_interaction_area(chair, SIZE, middle);
    return chair;
}

DizarorUzez_Recliner::DizarorUzez_Recliner() { set_name("DizarorUzez_Recliner"); }

void DizarorUzez_Recliner::sleep_teach_level() {
    Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player) {
        log_warning("躺椅：没有本地玩家可以躺下");
        return;
    }
    player->set_global_position(get_global_position());
}

void DizarorUzez_Recliner::interact(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (!player || !is_Available || !in_Mission_Mode) return;
    // The opening hid him in the chair: he comes back into sight as he gets up.
    player->play_show_anim();
    player->change_state(Character_Player_Basic::NORMAL);
    signal_mission_objective_completed.emit("Get_up");
}

}  // namespace ff::game
