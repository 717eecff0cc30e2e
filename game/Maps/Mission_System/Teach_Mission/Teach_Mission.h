// Teach_Mission: the teaching mission, the one scripted mission. A new game
// runs it: the wake-up at the base, the sheep at the door, then the lessons.
// The runner starts it, relays the world's messages to it and writes its
// step; each message a step acts on runs as a task of its own, whose waits
// go on under pause as the runner does.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

#include <span>

namespace ff::game {

class Character_Player_Control;
class ChickAdjutant;
class Global;
class NPC_PigSally;
class NPC_SheepGeorge;
class WeaponSystem;
class Map_Training_House;
class Mission_System;
class PlayerUI;

class Teach_Mission : public Node2D {
    FF_CLASS(Teach_Mission, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Mission_System/Teach_Mission/Teach_Mission".
    static Node* build();
    // The scene "Maps/Mission_System/Teach_Mission/Teach_Mission_Pistols": the
    // lesson's pistol "Pistol_pick4" on its rack.
    static Node* build_pistols();

    // The lessons' pistol, and the one a restarted teaching level hands over.
    static constexpr const char* PISTOL_SCENE = "Prop/Pickable_Props/Pickable_Weapon/Pistol_pick";
    // The crate a lesson drops, and the one a skip leaves at the base.
    static constexpr const char* AMMO_CRATE_SCENE = "Prop/Ammo_Box01";
    static constexpr double OPENING_SECONDS = 3.0;
    static constexpr double DOOR_BELL_AT = 0.5;
    static constexpr double AWAKE_AT = 2.5;
    static constexpr double DOOR_BELL_PERIOD = 3.0;
    static constexpr double CAMERA_SECONDS = 2.0;
    static constexpr double CAMERA_ZOOM = 0.7;
    static constexpr Vector2 CAMERA_FROM{0, -40};
    // The marker stands this far over a character's feet.
    static constexpr double MARKER_RISE = 80;
    // The base's buildings closed until the lessons open them.
    static constexpr const char* CLOSED_AT_START[] = {"Laboratory", "Snack_Shop", "WeaponShop", "Command_Post",
                                                      "Helicopter", "Storehouse_Gate", "Storehouse_Gate2"};

    Teach_Mission();

    String Mission_Name = "Teach_Mission";
    int Current_Step = 0;
    ObjectId Current_Mission_Reminder;
    ObjectId Player;
    ObjectId DizarorUzez_Recliner;
    ObjectId SheepGeorge;
    ObjectId Helicopter;
    ObjectId ChickAdjutant;
    ObjectId Pistol;
    ObjectId Shooting_Target;
    ObjectId Audio_Equipment;
    ObjectId Baseball_Transmitter;
    ObjectId BasketballHoop;
    ObjectId Command_Post;
    ObjectId Weapon_Shop;
    int Baseball_has_Dadged = 0;
    int Baseball_has_Dead = 0;
    bool Entering_Teach_Map = false;

    void start_mission();
    void update_mission_message(const String& message);
    // The adjutant's second option: straight to the helicopter at the base, no lessons.
    void skip_mission();
    // On the teaching level the level starts again; elsewhere the game-over screen.
    void Game_Over();
    // The runner idle, the base as the tour left it.
    void mission_accomplished();
    void awake_DizarorUzez();
    void play_door_bell();
    void stop_door_bell(const String& message);
    void camera_advance();
    void _on_DoorBell_Timer_timeout();
    // The squad lesson's price: a skill used mid-lesson closes the device
    // screen and makes the squad cost what it will after the lesson.
    void stop_player_skill_use();

    // What the squad loadout costs while and after the lesson.
    static constexpr int LESSON_SQUAD_PRICE = 175;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // Steps 0 and 1 here; 2 to 10 in Teach_Mission_Lessons.cpp; 11 to 18 in
    // Teach_Mission_Drills.cpp; 19 on in Teach_Mission_Tour.cpp.
    static constexpr int LAST_HOUSE_STEP = 10;
    static constexpr int LAST_DRILL_STEP = 18;
    static String target_key(int n);
    void opening_message(const String& message);
    void lesson_message(const String& message);
    void drill_message(const String& message);
    void tour_message(const String& message);
    void resume();
    // One task per acting message, by step (Teach_Mission_Lessons.cpp:
    // the house, the pistol and the target; Teach_Mission_Drills.cpp: the
    // balls, the hoop and the squad).
    Task wake_up();
    Task to_storehouse();
    Task meet_chick();
    Task to_pistol();
    Task to_adjutant();
    Task start_lessons();
    Task shut_target_room();
    Task target_broken();
    Task target_heard();
    Task back_hit_first();
    Task back_hit_second();
    void bring_target_back();
    Task start_dodging();
    void volley(const String& message);
    Task dodged_three();
    Task next_volley();
    Task to_hoop();
    Task after_goal();
    Task airdrop_lesson();
    Task chick_arrived();
    void chick_joined();
    void after_training();
    // The trip, the way home and the tour.
    void to_helicopter();
    Task fly_to_teach_level();
    Task on_teach_level();
    Task back_at_base();
    bool all_intelligence_opened() const;
    void to_sheep();
    Task sheep_pays(String message);
    void to_pig();
    Task end_of_tour();
    NPC_PigSally* pig() const;
    Task skip_lessons();
    void restart_teach_level(Global& global);
    void halt_player();
    void hold_player(bool hold);
    void set_ceasefire(bool flag);
    // Back to normal state with the gun free.
    void release_player();
    // The training house as the current scene; null and logged elsewhere.
    Map_Training_House* training_house() const;
    // The squad lesson's drop zone, switched at the end of the frame.
    void set_drop_zone(bool on);
    // A new volley is on its way; later reports of the old one start no other.
    bool Volley_Pending = false;

    Mission_System* runner() const;
    Character_Player_Control* player() const;
    ff::game::ChickAdjutant* adjutant() const;
    WeaponSystem* gun() const;
    PlayerUI* player_ui() const;
    // A node of the current scene by its path; a missing one is logged.
    Node* scene_node(const String& path) const;
    Node* building(const String& name) const { return scene_node(cat("Building/", name)); }
    void close_step();
    void show_target(const String& key);
    void show_arrow(Vector2 pos);
    void player_line(const String& key, double seconds);
    void set_available(Node* object, bool flag);
    // Every named building under "Building" available or not.
    void set_buildings_available(std::span<const char* const> names, bool flag);
    // The arrow to `target` and a marker `rise` above it, not to be reached.
    void point_to(const Node* target, double rise);
    static Vector2 where(const Node* node);
    // The sheep at the base's door, remembered in SheepGeorge; null and logged without one.
    NPC_SheepGeorge* take_sheep();
    void hide_tip(const String& name);
    void add_instruction_panel(int page);
    void connect_to_runner(Node* source, const String& signal);
    void mark(Vector2 at, bool reach);
    void remove_mark();
    // Adjutant line "Training paragraph.line" for `seconds`.
    void adjutant_line(int paragraph, int line, double seconds);
    // The object of the lessons named `name` under "Building", remembered in `slot`.
    Node* take(ObjectId& slot, const String& name);
    // Every named gate under "Building" raised (true) or lowered.
    void switch_gates(std::initializer_list<const char*> names, bool on);
    // A scene created into the current map at `at`; null and logged when it cannot be.
    Node* create_in_map(const String& scene, Vector2 at);
    void set_squad_price(int price);
};

}  // namespace ff::game
