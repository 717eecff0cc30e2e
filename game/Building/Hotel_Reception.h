// Hotel_Reception: the hotel's clerk, a fox. Talking to it ends in the
// reception screen (rooms and bar membership); it greets the first player
// who walks up and thanks the player after the service. The boss map turns
// its greeting off and sets its theme before making it the player's partner
// once. It reports nothing to missions.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class Hotel;

class Hotel_Reception : public NPC_basic {
    FF_CLASS(Hotel_Reception, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The clerk as it stands behind a hotel's counter.
    static Node* build();

    static constexpr const char* RECEPTION_UI = "UI/Hotel_UI/Hotel_Option";
    static constexpr double BUBBLE_SECONDS = 2;

    Hotel_Reception();

    // Set by the hotel.
    ::ff::game::Hotel* Hotel = nullptr;
    // It greets a player who walks in; a scripted talk turns this off first.
    bool Greeting_Availabled = true;
    bool has_Greeted = false;
    // Its lines, from content/Dialogue/Fox.json.
    Dictionary Dialogue_Map;

    // The theme stays as the scene or the map set it.
    void start_dialogue() override;
    void after_conversation() override;
    void after_service();
    void play_checkout_counter_sound();
    void _on_Interaction_Area_body_entered(Node* body);

protected:
    void _ready() override;

private:
    void say(const String& key);
};

}  // namespace ff::game
