// Jungle_Defense_Maps_1: the one-room defense mission. The squad holds the
// crates under "Treasure_Position" for Hold_Time while waves march on them
// from the spawn points under "Enemy_Generate_Pos", now and then with
// paratroopers; the crates still standing pay out at the end, the last one
// lost ends the mission. It keeps Map_Start's start-up and step driver and
// replaces room assembly. The factory and mountain maps change only where a
// wave comes from. Online the host rolls everything; clients mirror it.
#pragma once

#include "engine/core/Task.h"
#include "game/Maps/Map_Start.h"

namespace ff::game {

class Enemy_Generate_Pos;
class Defense_Map_Goods;

class Jungle_Defense_Maps_1 : public Map_Start {
    FF_CLASS(Jungle_Defense_Maps_1, Map_Start)
public:
    static void bind(ClassInfo& c);
    // "Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1".
    static Node* build();
    // The three defense maps, their spawn point and crate.
    static void register_scenes();
    // The scene every defense map shares, on `map`, with `points` spawn
    // points; of the second points "Enemy_Generate_Pos3" stands left or right.
    static Node* build_scene(Jungle_Defense_Maps_1* map, int points, bool third_on_left = false);

    static constexpr int MAP_LENGTH = 5120;
    static constexpr double BEGIN_WAIT = 10;
    static constexpr int PARATROOPERS = 4;
    // In ten: the waves that bring paratroopers.
    static constexpr int PARATROOPER_ODDS = 3;
    static constexpr int MIN_RECORDS = 6;
    static constexpr int MAX_RECORDS = 9;
    static constexpr int BASE_STRENGTH = 6;
    static constexpr double STRENGTH_PER_THREAT = 1.4;
    static constexpr const char* TURTLE = "Enemy_Snapping_Turtle";
    static constexpr const char* GOODS_LOST = "K一个货物已被摧毁";

    Jungle_Defense_Maps_1();

    // Seconds to hold; the countdown and the hold timer start from it.
    int Hold_Time = 480;
    // Seconds between waves.
    double Attack_Time = 40;
    // The enemy budget, taken when ready.
    int Enemy_Strength_Point = 0;
    // The largest wave: the menu's length once drawn.
    int Enemy_Number = 0;
    // The next wave's size.
    int Enemy_Troop_Num = PARATROOPERS;
    Array Enemy_Pool;
    Array Enemy_Generate_List;
    // The crates still standing.
    Array Goods_List;
    // Every enemy the spawn points made.
    Array Enemy_List;
    ObjectId Enemy_Generate_Pos_L;
    ObjectId Enemy_Generate_Pos_R;
    String Level_Summary_UI = "UI/Game_UI/Level_Summary_UI";
    // Latches: the level starts once and ends once.
    bool Level_Completed = false;
    bool Has_Won = false;
    bool Has_Lost = false;

    void create_level() override;
    void create_level_in_step() override;
    void create_level_complete();
    void choose_strategy();
    void set_enemy();
    void create_enemy_generate_list();
    void start_attack();
    void alert_light(bool left);
    void win();
    void goods_destroyed(Node* goods);
    void game_over();

protected:
    void _ready() override;
    // The spawn point of a wave from the left or right.
    virtual Enemy_Generate_Pos* wave_point(bool left);
    virtual Vector2 drop_point(bool left) const;
    // Factory and mountain restart the attack timer on its own wait time, unlogged.
    virtual bool restart_on_wait_time() const { return false; }
    Enemy_Generate_Pos* point_named(const char* name);

private:
    void remove_turtle();
    void restart_attack_timer();
    void pay_goods(Dictionary& summary);
    void open_summary(const Dictionary& summary);
    void disarm_enemies();
    Task complete_next_frame();
    void hold_time_up();
    bool Waiting_Logged = false;
};

}  // namespace ff::game
