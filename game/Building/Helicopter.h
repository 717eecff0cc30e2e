// Helicopter: the squad's transport, one script for three placements (Mode).
// Parked at the base (Map_Base's "Building/Helicopter"), interacting with it
// opens the mission board, whose confirm calls ready_to_mission(): the squad
// walks over, boards, and the "Take_off" animation's change_map starts the
// mission. As the "Helicopter" of a first room's start map it drops the squad
// in once Map_Start calls enter_map() and the room is ready. At a map's end
// (Leave_Map) it takes the squad and its chicks home and opens the level
// summary. Online only the host decides; the clients follow its messages.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {
class AnimationPlayer;
class Timer;
}  // namespace ff

namespace ff::game {

class Character_basics;
class Character_Player_Basic;
class Character_Player_Control;

class Helicopter : public Node2D {
    FF_CLASS(Helicopter, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Helicopter".
    static Node* build();

    Helicopter();

    // Where it stands: parked at the base, dropping the squad into a first
    // room, or waiting at a map's end to take the squad home.
    enum Modes { Base, Enter_Map, Leave_Map };
    // The scene named `name` in `mode`, placed at `at`: how maps lay theirs.
    static Helicopter* build_as(const String& name, Modes mode, Vector2 at);
    Modes Mode = Base;
    // Whether the squad may board it; maps and the teaching mission switch it.
    bool is_Available = true;
    // A co-op player's copy offers no interaction tip.
    bool Network_Player_Available = false;
    // It carries the teaching mission's new player: no board, an objective
    // instead of a mission at the take-off.
    bool is_Teach_Mission = false;
    // The interaction tip.
    String Interactive_Project = "K_IP_Start_Mission";
    // The board is open; it clears this as it confirms or closes, so the
    // next interaction opens a new one.
    bool UI_is_Showed = false;
    String Mission_Board_Path = "UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI";
    String Level_Summary_Path = "UI/Game_UI/Level_Summary_UI";

    // The players who board or drop, in order; ids, as a co-op player may
    // leave (and his character go) in the middle.
    std::vector<ObjectId> Player_List;
    // The numbers of the players in the ready area (online), each once.
    std::vector<int> Player_Ready_List;
    bool is_Ready = false;
    // Boarding or evacuation has begun; it begins once per helicopter.
    bool is_Boarding = false;
    // Global x of "Character_Position" and "Boarding_Position".
    double Character_Wait_Position_X = 0;
    double Boarding_Position_X = 0;
    bool in_Wait_Position = false;
    bool is_Door_Opening = false;
    bool is_Door_Open = false;
    int Player_Has_Boarded_Amount = 0;
    int Player_Has_Droped_Amount = 0;
    bool Has_Follower = false;
    std::vector<ObjectId> Follower_List;
    int Has_Boarded_Follower_Amount = 0;
    bool Player_has_Droped = false;

    // Waiting players stand this far apart, and a walk ends this near its mark.
    static constexpr double WAIT_SPACING = 32;
    static constexpr double ARRIVE_BAND = 5;
    // The walk's grip, and the grip a character stops with.
    static constexpr double WALK_FRICTION = 0.9;
    static constexpr double STOP_FRICTION = 0.2;
    static constexpr uint32_t BATTLE_MUSIC = 1210724237u;
    static constexpr const char* LAUNCH_SOUND = "Sound/SFX/Helicopter/Helicopter_Launch.wav";
    static constexpr const char* FLIGHT_SOUND = "Sound/SFX/Helicopter/Helicopter_Loop.wav";

    // The interaction protocol of buildings.
    void interact(Node* player);
    // A mission was confirmed or the evacuation asked for: boarding begins
    // (online, once every player stands in the ready area).
    void ready_to_mission();
    // Host or offline: hides the players at the jump marker and drops them
    // once the start map reports map_ready.
    void enter_map();
    // Keyed in "Take_off".
    void change_map();
    void dead();

    void boarding_start_Mission();
    void boarding_Back_to_Base();
    // One physics step of `character`'s walk to `x`; whether it has arrived.
    // The online host has every client walk it too. The boss map's cut-scene
    // walks its players this way.
    static bool move_to_position(Character_basics* character, double x);
    // The level summary at `path` under Global's interface root, filled; without
    // one the mission is completed at once.
    // With `manual`, the summary lists those resources instead of the squad's.
    static void open_summary(const String& path, const Dictionary* manual = nullptr);

    // The messages every machine runs on its copy (host-only receivers).
    void show_get_ready_anim();
    void open_door();
    void close_door();
    void play_hover_in_anim();
    void play_hover_out_anim();
    void player_quit_conversation_anim();
    void puppet_player_drop(int player_num);

    // The scene's handlers.
    void _on_Door_animation_finished(const String& anim_name);
    void _on_Move_Timer_timeout();
    void _on_Boarding_Area_body_entered(Node* body);
    void _on_Network_Player_Ready_Area_body_entered(Node* body);
    void _on_Network_Player_Ready_Area_body_exited(Node* body);
    void _on_AnimationPlayer_animation_finished(const String& anim_name);
    void _on_player_left(int player_num);

    Signal<> signal_show_mission_title;
    Signal<String> signal_mission_objective_completed;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    // Entering the tree, in steps.
    void tint_for_night();
    void place_for_mode();
    void read_markers();
    void connect_parts();

    void open_board(Node* player);
    void give_back_control(Character_Player_Basic* player);
    void set_ready_area(bool on);
    void update_ready_counter();
    void test_ready();
    int online_player_count() const;
    void start_boarding();

    // The walks and the boarding, one physics step each.
    void walk_to_wait_positions();
    void board_step();
    void board_next(const std::vector<ObjectId>& list, int& boarded);
    static void tell_character(Node* character, const char* method);

    // The drop-in.
    void drop_in();
    void drop_player(Character_Player_Basic* player);
    void drop_next();
    void drop_step();
    Vector2 jump_position() const;

    // Coroutines on the one-shot "Timer" and the animation ends; freeing the
    // helicopter destroys them.
    Task drop_in_sequence();
    Task take_off_sequence();
    Task title_after_fly_out();
    SignalAwaiter<> timer_wait(double seconds);

    static Character_Player_Control* local_player();
    AnimationPlayer* animation(const char* name) const;
    Timer* timer(const char* name) const;
    void play_sound(const char* player, const char* file, bool loop);

    ObjectId Dropping_Player;
};

}  // namespace ff::game
