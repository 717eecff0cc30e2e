// GreyWolf_Jack: the boss of the final main missions, a wolf that talks
// before and after its battle, fights in two stages, radios for
// paratroopers, plants a legion flag for its camp and roars a battle cry
// when it rises into its second stage. Its tree decides when
// (Call_Paratrooper, Enter_Stage_2, Legion_Flag_Inspire); the boss map wakes
// it, hears update_boss_HP and after_conversation; the player's dialogue
// system reads its Dialogue_Map by name. Scene
// "Character/Enemy/GreyWolf_Jack/GreyWolf_Jack".
#pragma once

#include "game/Character/Enemy/Enemy_Wolf.h"

namespace ff::game {

class Call_Support_Effect;
class Wolf_Jack_Legion_Flag;
class Battle_Cry_Effect;
class Patrol;

class GreyWolf_Jack : public Enemy_Wolf {
    FF_CLASS(GreyWolf_Jack, Enemy_Wolf)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // What its motor does.
    enum class Actions { Normal, Inspiring, Change_Stage, Dead };

    static constexpr int HEALTH = 40;
    static constexpr int LEVEL = 10;
    // The paratroopers of one call, and where they fall: the player's x kept inside the arena.
    static constexpr int PARATROOPERS = 4;
    static constexpr double DROP_MIN_X = 7200;
    static constexpr double DROP_MAX_X = 9600;
    static constexpr double DROP_Y = -2000;
    // The flag pick-up appears this far above it, pushed up.
    static constexpr double FLAG_LIFT = 64;
    static constexpr Vector2 FLAG_IMPULSE{0, -200};
    static constexpr double STAGE_TWO_SHOOT_COOLDOWN = 0.8;
    static constexpr int STAGE_TWO_MAX_KEEP_DISTANCE = 100;
    static constexpr double TRAMPLE_DIZZY_SECONDS = 0.6;
    static constexpr uint32_t CALL_SOUND = 2388938186u;
    static constexpr uint32_t HOWL_SOUND = 3873750379u;
    static constexpr uint32_t TRANSFORM_SOUND = 274851719u;
    static constexpr uint32_t ROAR_SOUND = 1873857383u;

    GreyWolf_Jack();

    Actions Current_Action = Actions::Normal;
    bool in_Stage_Two = false;
    // Past its fall, it roars; set by Enter_Stage_2.
    bool is_Changing_Stage = false;
    Patrol* Partol_AI = nullptr;
    bool Boss_Has_Activated = false;
    bool is_Calling_Paratrooper = false;
    bool is_inspiring = false;
    // The paratrooper menu: the hyena's and the wolf's rows.
    Array Enemy_List;
    Wolf_Jack_Legion_Flag* Legion_Flag = nullptr;
    Call_Support_Effect* Support_Effect = nullptr;
    Battle_Cry_Effect* Cry_Effect = nullptr;
    // ---- what the dialogue system reads and writes ----
    Dictionary Dialogue_Map;
    String Current_Dialogue_Theme = "WolfJack_Before_Battle";
    String NPC_Name = "GreyWolf_Jack";
    bool Has_Option = false;
    bool Skip_Greeting = false;
    bool Has_Shop = false;
    bool is_Busy = false;
    Node* Dialogue_System = nullptr;
    String Legion_Flag_Path = "Prop/Initiative_Props/Legion_Flag/Legion_Flag_Pick";

    Signal<int> signal_update_boss_HP;
    Signal<> signal_after_conversation;
    Signal<> signal_enter_stage_two_begin;
    // The host's change ended; the control node has the clients follow.
    Signal<> signal_enter_stage_two;
    Signal<> signal_call_paratrooper_support;
    Signal<> signal_interrupt_calling;
    Signal<> signal_inspire;
    Signal<> signal_interrupt_inspire;

    void activate() override;
    void deactivate() override;
    void start_dialogue() {}
    void after_conversation();

    void call_paratrooper_support();
    void complete_call_paratrooper_support();
    void interrupt_calling();
    void inspire();
    void complete_inspire();
    void interrupt_inspire();
    void enter_stage_two_begin();
    void enter_stage_two();
    void battle_cry();

    void hurt_normal(int Power, Vector2 Direction, int type, double force) override;
    void reduce_health(int type) override;
    void restore_health(int value) override;
    // Never stiff.
    void enter_stiff(int) override {}
    void Dead() override;
    void after_defeated_dialogue();

    void movement() override;

    // The stage-two gun: "W2" in the first fight, else a gun row of All_Weapon_List.
    static String stage_two_gun();

protected:
    void _ready() override;

private:
    void set_busy_looks(bool busy);
    void hit_by_type(int Power, int type);
    void still_step(const char* animation);
    void drop_paratroopers();
    void start_defeat_talk();
    void leave_flag();
    Task vanish();
};

}  // namespace ff::game
