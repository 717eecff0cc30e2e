// Consumable_Basic: a held prop that is used up by holding the use button
// until its consuming timer ends (drinks, snacks, the candy). The hand calls
// use_prop at the press and cancel at the release, so letting go early
// stops the timer and costs nothing; each kind says what the end gives.
#pragma once

#include "game/Prop/Initiative_Props/Prop_Basic.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Character_basics;
class Prop_Use_System;

class Consumable_Basic : public Prop_Basic {
    FF_CLASS(Consumable_Basic, Prop_Basic)
public:
    static void bind(ClassInfo& c);

    Consumable_Basic();

    // The consuming timer's node ("Drink_Timer", "Eat_Timer", "Buff_Timer"); none when empty.
    String Timer_Name = "Drink_Timer";
    // The prop shows in the hand while consumed.
    bool Show_On_Use = true;

    void use_prop() override;
    void cancel() override;
    void interrupt() override;

    ::ff::game::Prop_Use_System* hand() const;
    Character_basics* holder() const;

protected:
    // A consumable scene: its root with its picture and its one-shot
    // consuming timer, hidden until used when it shows on use.
    template <class T>
    static T* make(const char* name, const char* timer_name, double seconds, bool show_on_use) {
        auto* prop = new T();
        prop->set_name(name);
        prop->Timer_Name = timer_name;
        prop->Show_On_Use = show_on_use;
        prop->dress(seconds);
        return prop;
    }
    void dress(double seconds);

    void _ready() override;
    // The timer ended while the button was held.
    virtual void consumed() {}

    // The holder gets the buff scene at `path` as a child.
    void give_buff(const String& path);
    void spend_use();
    void play_sound(uint32_t id);
    // Health, beyond the maximum if need be; a client's copy waits for the host.
    void heal_excess(int value);

private:
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
