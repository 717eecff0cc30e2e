// Energy_Shield_Helmet: a head item that feeds one layer of its owner's
// energy bubble (Energy_Shield_Manager). A blocked bullet switches it off
// ("off" picture) until its recover timer brings the layer back.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Energy_Shield_Manager;

class Energy_Shield_Helmet : public Equipment_Basic {
    FF_CLASS(Energy_Shield_Helmet, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet".
    static Node* build();

    Energy_Shield_Helmet();

    // Seconds switched off after a blocked bullet.
    double Recover_Time = 8;
    bool is_Activated = false;

    void activate() override;
    // A bullet was blocked: off until the recover timer ends.
    void hurt(int power) override;
    void dead() override;
    void remove() override;
    void recover();

private:
    Energy_Shield_Manager* manager() const;
    void show_off(bool on);
};

}  // namespace ff::game
