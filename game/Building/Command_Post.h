// Command_Post: the base building where intelligence is turned in. Its
// deposit area empties the local player's intelligence items into
// GameData's unopened list and feeds his map pieces to the main mission;
// interacting opens the command-post menu (Command_Post_Option) for one user
// at a time. The teaching mission listens for the menu's closing.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;

class Command_Post : public Node2D {
    FF_CLASS(Command_Post, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Command_Post".
    static Node* build();

    static constexpr Vector2 SIZE{220, 160};
    static constexpr Vector2 AREA_SIZE{260, 180};
    static constexpr const char* MENU_SCENE = "UI/Command_Post_UI/Command_Post_Option";

    Command_Post();

    // The interaction tip.
    String Interactive_Project = "K_COMMAND_POST";
    // False while a player uses the menu: one user at a time.
    bool is_Available = true;
    // Co-op players' copies may interact too.
    bool Network_Player_Available = true;
    // The player using the menu.
    ObjectId Player;
    // Set by the teaching mission: closing the menu reports its objective.
    bool in_Mission_Mode = false;

    void interact(Node* player);
    // The menu's close; real_quit is its local half and the peers' message.
    void quit();
    void real_quit();
    void store_Intelligence(Node* player);
    void _on_Command_Post_Area_body_entered(Node* body);

    Signal<String> signal_mission_objective_completed;

private:
    static bool deposit_piece(const String& prop_index);
};

}  // namespace ff::game
