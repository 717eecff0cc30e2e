// DizarorUzez_Dialogue_System: the player's speech node, the player's member
// Dialogue_System. It drives the player's conversations, barks a short line
// on the player's own moments (a box opened, a heal, a hit, a kill, an
// airdrop, catching fire, a chick joining, a full backpack), and on the copy
// of another machine's player it shows the busy emoji while that player talks.
#pragma once

#include "engine/core/Rng.h"
#include "game/Dialogue/Dialogue_System.h"

namespace ff {
class Timer;
}  // namespace ff

namespace ff::game {

class DizarorUzez_Dialogue_System : public Dialogue_System {
    FF_CLASS(DizarorUzez_Dialogue_System, Dialogue_System)
public:
    static void bind(ClassInfo& c);
    // The node "DizarorUzez_Dialogue_System" over the player's head, with its
    // bubble, its "Cooldown_Timer" and the hidden "Interacting_Emoji".
    static Node* build();

    static constexpr double BARK_SECONDS = 2;
    static constexpr double BARK_COOLDOWN_SECONDS = 8;
    // One in this many of each moment barks; the full backpack always does.
    static constexpr int TREASURE_BOX_ODDS = 2;
    static constexpr int RESTORE_HP_ODDS = 2;
    static constexpr int HURT_ODDS = 3;
    static constexpr int ENEMY_DEAD_ODDS = 3;
    static constexpr int AIRDROP_ODDS = 2;
    static constexpr int BURN_ODDS = 2;
    static constexpr int CHICK_JOIN_ODDS = 2;

    // The commander's own keys for an enemy's death.
    static Array default_enemy_dead();

    // The keys each moment barks from.
    Array Dialogue_Open_Treasure_Box;
    Array Dialogue_Restore_HP;
    Array Dialogue_Hurt;
    // The forms swap these while they last.
    Array Dialogue_Enemy_Dead = default_enemy_dead();
    Array Dialogue_Airdrop;
    Array Dialogue_Burn;
    Array Dialogue_Chick_Join_Team;
    Array Dialogue_Backpack_Full;
    // Between barks, so a burst of kills or hits says one line.
    bool in_Cooldown = false;
    ::ff::Timer* Cooldown_Timer = nullptr;

    DizarorUzez_Dialogue_System();

    void show_interacting_emoji();
    void hide_interacting_emoji();
    // Says a random key of `list` for BARK_SECONDS and starts the cooldown,
    // unless one runs, the list is empty or a conversation is under way.
    void display_dialogue_3(const Array& list);

    void show_open_treasure_box_dialogue();
    void show_restore_HP_dialogue(int amount);
    void show_hurt_dialogue(int damage);
    void show_enemy_dead_dialogue();
    void show_airdrop_dialogue();
    void show_burn_dialogue();
    void show_chick_join_team_dialogue();
    void show_backpack_full_dialogue();

protected:
    void _ready() override;

private:
    void connect_events();
    void connect_backpack();
    void end_cooldown();
    // Whether one in `odds` came up; drawn whatever the cooldown.
    bool one_in(int odds);
    CanvasItem* emoji_ = nullptr;
    // The barks' own stream, so a bark never shifts what the game draws next
    // (a box's loot, a spawn); pinned with the game's when a seed is pinned.
    Rng bark_rng_;
};

}  // namespace ff::game
