// NPC_basic: the base of the characters the player talks to at the base and
// in the hotels. It holds what the player reads to offer the talk and to walk
// up to the character, and what the player's dialogue node reads to run the
// lines and to hand over to the option bar or the shop window; each
// character's own script declares its Dialogue_Map. Group "NPC".
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class NPC_Dialogue_System;
class NPC_Simple_Dialogue_System;

class NPC_basic : public Node2D {
    FF_CLASS(NPC_basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // What every character's scene holds: `npc` named `name`, in the group
    // "NPC", with its "ConversationPosition", its bubble, its "NPC_Sprite" and
    // the talk area the player meets it by.
    static NPC_basic* build_into(NPC_basic* npc, const String& name);
    // The same with the resident's standing picture.
    static NPC_basic* build_standing(NPC_basic* npc, const String& name);
    // The same for a shopkeeper, with the "Goods_Generate_Position" its
    // window drops bought goods at.
    static NPC_basic* build_shopkeeper(NPC_basic* npc, const String& name);
    // A resident's lines from its content file, read once per run.
    static Dictionary dialogue_table(const String& npc_name);
    // One line of a Dialogue_Map paragraph, as the dialogue driver reads it.
    static Dictionary dialogue_line(const String& speaker, const String& key);
    // A Dialogue_Map of one-line themes: theme name to the key `speaker` says.
    static Dictionary one_line_themes(const String& speaker,
                                      std::initializer_list<std::pair<const char*, const char*>> theme_keys);
    // The parts of a conversation body that is not an NPC_basic: the group
    // "NPC", its "ConversationPosition" and its bubble, which it returns.
    static NPC_Dialogue_System* add_conversation_parts(Node* body);
    // The area "Interaction_Area" the player's body area finds a conversation
    // body by; the players walking in are felt for the casual voice.
    static void add_talk_area(Node* body);
    // The markers and the talk area of a body facing `side` (1 right, -1 left).
    static void face_talk_parts(Node* body, double side);

    // The talking player stands this far in front of the character.
    static constexpr double CONVERSATION_X = 96;
    // Bodies already standing by when the character enters stay quiet.
    static constexpr double CASUAL_VOICE_DELAY = 1;

    NPC_basic();

    // The text of the player's "E" tip: a translation key per character.
    String Interactive_Project = "绵羊乔治";
    // Lines whose speaker is this name are the character's own.
    String NPC_Name = "SheepGeorge";
    bool is_Available = true;
    // A player is talking to it.
    bool is_Busy = false;
    bool Network_Player_Available = true;
    bool is_face_to_right = false;
    // No lines: the talk goes straight to the options, the shop or its end.
    bool Skip_Greeting = false;
    bool in_Mission_Mode = false;
    String Current_Dialogue_Theme = "First_Meet";
    // The lines end on the option bar showing these option scenes.
    bool Has_Option = true;
    Array Dialogue_Option_Button_List;
    // Without options, the lines end in this shop window.
    bool Has_Shop = false;
    String Shop_UI_Path;
    NPC_Simple_Dialogue_System* Dialogue_System = nullptr;
    // The voice it says when someone walks by; 0 for none.
    uint32_t Casual_Voice = 0;

    // Whether the player may start a talk with it.
    virtual void set_available(bool flag);
    // Chooses the theme from the game's progress; characters fill it in.
    virtual void update_NPC_state();
    // The player starts to talk to it.
    virtual void start_dialogue();
    virtual void after_conversation();
    virtual void play_dia_sound();
    // Someone walked into the talk area: its casual voice, if it has one.
    virtual void play_casual_sound(Node* body);
    // A closed shop keeps its shopkeeper's talk off at once; is_Available
    // stays as it was.
    void lock();
    void unlock();

    // A running mission hears of each conversation once it has asked to.
    Signal<String> signal_start_dialogue;
    Signal<String> signal_after_conversation;

protected:
    void _ready() override;
    // The end of a talk heard by a running mission; `keep_mode` leaves the
    // mission mode set for the mission to clear.
    void report_after_conversation(const String& message, bool keep_mode = false);
    // "First_Meet" plays until the character has been `met`, greetings after.
    void greet_once_met(bool met);
    // The first meeting is over: its saved `flag` set, greetings from now on.
    void mark_met(bool& flag);
    // The standing figure's breathing, for the characters that keep it going.
    void play_idle();

private:
    void set_facing();
    Task listen_for_passers();
};

}  // namespace ff::game
