// ChickAdjutant: the chick adjutant who gives the lessons of the teaching
// mission. A walking character of camp Ally that is also talked to like the
// base's residents (the player reads its members by name), joins the
// player's squad chain at its front, walks to a spot it is sent to, and
// drops a magazine whenever the player pulls the trigger on an empty gun.
// The teaching mission creates it in the training house and drives it.
#pragma once

#include "engine/core/Signal.h"
#include "game/Character/Character_basics.h"

namespace ff::game {

class Character_Player_Basic;
class NPC_Dialogue_System;

class ChickAdjutant : public Character_basics {
    FF_CLASS(ChickAdjutant, Character_basics)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/ChickAdjutant".
    static Node* build();

    enum states { PATROL, FOLLOW, MOVE };

    // Farther than this from whom it follows it walks; nearer than STAND_AT it stands.
    static constexpr double WALK_AT = 70;
    static constexpr double STAND_AT = 60;
    // A move ends when its x is this close to the target's.
    static constexpr double ARRIVE_X = 5;
    static constexpr double MAGAZINE_RISE = 32;
    static constexpr double MAGAZINE_IMPULSE = 250;
    static constexpr double AMMO_LINE_SECONDS = 3;

    ChickAdjutant();

    // ---- the conversation body the player reads by name ----
    bool is_Available = true;
    bool is_Busy = false;
    bool Skip_Greeting = false;
    String Interactive_Project = "K_ChickAdjutant";
    // A remote player of an online game may talk to it too.
    bool Network_Player_Available = true;
    bool in_Mission_Mode = false;
    String NPC_Name = "ChickAdjutant";
    NPC_Dialogue_System* Dialogue_System = nullptr;
    String Current_Dialogue_Theme = "Before_Training";
    bool Has_Option = true;
    Array Dialogue_Option_Button_List;
    bool Has_Shop = false;
    // Themes "Greeting", "Before_Training", "Training" (four paragraphs of
    // 10, 6, 5 and 3 lines) and "After_Training", from its content file.
    Dictionary Dialogue_Map;

    // ---- movement and squad ----
    int state = PATROL;
    Vector2 Target_Position;
    bool has_Arrived = false;
    bool isFollow = false;
    ObjectId Commander;
    ObjectId Follower;
    ObjectId FollowTarget;
    int Num = 0;
    int Camp = 0;  // GameData::Ally

    void set_available(bool flag);
    void start_dialogue();
    void after_conversation();
    void move_to_position(Vector2 pos);
    void enter_Follow_state(Node* commander);
    void quit_Follow_state();
    void update_FollowTarget();
    void follow_to_jump(double position_x);
    void detect_player_ammo();
    void ladder_in() {}
    void ladder_out() {}

    // The key of line `line` of paragraph `paragraph` of `theme`; empty
    // (and logged) when the table has no such line.
    String line_key(const String& theme, int paragraph, int line) const;

    Signal<String> signal_start_dialogue;
    Signal<String> signal_after_conversation;
    Signal<> signal_Update_Follower_List;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // It keeps up with its commander on steeper ground than the base's walkers.
    double floor_max_angle() const override { return PI / 3.5; }

private:
    Character_Player_Basic* commander() const;
    // The talk area's shape, switched at the end of the frame: a body may
    // ask from inside a physics step.
    void set_talk_area(bool enabled);
    void state_action();
    void follow_step();
    void move_step();
    void walk_toward(double x);
    void face_step();
};

}  // namespace ff::game
