// Buff_Manager: the player's buff host, child "Buff_Manager" of the player.
// Every drink bought at the hotel bar reaches the player through it, so all
// of them land in one drunk buff; online the buyer's machine tells every
// other, and each copy of the buyer drinks the same.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Buff_Drunk;
class Character_Player_Basic;

class Buff_Manager : public Node2D {
    FF_CLASS(Buff_Manager, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Buff_Manager".
    static Node* build();

    Buff_Manager();

    String Buff_Drunk_Path = "Prop/Drug/Alcohol/Buff_Drunk";

    void add_alcohol_buff(const String& buff_name);
    void add_alcohol_buff_real(const String& buff_name);

private:
    Character_Player_Basic* player() const;
    Buff_Drunk* drunk_buff() const;
    // Peers may only make their own player drink one of the bar's drinks.
    bool drink_allowed(const String& buff_name) const;
};

}  // namespace ff::game
