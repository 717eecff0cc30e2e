// The adjutant as a conversation body: its by-name table, its scene, its
// lines and the list of the two options that end its first conversation.
#include "game/Character/NPC/ChickAdjutant.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Sound/Sound_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(ChickAdjutant)

namespace L = Collision_Layers;

namespace {
using C = ChickAdjutant;

constexpr const char* BODY_PICTURE = "Picture/Character/ChickAdjutant/ChickAdjutant_Body.png";
// The lesson's table; the standing adjutant of the base has its own.
constexpr const char* TABLE = "ChickAdjutant_Teach";
// The squad chick's size: the lessons' rooms are built for it.
constexpr Vector2 BODY_SIZE = Character_Chick::BODY_SIZE;
constexpr Vector2 BUBBLE_AT{0, -80};

void add_body(ChickAdjutant* a) {
    a->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BODY_SIZE))->set_position({0, -BODY_SIZE.y / 2});
    auto* sprite = a->add_new<Node2D>("Body")->add_new<Sprite>("BodySprite");
    sprite->set_texture_path(BODY_PICTURE);
    sprite->set_position({0, -BODY_SIZE.y / 2});
}

}  // namespace

void ChickAdjutant::bind(ClassInfo& c) {
    c.property("is_Available", &C::is_Available);
    c.property("is_Busy", &C::is_Busy);
    c.property("Skip_Greeting", &C::Skip_Greeting);
    c.property("Interactive_Project", &C::Interactive_Project);
    c.property("Network_Player_Available", &C::Network_Player_Available);
    c.property("in_Mission_Mode", &C::in_Mission_Mode);
    c.property("NPC_Name", &C::NPC_Name);
    c.property("Dialogue_System", &C::Dialogue_System);
    c.property("Current_Dialogue_Theme", &C::Current_Dialogue_Theme);
    c.property("Has_Option", &C::Has_Option);
    c.property("Dialogue_Option_Button_List", &C::Dialogue_Option_Button_List);
    c.property("Has_Shop", &C::Has_Shop);
    c.property("Dialogue_Map", &C::Dialogue_Map);
    c.property("state", &C::state);
    c.property("Target_Position", &C::Target_Position);
    c.property("has_Arrived", &C::has_Arrived);
    c.property("isFollow", &C::isFollow);
    c.property("Commander", &C::Commander);
    c.property("Follower", &C::Follower);
    c.property("FollowTarget", &C::FollowTarget);
    c.property("Num", &C::Num);
    c.property("Camp", &C::Camp);
    c.method("set_available", &C::set_available, CALL_SCRIPT);
    c.method("start_dialogue", &C::start_dialogue, CALL_SCRIPT);
    c.method("after_conversation", &C::after_conversation, CALL_SCRIPT);
    c.method("move_to_position", &C::move_to_position, CALL_SCRIPT);
    c.method("enter_Follow_state", &C::enter_Follow_state, CALL_SCRIPT);
    c.method("quit_Follow_state", &C::quit_Follow_state, CALL_SCRIPT);
    c.method("update_FollowTarget", &C::update_FollowTarget, CALL_SCRIPT);
    c.method("follow_to_jump", &C::follow_to_jump, CALL_SCRIPT);
    c.method("detect_player_ammo", &C::detect_player_ammo, CALL_SCRIPT);
    c.method("ladder_in", &C::ladder_in, CALL_SCRIPT);
    c.method("ladder_out", &C::ladder_out, CALL_SCRIPT);
    c.signal("start_dialogue", &C::signal_start_dialogue);
    c.signal("after_conversation", &C::signal_after_conversation);
    c.signal("Update_Follower_List", &C::signal_Update_Follower_List);
}

Node* ChickAdjutant::build() {
    auto* a = new ChickAdjutant();
    a->set_name("ChickAdjutant");
    // Found where a squad chick is: the dodge drill's balls count it.
    a->set_collision_layer(L::CHICK_LAYER);
    a->set_collision_mask(L::CHICK_MASK);
    a->add_to_group("Ally");
    add_body(a);
    add_motor_parts(a, false);
    if (auto* voice = dynamic_cast<Sound_Character*>(a->get_node_or_null("Sound_Character")))
        voice->Character_Voice_ID = Character_Chick::CHICK_VOICE;  // it peeps as a squad chick
    NPC_basic::add_conversation_parts(a)->set_position(BUBBLE_AT);
    NPC_basic::add_talk_area(a);
    return a;
}

ChickAdjutant::ChickAdjutant() : Dialogue_Map(NPC_basic::dialogue_table(TABLE)) {
    // It carries no gun; the magazines it drops are the commander's.
    Has_Weapon_System = false;
    Direction = -1;
    Dialogue_Option_Button_List = Array{Variant("UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_1"),
                                        Variant("UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_2")};
}

void ChickAdjutant::_ready() {
    Character_basics::_ready();
    Dialogue_System = dynamic_cast<NPC_Dialogue_System*>(get_node_or_null("NPC_Dialogue_System"));
    FollowTarget = get_instance_id();
}

// ---- the conversation body ----

void ChickAdjutant::set_available(bool flag) {
    is_Available = flag;
    // While it follows its talk area stays off whatever the mission says.
    set_talk_area(flag && !isFollow);
    log_info(cat(get_name(), flag ? "设置为可用" : "设置为不可用"));
}

void ChickAdjutant::set_talk_area(bool enabled) {
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), enabled);
}

void ChickAdjutant::start_dialogue() {
    if (in_Mission_Mode) signal_start_dialogue.emit("ChickAdjutant_start_dialogue");
}

// The mission stops listening itself, so mission mode stays on.
void ChickAdjutant::after_conversation() {
    if (in_Mission_Mode) signal_after_conversation.emit("ChickAdjutant_after_conversation");
}

String ChickAdjutant::line_key(const String& theme, int paragraph, int line) const {
    const String key = ff::game::Dialogue_System::line_content(Dialogue_Map, theme, paragraph, line);
    if (key.empty()) log_warning(cat("小鸡副官没有台词：", theme, " 第", paragraph, "段第", line, "句"));
    return key;
}

}  // namespace ff::game
