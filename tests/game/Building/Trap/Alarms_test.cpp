// The buzzer, the alarm tower and the jamming tower on the test network, the
// alarm lamp and the loudspeaker beside it: what sounds, what is called
// and what a hit or an outage does.
#include "tests/game/Building/Trap/Cable_Network_Fixture.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/AlarmTower.h"
#include "game/Building/Trap/Alert_Light.h"
#include "game/Building/Trap/Audio_Equipment.h"
#include "game/Building/Trap/Buzzer.h"
#include "game/Building/Trap/Jamming_Tower01.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "game/Sound/Sound_Effect.h"
#include "engine/ui/Label.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Character/Enemy_FSM_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <set>

namespace ff::game::test {
namespace {

using S = Character_Enemy_State_Machine::states;

// How many of its players play sound `id`.
int playing_count(Node* node, uint32_t id) {
    // A sound id may map to several files, so a player counts when its current file is any one of
    // them. A node without a Sound_Effect child gives 0.
    const std::set<std::string> want = files_of(Effect_Sound_Rows, id);
    auto* sound = dynamic_cast<Sound_Effect*>(node->get_node_or_null("Sound_Effect"));
    int n = 0;
    if (sound)
        for (AudioStreamPlayer2D* p : sound->Audio_List) n += want.count(playing(p)) ? 1 : 0;
    return n;
}
bool plays(Node* node, uint32_t id) { return playing_count(node, id) > 0; }

// A stand-in mission map: it records the alarms it is asked to raise.
class Alert_Recorder : public Node2D {
    // Registering alert by name lets code that holds the scene only as a node call it. The x it is
    // given is kept in order, so tests can check both how often and where an alarm was raised.
    FF_CLASS(Alert_Recorder, Node2D)
public:
    static void bind(ClassInfo& c) { c.method("alert", &Alert_Recorder::alert, CALL_SCRIPT); }
    std::vector<double> alerts;
    void alert(double x) { alerts.push_back(x); }
};
FF_IMPLEMENT_CLASS(Alert_Recorder)

class AlarmsTest : public CableNetworkTest {
protected:
    // The tests need powered machines, so each waits up to 180 frames for the run to light. A
    // failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        CableNetworkTest::SetUp();
        ASSERT_TRUE(run_until([this] { return run_lit(); }, 180));
    }
    Buzzer* buzzer() { return machine<Buzzer>("Buzzer"); }
    AlarmTower* tower() { return machine<AlarmTower>("AlarmTower"); }
    // The buzzer in a mission map whose scene is `map`.
    Alert_Recorder* in_mission_map() {
        // Both the scene id and the mission flag are set, so this has to come before the order
        // that raises the alarm.
        auto* map = root()->add_new<Alert_Recorder>("Map");
        global().CurrentScene = map->get_instance_id();
        global().is_In_Mission_Map = true;
        return map;
    }
    // Gives an empty string both when nothing plays and when the node has no such player.
    static String playing_of(Node* node, const char* player = "AnimationPlayer") {
        auto* p = dynamic_cast<AnimationPlayer*>(node->get_node_or_null(player));
        return p ? p->get_current_animation() : String();
    }
};

TEST_F(AlarmsTest, TheBuzzersFirstAlarmAlertsTheRoomWithItsSound_ASecondOnlyAnimates) {
    Alert_Recorder* map = in_mission_map();
    buzzer()->pass_order(true, nullptr);
    run_frames(2);
    // Comparing the whole vector checks two things at once: exactly one alert was raised, and it
    // carried the buzzer's own x.
    EXPECT_EQ(map->alerts, std::vector<double>{buzzer()->get_global_position().x});
    EXPECT_TRUE(plays(buzzer(), Buzzer::ALARM_SOUND));
    EXPECT_EQ(playing_of(buzzer()), "Alert");
    EXPECT_EQ(log().count("触发警报"), 1);
    // Switching off silences the buzzer and stops its animation, so whatever is seen after the
    // next order was started by that order.
    buzzer()->pass_order(false, nullptr);
    run_frames(2);
    EXPECT_TRUE(sounding(buzzer()).empty());
    EXPECT_EQ(playing_of(buzzer()), "");
    buzzer()->pass_order(true, nullptr);
    run_frames(2);
    // Still the one alert from the first order: the buzzer remembers across the switch-off that it
    // has already raised the alarm, and now only animates.
    EXPECT_EQ(map->alerts.size(), 1u);
    EXPECT_FALSE(plays(buzzer(), Buzzer::ALARM_SOUND));
    EXPECT_EQ(playing_of(buzzer()), "Alert");
}

TEST_F(AlarmsTest, TheBuzzersAlertAnimationWarnsTheEnemiesInItsCircle) {
    auto* circle = dynamic_cast<Gunshots_Alert_Area*>(buzzer()->get_node("Gunshots_Alert_Area"));
    buzzer()->alert();
    // The test never switches the circle on itself; the few frames let the Alert animation get to
    // the point where it does.
    run_frames(6);
    EXPECT_TRUE(circle->is_on());
}

TEST_F(AlarmsTest, AHitSetsAPoweredBuzzerOff_AnUnpoweredOneOnlyLosesHealth) {
    // A buzzer starts with 10 health, so a hit of 1 leaves 9, and being powered it also goes off.
    buzzer()->damage(1);
    EXPECT_TRUE(buzzer()->Alarm_Triggered);
    EXPECT_EQ(buzzer()->Health, 9);

    auto* other = SceneRegistry::get().instance_as<Buzzer>("Building/Trap/Buzzer");
    // Placed far from the test network and never linked to it, so it has no power. The hit costs
    // health, 10 - 2 = 8, but starts neither alarm nor animation.
    other->set_position({-3000, 0});
    room_->add_child(other);
    run_frames(1);
    other->damage(2);
    EXPECT_EQ(other->Health, 8);
    EXPECT_FALSE(other->Alarm_Triggered);
    EXPECT_EQ(playing_of(other), "");
}

TEST_F(AlarmsTest, ShuttingTheBuzzerDownSwitchesItOffWithoutASpark) {
    buzzer()->shut_down();
    EXPECT_TRUE(buzzer()->is_Closed);
    EXPECT_FALSE(buzzer()->Activated);
    auto* spark = dynamic_cast<CanvasItem*>(buzzer()->get_node_or_null("Electromagnetic02"));
    ASSERT_NE(spark, nullptr);
    EXPECT_FALSE(spark->is_visible());
    // A buzzer that has been shut down must also ignore a direct call to alert().
    buzzer()->alert();
    EXPECT_FALSE(buzzer()->Alarm_Triggered);
}

TEST_F(AlarmsTest, TheAlarmTowerCallsFourParatroopersFromAboveItTheFirstTimeOnly) {
    auto* launcher = dynamic_cast<Paratrooper_Support_Func*>(tower()->get_node("Paratrooper_Support_Func"));
    ASSERT_TRUE(tower()->is_Closed) << "silenced when ready";
    global().is_In_Mission_Map = true;
    // The launcher gets an enemy to drop before the order, because the order asks for the
    // paratroopers straight away.
    launcher->Map_Enemy_Generate_List = Array{Variant("Rat")};
    // No frame is run between the order and the checks, so the launcher's amount and position are
    // read just as the tower set them.
    tower()->pass_order(true, nullptr);
    EXPECT_FALSE(tower()->is_Closed);
    EXPECT_EQ(playing_of(tower()), "Alarm");
    EXPECT_TRUE(tower()->Has_Called_Support);
    EXPECT_EQ(launcher->Generate_Amount, AlarmTower::PARATROOPERS);
    // The drop point is 128 px to the left of the tower and 700 px above it, y growing downward.
    EXPECT_EQ(launcher->Generate_Pos, tower()->get_global_position() + Vector2(-128, -700));
    // With the amount cleared and the launcher's physics step stopped, only a second call from the
    // tower could make it non-zero again.
    launcher->Generate_Amount = 0;
    launcher->set_physics_process(false);
    tower()->pass_order(false, nullptr);
    EXPECT_EQ(playing_of(tower()), "");
    // The second order brings the animation back, but the amount stays 0 because
    // Has_Called_Support is already set.
    tower()->pass_order(true, nullptr);
    EXPECT_EQ(playing_of(tower()), "Alarm");
    EXPECT_EQ(launcher->Generate_Amount, 0);
}

TEST_F(AlarmsTest, EMPAndHitsDoNothingToTheAlarmTower) {
    tower()->shut_down();
    tower()->damage(1000);
    // Freeing is deferred, so a few frames pass before checking that the tower is still in the
    // network.
    run_frames(5);
    EXPECT_TRUE(tower()->Activated);
    EXPECT_FALSE(tower()->is_Dead);
    EXPECT_NE(part("AlarmTower"), nullptr);
}

TEST_F(AlarmsTest, APlayerInAPoweredJammingTowerIsJammed_LeavingOrAnOutageBringsItBack) {
    auto* jammer = machine<Jamming_Tower01>("Jamming_Tower01");
    run_frames(2);
    auto* player = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
    // 60 px from the tower is inside its reach and 2000 px is outside. After each move a few
    // frames run so that the overlap can be noticed.
    player->set_position(jammer->get_global_position() + Vector2{60, 0});
    room_->add_child(player);
    run_frames(3);
    ASSERT_NE(player->DeviceUI, nullptr);
    EXPECT_FALSE(player->DeviceUI->Equipment_Available);
    player->set_position(jammer->get_global_position() + Vector2{2000, 0});
    run_frames(3);
    EXPECT_TRUE(player->DeviceUI->Equipment_Available);
    player->set_position(jammer->get_global_position() + Vector2{60, 0});
    run_frames(3);
    ASSERT_FALSE(player->DeviceUI->Equipment_Available);
    // The player stays inside this time, so only the loss of power can end the jamming. The outage
    // takes time to reach the tower, hence the wait for is_Closed.
    generator()->switch_off();
    ASSERT_TRUE(run_until([&] { return jammer->is_Closed; }, 180));
    run_frames(3);
    EXPECT_TRUE(player->DeviceUI->Equipment_Available);
}

TEST_F(AlarmsTest, WithTwoTowersJammingEquipmentReturnsOnlyWhenTheLastLetsGo) {
    auto* device = dynamic_cast<DeviceUI*>(DeviceUI::build());
    room_->add_child(device);
    // Jamming is tracked by the node that causes it, so plain nodes can stand in for towers.
    Node* first = room_->add_new<Node>("Tower_A");
    Node* second = room_->add_new<Node>("Tower_B");
    device->make_euipment_failure(first);
    device->make_euipment_failure(second);
    device->make_equipment_available(first);
    EXPECT_FALSE(device->Equipment_Available);
    // Jamming_Array holds A and B, then only B. Releasing A again must leave B in place, which a
    // bare counter would not do: 2 - 1 - 1 = 0 would bring the equipment back too early.
    device->make_equipment_available(first);
    EXPECT_FALSE(device->Equipment_Available) << "leaving twice is one leave";
    device->make_equipment_available(second);
    EXPECT_TRUE(device->Equipment_Available);
    EXPECT_TRUE(device->Jamming_Array.empty());
}

TEST_F(AlarmsTest, TheLampIgnoresAnAlertWhileAlerting_AndStopsRingingAtTheEnd) {
    auto* lamp = machine<Alert_Light>("Alert_Light");
    auto* timer = dynamic_cast<Timer*>(lamp->get_node("Duration_Timer"));
    lamp->alert();
    EXPECT_TRUE(plays(lamp, Alert_Light::ALARM_SOUND));
    run_frames(60);
    // No frame runs between this reading and the next, so the two are equal unless the second
    // alert restarted the timer.
    const double left = timer->get_time_left();
    lamp->alert();
    EXPECT_DOUBLE_EQ(timer->get_time_left(), left) << "not restarted";
    // A second copy started on another player would make the count 2.
    EXPECT_EQ(playing_count(lamp, Alert_Light::ALARM_SOUND), 1) << "not replayed";
    // Allows 400 frames for the alert to run out, after which both the sound and the lit picture
    // must be gone.
    ASSERT_TRUE(run_until([&] { return !lamp->In_Alert; }, 400));
    EXPECT_TRUE(sounding(lamp).empty());
    EXPECT_FALSE(lamp->get_node_as<CanvasItem>("Alert_on")->is_visible());
}

TEST_F(AlarmsTest, ShootingASilentLoudspeakerSwitchesItOn_StopEmitsAudioStop_DeathDoesNot) {
    auto* speaker = machine<Audio_Equipment>("Audio_Equipment");
    int played = 0, stopped = 0;
    speaker->signal_audio_play.connect(room_, [&] { ++played; });
    speaker->signal_audio_stop.connect(room_, [&] { ++stopped; });
    // The speaker starts silent with 6 health. The hit costs 1 and also switches it on, and the
    // offered interaction changes to turning it off.
    speaker->damage(1);
    EXPECT_FALSE(speaker->is_Closed);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(speaker->Health, 5);
    EXPECT_EQ(speaker->Interactive_Project, "Turn_Off");
    speaker->interact(nullptr);
    EXPECT_TRUE(speaker->is_Closed);
    EXPECT_EQ(stopped, 1);
    // Switched on again so that it dies while playing; a death in silence would not show whether
    // it emits the stop signal.
    speaker->play();
    // The speaker is freed after its death, so the wait goes by its id, as the pointer is no
    // longer valid by then.
    const ObjectId id = speaker->get_instance_id();
    // Takes exactly the 5 health that is left.
    speaker->damage(5);
    EXPECT_TRUE(speaker->is_Dead);
    ASSERT_TRUE(run_until([id] { return !object_from_id(id); }, 120));
    EXPECT_EQ(stopped, 1);
}

TEST_F(AlarmsTest, TheLoudspeakerSitsOutsideTheMachinesEMPReaches) {
    auto* speaker = machine<Audio_Equipment>("Audio_Equipment");
    // Membership of these groups decides which effects and interactions find the speaker, so a
    // change to its groups changes what can reach it.
    EXPECT_FALSE(speaker->is_in_group("Machine"));
    EXPECT_TRUE(speaker->is_in_group("Cable_Damage"));
    EXPECT_TRUE(speaker->is_in_group("Interactive_Building"));
    EXPECT_TRUE(machine<Node>("Controller")->is_in_group("Interactive_Building"));
}

// Uses the full game instead of the cable network, because the notices hang on the player's own
// UI.
class JammingNoticeTest : public GameFixture {
protected:
    // Text and panel colour must match on the same live notice. A colour name that
    // notification_color does not know gives false.
    bool shows(Character_Player_Control* player, const char* key, const char* colour) {
        Color want;
        if (!notification_color(colour, want)) return false;
        for (Notification_S_Component* n : player->UI->Notification_S_UI->live_notices())
            if (n->Notice_Ladel_1->get_text() == key && n->get_panel_color() == want) return true;
        return false;
    }
};

TEST_F(JammingNoticeTest, JammingShowsTheRedNoticeAndTheReturnTheWhiteOne) {
    run_frames(1);
    // Starting the level is what provides the player with its DeviceUI and notice list, so it
    // comes before get_player().
    global().start_teach_level();
    Character_Player_Control* player = global().get_player();
    ASSERT_TRUE(player && player->DeviceUI && player->UI && player->UI->Notification_S_UI);
    Node* tower = global().get_current_scene()->add_new<Node>("Tower");
    player->DeviceUI->make_euipment_failure(tower);
    run_frames(1);
    EXPECT_TRUE(shows(player, "k设备受到干扰", "Red"));
    player->DeviceUI->make_equipment_available(tower);
    run_frames(1);
    EXPECT_TRUE(shows(player, "k设备已恢复", "White"));
}

class LoudspeakerRatTest : public EnemyFSMTest {};

TEST_F(LoudspeakerRatTest, APlayingLoudspeakerTurnsAPatrollingRatInRangeAtEveryPeriod) {
    auto* speaker = SceneRegistry::get().instance_as<Audio_Equipment>("Building/Trap/Audio_Equipment");
    speaker->set_position({1000, FLOOR_Y - 32});
    room_->add_child(speaker);
    // The rat at 600 is 400 px from the speaker at 1000, inside the circle's range of 450. It has
    // to turn right, so Walk_Direction becomes 1.
    FSM* rat = awake_rat(600);
    auto* circle = dynamic_cast<Gunshots_Alert_Area*>(speaker->get_node("Gunshots_Alert_Area"));
    EXPECT_DOUBLE_EQ(circle->Influence_Range, 450);
    speaker->play();
    run_frames(3);
    EXPECT_EQ(rat->state, S::DISCOVER);
    EXPECT_EQ(rat->Walk_Direction, 1);
    // Runs just past the circle's on time, so that finding it on later means a new period and not
    // the first one lasting.
    run_frames(int(Gunshots_Alert_Area::ON_SECONDS * 60) + 5);
    EXPECT_FALSE(circle->is_on());
    // Waits at most one noise period and a few frames. The check after it decides the result,
    // whether the wait succeeded or ran out.
    run_until([circle] { return circle->is_on(); }, int(Audio_Equipment::NOISE_SECONDS * 60) + 5);
    EXPECT_TRUE(circle->is_on()) << "the next period warns again";
}

}  // namespace
}  // namespace ff::game::test
