// Teach_Mission: the teaching mission, the one scripted mission. A new game
// runs it: the wake-up at the base, the sheep at the door, then the lessons.
// The runner starts it, relays the world's messages to it and writes its
// step; each message a step acts on runs as a task of its own, whose waits
// go on under pause as the runner does.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Control;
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
    int Baseball_has_Dadged = 0;
    int Baseball_has_Dead = 0;
    bool Entering_Teach_Map = false;

    void start_mission();
    void update_mission_message(const String& message);
    void Game_Over();
    void awake_DizarorUzez();
    void play_door_bell();
    void stop_door_bell(const String& message);
    void camera_advance();
    void _on_DoorBell_Timer_timeout();

protected:
    void _ready() override;

private:
    Task wake_up();
    Task to_storehouse();

    Mission_System* runner() const;
    Character_Player_Control* player() const;
    PlayerUI* player_ui() const;
    // A node of the current scene by its path; a missing one is logged.
    Node* scene_node(const String& path) const;
    Node* building(const String& name) const { return scene_node(cat("Building/", name)); }
    void close_step();
    void show_target(const String& key);
    void show_arrow(Vector2 pos);
    void player_line(const String& key, double seconds);
    void set_available(Node* object, bool flag);
    void hide_tip(const String& name);
    void add_instruction_panel(int page);
    void connect_to_runner(Node* source, const String& signal);
};

}  // namespace ff::game
