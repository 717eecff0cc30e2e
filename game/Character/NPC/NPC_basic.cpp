#include "game/Character/NPC/NPC_basic.h"

#include "engine/core/Log.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Dialogue/NPC_Dialogue_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_basic)

namespace {
// Bought goods drop half as far as the talking player stands.
constexpr double GOODS_X = NPC_basic::CONVERSATION_X / 2;
// The bubble sits over the character's head.
constexpr Vector2 BUBBLE_AT{0, -84};
// A standing figure: its picture and the area the player talks to it in.
constexpr Vector2 FIGURE_SIZE{48, 72};
constexpr Vector2 TALK_AREA_SIZE{160, 96};
}  // namespace

void NPC_basic::bind(ClassInfo& c) {
    c.property("Interactive_Project", &NPC_basic::Interactive_Project);
    c.property("NPC_Name", &NPC_basic::NPC_Name);
    c.property("is_Available", &NPC_basic::is_Available);
    c.property("is_Busy", &NPC_basic::is_Busy);
    c.property("Network_Player_Available", &NPC_basic::Network_Player_Available);
    c.property("is_face_to_right", &NPC_basic::is_face_to_right);
    c.property("in_Mission_Mode", &NPC_basic::in_Mission_Mode);
    c.property("Current_Dialogue_Theme", &NPC_basic::Current_Dialogue_Theme);
    c.property("Has_Option", &NPC_basic::Has_Option);
    c.property("Dialogue_System", &NPC_basic::Dialogue_System);
    c.method("update_NPC_state", &NPC_basic::update_NPC_state, CALL_SCRIPT);
    c.method("start_dialogue", &NPC_basic::start_dialogue, CALL_SCRIPT);
    c.method("after_conversation", &NPC_basic::after_conversation, CALL_SCRIPT);
    c.method("set_available", &NPC_basic::set_available, CALL_SCRIPT);
    c.signal("start_dialogue", &NPC_basic::signal_start_dialogue);
    c.signal("after_conversation", &NPC_basic::signal_after_conversation);
}

NPC_basic* NPC_basic::build_into(NPC_basic* npc, const String& name) {
    npc->set_name(name);
    add_conversation_parts(npc);
    return npc;
}

NPC_Dialogue_System* NPC_basic::add_conversation_parts(Node* body) {
    body->add_to_group("NPC");
    body->add_new<Node2D>("ConversationPosition");
    NPC_Dialogue_System* bubble = NPC_Dialogue_System::build();
    bubble->set_position(BUBBLE_AT);
    body->add_child(bubble);
    return bubble;
}

void NPC_basic::add_talk_area(Node* body) {
    Fixture_Parts::add_interaction_area(body, TALK_AREA_SIZE, {0, -TALK_AREA_SIZE.y / 2});
}

NPC_basic* NPC_basic::build_standing(NPC_basic* npc, const String& name, Color color) {
    build_into(npc, name);
    Fixture_Parts::add_box(npc, "Body", FIGURE_SIZE, color, {0, -FIGURE_SIZE.y / 2});
    add_talk_area(npc);
    return npc;
}

Dictionary NPC_basic::dialogue_line(const String& speaker, const String& key) {
    return Dictionary{{Variant("Name"), Variant(speaker)}, {Variant("Content"), Variant(key)}};
}

Dictionary NPC_basic::one_line_themes(const String& speaker,
                                      std::initializer_list<std::pair<const char*, const char*>> theme_keys) {
    Dictionary map;
    for (const auto& [theme, key] : theme_keys) {
        map.set(Variant(String(theme)),
                Variant(Array{Dictionary{{Variant("0"), Variant(dialogue_line(speaker, key))}}}));
    }
    return map;
}

NPC_basic::NPC_basic() = default;

void NPC_basic::_ready() {
    Node2D::_ready();
    Dialogue_System = dynamic_cast<NPC_Dialogue_System*>(get_node_or_null("NPC_Dialogue_System"));
    set_facing();
}

// Once, on entering: the character keeps this facing.
void NPC_basic::set_facing() {
    const double side = is_face_to_right ? 1 : -1;
    place_marker("ConversationPosition", side * CONVERSATION_X);
    place_marker("Goods_Generate_Position", side * GOODS_X);
}

void NPC_basic::place_marker(const String& name, double x) {
    auto* marker = dynamic_cast<Node2D*>(get_node_or_null(name));
    if (!marker) return;
    marker->set_position({x, marker->get_position().y});
}

void NPC_basic::update_NPC_state() {}

void NPC_basic::set_available(bool flag) { is_Available = flag; }

void NPC_basic::start_dialogue() {
    update_NPC_state();
    if (in_Mission_Mode) signal_start_dialogue.emit(cat(NPC_Name, "_start_dialogue"));
}

void NPC_basic::after_conversation() {
    if (!in_Mission_Mode) return;
    in_Mission_Mode = false;
    signal_after_conversation.emit(cat(NPC_Name, "_after_conversation"));
}

}  // namespace ff::game
