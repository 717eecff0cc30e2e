// Wolf_Jack_Legion_Flag: the boss's flag skill, its child
// "Wolf_Jack_Legion_Flag". It plays the legion flag's launcher as its prop
// user (the launcher reads Owner and calls reduce_prop_HP, which spends
// nothing: the boss's flag is never used up), and ends the boss's inspiring
// when its timer runs out.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Timer;
}

namespace ff::game {

class GreyWolf_Jack;
class Legion_Flag_Launcher;

class Wolf_Jack_Legion_Flag : public Node2D {
    FF_CLASS(Wolf_Jack_Legion_Flag, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // How long the boss stands inspiring, s.
    static constexpr double INSPIRE_SECONDS = 5;

    Wolf_Jack_Legion_Flag();

    GreyWolf_Jack* Owner = nullptr;

    void play();
    void complete();
    void interrupt();
    void reduce_prop_HP(int) {}

protected:
    void _ready() override;

private:
    void show_chant(bool shown);
    Legion_Flag_Launcher* launcher_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
