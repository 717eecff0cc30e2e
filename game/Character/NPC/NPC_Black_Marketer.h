// NPC_Black_Marketer: the travelling trader who may turn up in a hotel's bar.
// On arrival he draws three barter trades (offline or on the host; a client
// takes the host's), which stay while he stays and which his black-market
// window reads; talking to him opens that window at once. He calls out to
// the players walking by, one line per cooldown.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff {
class Timer;
}  // namespace ff

namespace ff::game {

class NPC_Black_Marketer : public NPC_basic {
    FF_CLASS(NPC_Black_Marketer, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/NPC_Black_Marketer".
    static Node* build();

    static constexpr double CALL_COOLDOWN_SECONDS = 10;
    static constexpr double CALL_SECONDS = 3;
    static constexpr int CALL_LINES = 5;
    static constexpr Vector2 CALL_AREA_SIZE{480, 128};
    // What a trade asks and gives.
    static constexpr int TRADE_1_MIN = 1, TRADE_1_MAX = 2;
    static constexpr int GEM_GAIN_MIN = 2, GEM_GAIN_MAX = 5;
    static constexpr int GEM_PRICE_MIN = 3, GEM_PRICE_MAX = 6;
    static constexpr int INTELLIGENCE_EXTRA = 18;

    // A record before the draw.
    static Dictionary empty_trade();
    // Whether three records are trades he could have drawn.
    static bool trades_fit(const Dictionary& t1, const Dictionary& t2, const Dictionary& t3);

    NPC_Black_Marketer();

    Dictionary Dialogue_Map;
    Array Goods_List{"Alloy", "Chip", "Herb", "Intelligence"};
    Dictionary Trade_1_Dic = empty_trade();
    Dictionary Trade_2_Dic = empty_trade();
    Dictionary Trade_3_Dic = empty_trade();
    bool in_Cooldown = false;
    ::ff::Timer* Cooldown_Timer = nullptr;

    void generate_trade();
    // The host's draw, on a client.
    void set_trade_net(const Dictionary& trade1, const Dictionary& trade2, const Dictionary& trade3);
    void show_call_dialogue();
    // He reports nothing to missions.
    void after_conversation() override;

    bool remote_call_accepted(const String& method, const Array& args, int sender) const override;

protected:
    void _ready() override;

private:
    void end_cooldown();
};

}  // namespace ff::game
