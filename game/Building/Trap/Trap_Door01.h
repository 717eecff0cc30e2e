// Trap_Door01: a powered door of a trap room. Orders from the lever, plate
// or trip-wire open ("on") and close ("off") it; closing, its
// "Push_Body_Out" area pushes whoever stands in the doorway out. Power only
// lights its lamp. Destroyed, it blows up twice and stays as an open wreck
// that ignores everything. Orders run on every machine from the mirrored
// network and the host tells the clients; the host alone takes hits, EMP
// and decides its death. Group "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Trap_Door01 : public Machine_Basic {
    FF_CLASS(Trap_Door01, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Trap_Door01".
    static Node* build();

    static constexpr double MOVE_SECONDS = 0.5;
    static constexpr double BLAST_GAP_SECONDS = 0.1;
    static constexpr double PUSH = 200;
    static constexpr uint32_t OPEN_SOUND = 535482632u;
    static constexpr uint32_t CLOSE_SOUND = 3141486108u;

    Trap_Door01();

    // Starts open; per scene.
    bool Open_Initially = false;

    void initialize() override;
    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void pass_order(bool flag, Node* body) override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void on_moved();
    void second_blast();
    void hide_wreck();
    bool hide_lamp_when_moved_ = false;
};

}  // namespace ff::game
