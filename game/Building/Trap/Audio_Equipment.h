// Audio_Equipment: the loudspeaker. A player switches it through
// "Interactive_Building" (or a shot switches it on); while it plays, its
// noise circle draws the enemies within `Influence_Range` at every "Timer"
// period. Hits reach it through "Cable_Damage", never as a "Machine", so
// EMP leaves it alone. The teaching mission plays and stops it; the dancing
// chick hears `audio_play` and `audio_stop`.
#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/StaticBody.h"

namespace ff::game {

class Audio_Equipment : public StaticBody {
    FF_CLASS(Audio_Equipment, StaticBody)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Audio_Equipment".
    static Node* build();

    static constexpr double NOISE_SECONDS = 2;
    static constexpr double COOLDOWN_SECONDS = 1;
    static constexpr uint32_t MUSIC_SOUND = 90519548u;

    Audio_Equipment();

    int Health = 6;
    bool is_Dead = false;
    // The player's tip: what interacting does now.
    String Interactive_Project = "Turn_On";
    bool Network_Player_Available = true;
    // The noise circle's radius in px.
    double Influence_Range = 450;
    // Silent.
    bool is_Closed = true;

    Signal<> signal_audio_play;
    Signal<> signal_audio_stop;

    void interact(Node* body);
    void play();
    void stop();
    void warning();
    void damage(int power);
    void dead();

protected:
    void _ready() override;
};

}  // namespace ff::game
