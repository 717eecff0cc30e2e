// Hotel_Bar: the bartender, a rabbit, at the hotel's bar counter (group
// "Hotel_Bar", not "NPC": the player sits down rather than walks up to
// talk). Seated players show as drinking figures at the counter; the bar
// screen orders a drink, which the bartender pours and the own figure
// drinks before the drink's buff and an after-drink line. Its Discount
// scales the prices; the boss map sets it to 0 before the first battle.
#pragma once

#include "engine/core/Task.h"
#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class Bar_Option;
class Character_Player_Basic;

class Hotel_Bar : public NPC_basic {
    FF_CLASS(Hotel_Bar, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene of the counter with the bartender behind it.
    static Node* build();

    static constexpr const char* BAR_UI = "UI/Hotel_UI/Bar_Option";
    static constexpr int NETWORK_FIGURES = 3;
    static constexpr double POUR_SECONDS = 0.6;
    static constexpr double MUSIC_SECONDS = 1;
    static constexpr double POUR_SECOND_SOUND_DELAY = 0.1;
    static constexpr uint32_t POUR_SOUND = 2661411701u;
    static constexpr uint32_t POUR_SOUND_2 = 2661411700u;
    static constexpr uint32_t DROP_SOUND = 2661411698u;
    static constexpr uint32_t DRINK_SOUND = 4042538376u;
    static constexpr uint32_t AFTER_DRINK_SOUND = 996672022u;

    Hotel_Bar();

    // Factor on drink prices: 1 full price, 0 free.
    double Discount = 1;
    // The machine's own player at the counter.
    ObjectId Player;
    ObjectId Bar_UI;
    bool BGM_On = false;
    // Player number to the figure (1 to 3) another machine's player drinks as.
    Dictionary Network_Character_List;
    // Its lines, from content/Dialogue/Bartender_Bunny.json.
    Dictionary Dialogue_Map;

    void start_dialogue() override;
    void after_conversation() override;
    void interact(Node* who);
    void drink(const String& Alcohol);
    void finish_drink();
    void leave_bar();
    void leave_bar_network(int player_num);
    void play_pour_sound();
    void play_drop_sound();
    void play_drink_sound();
    void play_after_drink_sound();
    void play_bar_BGM();
    bool is_serving() const { return serving_; }

    bool remote_call_accepted(const String& method, const Array& args, int sender) const override;

protected:
    void _ready() override;

private:
    Character_Player_Basic* own_player() const;
    Node2D* figure(int n) const;
    void play_figure(const char* animation);
    Task serve(String alcohol);
    Task second_pour_sound();
    bool serving_ = false;
};

}  // namespace ff::game
