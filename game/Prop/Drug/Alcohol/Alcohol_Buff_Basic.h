// Alcohol_Buff_Basic: one drink's effect, a child of the drunk buff. The
// drunk buff sets Player, activates it as the drink is taken and ends it
// with the whole buff; each drink of All_Alcohol_List is one kind of it.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Character_Player_Basic;
class Player_Camera;

class Alcohol_Buff_Basic : public Node {
    FF_CLASS(Alcohol_Buff_Basic, Node)
public:
    static void bind(ClassInfo& c);

    Alcohol_Buff_Basic();

    // The drinker.
    ObjectId Player;
    String Buff_Name;
    // How hard the camera sways, and the seconds the drink adds.
    int Drunk_Strength = 0;
    double Drunk_Time = 0;

    // The drinker's camera, whose drunk sway the drinks drive; null for a copy without one.
    static ::ff::game::Player_Camera* drunk_camera(Node* player);

    virtual void activate() {}
    virtual void dead() {}

protected:
    Character_Player_Basic* player() const;
    // A drink scene: the kind named `name` with its strength and time.
    template <class T>
    static Node* make(const char* name, int strength, double time) {
        auto* drink = new T();
        drink->set_name(String("Buff_Drunk_") + name);
        drink->Buff_Name = name;
        drink->Drunk_Strength = strength;
        drink->Drunk_Time = time;
        return drink;
    }
};

}  // namespace ff::game
