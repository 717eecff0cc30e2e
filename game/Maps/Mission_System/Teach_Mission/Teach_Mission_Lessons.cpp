// The teaching mission's lessons in the training house up to the
// loudspeaker: the doorway chick, the pistol, the adjutant, and the shooting
// target broken, heard and hit from behind.
#include "engine/core/Log.h"
#include "game/Building/Shooting_Target.h"
#include "game/Building/Trap/Audio_Equipment.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission_Chick.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

namespace {
using T = Teach_Mission;
constexpr const char* CHICK_SCENE = "Maps/Mission_System/Teach_Mission/Teach_Mission_Chick";
constexpr const char* PISTOLS_SCENE = "Maps/Mission_System/Teach_Mission/Teach_Mission_Pistols";
constexpr const char* ADJUTANT_SCENE = "Character/NPC/ChickAdjutant";
constexpr const char* TRAINING_CHICK_SCENE = "Maps/Mission_System/Teach_Mission/Training_Chick_";
// The lessons run from left to right: chick at 448, pistols at 580, adjutant at 992, target room
// at 1280, dodge room at 2560.
constexpr Vector2 CHICK_AT{448, 0};
constexpr Vector2 PISTOLS_AT{580, -4};
constexpr Vector2 ADJUTANT_AT{992, -4};
constexpr Vector2 TARGET_ROOM_AT{1280, -64};
// Belongs to the later airdrop lesson: its x lies between that room's mark at 4416 and the drop
// point at 4800.
constexpr Vector2 TRAINING_CHICK_AT{4656, -232};
constexpr Vector2 TARGET_MARK_AT{1792, -144};
constexpr Vector2 AMMO_CRATE_AT{1500, -512};
constexpr Vector2 DODGE_ROOM_AT{2560, -64};
// Raised by shut_target_room once the player is inside and lowered by back_hit_second when the
// target lessons are over.
constexpr auto TARGET_ROOM_GATES = {"Trap_Door02", "Trap_Door02_2"};
}  // namespace

// Steps 2, 3 and 7 act on whichever message comes first; the others look at its name. A message
// that does not fit leaves the step as it is, so the player can take as long as he needs.
void Teach_Mission::lesson_message(const String& message) {
    switch (Current_Step) {
    case 2:
        spawn(meet_chick());
        break;
    case 3:
        spawn(to_pistol());
        break;
    case 4:
        if (message == "Pistol_Picked_Up") spawn(to_adjutant());
        break;
    case 5:
        // Step 5 hears two messages. The start of the talk only takes the marker away and the step
        // goes on; the lessons begin with the second one.
        if (message == "ChickAdjutant_start_dialogue")
            remove_mark();
        else if (message == "start_teach_mission")
            spawn(start_lessons());
        break;
    case 6:
        if (message == "Reach_Target_Location") spawn(shut_target_room());
        break;
    case 7:
        spawn(target_broken());
        break;
    case 8:
        if (message == "Shooting_Target_Gunshot_Detected") spawn(target_heard());
        break;
    case 9:
    case 10:
        // In steps 9 and 10 a message other than a hit from behind counts as a failed try and sets
        // the target up again. The step number tells the first hit from the second.
        if (message != "Shooting_Target_Back_Hit")
            bring_target_back();
        else
            spawn(Current_Step == 9 ? back_hit_first() : back_hit_second());
        break;
    default:
        break;
    }
}

// The training house is ready: its exits close until the lessons end.
Task Teach_Mission::meet_chick() {
    close_step();
    set_available(building("Storehouse_Gate"), false);
    set_available(building("Storehouse_Gate2"), false);
    auto* chick = dynamic_cast<Teach_Mission_Chick*>(create_in_map(CHICK_SCENE, CHICK_AT));
    if (chick && runner()) chick->signal_mission_objective_completed.connect(runner(), &Mission_System::update_mission_message);
    // Only the rack's child is remembered, as to_pistol and its arrow need the pistol itself. If
    // the rack cannot be created, Pistol is left alone and to_pistol logs the gap.
    if (Node* pistols = create_in_map(PISTOLS_SCENE, PISTOLS_AT)) Pistol = id_of(pistols->get_node_or_null("Pistol_pick4"));
    ChickAdjutant = id_of(create_in_map(ADJUTANT_SCENE, ADJUTANT_AT));
    // No talk with the adjutant until to_adjutant allows it, which happens after the pistol is
    // picked up.
    if (ff::game::ChickAdjutant* a = adjutant()) a->set_available(false);
    show_target(target_key(3));
    show_arrow(CHICK_AT);
    co_return;
}

Task Teach_Mission::to_pistol() {
    close_step();
    show_target(target_key(4));
    show_arrow(where(object_cast<Node>(Pistol)));
    // Without the pistol the lesson still shows its target and plays the line, but no pickup is
    // connected for step 4 to hear.
    if (auto* pistol = object_cast<Pickable_Weapon>(Pistol)) {
        pistol->in_Mission_Mode = true;
        if (runner()) pistol->signal_mission_objective_completed.connect(runner(), &Mission_System::update_mission_message);
    } else {
        log_warning("教学任务缺少节点Pistol_pick4");
    }
    co_await wait(1.0);
    player_line("K_CB_TeachMission_01_DizarorUzez", 2.0);
}

// Both signals are connected before the adjutant becomes available at the end, so no talk can
// start unheard. The start signal serves step 5; the one for the end of a talk stays connected
// until after_training.
Task Teach_Mission::to_adjutant() {
    close_step();
    co_await wait(0.5);
    hide_tip("Teaching_Tips2");
    ff::game::ChickAdjutant* a = adjutant();
    if (!a) {
        log_warning("教学任务缺少节点ChickAdjutant");
        co_return;
    }
    a->in_Mission_Mode = true;
    Mission_System* r = runner();
    if (r) a->signal_after_conversation.connect(r, &Mission_System::update_mission_message);
    show_target(target_key(5));
    if (r) a->signal_start_dialogue.connect(r, &Mission_System::update_mission_message);
    point_to(a, MARKER_RISE);
    a->set_available(true);
}

Task Teach_Mission::start_lessons() {
    close_step();
    ff::game::ChickAdjutant* a = adjutant();
    if (a) {
        // The adjutant follows the player from here through all the lessons, until chick_arrived
        // ends it.
        a->enter_Follow_state(player());
        a->set_available(false);
        // This signal goes straight to the adjutant and not through the runner, so running out of
        // ammo is no mission message and cannot move a step.
        if (WeaponSystem* weapons = gun()) weapons->signal_ammo_out.connect(a, &ff::game::ChickAdjutant::detect_player_ammo);
    }
    mark(TARGET_ROOM_AT, true);
    show_target(target_key(6));
    show_arrow(TARGET_ROOM_AT);
    create_in_map(TRAINING_CHICK_SCENE, TRAINING_CHICK_AT);
    co_return;
}

Task Teach_Mission::shut_target_room() {
    close_step();
    co_await wait(0.5);
    switch_gates(TARGET_ROOM_GATES, true);
    adjutant_line(0, 0, 2.0);
    co_await wait(0.5);
    show_target(target_key(7));
    // take stores the target's id in the member of the same name, and the later tasks find the
    // target through it. The word class picks the type, which that member hides.
    if (auto* target = dynamic_cast<class Shooting_Target*>(take(Shooting_Target, "Shooting_Target"))) {
        target->in_Mission_Mode = true;
        // This connection is kept when target_heard changes the others, so the target can still
        // report through it in steps 9 and 10.
        if (runner()) target->signal_mission_objective_completed.connect(runner(), &Mission_System::update_mission_message);
        target->show_Shooting_Target(1);
    }
    mark(TARGET_MARK_AT, false);
    add_instruction_panel(0);
}

// The talk and the target's move take 2.0 + 2.5 + 2.2 + 4.0 + 3.5 = 14.2 seconds, and only then
// does the hearing lesson begin.
Task Teach_Mission::target_broken() {
    close_step();
    hide_tip("Teaching_Tips3");
    // create_in_map returns a plain Node, so the crate's own method is called by its name.
    if (Node* crate = create_in_map(AMMO_CRATE_SCENE, AMMO_CRATE_AT)) crate->call("set_parachute");
    adjutant_line(0, 1, 2.0);
    co_await wait(2.0);
    player_line("K_CB_TeachMission_02_DizarorUzez", 2.5);
    co_await wait(2.5);
    if (auto* target = object_cast<class Shooting_Target>(Shooting_Target)) target->target_move_left();
    co_await wait(2.2);
    adjutant_line(0, 2, 4.0);
    co_await wait(4.0);
    adjutant_line(0, 3, 3.5);
    co_await wait(3.5);
    auto* target = object_cast<class Shooting_Target>(Shooting_Target);
    // Connected after the talk, so shots fired during it are not reported as heard.
    if (target && runner()) target->signal_Gunshot_Detected.connect(runner(), &Mission_System::update_mission_message);
    if (target) target->in_Mission_Mode = true;
    show_target(target_key(8));
    hide_tip("Teaching_Tips4");
    if (target) {
        target->show_Shooting_Target(2);
        target->target_face_left();
    }
}

// Switches the target from hearing shots to being hit from behind. Its mission mode is off during
// the talk and comes back 9.0 seconds in (1.5 + 3.0 + 2.0 + 2.5), together with the new
// connection.
Task Teach_Mission::target_heard() {
    close_step();
    if (auto* target = object_cast<class Shooting_Target>(Shooting_Target)) target->in_Mission_Mode = false;
    co_await wait(1.5);
    adjutant_line(0, 4, 3.0);
    co_await wait(3.0);
    if (auto* target = object_cast<class Shooting_Target>(Shooting_Target)) target->reset_target();
    co_await wait(2.0);
    adjutant_line(0, 5, 4.0);
    show_target(target_key(9));
    co_await wait(2.5);
    auto* target = object_cast<class Shooting_Target>(Shooting_Target);
    // With no target there is nothing to connect or move, so the task ends here.
    if (!target) co_return;
    if (Mission_System* r = runner()) {
        // The hearing signal is dropped as the back hit is added. Left connected, each heard shot
        // would arrive in step 9 as a message other than a back hit and reset the target.
        target->signal_Gunshot_Detected.disconnect(r, &Mission_System::update_mission_message);
        target->signal_Back_Hit.connect(r, &Mission_System::update_mission_message);
    }
    target->in_Mission_Mode = true;
    target->show_Shooting_Target(2);
    target->Automatic_Mode = true;
    target->start_move();
}

// A target broken from the front stands up again for another try.
void Teach_Mission::bring_target_back() {
    if (auto* target = object_cast<class Shooting_Target>(Shooting_Target)) {
        target->reset_target();
        // Set after the reset, so the mode is on whatever reset_target does to it.
        target->in_Mission_Mode = true;
    }
}

// The target is out of mission mode for the 6 seconds of praise and explanation, then stands up
// for the second try. The loudspeaker starts 3.5 seconds later, 9.5 seconds after the hit.
Task Teach_Mission::back_hit_first() {
    close_step();
    if (auto* target = object_cast<class Shooting_Target>(Shooting_Target)) target->in_Mission_Mode = false;
    adjutant_line(0, 6, 2.0);
    co_await wait(2.0);
    adjutant_line(0, 7, 4.0);
    co_await wait(4.0);
    adjutant_line(0, 8, 4.0);
    show_target(target_key(10));
    if (auto* target = object_cast<class Shooting_Target>(Shooting_Target)) {
        target->reset_target();
        target->in_Mission_Mode = true;
    }
    co_await wait(3.5);
    if (auto* speaker = dynamic_cast<class Audio_Equipment*>(take(Audio_Equipment, "Audio_Equipment"))) speaker->play();
}

// The same praise as after the first hit, but the target is not set up again. The gates go down
// after 2.5 seconds, and the way to the dodge room is marked one second later.
Task Teach_Mission::back_hit_second() {
    close_step();
    if (auto* target = object_cast<class Shooting_Target>(Shooting_Target)) target->in_Mission_Mode = false;
    adjutant_line(0, 6, 2.0);
    co_await wait(2.5);
    switch_gates(TARGET_ROOM_GATES, false);
    // Stops the sound back_hit_first started, found by the id that take stored there; if it was
    // not found then, there is nothing to stop.
    if (auto* speaker = object_cast<class Audio_Equipment>(Audio_Equipment)) speaker->stop();
    co_await wait(1.0);
    adjutant_line(0, 9, 2.0);
    mark(DODGE_ROOM_AT, true);
    show_target(target_key(11));
    show_arrow(DODGE_ROOM_AT);
}

}  // namespace ff::game
