// The teaching mission after the training house: the helicopter to the
// teaching level, the way home to the first save, the base tour and the end;
// also the skip of the lessons, a death on the teaching level and a resumed save.
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Building/Command_Post.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Building/Helicopter.h"
#include "game/Building/NPC_Building_Basic.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Character/Player_Camera.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Mission_Target_UI.h"

namespace ff::game {

namespace {
using T = Teach_Mission;
// The trip shuts six buildings, the command post among them. The tour list below leaves
// Command_Post out, because step 23 can end only when the player has been in it and quit.
constexpr const char* SHUT_FOR_THE_TRIP[] = {"Storehouse_Gate", "Storehouse_Gate2", "Laboratory",
                                             "Snack_Shop",      "WeaponShop",       "Command_Post"};
constexpr const char* SHUT_FOR_THE_TOUR[] = {"Laboratory", "Snack_Shop", "WeaponShop", "Storehouse_Gate",
                                             "Storehouse_Gate2"};
// The five buildings shut for the tour reopen in three goes: WeaponShop in sheep_pays(), these two
// early in end_of_tour(), and GATES after its closing line.
constexpr const char* OPENED_FOR_PIGSALLY[] = {"Laboratory", "Snack_Shop"};
constexpr const char* GATES[] = {"Storehouse_Gate", "Storehouse_Gate2"};
// This is the name of the loaded scene as current_scene_name() returns it, not the key that
// change_scene_to() takes for the same level, which is "Map_Teach".
constexpr const char* TEACH_LEVEL = "Map_Teach_Level";
constexpr const char* BASE = "Map_Base";
constexpr Vector2 AMMO_CRATE_AT{3712, 126};
constexpr double HIGH_MARKER_RISE = 128;
constexpr double LINE_SECONDS = 3.0;
// The first save of a new game is taken at this step; a resumed save starts the tour here.
constexpr int FIRST_SAVED_STEP = 23;
constexpr int SHEEP_REWARD = 800;
constexpr int RESTART_MONEY = 1000;

// With no Global or no scene the result is a default String that matches neither map name, so the
// comparisons with TEACH_LEVEL and BASE simply fail.
String current_scene_name() {
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    return scene ? scene->get_name() : String();
}
}  // namespace

// Current_Step picks the case and the message is tested inside it, so a message out of its turn is
// dropped. Handlers that wait call close_step() before their first co_await; a second message
// arriving during the wait then meets the next case instead of starting the same step again. Steps
// 25 and 26 move on at any message.
void Teach_Mission::tour_message(const String& message) {
    switch (Current_Step) {
    case 19:
        if (message == "Map_Ready") to_helicopter();
        break;
    case 20:
        if (message == "Leave_Base_Helicopter") spawn(fly_to_teach_level());
        break;
    case 21:
        // The helicopter's word said twice is still one take-off.
        if (message != "Leave_Base_Helicopter") spawn(on_teach_level());
        break;
    case 22:
        // A Map_Ready from another map leaves step 22 waiting. "continue_mission" is sent by
        // resume() and has to pass the same scene check.
        if ((message == "Map_Ready" || message == "continue_mission") && current_scene_name() == BASE)
            spawn(back_at_base());
        break;
    case 23:
        // Quitting with unopened intelligence leaves the step open, and each later quit is tested
        // again: with two entries left nothing happens, with none left the sheep is next.
        if (message == "Quit_Command_Post" && all_intelligence_opened()) to_sheep();
        break;
    case 24:
        spawn(sheep_pays(message));
        break;
    case 25:
        to_pig();
        break;
    case 26:
        spawn(end_of_tour());
        break;
    default:
        break;
    }
}

void Teach_Mission::to_helicopter() {
    set_buildings_available(SHUT_FOR_THE_TRIP, false);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start(1.0);
    close_step();
    if (PlayerUI* ui = player_ui(); ui && ui->Mission_Target_UI) ui->Mission_Target_UI->clear_mission_target();
    show_target(target_key(21));
    // The type is written as "class Helicopter" because the member Helicopter hides the type's
    // name in this scope. Command_Post needs the same further down.
    auto* heli = dynamic_cast<class Helicopter*>(take(Helicopter, "Helicopter"));
    if (!heli) return;
    heli->is_Available = true;
    heli->is_Teach_Mission = true;
    connect_to_runner(heli, "mission_objective_completed");
    point_to(heli, HIGH_MARKER_RISE);
}

Task Teach_Mission::fly_to_teach_level() {
    remove_mark();
    close_step();
    co_await wait(0.7);
    Global* global = Global::get();
    // The flag is tested after the wait, not before it. Two runs started within the same 0.7
    // seconds would both pass an early test; here the first to wake sets the flag and the second
    // returns.
    if (Entering_Teach_Map || !global) co_return;
    Entering_Teach_Map = true;
    global->is_In_Mission_Map = true;
    global->Current_Intelligence =
        Dictionary{{"Title", "K_M_Forest_Investigation"}, {"Mission_Type", String(Mission_Name)}};
    global->change_scene_to("Map_Teach");
    global->reset_statistics();
}

Task Teach_Mission::on_teach_level() {
    close_step();
    co_await wait(1.0);
    show_target(target_key(22));
}

Task Teach_Mission::back_at_base() {
    close_step();
    set_buildings_available(SHUT_FOR_THE_TOUR, false);
    if (NPC_SheepGeorge* sheep = take_sheep()) sheep->set_available(false);
    set_available(take(Helicopter, "Helicopter"), false);
    // The call matters for what it leaves in Command_Post. The pointer is looked up from that
    // after the wait, since the node may be gone two seconds later and the null test then ends the
    // step quietly.
    take(Command_Post, "Command_Post");
    co_await wait(2.0);
    if (GameData* data = GameData::get()) player_line(data->DizarorUzez_line("Teach_Level_Back_Base", 0), LINE_SECONDS);
    show_target(target_key(23));
    auto* post = object_cast<class Command_Post>(Command_Post);
    if (!post) co_return;
    post->in_Mission_Mode = true;
    connect_to_runner(post, "mission_objective_completed");
    point_to(post, HIGH_MARKER_RISE);
}

bool Teach_Mission::all_intelligence_opened() const {
    // Without game data the answer is false, so step 23 stays open instead of passing unchecked.
    const GameData* data = GameData::get();
    return data && data->Intelligence_New_List.empty();
}

void Teach_Mission::to_sheep() {
    if (auto* post = object_cast<class Command_Post>(Command_Post)) post->in_Mission_Mode = false;
    remove_mark();
    close_step();
    NPC_SheepGeorge* sheep = take_sheep();
    if (!sheep) return;
    sheep->set_available(true);
    sheep->in_Mission_Mode = true;
    connect_to_runner(sheep, "after_conversation");
    connect_to_runner(sheep, "start_dialogue");
    show_target(target_key(24));
    point_to(sheep, MARKER_RISE);
}

// Cards still held are cashed in at the sheep's option first.
Task Teach_Mission::sheep_pays(String message) {
    // The marker goes when the dialogue starts, but the card count is tested on every message.
    // With no cards the reward comes at once; with three cards the step stays open until a message
    // finds the count at 0.
    if (message == "SheepGeorge_start_dialogue") remove_mark();
    GameData* data = GameData::get();
    if (!data || data->Beast_Card_Num != 0) co_return;
    // There is no co_await between this payment and close_step(), so no wait lets a second message
    // in to pay the 800 again.
    data->add_money(SHEEP_REWARD);
    if (auto* sheep = object_cast<NPC_SheepGeorge>(SheepGeorge)) sheep->in_Mission_Mode = false;
    if (Character_Player_Control* p = player())
        p->signal_UI_display_notification.emit("K_Coin", std::to_string(SHEEP_REWARD), "Yellow");
    close_step();
    auto* shop = dynamic_cast<NPC_Building_Basic*>(take(Weapon_Shop, "WeaponShop"));
    if (shop) {
        shop->is_Available = true;
        shop->in_Mission_Mode = true;
        connect_to_runner(shop, "mission_objective_completed");
    }
    co_await wait(1.0);
    player_line("K_CB_Teach_Level_Back_Base_02_DizarorUzez", LINE_SECONDS);
    show_target(target_key(25));
    // The shop is looked up again, because the pointer above was fetched before the wait and its
    // node may have gone since.
    if (auto* at = object_cast<NPC_Building_Basic>(Weapon_Shop)) point_to(at, 0);
}

NPC_PigSally* Teach_Mission::pig() const {
    // The pig is a child of the weapon shop, so it is found through the shop on each call and no
    // pointer to it is kept. A lost shop and a lost child both end in null and the same warning.
    auto* shop = object_cast<NPC_Building_Basic>(Weapon_Shop);
    auto* pig = shop ? dynamic_cast<NPC_PigSally*>(shop->get_node_or_null("NPC_PigSally")) : nullptr;
    if (!pig) log_warning("教学任务缺少节点WeaponShop/NPC_PigSally");
    return pig;
}

void Teach_Mission::to_pig() {
    remove_mark();
    close_step();
    NPC_PigSally* sally = pig();
    if (!sally) return;
    sally->in_Mission_Mode = true;
    connect_to_runner(sally, "after_conversation");
    show_target(target_key(26));
    show_arrow(where(sally));
}

Task Teach_Mission::end_of_tour() {
    close_step();
    if (NPC_PigSally* sally = pig()) sally->in_Mission_Mode = false;
    set_buildings_available(OPENED_FOR_PIGSALLY, true);
    set_available(take(Helicopter, "Helicopter"), true);
    co_await wait(2.0);
    player_line("K_CB_Teach_Level_Back_Base_03_DizarorUzez", LINE_SECONDS);
    // The gates open last, just before the mission is reported as done, so they stay shut until
    // the tour is over.
    set_buildings_available(GATES, true);
    mission_accomplished();
}

void Teach_Mission::mission_accomplished() {
    Global* global = Global::get();
    Mission_System* r = runner();
    if (!r) {
        log_warning("教学任务没有任务系统，无法完成");
        return;
    }
    // The link is cut before the runner finishes the mission, so a later Map_Ready no longer
    // reaches update_mission_message() through it.
    if (global && global->signal_Map_Ready.is_connected(r, &Mission_System::update_mission_message))
        global->signal_Map_Ready.disconnect(r, &Mission_System::update_mission_message);
    log_info("教学任务完成");
    r->mission_accomplished();
}

// ---- a resumed save ----

// A save holds step 23 unless it was damaged: below it the tour starts at
// 23; above it the tour had opened the base already, so the mission ends as
// loaded and pays nothing twice.
void Teach_Mission::resume() {
    // Current_Step runs one behind the step's number. A loaded 22 is step 23 and goes on below, a
    // loaded 25 is step 26 and ends the mission at once, and a loaded 4 is step 5 and is raised to
    // 22.
    const int saved = Current_Step + 1;
    log_info(cat("教学任务从第", saved, "步恢复"));
    if (saved > FIRST_SAVED_STEP) {
        mission_accomplished();
        return;
    }
    Current_Step = FIRST_SAVED_STEP - 1;
    // The runner holds a Current_Step of its own, so both are written together, here and in
    // skip_lessons(); otherwise the two would disagree about the step.
    if (Mission_System* r = runner()) r->Current_Step = Current_Step;
    tour_message("continue_mission");
}

// ---- the skip ----

void Teach_Mission::skip_mission() { spawn(skip_lessons()); }

Task Teach_Mission::skip_lessons() {
    // The step is set before any wait, so that a Map_Ready from the new base meets the case that
    // calls to_helicopter().
    Current_Step = 19;
    if (Mission_System* r = runner()) r->Current_Step = Current_Step;
    Global* global = Global::get();
    Character_Player_Control* p = player();
    if (!global || !p) {
        log_warning("教学任务无法跳过：没有玩家");
        co_return;
    }
    // The player is kept by id across the waits. A raw pointer could dangle if the node were freed
    // meanwhile, whereas the lookup by id can be tested for null each time.
    const ObjectId who = p->get_instance_id();
    p->out_prepare();
    co_await wait(0.8);
    // The player is taken out before the old scene is freed, because freeing a node frees its
    // children too. The frame waited after that gives the queued deletion time to run before the
    // base is added.
    if (auto* body = object_cast<Node>(who)) global->take_player_out(body);
    if (Node* old = global->get_current_scene()) old->queue_free();
    co_await next_frame();
    Node* base = global->add_level(global->Map_base);
    auto* body = object_cast<Node>(who);
    if (!base || !body) co_return;
    // The player is put at the right gate first, so create_level runs on a base that already has
    // its player.
    global->put_player_in(body, base, Storehouse_Gate::RIGHT_GATE);
    base->call("create_level");
    co_await next_frame();
    set_buildings_available(GATES, false);
    if (WeaponSystem* weapons = gun()) weapons->Ceasefire = false;
    if (Character_Player_Control* again = player()) {
        again->WeaponAvailable = true;
        again->Prop_Manager_Available = true;
    }
    create_in_map(AMMO_CRATE_SCENE, AMMO_CRATE_AT);
}

// ---- a lost game ----

void Teach_Mission::Game_Over() {
    Global* global = Global::get();
    if (!global) return;
    // Only a death on the teaching level restarts it. Anywhere else, or with no current scene, the
    // usual game over screen comes up.
    if (current_scene_name() != TEACH_LEVEL) {
        global->show_game_over_screen();
        return;
    }
    log_info("教学关卡重新开始");
    global->is_Game_Over = false;
    if (SceneTree* tree = get_tree()) tree->set_time_scale(1.0);
    restart_teach_level(*global);
}

void Teach_Mission::restart_teach_level(Global& global) {
    Character_Player_Control* p = player();
    if (p) {
        p->reset();
        if (auto* camera = dynamic_cast<Player_Camera*>(p->Player_Camera)) camera->camera_advance({0, 0});
        p->change_state(Character_Player_Basic::DISABLE);
        if (auto* blink = dynamic_cast<AnimationPlayer*>(p->get_node_or_null("Blink_AnimationPlayer")))
            blink->play("Boarding");
    }
    if (PlayerUI* ui = player_ui()) {
        if (ui->Black_Screen) {
            // The screen is fully black before change_scene_to() is called, so the swap of the
            // level is not seen.
            ui->Black_Screen->show();
            ui->Black_Screen->set_modulate(Color(1, 1, 1, 1));
        }
        ui->enter_conversation();
    }
    global.change_scene_to("Map_Teach");
    // These figures are set after the scene change, so the new attempt counts from zero. The start
    // time is in milliseconds.
    global.Start_Time = double(ticks_msec());
    global.Enemy_Kill_Number = 0;
    if (p) p->Coin_Obtained = p->Coin_Spent = 0;
    // A flat sum replaces whatever was left: 300 and 2400 both become 1000. The field is written
    // directly, so the UI is told to update below.
    if (GameData* data = GameData::get()) data->Money = RESTART_MONEY;
    if (PlayerUI* ui = player_ui()) ui->update_money();
    // The pistol is created where the player stands and handed over through PickupWeapon(), like
    // one found on the ground. Without a player it is created at the origin.
    auto* pistol = dynamic_cast<Pickable_Weapon*>(create_in_map(PISTOL_SCENE, p ? p->get_global_position() : Vector2{}));
    if (WeaponSystem* weapons = gun(); weapons && pistol) weapons->PickupWeapon(pistol);
}

}  // namespace ff::game
