// Reinforce_Location: a door in a map piece that soldiers come out of. The
// map's alarm (Map_Brick::alert) or, in trap mode, the first player walking
// in lights its lamp; two seconds later three soldiers of the map's enemy
// menu come out one spawn period apart. It alarms once per map. Only the
// host or an offline game spawns; clients make the host's soldiers.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Reinforce_Location : public Node2D {
    FF_CLASS(Reinforce_Location, Node2D)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Reinforce_Location": the door picture, its "Alert_Light",
    // the spawn "Timer" and the trigger "Area" at the door's foot.
    static Node* build();

    static constexpr double SPAWN_PERIOD = 1.5;
    static constexpr double ALERT_DELAY = 2.0;
    // Soldiers step out within this of the door's middle, either side.
    static constexpr double SPREAD = 16;
    static constexpr Vector2 AREA_SIZE{64, 96};

    enum Doors { Cave, Wood01, Metal };

    Reinforce_Location();

    // Per instance: the door's picture.
    Doors Door_Type = Cave;
    // Per instance: a player walking in raises the alarm.
    bool Trap_Mode = false;
    // The map scene, taken at the alarm.
    ObjectId Map_Start;
    Array Map_Enemy_Generate_List;
    bool Has_Alert = false;
    // Soldiers still to come.
    int Reinforce_Num = 3;

    // The picture of a door kind.
    static const char* picture_of(Doors type);

    void alert();
    void play_alert_anim();
    void reinforce();

protected:
    void _ready() override;

private:
    Task open_later();
    void on_spawn_timeout();
    void on_body_entered(Node* body);
    void stop_spawning();
    bool area_used_ = false;
};

}  // namespace ff::game
