// NPC_basic: the base of the characters the player talks to at the base and
// in the hotels. It holds what the player reads to offer the talk and to walk
// up to the character, and what the player's dialogue node reads to run the
// lines; each character's own script declares its Dialogue_Map. Group "NPC".
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class NPC_Dialogue_System;

class NPC_basic : public Node2D {
    FF_CLASS(NPC_basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // What every character's scene holds: `npc` named `name`, in the group
    // "NPC", with its "ConversationPosition" and its bubble.
    static NPC_basic* build_into(NPC_basic* npc, const String& name);
    // The same with a placeholder figure of `color` and the area the
    // player's body area finds it by.
    static NPC_basic* build_standing(NPC_basic* npc, const String& name, Color color);
    // One line of a Dialogue_Map paragraph, as the dialogue driver reads it.
    static Dictionary dialogue_line(const String& speaker, const String& key);
    // A Dialogue_Map of one-line themes: theme name to the key `speaker` says.
    static Dictionary one_line_themes(const String& speaker,
                                      std::initializer_list<std::pair<const char*, const char*>> theme_keys);
    // The parts of a conversation body that is not an NPC_basic: the group
    // "NPC", its "ConversationPosition" and its bubble, which it returns.
    static NPC_Dialogue_System* add_conversation_parts(Node* body);
    // The area "Interaction_Area" the player's body area finds a conversation body by.
    static void add_talk_area(Node* body);

    // The talking player stands this far in front of the character.
    static constexpr double CONVERSATION_X = 96;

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
    bool in_Mission_Mode = false;
    String Current_Dialogue_Theme = "First_Meet";
    // Whether the talk ends on the option bar.
    bool Has_Option = false;
    NPC_Dialogue_System* Dialogue_System = nullptr;

    // Chooses the theme from the game's progress; characters fill it in.
    virtual void update_NPC_state();
    // The player starts to talk to it.
    virtual void start_dialogue();
    virtual void after_conversation();
    // Whether the player may start a talk with it.
    void set_available(bool flag);

    // A running mission hears of each conversation once it has asked to.
    Signal<String> signal_start_dialogue;
    Signal<String> signal_after_conversation;

protected:
    void _ready() override;

private:
    void set_facing();
    void place_marker(const String& name, double x);
};

}  // namespace ff::game
