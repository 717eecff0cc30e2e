// The teaching mission's drills after the target room: dodging balls, the
// hoop and calling in a squad, up to the talk after the training.
#include "engine/core/Log.h"
#include "game/Building/Baseball_Transmitter.h"
#include "game/Building/BasketballHoop.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Maps/Map_Training_House.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"

namespace ff::game {

namespace {
using T = Teach_Mission;
constexpr auto DODGE_ROOM_GATES = {"Trap_Door02_3", "Trap_Door02_4"};
// The x values grow lesson by lesson, from 3536 here to the exit at 5696, so the player works his
// way to the right.
constexpr Vector2 HOOP_ROOM_AT{3536, 0};
constexpr Vector2 AIRDROP_ROOM_AT{4416, 0};
constexpr Vector2 DROP_AT{4800, -225};
constexpr Vector2 ADJUTANT_WAITS_AT{5376, 0};
constexpr Vector2 EXIT_AT{5696, 0};
// Balls in a volley: this many reports end it, this many dodges end the lesson.
constexpr int VOLLEY_BALLS = 3;
// The step in which volley reports count; next_volley compares Current_Step with it after its
// wait.
constexpr int LESSON_STEP = 12;

}  // namespace

// The current step decides what a message means. Steps 11, 15, 16 and 17 act on whichever message
// comes first, while 12, 13, 14 and 18 wait for the names they list and drop the rest.
void Teach_Mission::drill_message(const String& message) {
    switch (Current_Step) {
    case 11:
        spawn(start_dodging());
        break;
    case 12:
        if (message == "Baseball_Hit" || message == "Detect_Dodge" || message == "Baseball_Dead") volley(message);
        break;
    case 13:
        if (message == "Reach_Target_Location") spawn(to_hoop());
        break;
    case 14:
        if (message == "Basketball_Goal") spawn(after_goal());
        break;
    case 15:
        spawn(airdrop_lesson());
        break;
    case 16:
        spawn(chick_arrived());
        break;
    case 17:
        chick_joined();
        break;
    case 18:
        if (message == "ChickAdjutant_after_conversation") after_training();
        break;
    default:
        break;
    }
}

// The player stops where he stands, facing into the room.
void Teach_Mission::halt_player() {
    if (Character_Player_Control* p = player()) {
        p->stay();
        p->stay_Vertical();
        p->face_to_right();
    }
}

// Changes only the player's state. The gun has its own flag in set_ceasefire, so a lesson that
// needs both sets both, and release_player undoes both.
void Teach_Mission::hold_player(bool hold) {
    if (Character_Player_Control* p = player())
        p->change_state(hold ? Character_Player_Basic::DISABLE : Character_Player_Basic::NORMAL);
}

void Teach_Mission::set_ceasefire(bool flag) {
    if (WeaponSystem* weapons = gun()) weapons->Ceasefire = flag;
}

void Teach_Mission::release_player() {
    hold_player(false);
    set_ceasefire(false);
}

Map_Training_House* Teach_Mission::training_house() const {
    // No Global, no current scene and a scene of another type all end as a null house, with the
    // same warning.
    Global* global = Global::get();
    auto* house = dynamic_cast<Map_Training_House*>(global ? global->get_current_scene() : nullptr);
    if (!house) log_warning("教学任务缺少节点Map_Training_House");
    return house;
}

// The zone may be switched from inside a physics callback.
void Teach_Mission::set_drop_zone(bool on) {
    // training_house has already logged a wrong scene, so this warning is left for a house that
    // lacks the zone.
    Map_Training_House* house = training_house();
    if (house && !house->Detect_Chick_Area) log_warning("教学任务缺少节点Detect_Chick_Area");
    if (house) Fixture_Parts::set_area_enabled_deferred(house->Detect_Chick_Area, on);
}

// The player is held for the first second only, until the gates are up. The talk then runs 1.5,
// 4.5 and 3.5 seconds, so the first balls fly 10.5 seconds after the task starts.
Task Teach_Mission::start_dodging() {
    halt_player();
    hold_player(true);
    close_step();
    co_await wait(1.0);
    switch_gates(DODGE_ROOM_GATES, true);
    release_player();
    co_await wait(1.5);
    adjutant_line(1, 0, 4.5);
    co_await wait(4.5);
    adjutant_line(1, 1, 3.5);
    show_target(target_key(12));
    // The word class is needed: inside Teach_Mission the bare name Baseball_Transmitter is the
    // ObjectId member, which hides the type. take also fills that member for the later tasks.
    if (auto* launcher = dynamic_cast<class Baseball_Transmitter*>(take(Baseball_Transmitter, "Baseball_Transmitter"))) {
        launcher->Mission_Shoot_Mode = true;
        launcher->in_Mission_Mode = true;
    }
    co_await wait(3.5);
    // Fetched again by its id, since a pointer kept across the wait could outlive the launcher.
    if (auto* launcher = object_cast<class Baseball_Transmitter>(Baseball_Transmitter)) launcher->shoot_multiple();
}

// Hits and dead balls share one counter, dodges have the other. Dodge, hit, dodge gives 2 + 1 = 3
// and brings a new volley; three dodges end the lesson and return before that check. The test is
// for exactly 3, so a fourth dodge does not start dodged_three again.
void Teach_Mission::volley(const String& message) {
    if (message == "Detect_Dodge") {
        if (++Baseball_has_Dadged == VOLLEY_BALLS) {
            spawn(dodged_three());
            return;
        }
    } else {
        ++Baseball_has_Dead;
    }
    // One new volley per finished one, however many of its reports follow.
    if (Baseball_has_Dadged + Baseball_has_Dead >= VOLLEY_BALLS && !Volley_Pending) spawn(next_volley());
}

Task Teach_Mission::dodged_three() {
    close_step();
    player_line("K_CB_TeachMission_03_DizarorUzez", 2.0);
    co_await wait(2.5);
    adjutant_line(0, 6, 2.0);
    if (auto* launcher = object_cast<class Baseball_Transmitter>(Baseball_Transmitter)) {
        launcher->in_Mission_Mode = false;
        launcher->Mission_Shoot_Mode = false;
    }
    co_await wait(2.5);
    switch_gates(DODGE_ROOM_GATES, false);
    adjutant_line(1, 5, 3.0);
    mark(HOOP_ROOM_AT, true);
    show_target(target_key(14));
    show_arrow(HOOP_ROOM_AT);
    Baseball_has_Dadged = 0;
    Baseball_has_Dead = 0;
}

Task Teach_Mission::next_volley() {
    // Raised before the wait: reports arriving in those 4 seconds are still counted by volley, but
    // start no second task.
    Volley_Pending = true;
    adjutant_line(1, 4, 3.5);
    co_await wait(4.0);
    // A dodge that came in the meantime may have ended the lesson.
    auto* launcher = object_cast<class Baseball_Transmitter>(Baseball_Transmitter);
    if (launcher && Current_Step == LESSON_STEP) launcher->shoot_multiple();
    // The counts must be cleared along with the flag. With 3 or more left in them, the next single
    // report would call for another volley.
    Baseball_has_Dadged = 0;
    Baseball_has_Dead = 0;
    Volley_Pending = false;
}

Task Teach_Mission::to_hoop() {
    close_step();
    adjutant_line(2, 0, 3.0);
    if (auto* hoop = dynamic_cast<class BasketballHoop*>(take(BasketballHoop, "BasketballHoop"))) {
        // The goal goes to the runner, which hands it on as the message step 14 waits for.
        // after_goal takes the same connection away, so later goals are not reported.
        if (runner()) hoop->signal_Basketball_Goal.connect(runner(), &Mission_System::update_mission_message);
        hoop->in_Mission_Mode = true;
    }
    show_target(target_key(15));
    add_instruction_panel(1);
    // Nothing here waits, but a function returning Task needs a coroutine keyword in its body to
    // be one.
    co_return;
}

// The talk takes 0.4 + 2.5 + 5.0 + 3.0 = 10.9 seconds before the next room is marked, so the
// player is not sent on in the middle of it.
Task Teach_Mission::after_goal() {
    if (auto* hoop = object_cast<class BasketballHoop>(BasketballHoop)) {
        if (runner()) hoop->signal_Basketball_Goal.disconnect(runner(), &Mission_System::update_mission_message);
        hoop->in_Mission_Mode = false;
    }
    close_step();
    co_await wait(0.4);
    adjutant_line(2, 1, 2.5);
    co_await wait(2.5);
    adjutant_line(2, 2, 5.0);
    co_await wait(5.0);
    adjutant_line(2, 3, 3.0);
    co_await wait(3.0);
    adjutant_line(2, 4, 4.0);
    show_target(target_key(16));
    mark(AIRDROP_ROOM_AT, true);
}

// Leaves the player held and the gun silent when it ends. Only chick_arrived releases them, so the
// lesson depends on a message reaching step 16.
Task Teach_Mission::airdrop_lesson() {
    close_step();
    set_ceasefire(true);
    co_await wait(0.2);
    halt_player();
    if (WeaponSystem* weapons = gun()) weapons->update_Aim_position({0, 0});
    hold_player(true);
    adjutant_line(3, 0, 5.0);
    co_await wait(5.0);
    show_target(target_key(17));
    if (Mission_System* r = runner()) r->set_target_location_text(DROP_AT, true, Variant(String("K空投至该位置")));
    set_drop_zone(true);
    Map_Training_House* house = training_house();
    if (house && runner()) house->signal_Chick_Arrived.connect(runner(), &Mission_System::update_mission_message);
    // The squad is free for this lesson. Both chick_arrived and stop_player_skill_use put the
    // price back to LESSON_SQUAD_PRICE.
    set_squad_price(0);
    Character_Player_Control* p = player();
    Skill_System_UI* skills = p && p->DeviceUI ? p->DeviceUI->skill_pages() : nullptr;
    if (skills)
        skills->signal_use_skill.connect(this, &T::stop_player_skill_use);
    else
        log_warning("教学任务缺少节点Skill_System_UI");
    add_instruction_panel(2);
}

// Price and drop zone are put back before the talk. The player stays held for another 3.0 + 6.0 +
// 3.5 = 12.5 seconds and is then free to collect the chick.
Task Teach_Mission::chick_arrived() {
    close_step();
    if (ff::game::ChickAdjutant* a = adjutant()) a->set_available(false);
    set_squad_price(LESSON_SQUAD_PRICE);
    set_drop_zone(false);
    co_await wait(3.0);
    adjutant_line(3, 1, 6.0);
    co_await wait(6.0);
    adjutant_line(3, 2, 3.5);
    co_await wait(3.5);
    release_player();
    if (ff::game::ChickAdjutant* a = adjutant()) {
        // Ends the following that start_lessons began; the adjutant goes ahead to wait 320 short
        // of the exit.
        a->quit_Follow_state();
        a->move_to_position(ADJUTANT_WAITS_AT);
    }
    show_target(target_key(18));
    co_await wait(3.0);
    // Starts the watch in _process. A chick that already follows the player by now is found on the
    // first frame.
    set_process(true);
}

// The adjutant can be spoken to again, now with the closing theme. The end of that talk reaches
// step 18 through the signal_after_conversation connection made back in to_adjutant.
void Teach_Mission::chick_joined() {
    close_step();
    show_target(target_key(19));
    ff::game::ChickAdjutant* a = adjutant();
    if (!a) {
        log_warning("教学任务缺少节点ChickAdjutant");
        return;
    }
    a->in_Mission_Mode = true;
    a->set_available(true);
    a->Has_Option = false;
    a->Current_Dialogue_Theme = "After_Training";
}

void Teach_Mission::after_training() {
    close_step();
    if (ff::game::ChickAdjutant* a = adjutant(); a && runner())
        a->signal_after_conversation.disconnect(runner(), &Mission_System::update_mission_message);
    // Opens the gate that meet_chick closed at the start of the lessons.
    set_available(building("Storehouse_Gate2"), true);
    show_target(target_key(20));
    show_arrow(EXIT_AT);
    mark(EXIT_AT, false);
}

// Once a squad chick follows the player, the squad has joined.
void Teach_Mission::_process(double delta) {
    Node2D::_process(delta);
    Character_Player_Control* p = player();
    if (!p || p->FollowerList.empty()) return;
    // Switched off before the message is sent. The follower list stays filled, so otherwise the
    // message would be repeated every frame.
    set_process(false);
    update_mission_message("Chick_Join_Team");
}

void Teach_Mission::stop_player_skill_use() {
    Character_Player_Control* p = player();
    if (p && p->DeviceUI)
        p->DeviceUI->quit();
    else
        log_warning("教学任务缺少节点DeviceUI");
    // Outside the branch on purpose of order: the price is restored even when there was no device
    // screen to close.
    set_squad_price(LESSON_SQUAD_PRICE);
}

}  // namespace ff::game
