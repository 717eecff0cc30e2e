// Map_GreyWolf_Jack_Battle: the one-room map of the final main missions. The
// squad lands by helicopter in the snow, may meet the base's allies at the
// hotel on the first run, and walks into the battle area, where a cut-scene
// leads it to GreyWolf_Jack; after the talk the battle starts, and the flag
// the beaten boss leaves brings the level summary. It keeps Map_Start's
// ready step and never runs its assembly. The online host leads the
// cut-scene; clients follow its messages.
#pragma once

#include "engine/core/Task.h"
#include "game/Maps/Map_Start.h"

namespace ff {
class Area;
}

namespace ff::game {

class Character_basics;
class Character_Player_Basic;
class GreyWolf_Jack;
class NPC_basic;
struct Boss_Map_Ally;

class Map_GreyWolf_Jack_Battle : public Map_Start {
    FF_CLASS(Map_GreyWolf_Jack_Battle, Map_Start)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle".
    static Node* build();

    static constexpr int MAP_LENGTH = 10496;
    static constexpr Vector2 CLIENT_PLAYER_POS{7120, -784};
    static constexpr Vector2 PARATROOPER_DROP{7808, -1500};
    static constexpr int PARATROOPERS = 4;
    // The players stand this far apart, leftward of the conversation point.
    static constexpr double PLAYER_SPACING = 64;
    static constexpr int BOSS_EQUIPMENT_POINT = 5;
    static constexpr uint32_t MUSIC_GROUP = 3031508118u;
    static constexpr uint32_t BATTLE_MUSIC = 1047484006u;
    static constexpr uint32_t NO_MUSIC = 748895195u;
    static constexpr double SUMMARY_DELAY = 3;
    static constexpr const char* HOTEL = "Environment/Hotel";
    static constexpr const char* RECEPTION_AREA = "Reception_Area";
    static constexpr const char* BATTLE_AREA = "Battle_Area";
    static constexpr const char* BLOCK_BODY = "Block_Body";
    static constexpr const char* CLIENT_BARRIER = "Network_Player_Stop_StaticBody";

    Map_GreyWolf_Jack_Battle();

    // The players led to the boss, and the one who holds the talk.
    Array Player_List;
    ObjectId Player;
    bool Battle_Area_Entered = false;
    bool Fox_Has_Meet = false;
    bool PigSally_Assist_Unlocked = false;
    bool Victor_Assist_Unlocked = false;
    bool ToadEd_Assist_Unlocked = false;
    // The battle starts after the first talk only, not after the defeat talk.
    bool Battle_Has_Started = false;
    // The flag's pick-up brings the summary once.
    bool Mission_Has_Accomplished = false;
    String Level_Summary_UI = "UI/Game_UI/Level_Summary_UI";

    void create_level() override;
    void set_enemy_available_prop_list() override;

    void start_boss_battle_anim();
    void set_boss_HP();
    void close_gate();
    void set_player_state();
    void set_network_player_pos(int player_num, Vector2 pos);
    // Walks `character` toward `x`; true once it stands there.
    bool move_to_position(Character_basics* character, double x);
    void start_dialogue();
    void start_battle();
    void start_battle_network();
    void after_conversation(const String& message);
    void boss_dead();
    void mission_accomplished();

    void on_Battle_Area_body_entered(Node* body);
    void on_Reception_Area_body_entered(Node* body);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    GreyWolf_Jack* boss() const;
    Character_Player_Basic* local_player() const;
    void set_up_allies();
    void give_assist(const Boss_Map_Ally& ally);
    void free_allies();
    void fill_enemy_menu();
    void equip_boss();
    void collect_players();
    void reveal_battle();
    Task start_battle_next_frame();
    Task open_summary_later();

    // Physics time since the walk last said it waits.
    double Wait_Log_Time = 0;
};

}  // namespace ff::game
