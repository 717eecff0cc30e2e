// The boss's scene, start-up, activation, conversations, motor and hurt
// chain; its skills and its defeat are in GreyWolf_Jack_Skills.cpp.
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Action_Node/Call_Paratrooper.h"
#include "game/Character/AI/Action_Node/Dizzy.h"
#include "game/Character/AI/Action_Node/Discover.h"
#include "game/Character/AI/Action_Node/Enter_Stage_2.h"
#include "game/Character/AI/Action_Node/Freeze.h"
#include "game/Character/AI/Action_Node/Burn.h"
#include "game/Character/AI/Action_Node/Climb_Ladder.h"
#include "game/Character/AI/Action_Node/Legion_Flag_Inspire.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "game/Character/Enemy/GreyWolf_Jack/Battle_Cry_Effect.h"
#include "game/Character/Enemy/GreyWolf_Jack/Call_Support_Effect.h"
#include "game/Character/Enemy/GreyWolf_Jack/Wolf_Jack_Legion_Flag.h"
#include "game/Dialogue/Enemy_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(GreyWolf_Jack)

namespace {
// A type outside these three skips both branches of hit_by_type, so it cuts health directly even
// while armour is worn.
constexpr int NORMAL_HIT = 0;
constexpr int ELECTRIC_HIT = 1;
constexpr int MELEE_HIT = 3;
constexpr double DISCOVER_TICKS_PER_HIT = 50;
constexpr double DIZZY_TICKS_PER_HIT = 50;
// Taken off the blow's y, and y grows downward here, so a level blow {1, 0} throws the boss along
// {1, -0.4}: back and a little up.
constexpr double HIT_LIFT = 0.4;
// Periods of the tree's skills, s.
constexpr double CALL_COOLDOWN = 10;
constexpr double FLAG_COOLDOWN = 20;
constexpr double FALL_DOWN = 2;
// The roar's 1.2 s is shorter than this 1.5 s; keep it so when tuning either, or the roar may be
// cut off.
constexpr double CHANGE = 1.5;
constexpr double BURN_COOLING = 2;
constexpr double LADDER_PAUSE = 3;
// The roar's length and the moment it calls battle_cry, s.
constexpr double ROAR_SECONDS = 1.2;
constexpr double ROAR_CRY_AT = 0.3;
constexpr Vector2 CONVERSATION_AT{-96, 0};
constexpr double DISAPPEAR_SECONDS = 1;

constexpr Enemy_Wolf::Kind JACK{"GreyWolf_Jack", "Picture/Character/GreyWolf_Jack/GreyWolf_Jack_Animation_body",
                                "Picture/Character/Enemy_Wolf/Enemy_Wolf_hand.png", GreyWolf_Jack::HEALTH,
                                GreyWolf_Jack::LEVEL};

// One speaker's lines of a paragraph, in order.
struct Lines {
    // Both members only point at text owned elsewhere, and the list's array lasts no longer than
    // the full expression that writes it. Pass Lines straight into paragraph and don't store them.
    const char* speaker;
    std::initializer_list<const char*> keys;
};

// Numbers the lines across all speakers, since n isn't reset per part: in the first talk Jack's
// four lines get keys "0" to "3" and the player's two get "4" and "5". Restarting at each speaker
// would overwrite earlier lines. Each text is copied into a String, so nothing here refers to the
// caller's pointers afterwards.
Dictionary paragraph(std::initializer_list<Lines> parts) {
    Dictionary out;
    int n = 0;
    for (const Lines& part : parts)
        for (const char* key : part.keys)
            out.set(Variant(std::to_string(n++)), Variant(Dictionary{{Variant("Name"), Variant(String(part.speaker))},
                                                                      {Variant("Content"), Variant(String(key))}}));
    return out;
}

constexpr const char* JACK_SPEAKS = "GreyWolf_Jack";
constexpr const char* PLAYER_SPEAKS = "DizarorUzez";

// Before the battle (the first fight, then one of four later), and its defeat.
Dictionary dialogue_map() {
    // Three levels: a theme name leads to an Array of paragraphs, and a paragraph leads from a
    // line number to its Name and Content. Current_Dialogue_Theme must hold one of the three theme
    // names set here.
    Dictionary map;
    map.set(Variant("WolfJack_Before_Battle"),
            Variant(Array{paragraph({{JACK_SPEAKS,
                                      {"K_WolfJack_Before_Battle_0_0_WolfJack", "K_WolfJack_Before_Battle_0_1_WolfJack",
                                       "K_WolfJack_Before_Battle_0_2_WolfJack", "K_WolfJack_Before_Battle_0_3_WolfJack"}},
                                     {PLAYER_SPEAKS,
                                      {"K_WolfJack_Before_Battle_0_4_DizarorUzez",
                                       "K_WolfJack_Before_Battle_0_5_DizarorUzez"}}})}));
    Array random;
    for (const char* n : {"1", "2", "3"}) {
        const String a = cat("K_WolfJack_Before_Battle_", n, "_");
        // The keys are built at run time, so they need named Strings: c_str() of a temporary would
        // dangle before paragraph copied it. For n = "2" the first is
        // "K_WolfJack_Before_Battle_2_0_WolfJack".
        const String k0 = a + "0_WolfJack", k1 = a + "1_WolfJack", k2 = a + "2_WolfJack", k3 = a + "3_DizarorUzez";
        random.push_back(paragraph({{JACK_SPEAKS, {k0.c_str(), k1.c_str(), k2.c_str()}}, {PLAYER_SPEAKS, {k3.c_str()}}}));
    }
    // The fourth talk doesn't fit the loop's pattern, because Jack speaks on both sides of the
    // player's line. Three parts keep that order, numbered "0", "1" and "2".
    random.push_back(paragraph({{JACK_SPEAKS, {"K_WolfJack_Before_Battle_4_0_WolfJack"}},
                                {PLAYER_SPEAKS, {"K_WolfJack_Before_Battle_4_1_DizarorUzez"}},
                                {JACK_SPEAKS, {"K_WolfJack_Before_Battle_4_2_WolfJack"}}}));
    map.set(Variant("WolfJack_Before_Battle_Random"), Variant(random));
    map.set(Variant("WolfJack_Dead"),
            Variant(Array{paragraph({{JACK_SPEAKS,
                                      {"K_WolfJack_Dead_0_0_WolfJack", "K_WolfJack_Dead_0_1_WolfJack",
                                       "K_WolfJack_Dead_0_2_WolfJack"}}})}));
    return map;
}

// The still poses are the idle sheet held; the roar's track calls battle_cry.
void add_poses(Node* jack) {
    auto* player = dynamic_cast<AnimationPlayer*>(jack->get_node_or_null("AnimationPlayer"));
    AnimationRef idle = player ? player->get_animation("Idle") : nullptr;
    // Without an Idle animation none of the poses can be made, and Disappear isn't added either;
    // vanish asks for it by has_animation before playing it.
    if (!idle) return;
    player->add_animation("Howl", std::make_shared<Animation>(*idle));
    player->add_animation("Fall_Down_Idle", std::make_shared<Animation>(*idle));
    // A copy of its own, so that the new length and the end of looping don't reach Idle.
    auto roar = std::make_shared<Animation>(*idle);
    roar->length = ROAR_SECONDS;
    roar->loop = false;
    // The method is found by its bound name, which bind registers with CALL_ANIMATION. At 0.3 s of
    // 1.2 s, the cry leaves 0.9 s of the pose to play after it.
    roar->insert_method_key(roar->add_method_track("."), ROAR_CRY_AT, "battle_cry");
    player->add_animation("Roar", roar);
    if (auto* blink = dynamic_cast<AnimationPlayer*>(jack->get_node_or_null("Blink_AnimationPlayer")))
        blink->add_animation("Disappear", fade_animation("Body", DISAPPEAR_SECONDS, 1, 0));
}

// It answers what befalls it, then its stage change holds everything behind
// it; found, it radios, plants its flag or keeps its range and fires.
void add_boss_tree(Node* jack) {
    // Names in this tree are looked up elsewhere: AI_Node_Path holds the root's, and _ready finds
    // the patrol at "GreyWolf_Jack_AI/Patrol_Selector/Patrol". Renaming a node on that path leaves
    // Partol_AI null, and the second stage then keeps the old patrol times.
    auto* root = jack->add_new<game::AI>("GreyWolf_Jack_AI");
    hang_node<Dizzy>(root, "Dizzy");
    hang_node<Freeze>(root, "Freeze");
    hang_timer(hang_node<Burn>(root, "Burn"), BURN_COOLING, false);
    auto* stage = hang_node<Enter_Stage_2>(root, "Enter_Stage_2");
    // Two timers hang on one node, so each carries a name of its own.
    hang_timer(stage, FALL_DOWN, true, "Fall_Down_Timer");
    hang_timer(stage, CHANGE, true, "Change_Timer");
    auto* fight = hang_node<Sequences>(root, "Sequences");
    hang_node<Discover>(fight, "Discover");
    auto* skills = hang_node<Selector>(fight, "Skill_Selector");
    hang_timer(hang_node<Call_Paratrooper>(skills, "Call_Paratrooper"), CALL_COOLDOWN, true, "Cooldown_Timer");
    hang_timer(hang_node<Legion_Flag_Inspire>(skills, "Legion_Flag_Inspire"), FLAG_COOLDOWN, true, "Cooldown_Timer");
    // Hung behind the two skills, so plain shooting is what remains when neither of them is taken.
    Character_Enemy::add_fire_at_range(skills);
    hang_timer(hang_node<Climb_Ladder>(root, "Climb_Ladder"), LADDER_PAUSE, true, "Ladder_Timer");
    hang_node<Patrol>(hang_node<Selector>(root, "Patrol_Selector"), "Patrol");
}
}  // namespace

void GreyWolf_Jack::bind(ClassInfo& c) {
    using J = GreyWolf_Jack;
    // The strings are the names by which other code reaches these fields, the dialogue system
    // among them. Renaming a C++ member is harmless as long as its string stays.
    c.property("in_Stage_Two", &J::in_Stage_Two);
    c.property("is_Changing_Stage", &J::is_Changing_Stage);
    c.property("Boss_Has_Activated", &J::Boss_Has_Activated);
    c.property("is_Calling_Paratrooper", &J::is_Calling_Paratrooper);
    c.property("is_inspiring", &J::is_inspiring);
    c.property("Enemy_List", &J::Enemy_List);
    c.property("Dialogue_Map", &J::Dialogue_Map);
    c.property("Current_Dialogue_Theme", &J::Current_Dialogue_Theme);
    c.property("NPC_Name", &J::NPC_Name);
    c.property("Has_Option", &J::Has_Option);
    c.property("Skip_Greeting", &J::Skip_Greeting);
    c.property("Has_Shop", &J::Has_Shop);
    c.property("is_Busy", &J::is_Busy);
    c.property("Dialogue_System", &J::Dialogue_System);
    c.property("Legion_Flag_Path", &J::Legion_Flag_Path);
    c.method("start_dialogue", &J::start_dialogue, CALL_SCRIPT);
    c.method("after_conversation", &J::after_conversation, CALL_SCRIPT);
    c.method("after_defeated_dialogue", &J::after_defeated_dialogue, CALL_SCRIPT);
    c.method("complete_call_paratrooper_support", &J::complete_call_paratrooper_support, CALL_SCRIPT);
    c.method("complete_inspire", &J::complete_inspire, CALL_SCRIPT);
    c.method("battle_cry", &J::battle_cry, CALL_SCRIPT | CALL_ANIMATION);
    // The host's control node relays these; each is guarded by its own state.
    c.method("enter_stage_two_begin", &J::enter_stage_two_begin, CALL_FROM_HOST);
    c.method("enter_stage_two", &J::enter_stage_two, CALL_FROM_HOST);
    c.method("call_paratrooper_support", &J::call_paratrooper_support, CALL_FROM_HOST);
    c.method("interrupt_calling", &J::interrupt_calling, CALL_FROM_HOST);
    c.method("inspire", &J::inspire, CALL_FROM_HOST);
    c.method("interrupt_inspire", &J::interrupt_inspire, CALL_FROM_HOST);
    // Several signals share their name with a method. The method does the work on this machine and
    // emits the signal of that name for others to follow, so both spellings must stay in step with
    // whoever listens.
    c.signal("update_boss_HP", &J::signal_update_boss_HP);
    c.signal("after_conversation", &J::signal_after_conversation);
    c.signal("enter_stage_two_begin", &J::signal_enter_stage_two_begin);
    c.signal("enter_stage_two", &J::signal_enter_stage_two);
    c.signal("call_paratrooper_support", &J::signal_call_paratrooper_support);
    c.signal("interrupt_calling", &J::signal_interrupt_calling);
    c.signal("inspire", &J::signal_inspire);
    c.signal("interrupt_inspire", &J::signal_interrupt_inspire);
}

// The talks are complete as soon as the object exists, before it enters a scene; _ready later only
// picks the theme.
GreyWolf_Jack::GreyWolf_Jack() : Dialogue_Map(dialogue_map()) {
    Trampled_Dizzy_Time = TRAMPLE_DIZZY_SECONDS;
    AI_Node_Path = "GreyWolf_Jack_AI";
}

Node* GreyWolf_Jack::build() {
    auto* jack = new GreyWolf_Jack();
    // Makes the body shared with the ordinary wolf. It has to come first, because the steps below
    // remove its tree and extend its animation players.
    build_kind(jack, JACK);
    // The wolf's tree gives way to the boss's own.
    if (Node* wolf_tree = jack->get_node_or_null("AI")) {
        // Once detached, the old tree has no parent left to free it, hence the delete.
        jack->remove_child(wolf_tree);
        delete wolf_tree;
    }
    add_boss_tree(jack);
    add_poses(jack);
    jack->add_new<Node2D>("ConversationPosition")->set_position(CONVERSATION_AT);
    jack->add_child(Call_Support_Effect::build());
    jack->add_child(Wolf_Jack_Legion_Flag::build());
    jack->add_child(Battle_Cry_Effect::build());
    // If the scene can't be made, the boss is built without it: the radio call still plays, but
    // drop_paratroopers logs a warning and nobody comes. The name set here is the one that
    // function looks up.
    if (Node* drop = SceneRegistry::get().instance("Skill/Paratrooper_Support_Func")) {
        drop->set_name("Paratrooper_Support_Func");
        jack->add_child(drop);
    }
    jack->Network_Control = "Network/Network_Enemy_Jack_Control";
    return jack;
}

void GreyWolf_Jack::_ready() {
    // The base start-up runs before the boss's own additions. The lookups after it may give null
    // when a child is absent, and the skills test their pointers before use.
    Enemy_Wolf::_ready();
    Partol_AI = dynamic_cast<Patrol*>(get_node_or_null("GreyWolf_Jack_AI/Patrol_Selector/Patrol"));
    Legion_Flag = get_node_as<Wolf_Jack_Legion_Flag>("Wolf_Jack_Legion_Flag");
    Support_Effect = get_node_as<Call_Support_Effect>("Call_Support_Effect");
    Cry_Effect = get_node_as<Battle_Cry_Effect>("Battle_Cry_Effect");
    Dialogue_System = get_node_or_null("Enemy_Dialogue_System");
    // The first stage's gun. enter_stage_two repeats this call with the gun of the second stage.
    call_part(Gun, "add_initial_weapon", Array{String("W1"), false, String(), int64_t(0)});
    if (const GameData* data = GameData::get()) {
        // One entry per kind, hyena first. A row without a path gives an empty string, and one
        // without a limit gives 0 equipment points. Without game data the list stays empty.
        for (const Dictionary* row : {&data->Enemy_Hyena, &data->Enemy_Wolf})
            Enemy_List.push_back(Dictionary{{Variant("Enemy_Path"), row->get("Path", "")},
                                            {Variant("Equipment_Point"), row->get("Equipment_Level_Limit", int64_t(0))}});
        // vanish sets this flag after a defeat, so the first fight keeps the default theme and
        // later ones draw on the four random talks. Dead replaces either theme with the defeat's.
        if (data->First_Mission_Has_been_completed) Current_Dialogue_Theme = "WolfJack_Before_Battle_Random";
    }
}

// ---- activation ----------------------------------------------------------------------

// Not listed among the awake enemies, and awake for good once woken.
void GreyWolf_Jack::activate() {
    // Dead sets is_Disabled, so a beaten boss can't be woken. The second test makes repeated
    // wake-ups silent: the signal goes out once.
    if (is_Disabled || is_Activated) return;
    signal_activate.emit();
    is_Activated = true;
    Boss_Has_Activated = true;
    if (AI) AI->activate();
    set_physics_process(true);
}

void GreyWolf_Jack::deactivate() {
    // Boss_Has_Activated is never cleared here, so after the first wake-up this does nothing and
    // the battle can't be put to sleep. Dead therefore stops the tree through AI->deactivate, not
    // through this method.
    if (Boss_Has_Activated) return;
    is_Activated = false;
    set_physics_process(false);
    if (AI) AI->deactivate();
}

void GreyWolf_Jack::after_conversation() { signal_after_conversation.emit(); }

// ---- the motor -----------------------------------------------------------------------

void GreyWolf_Jack::movement() {
    // Normal runs the inherited motor whole and returns, while the other actions share still_step
    // and the tail below. The radio call doesn't change Current_Action, so it stays on the Normal
    // path and is held still by set_busy_looks instead.
    switch (Current_Action) {
    case Actions::Normal:
        Character_basics::movement();
        return;
    case Actions::Inspiring:
        still_step("Howl");
        break;
    case Actions::Change_Stage:
        // The change has two poses: lying fallen until is_Changing_Stage is set, then the roar,
        // whose track triggers the battle cry.
        still_step(is_Changing_Stage ? "Roar" : "Fall_Down_Idle");
        break;
    case Actions::Dead:
        still_step("Fall_Down_Idle");
        break;
    }
    movement_tail();
}

// Standing through a skill: it slows to a stop and only falls.
void GreyWolf_Jack::still_step(const char* animation) {
    // The snap holds it to the ground only while it stands there; in the air it is switched off so
    // that gravity can pull it down.
    on_Floor = is_on_floor();
    if (on_Floor) snap_to_floor();
    else is_Snap = false;
    travel(animation);
    // Each call removes the same share of what speed is left, so it glides to a halt. With a
    // strength of 0.1, a speed of 200 becomes 180, then 162.
    Velocity.x += (0 - Velocity.x) * Friction_strength;
    Velocity.y += Gravity / 60 * time_scale();
}

// ---- the hurt chain ------------------------------------------------------------------

void GreyWolf_Jack::hurt_normal(int Power, Vector2 Direction, int type, double force) {
    // Beyond this line the order matters: Hurt_Power is stored before hit_by_type, because
    // reduce_health subtracts that field and isn't given the blow's power.
    if (is_Dead || !hit_is_usable(Power, Direction, type)) return;
    // The voice is kept for the Normal action, so a blow during the flag or the stage change draws
    // no cry.
    if (Current_Action == Actions::Normal && Audio_System) Audio_System->play_hurt_voice();
    Hurt_Power = Power;
    hide_speech();
    Deadimpulse.x = DEAD_IMPULSE_X * Direction.x;
    backstab(Power, Direction, "K_Backstab");
    hit_by_type(Power, type);
    // Asked again because hit_by_type may have run Dead through reduce_health. Without it a beaten
    // boss would still be thrown back and thawed.
    if (is_Dead) return;
    // Reached also when armour took the blow or electricity found no metal, so a harmless hit
    // still shortens the discovery and the dizziness. With 120 left, one hit leaves 70; with 30 it
    // leaves -20, as nothing is clamped here.
    Discover_Time_Left -= DISCOVER_TICKS_PER_HIT;
    if (in_Dizzy) Dizzy_Time_Left -= DIZZY_TICKS_PER_HIT;
    call_part(Temperature_System, "unfreeze");
    recoil_force({Direction.x, Direction.y - HIT_LIFT}, Force_Strength * force);
}

// Armour takes normal blows and 1 of a melee blow; electricity needs metal to bite.
void GreyWolf_Jack::hit_by_type(int Power, int type) {
    if (type == ELECTRIC_HIT) {
        // With Metal_Level 0 the shock costs no health. From 1 upward it passes by the armour and
        // takes Hurt_Power from health.
        if (Metal_Level < 1) return;
        if (Emoji) Emoji->show_fight_information("电击伤害");
        reduce_health(type);
        return;
    }
    if ((type == NORMAL_HIT || type == MELEE_HIT) && is_Armed) {
        // A melee blow of 6 is cut to 1, and one of 0 stays 0. Hurt_Power is overwritten too, so
        // the field agrees with what the armour receives. Without armour the melee blow keeps its
        // full strength.
        if (type == MELEE_HIT) Hurt_Power = std::min(1, Power);
        if (auto* armour = dynamic_cast<Equipment_Basic*>(first_armour()))
            armour->hurt(type == MELEE_HIT ? Hurt_Power : Power);
        // Outside the cast's test on purpose of the rule: while is_Armed holds, no normal or melee
        // blow reaches health, whatever first_armour returns.
        return;
    }
    reduce_health(type);
}

void GreyWolf_Jack::reduce_health(int type) {
    Current_Health -= Hurt_Power;
    // Sent before the death test, so the listener hears the last blow as well. The value may be
    // negative: 3 health less a blow of 5 sends -2.
    signal_update_boss_HP.emit(Current_Health);
    if (Current_Health <= 0) {
        Dead();
        // Dead plays its own sound, so the hurt sounds below are left to blows it survives.
        return;
    }
    if (type == MELEE_HIT) play_knife_hurt_sound();
    else if (Hurt_Power > 1) play_bleeding_sound_back();
    else play_bleeding_sound();
}

void GreyWolf_Jack::restore_health(int value) {
    // A negative value counts as 0, so this can't hurt, and the sum stops at Health. With a Health
    // of 40, 35 plus 10 gives 40, and 35 plus -5 stays 35.
    Current_Health = std::min(Health, Current_Health + std::max(0, value));
    signal_update_boss_HP.emit(Current_Health);
}

}  // namespace ff::game
