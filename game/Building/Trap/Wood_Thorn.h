// Wood_Thorn: the wooden thorn barrier (scene "Building/Trap/Wood_Thorn").
// Every character that walks into its hurt area, of any camp, is pricked
// once per entry. Hits wear it down (decided offline or on the host, which
// tells the clients); heat reaches it through its temperature node, and a
// burning barrier burns itself down.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Wood_Thorn : public StaticBody {
    FF_CLASS(Wood_Thorn, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{96, 32};
    static constexpr uint32_t BREAK_SOUND = 1249248519u;

    Wood_Thorn();

    int Power = 1;
    int Health = 8;
    bool is_Dead = false;
    String Break_Effect = "Effects/Brick_Wood_Broken";

    void damage(int power);
    void real_damage(int power);
    void dead();
    void increase_temperature(int value);
    void reduce_temperature(int value);

protected:
    void _ready() override;

private:
    void prick(Node* body);
};

}  // namespace ff::game
