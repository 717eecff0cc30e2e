// Elevator01: one floor's elevator of a hotel. The rider picks a floor in
// its menu, steps in and vanishes, rides straight up or down through the
// floors and steps out of the chosen floor's elevator. Every machine runs the
// same ride on its copy; the rider's machine chooses. Rides overlap: each
// keeps its own rider, start and target, and the elevators stay "working"
// while any ride runs.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;
class Elevator_UI;

class Elevator01 : public Node2D {
    FF_CLASS(Elevator01, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Elevator01".
    static Node* build();

    static constexpr Vector2 SIZE{96, 128};
    static constexpr double OPEN_SECONDS = 0.5;
    static constexpr uint32_t DOOR_SOUND = 3659895290u;
    static constexpr uint32_t RIDE_SOUND = 3364845250u;
    static constexpr uint32_t BELL_SOUND = 1235695340u;
    static constexpr uint32_t END_SOUND = 4168446536u;
    static constexpr int BEHIND_Z = -4;
    static constexpr int FRONT_Z = 2;

    Elevator01();

    String Interactive_Project = "K_IP_Use_Elevator";
    bool Network_Player_Available = true;
    double Elevator_Speed = 180;
    int Current_Floor = 0;
    std::vector<Elevator01*> Elevator_Array;
    ObjectId Player;
    bool is_Busy = false;
    // A ride runs somewhere in the hotel.
    bool is_Working = false;
    // How many rides run in the hotel; kept alike on every elevator.
    int Rides_Running = 0;
    int Target_Floor = 0;
    Elevator01* Target_Elevator = nullptr;

    void interact(Node* who);
    void show_UI();
    void hide_UI();
    void exit_elevator();
    void set_target_floor(int num);
    void set_target_floor_real(int num);
    void get_in();
    void get_out(Node* who);
    void shut_down();
    // The elevator of floor `num`; null when the hotel has none.
    Elevator01* elevator_of(int num) const;
    Elevator_UI* menu() const;
    bool is_riding() const { return in_ride_; }

    bool remote_call_accepted(const String& method, const Array& args, int sender) const override;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Character_Player_Basic* rider() const;
    bool own_rider() const;
    void watch_remote_rider(Character_Player_Basic& rider);
    void release_remote_rider(ObjectId who, int state);
    void play_sound(uint32_t id);
    void ride_ended_on_all();
    void end_ride_after_death(Character_Player_Basic* rider);
    void arrive(Character_Player_Basic* rider, Elevator01* from);
    Task get_in_task();
    Task get_out_task(ObjectId who);
    // From the choice of a floor to the arrival.
    bool in_ride_ = false;
    // A remote rider's state changes, while its menu is open here.
    Connection Rider_Watch;
};

// The rider's own bits while riding through the floors, and back.
void set_rider_passing(Character_Player_Basic* rider, bool passing);

}  // namespace ff::game
