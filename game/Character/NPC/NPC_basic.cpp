/*
 * Assembles the node tree that talking characters share, then runs the shared half of their talks.
 * The builders stack, each calling the simpler one first, and the run-time code finds the parts
 * again by node name, so the names on both sides must agree. On entering the scene, _ready looks
 * up the bubble, turns the parts to the chosen side and starts a task that later connects the
 * casual voice. A talk begins in start_dialogue, which lets update_NPC_state pick the theme before
 * a mission is told, and ends in after_conversation, which by default also clears the mission
 * mode.
 */
#include "game/Character/NPC/NPC_basic.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"

#include <cmath>
#include <unordered_map>

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_basic)

namespace {
namespace L = Collision_Layers;
// Bought goods drop half as far as the talking player stands.
constexpr double GOODS_X = NPC_basic::CONVERSATION_X / 2;
// The bubble sits over the character's head.
constexpr Vector2 BUBBLE_AT{0, -84};
// A standing figure: its picture and the area the player talks to it in.
constexpr Vector2 FIGURE_SIZE{48, 72};
// add_talk_area raises the area by half its height, so it spans 80 px to each side of the origin
// and reaches from the feet at 0 up to -96.
constexpr Vector2 TALK_AREA_SIZE{160, 96};
constexpr const char* TALK_AREA = "Interaction_Area";
constexpr double IDLE_SECONDS = 2;

// Changes x only, so a marker keeps the height its builder gave it. A null marker fails the cast
// and is ignored, which lets face_talk_parts serve bodies without a goods marker.
void place_x(Node* marker, double x) {
    if (auto* node = dynamic_cast<Node2D*>(marker)) node->set_position({x, node->get_position().y});
}
}  // namespace

void NPC_basic::bind(ClassInfo& c) {
    using N = NPC_basic;
    c.property("Interactive_Project", &N::Interactive_Project);
    c.property("NPC_Name", &N::NPC_Name);
    c.property("is_Available", &N::is_Available);
    c.property("is_Busy", &N::is_Busy);
    c.property("Network_Player_Available", &N::Network_Player_Available);
    c.property("is_face_to_right", &N::is_face_to_right);
    c.property("Skip_Greeting", &N::Skip_Greeting);
    c.property("in_Mission_Mode", &N::in_Mission_Mode);
    c.property("Current_Dialogue_Theme", &N::Current_Dialogue_Theme);
    c.property("Has_Option", &N::Has_Option);
    c.property("Dialogue_Option_Button_List", &N::Dialogue_Option_Button_List);
    c.property("Has_Shop", &N::Has_Shop);
    c.property("Shop_UI_Path", &N::Shop_UI_Path);
    c.property("Dialogue_System", &N::Dialogue_System);
    c.method("set_available", &N::set_available, CALL_SCRIPT);
    c.method("update_NPC_state", &N::update_NPC_state, CALL_SCRIPT);
    c.method("start_dialogue", &N::start_dialogue, CALL_SCRIPT);
    c.method("after_conversation", &N::after_conversation, CALL_SCRIPT);
    c.method("play_dia_sound", &N::play_dia_sound, CALL_SCRIPT);
    c.method("play_casual_sound", &N::play_casual_sound, CALL_SCRIPT);
    c.method("lock", &N::lock, CALL_SCRIPT);
    c.method("unlock", &N::unlock, CALL_SCRIPT);
    c.signal("start_dialogue", &N::signal_start_dialogue);
    c.signal("after_conversation", &N::signal_after_conversation);
}

NPC_basic* NPC_basic::build_into(NPC_basic* npc, const String& name) {
    npc->set_name(name);
    add_conversation_parts(npc);
    auto* sprite = npc->add_new<Sprite>("NPC_Sprite");
    sprite->set_centered(true);
    // The origin is at the feet: a centred picture 72 px high has to be raised by 36 to stand on
    // it.
    sprite->set_position({0, -FIGURE_SIZE.y / 2});
    add_talk_area(npc);
    return npc;
}

NPC_basic* NPC_basic::build_standing(NPC_basic* npc, const String& name) {
    build_into(npc, name);
    if (auto* sprite = npc->get_node_as<Sprite>("NPC_Sprite"))
        sprite->set_texture_path(cat("Picture/Character/NPC/", name, ".png"));
    // The pulse finds its target by the name "NPC_Sprite", so build_into must have run first. The
    // animation is only registered here; play_idle is what starts it.
    AnimationRef idle = Fixture_Parts::pulse_animation("NPC_Sprite", IDLE_SECONDS);
    idle->loop = true;
    npc->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Idle", idle);
    return npc;
}

NPC_basic* NPC_basic::build_shopkeeper(NPC_basic* npc, const String& name) {
    build_standing(npc, name);
    auto* goods = npc->add_new<Node2D>("Goods_Generate_Position");
    // Only the height matters here: face_talk_parts moves x to 48 or -48 once the facing is known.
    goods->set_position({0, -FIGURE_SIZE.y / 2});
    return npc;
}

NPC_Dialogue_System* NPC_basic::add_conversation_parts(Node* body) {
    body->add_to_group("NPC");
    // Left at the origin on purpose of order: the facing is not applied until face_talk_parts
    // shifts it 96 px to one side.
    body->add_new<Node2D>("ConversationPosition");
    NPC_Dialogue_System* bubble = NPC_Dialogue_System::build();
    bubble->set_position(BUBBLE_AT);
    body->add_child(bubble);
    return bubble;
}

void NPC_basic::add_talk_area(Node* body) {
    Area* area = Fixture_Parts::add_interaction_area(body, TALK_AREA_SIZE, {0, -TALK_AREA_SIZE.y / 2});
    area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
}

// With `side` -1 the talking place goes to x -96, the goods to -48, and the area is mirrored.
// `side` multiplies the distances and the scale, so it has to be exactly 1 or -1. Taking the
// absolute y scale keeps the area upright however often this is called.
void NPC_basic::face_talk_parts(Node* body, double side) {
    place_x(body->get_node_or_null("ConversationPosition"), side * CONVERSATION_X);
    place_x(body->get_node_or_null("Goods_Generate_Position"), side * GOODS_X);
    if (auto* area = body->get_node_as<Node2D>(TALK_AREA)) area->set_scale({side, std::abs(area->get_scale().y)});
}

Dictionary NPC_basic::dialogue_table(const String& npc_name) {
    static std::unordered_map<String, Dictionary> tables;
    auto it = tables.find(npc_name);
    // Whatever the first load returns is kept under the name, an empty table included, so a failed
    // load is not tried again during the run.
    if (it == tables.end()) it = tables.emplace(npc_name, GameData::load_dialogue_table(npc_name)).first;
    return it->second;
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
    Dialogue_System = get_node_as<NPC_Simple_Dialogue_System>("NPC_Dialogue_System");
    set_facing();
    spawn(listen_for_passers());
}

// Once, on entering: the character keeps this facing. Pictures face right.
void NPC_basic::set_facing() {
    // The default is_face_to_right is false, so an untouched character is flipped and gets side
    // -1. The flag is read once, so it has to be set before the node enters the scene.
    if (auto* sprite = get_node_as<Sprite>("NPC_Sprite")) sprite->set_flip_h(!is_face_to_right);
    face_talk_parts(this, is_face_to_right ? 1 : -1);
}

// Connecting late is what keeps the first second quiet: an entry signalled during the wait finds
// no listener, and a body that stays inside must leave and come back to be heard.
Task NPC_basic::listen_for_passers() {
    co_await wait(CASUAL_VOICE_DELAY);
    if (auto* area = get_node_as<Area>(TALK_AREA))
        area->signal_body_entered.connect(this, [this](Node* body) { play_casual_sound(body); });
}

// The flag changes at once but the area follows deferred, so this can be called from inside a
// physics callback. For a moment the two may disagree, and is_Available is the newer answer.
void NPC_basic::set_available(bool flag) {
    is_Available = flag;
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null(TALK_AREA), flag);
    log_info(cat(get_name(), flag ? "设置为可用" : "设置为不可用"));
}

void NPC_basic::update_NPC_state() {}

void NPC_basic::start_dialogue() {
    // Runs before the signal, so a mission that reacts to the start already sees the theme chosen
    // for this talk.
    update_NPC_state();
    if (in_Mission_Mode) signal_start_dialogue.emit(cat(NPC_Name, "_start_dialogue"));
}

void NPC_basic::after_conversation() { report_after_conversation(cat(NPC_Name, "_after_conversation")); }

void NPC_basic::report_after_conversation(const String& message, bool keep_mode) {
    if (!in_Mission_Mode) return;
    // Cleared before the signal goes out, so a listener that sets in_Mission_Mode again to hear
    // the next talk is not overwritten.
    if (!keep_mode) in_Mission_Mode = false;
    signal_after_conversation.emit(message);
}

void NPC_basic::greet_once_met(bool met) {
    // Replaces "First_Meet" alone; a theme set by a mission or by the character itself passes
    // through unchanged.
    if (Current_Dialogue_Theme == "First_Meet" && met) Current_Dialogue_Theme = "Greeting";
}

// `flag` is a reference to the caller's own field, so the write lands there. The theme changes as
// well, so the next talk greets even if greet_once_met is not called again.
void NPC_basic::mark_met(bool& flag) {
    flag = true;
    Current_Dialogue_Theme = "Greeting";
}

void NPC_basic::play_idle() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer"); anim && anim->has_animation("Idle")) anim->play("Idle");
}

void NPC_basic::play_dia_sound() {}

void NPC_basic::play_casual_sound(Node*) {
    // The field has the simpler bubble type, so a character whose bubble is not an
    // NPC_Dialogue_System stays silent here.
    auto* bubble = dynamic_cast<NPC_Dialogue_System*>(Dialogue_System);
    if (Casual_Voice && bubble) bubble->play_casual_sound(Casual_Voice);
}

void NPC_basic::lock() { Fixture_Parts::set_area_enabled(get_node_or_null(TALK_AREA), false); }

// Switches the area on whatever is_Available says, since lock and unlock neither read nor write
// that flag.
void NPC_basic::unlock() { Fixture_Parts::set_area_enabled(get_node_or_null(TALK_AREA), true); }

}  // namespace ff::game
