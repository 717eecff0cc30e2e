/*
 * Leads the player through a scripted lesson as a chain of steps driven by messages. The runner
 * passes each message to update_mission_message(), which picks a handler by Current_Step; the
 * handler spawns a coroutine for the step. The coroutines shown close the old step first, which
 * makes the runner raise Current_Step, then wait, show the new target and connect or open what
 * leads on. start_mission() plays the opening animation, whose keys ring the bell and let the
 * player get up. Scene objects are kept as ids and resolved when needed, since they can vanish
 * between messages.
 */
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Control.h"
#include "game/Building/DizarorUzez_Recliner.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"
#include "game/UI/Player_UI/Mission_Target_UI.h"
#include "game/UI/Target_Direction_UI.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Teach_Mission)

namespace {
using T = Teach_Mission;
constexpr const char* INSTRUCTION_SCENE = "UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI";
constexpr double STEP_0_WAIT = 0.5;
constexpr double STEP_1_WAIT = 1.0;
constexpr double PLAYER_LINE_SECONDS = 2.0;

AnimationRef opening_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = T::OPENING_SECONDS;
    // The path "." is the mission itself, so the keys below call its own methods by name. Both are
    // bound with CALL_ANIMATION in bind().
    const int call = anim->add_method_track(".");
    anim->insert_method_key(call, T::DOOR_BELL_AT, "play_door_bell");
    anim->insert_method_key(call, T::AWAKE_AT, "awake_DizarorUzez");
    return anim;
}

}  // namespace

// Pads to two digits: 1 gives K_MT_TeachMission_01 and 12 gives K_MT_TeachMission_12.
String Teach_Mission::target_key(int n) { return cat(n < 10 ? "K_MT_TeachMission_0" : "K_MT_TeachMission_", n); }

// The runner reaches the mission through these names alone: it sets Current_Step, reads Player and
// Current_Mission_Reminder, and calls start_mission and update_mission_message. Renaming one here
// breaks that link without a compile error.
void Teach_Mission::bind(ClassInfo& c) {
    c.property("Mission_Name", &T::Mission_Name);
    c.property("Current_Step", &T::Current_Step);
    c.property("Current_Mission_Reminder", &T::Current_Mission_Reminder);
    c.property("Player", &T::Player);
    c.property("DizarorUzez_Recliner", &T::DizarorUzez_Recliner);
    c.property("SheepGeorge", &T::SheepGeorge);
    c.property("Helicopter", &T::Helicopter);
    c.property("Baseball_has_Dadged", &T::Baseball_has_Dadged);
    c.property("Baseball_has_Dead", &T::Baseball_has_Dead);
    c.property("Entering_Teach_Map", &T::Entering_Teach_Map);
    c.method("start_mission", &T::start_mission, CALL_SCRIPT);
    c.method("update_mission_message", &T::update_mission_message, CALL_SCRIPT);
    c.method("Game_Over", &T::Game_Over, CALL_SCRIPT);
    c.method("skip_mission", &T::skip_mission, CALL_SCRIPT);
    c.method("mission_accomplished", &T::mission_accomplished, CALL_SCRIPT);
    c.method("awake_DizarorUzez", &T::awake_DizarorUzez, CALL_SCRIPT | CALL_ANIMATION);
    c.method("play_door_bell", &T::play_door_bell, CALL_SCRIPT | CALL_ANIMATION);
    c.method("stop_door_bell", &T::stop_door_bell, CALL_SCRIPT);
    c.method("camera_advance", &T::camera_advance, CALL_SCRIPT);
    c.method("_on_DoorBell_Timer_timeout", &T::_on_DoorBell_Timer_timeout, CALL_SCRIPT);
    c.method("stop_player_skill_use", &T::stop_player_skill_use, CALL_SCRIPT);
    c.property("ChickAdjutant", &T::ChickAdjutant);
    c.property("Pistol", &T::Pistol);
    c.property("Shooting_Target", &T::Shooting_Target);
    c.property("Audio_Equipment", &T::Audio_Equipment);
    c.property("Baseball_Transmitter", &T::Baseball_Transmitter);
    c.property("BasketballHoop", &T::BasketballHoop);
    c.property("Command_Post", &T::Command_Post);
    c.property("Weapon_Shop", &T::Weapon_Shop);
}

Node* Teach_Mission::build() {
    auto* mission = new Teach_Mission();
    mission->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("opening", opening_animation());
    mission->add_new<Timer>("Timer", 1.0, true);
    // play_door_bell() starts this timer and stop_door_bell() stops it; its timeout rings the bell
    // again.
    auto* bell = mission->add_new<Timer>("DoorBell_Timer", DOOR_BELL_PERIOD);
    bell->signal_timeout.connect(mission, &T::_on_DoorBell_Timer_timeout);
    return mission;
}

Node* Teach_Mission::build_pistols() {
    auto* rack = new Node2D();
    rack->set_name("Teach_Mission_Pistols");
    if (Node* pistol = SceneRegistry::get().instance(PISTOL_SCENE)) {
        pistol->set_name("Pistol_pick4");
        rack->add_child(pistol);
    } else {
        log_warning(cat("教学任务缺少节点", PISTOL_SCENE));
    }
    // Returned even when the pistol could not be created, so the caller gets an empty rack and not
    // null.
    return rack;
}

Teach_Mission::Teach_Mission() { set_name("Teach_Mission"); }

void Teach_Mission::_ready() {
    Node2D::_ready();
    set_process(false);
    // Runs when the runner adds the mission as a child, so the player is known before
    // start_mission() is called.
    if (Global* global = Global::get()) Player = global->Player;
}

// ---- lookups ----

Mission_System* Teach_Mission::runner() const { return dynamic_cast<Mission_System*>(get_parent()); }

Character_Player_Control* Teach_Mission::player() const { return object_cast<Character_Player_Control>(Player); }

// The member ChickAdjutant hides the class of the same name inside this class, hence the qualified
// type.
ChickAdjutant* Teach_Mission::adjutant() const { return object_cast<ff::game::ChickAdjutant>(ChickAdjutant); }

WeaponSystem* Teach_Mission::gun() const {
    Character_Player_Control* p = player();
    return p ? object_cast<WeaponSystem>(p->Gun) : nullptr;
}

PlayerUI* Teach_Mission::player_ui() const {
    Character_Player_Control* p = player();
    return p ? p->UI : nullptr;
}

Node* Teach_Mission::scene_node(const String& path) const {
    Global* global = Global::get();
    // Searches whatever scene is current, so the same path can succeed in one map and fail in
    // another. Failure is logged and gives null, which the caller must test.
    Node* scene = global ? global->get_current_scene() : nullptr;
    Node* node = scene ? scene->get_node_or_null(path) : nullptr;
    if (!node) log_warning(cat("教学任务缺少节点", path));
    return node;
}

// ---- what the steps do ----

void Teach_Mission::close_step() {
    // The runner hides the reminder, the arrow and the marker and raises the step. Call this
    // before showing anything for the new step, or the new hints are cleared as well.
    if (Mission_System* r = runner()) r->mission_objective_completed();
}

void Teach_Mission::show_target(const String& key) {
    PlayerUI* ui = player_ui();
    if (!ui || !ui->Mission_Target_UI) {
        log_warning(cat("教学任务无法显示目标", key));
        return;
    }
    // Kept as an id so that the runner can find this line through the property and hide it when
    // the step closes.
    Current_Mission_Reminder = id_of(ui->Mission_Target_UI->display_mission_target(key));
}

void Teach_Mission::show_arrow(Vector2 pos) {
    Character_Player_Control* p = player();
    auto* arrow = p ? dynamic_cast<Target_Direction_UI*>(p->get_node_or_null("Target_Direction_UI")) : nullptr;
    if (arrow) arrow->show_target_direction(pos);
}

void Teach_Mission::player_line(const String& key, double seconds) {
    Character_Player_Control* p = player();
    if (p && p->Dialogue_System) p->Dialogue_System->display_dialogue_2(key, seconds);
}

void Teach_Mission::set_available(Node* object, bool flag) {
    // Set by property name, so it serves buildings of different classes. Null is ignored, which
    // lets callers pass a lookup without testing it.
    if (object) object->set("is_Available", Variant(flag));
}

void Teach_Mission::set_buildings_available(std::span<const char* const> names, bool flag) {
    for (const char* name : names) set_available(building(name), flag);
}

Vector2 Teach_Mission::where(const Node* node) {
    const auto* at = dynamic_cast<const Node2D*>(node);
    // Null or a node without a place gives (0, 0), which looks like a real position to the caller.
    return at ? at->get_global_position() : Vector2{};
}

void Teach_Mission::point_to(const Node* target, double rise) {
    show_arrow(where(target));
    // Y grows downwards, so subtracting lifts the marker: a target at (500, 0) with a rise of 50
    // is marked at (500, -50), while the arrow points at the target itself. With reach off,
    // arriving there sends no message.
    mark(where(target) - Vector2(0, rise), false);
}

NPC_SheepGeorge* Teach_Mission::take_sheep() {
    auto* sheep = dynamic_cast<NPC_SheepGeorge*>(scene_node("NPC/NPC_SheepGeorge"));
    SheepGeorge = id_of(sheep);
    return sheep;
}

void Teach_Mission::hide_tip(const String& name) {
    if (auto* tip = dynamic_cast<CanvasItem*>(scene_node(cat("Teaching_Tips_List/", name)))) tip->hide();
}

void Teach_Mission::add_instruction_panel(int page) {
    PlayerUI* ui = player_ui();
    Node* panel = SceneRegistry::get().instance(INSTRUCTION_SCENE);
    if (!ui || !ui->Shop_UI || !panel) {
        log_warning("教学任务无法打开操作说明");
        // The panel has no parent yet, so it must be deleted here or it would leak. Deleting null
        // does nothing.
        delete panel;
        return;
    }
    // Set before add_child(), so the panel already knows its page when its _ready() runs.
    panel->set("Current_Num", Variant(int64_t(page)));
    ui->Shop_UI->add_child(panel);
}

void Teach_Mission::connect_to_runner(Node* source, const String& signal) {
    // Joined by name, so the signal must carry one text, which the runner then hands back to this
    // mission as a message.
    if (source && runner()) source->connect(signal, runner(), "update_mission_message");
}

void Teach_Mission::mark(Vector2 at, bool reach) {
    if (Mission_System* r = runner()) r->set_target_location(at, reach);
}

void Teach_Mission::remove_mark() {
    if (Mission_System* r = runner()) r->remove_target_location_mark();
}

void Teach_Mission::adjutant_line(int paragraph, int line, double seconds) {
    ff::game::ChickAdjutant* a = adjutant();
    if (!a || !a->Dialogue_System) {
        log_warning("教学任务缺少节点ChickAdjutant");
        return;
    }
    const String key = a->line_key("Training", paragraph, line);
    // An empty key means there is no line to show, so nothing is displayed.
    if (!key.empty()) a->Dialogue_System->display_dialogue_2(key, seconds);
}

Node* Teach_Mission::take(ObjectId& slot, const String& name) {
    Node* node = building(name);
    // The id is stored for later steps, while the returned pointer is for use right away.
    slot = id_of(node);
    return node;
}

void Teach_Mission::switch_gates(std::initializer_list<const char*> names, bool on) {
    for (const char* name : names)
        if (Node* gate = building(name)) gate->call(on ? "switch_on" : "switch_off");
}

Node* Teach_Mission::create_in_map(const String& scene, Vector2 at) {
    Node* node = Global::spawn_in_scene(scene, at, {}, false, this);
    if (!node) log_warning(cat("教学任务缺少节点", scene));
    return node;
}

void Teach_Mission::set_squad_price(int price) {
    if (GameData* data = GameData::get()) data->Chick_Skill_00.set("Price", Variant(int64_t(price)));
}

// ---- the opening ----

void Teach_Mission::start_mission() {
    // The word "class" is needed because a member of the same name hides the type. The id is
    // stored before the animation starts, since awake_DizarorUzez() depends on it.
    auto* recliner = dynamic_cast<class DizarorUzez_Recliner*>(building("DizarorUzez_Recliner"));
    DizarorUzez_Recliner = id_of(recliner);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("opening");
    if (recliner) recliner->sleep_teach_level();
    Character_Player_Control* p = player();
    if (PlayerUI* ui = player_ui()) {
        // White for this opening only; to_storehouse() sets the screen back to black.
        if (ui->Black_Screen) ui->Black_Screen->set("color", Variant(Color(1, 1, 1)));
        ui->Fade_in_teach();
    }
    if (p) {
        // Holds the player still until awake_DizarorUzez() offers him the recliner to interact
        // with.
        p->change_state(Character_Player_Basic::DISABLE);
        if (auto* blink = dynamic_cast<AnimationPlayer*>(p->get_node_or_null("Blink_AnimationPlayer")))
            blink->play("Boarding");
    }
    camera_advance();
    if (p) p->stay();
    // Also stores the sheep's id, without which play_door_bell() starts the timer but rings
    // nothing.
    if (NPC_SheepGeorge* sheep = take_sheep()) sheep->Has_Option = false;
    for (const char* name : CLOSED_AT_START) {
        Node* b = building(name);
        set_available(b, false);
        // Compared as a String, because comparing two char pointers would test addresses and not
        // text. The building was just looked up, so its id is kept here without a second search.
        if (String(name) == "Helicopter") Helicopter = id_of(b);
    }
}

void Teach_Mission::camera_advance() {
    Character_Player_Control* p = player();
    auto* tween = p ? dynamic_cast<Tween*>(p->get_node_or_null("Tween")) : nullptr;
    Camera2D* camera = p ? p->Player_Camera : nullptr;
    if (tween && camera) {
        // Zoom and position share one duration and easing, so they move as one camera motion once
        // start() is called.
        tween->interpolate_property(camera, "zoom", Variant(Vector2(1, 1)), Variant(Vector2(CAMERA_ZOOM, CAMERA_ZOOM)),
                                    CAMERA_SECONDS, Tween::TRANS_SINE, Tween::EASE_OUT);
        tween->interpolate_property(camera, "position", Variant(CAMERA_FROM), Variant(Vector2(0, 0)), CAMERA_SECONDS,
                                    Tween::TRANS_SINE, Tween::EASE_OUT);
        tween->start();
    } else {
        log_warning("教学任务缺少节点Player_Camera");
    }
    // Done even when the camera or the tween is missing, so the interface changes in either case.
    if (PlayerUI* ui = player_ui()) ui->enter_conversation();
}

void Teach_Mission::play_door_bell() {
    if (auto* sheep = object_cast<NPC_SheepGeorge>(SheepGeorge)) sheep->play_door_bell();
    // The first ring comes at once; the timer supplies the later ones until the sheep's dialogue
    // starts.
    if (auto* bell = dynamic_cast<Timer*>(get_node_or_null("DoorBell_Timer"))) bell->start();
}

void Teach_Mission::_on_DoorBell_Timer_timeout() {
    if (auto* sheep = object_cast<NPC_SheepGeorge>(SheepGeorge)) sheep->play_door_bell();
}

// The unused text is there to match the start_dialogue signal this is connected to.
void Teach_Mission::stop_door_bell(const String&) {
    if (auto* bell = dynamic_cast<Timer*>(get_node_or_null("DoorBell_Timer"))) bell->stop();
}

void Teach_Mission::awake_DizarorUzez() {
    auto* recliner = object_cast<class DizarorUzez_Recliner>(DizarorUzez_Recliner);
    Character_Player_Control* p = player();
    if (!recliner || !p) {
        log_warning("教学任务缺少节点DizarorUzez_Recliner");
        return;
    }
    recliner->in_Mission_Mode = true;
    // Connected before the player is given the recliner below, so his getting up cannot go
    // unreported. The message arrives at step 0 and starts wake_up().
    connect_to_runner(recliner, "mission_objective_completed");
    p->Interact_Body = id_of(recliner);
    p->Receive_Tips("E", "Interactive_Building", "K_Get_Up");
}

// ---- the step machine ----

void Teach_Mission::update_mission_message(const String& message) {
    // Tested before the step, because a resumed mission holds one less than the saved step. A save
    // at step 1 arrives with Current_Step 0 and would otherwise be taken for the first message of
    // the opening.
    if (message == "continue_mission")
        resume();
    else if (Current_Step <= 1)
        opening_message(message);
    else if (Current_Step <= LAST_HOUSE_STEP)
        lesson_message(message);
    else if (Current_Step <= LAST_DRILL_STEP)
        drill_message(message);
    else
        tour_message(message);
}

void Teach_Mission::opening_message(const String& message) {
    // Whatever its text, a message at step 0 starts the first step. wake_up() closes the step
    // before its first wait, so messages after that find step 1.
    if (Current_Step == 0) {
        spawn(wake_up());
    } else if (message == "SheepGeorge_start_dialogue") {
        remove_mark();
    } else if (message == "NPC_SheepGeorge_after_conversation") {
        spawn(to_storehouse());
    }
}

Task Teach_Mission::wake_up() {
    set_available(object_cast<Node>(DizarorUzez_Recliner), false);
    // Comes after the recliner is shut and before the first wait, so the step is already 1 while
    // the coroutine sleeps.
    close_step();
    if (PlayerUI* ui = player_ui()) ui->show_mission_title("0", "K_Visitor", "K_Base");
    co_await wait(STEP_0_WAIT);
    show_target(target_key(1));
    // Resolved after the wait and not before it, since the sheep may have gone in the meantime.
    auto* sheep = object_cast<NPC_SheepGeorge>(SheepGeorge);
    if (!sheep) {
        log_warning("教学任务缺少节点NPC/NPC_SheepGeorge");
        co_return;
    }
    // The sheep is known to exist here, so the arrow and marker cannot fall back to (0, 0).
    point_to(sheep, MARKER_RISE);
    sheep->in_Mission_Mode = true;
    connect_to_runner(sheep, "after_conversation");
    // start_dialogue has two listeners: this one silences the bell, and the runner's message below
    // makes opening_message() remove the marker.
    sheep->signal_start_dialogue.connect(this, &T::stop_door_bell);
    connect_to_runner(sheep, "start_dialogue");
    sheep->Current_Dialogue_Theme = "First_Meet";
    add_instruction_panel(0);
}

Task Teach_Mission::to_storehouse() {
    close_step();
    if (auto* sheep = object_cast<NPC_SheepGeorge>(SheepGeorge)) {
        // He keeps his mission mode after a talk; the lesson is over.
        sheep->in_Mission_Mode = false;
        sheep->set_available(false);
    }
    hide_tip("Teaching_Tips");
    co_await wait(STEP_1_WAIT);
    show_target(target_key(2));
    // Looked up after the wait, and no wait follows, so the plain pointer is not carried across a
    // pause. If the gate is missing, the arrow and marker are left out and the rest still runs.
    Node* gate = building("Storehouse_Gate");
    if (auto* at = dynamic_cast<Node2D*>(gate)) show_arrow(at->get_global_position());
    player_line("K_CB_TeachMission_00_DizarorUzez", PLAYER_LINE_SECONDS);
    Global* global = Global::get();
    Mission_System* r = runner();
    // Connects once. A second connection would deliver each map message twice, and the mission
    // could then act on it twice.
    if (global && r && !global->signal_Map_Ready.is_connected(r, &Mission_System::update_mission_message))
        global->signal_Map_Ready.connect(r, &Mission_System::update_mission_message);
    if (PlayerUI* ui = player_ui())
        if (ui->Black_Screen) ui->Black_Screen->set("color", Variant(Color(0, 0, 0)));
    // Opened after the runner has begun to listen for the next map, so passing the gate cannot
    // come before the connection.
    set_available(gate, true);
    // Reach mode is off, so standing at the gate reports nothing; the next message is expected
    // from the map and not from the marker.
    if (auto* at = dynamic_cast<Node2D*>(gate)) mark(at->get_global_position(), false);
}

}  // namespace ff::game
