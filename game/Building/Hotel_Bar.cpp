/*
 * Seats players at the hotel's bar, serves their drinks and lets them leave. interact gives this
 * machine's own player figure 0 and another machine's player a free figure from 1 up. drink starts
 * the serve task, which pours, plays an animation whose method keys make the sounds, and then
 * gives the player his buff and the After_Drink dialogue. leave_bar frees the own seat and tells
 * the other machines, which free theirs in leave_bar_network. Player, Network_Character_List and
 * serving_ carry the state between these calls.
 */
#include "game/Building/Hotel_Bar.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Buff_Manager.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Hotel_UI/Bar_Option.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel_Bar)

namespace {
using B = Hotel_Bar;
constexpr Vector2 COUNTER_SIZE{160, 64};
constexpr Color COUNTER_COLOR = Color::from_rgba8(122, 78, 48);
constexpr Vector2 FIGURE_SIZE{36, 60};
constexpr Color OWN_FIGURE = Color::from_rgba8(250, 214, 60);
constexpr Color OTHER_FIGURE = Color::from_rgba8(220, 190, 120);
// The own figure stands at x -110 and each further one 48 to the left: -158, -206 and -254.
constexpr double FIGURE_X = -110;
constexpr double FIGURE_STEP = -48;
constexpr Vector2 BUBBLE_AT{0, -110};
// With a counter 64 high this comes to y -100 for the bartender, and to y -80 for the glass below;
// both follow COUNTER_SIZE when it changes.
constexpr Vector2 BARTENDER_AT{0, -COUNTER_SIZE.y - 36};
constexpr Vector2 GLASS_AT{-40, -COUNTER_SIZE.y - 16};
constexpr double DRINK_SECONDS = 1.2;
constexpr double SHOW_SECONDS = 0.3;
constexpr uint32_t BAR_MUSIC = 1905728840u;
// Three places rely on this one name: add_counter_parts creates the node, the Show_Player
// animation targets it and figure(0) looks it up.
constexpr const char* OWN_FIGURE_NAME = "DizarorUzez_Drink_Animation";

Node2D* add_figure(Node* bar, const String& name, double x, Color colour) {
    auto* figure = bar->add_new<Node2D>(name);
    figure->set_position({x, 0});
    Fixture_Parts::add_box(figure, "Body", FIGURE_SIZE, colour, {0, -FIGURE_SIZE.y / 2});
    auto* anim = figure->add_new<AnimationPlayer>("AnimationPlayer");
    AnimationRef idle = Fixture_Parts::pulse_animation("Body", 1.5);
    idle->loop = true;
    anim->add_animation("Idle", idle);
    anim->add_animation("Drink", Fixture_Parts::pulse_animation("Body", DRINK_SECONDS));
    return figure;
}

// Fades the target from clear to opaque in 0.3 s. serve plays Show_Alcohol backwards to take the
// glass away, so one animation does both.
AnimationRef visibility_animation(const char* target) {
    auto a = std::make_shared<Animation>();
    a->length = SHOW_SECONDS;
    const int track = a->add_value_track(target, "modulate");
    a->insert_value_key(track, 0, Variant(Color{1, 1, 1, 0}));
    a->insert_value_key(track, SHOW_SECONDS, Variant(Color{1, 1, 1, 1}));
    return a;
}

AnimationRef drink_animation() {
    auto a = std::make_shared<Animation>();
    a->length = DRINK_SECONDS;
    // The keys at 0.1, 0.4 and 1.1 s call methods of the bar by name, so the names must match
    // those in bind, where they carry CALL_ANIMATION. The last key is counted back from
    // DRINK_SECONDS to stay inside the length.
    const int track = a->add_method_track(".");
    a->insert_method_key(track, 0.1, "play_drop_sound");
    a->insert_method_key(track, 0.4, "play_drink_sound");
    a->insert_method_key(track, DRINK_SECONDS - 0.1, "play_after_drink_sound");
    return a;
}

void add_counter_parts(Hotel_Bar* bar) {
    Fixture_Parts::add_box(bar, "Counter", COUNTER_SIZE, COUNTER_COLOR, {0, -COUNTER_SIZE.y / 2});
    bar->add_new<Node2D>("ConversationPosition");
    NPC_Dialogue_System* bubble = NPC_Dialogue_System::build();
    bubble->set_position(BUBBLE_AT);
    bar->add_child(bubble);
    auto* sprite = bar->add_new<Sprite>("NPC_Sprite");
    sprite->set_centered(true);
    sprite->set_position(BARTENDER_AT);
    sprite->set_texture_path("Picture/Character/NPC/Hotel_Bar.png");
    NPC_basic::add_talk_area(bar);
    auto* glass = bar->add_new<Sprite>("Alcohol");
    glass->set_position(GLASS_AT);
    glass->set_modulate({1, 1, 1, 0});
    add_figure(bar, OWN_FIGURE_NAME, FIGURE_X, OWN_FIGURE)->set_modulate({1, 1, 1, 0});
    for (int n = 1; n <= Hotel_Bar::NETWORK_FIGURES; ++n)
        add_figure(bar, cat("Network_Player_Drink_", n), FIGURE_X + n * FIGURE_STEP, OTHER_FIGURE);
}

}  // namespace

void Hotel_Bar::bind(ClassInfo& c) {
    c.property("Discount", &B::Discount);
    c.property("Player", &B::Player);
    c.property("Bar_UI", &B::Bar_UI);
    c.property("BGM_On", &B::BGM_On);
    c.property("Network_Character_List", &B::Network_Character_List);
    c.property("Dialogue_Map", &B::Dialogue_Map);
    c.method("interact", &B::interact, CALL_SCRIPT);
    c.method("drink", &B::drink, CALL_SCRIPT);
    c.method("finish_drink", &B::finish_drink, CALL_SCRIPT);
    c.method("leave_bar", &B::leave_bar, CALL_SCRIPT);
    // Checked before it runs or is relayed: a machine speaks for its own player only.
    c.method("leave_bar_network", &B::leave_bar_network, CALL_SCRIPT | CALL_REMOTE);
    c.method("play_pour_sound", &B::play_pour_sound, CALL_SCRIPT);
    c.method("play_drop_sound", &B::play_drop_sound, CALL_SCRIPT | CALL_ANIMATION);
    c.method("play_drink_sound", &B::play_drink_sound, CALL_SCRIPT | CALL_ANIMATION);
    c.method("play_after_drink_sound", &B::play_after_drink_sound, CALL_SCRIPT | CALL_ANIMATION);
    c.method("play_bar_BGM", &B::play_bar_BGM, CALL_SCRIPT);
}

Node* Hotel_Bar::build() {
    auto* bar = new Hotel_Bar();
    bar->add_to_group("Hotel_Bar");
    add_counter_parts(bar);
    auto* anim = bar->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("Show_Player", visibility_animation(OWN_FIGURE_NAME));
    anim->add_animation("Show_Alcohol", visibility_animation("Alcohol"));
    anim->add_animation("Drink", drink_animation());
    bar->add_new<Timer>("Pour_Timer", POUR_SECONDS, true);
    bar->add_new<Timer>("Music_Timer", MUSIC_SECONDS, false, true);
    bar->add_new<AudioStreamPlayer2D>("Bar_BGM");
    bar->add_new<Sound_Effect>("Sound_Effect");
    return bar;
}

Hotel_Bar::Hotel_Bar() : Dialogue_Map(dialogue_table("Bartender_Bunny")) {
    set_name("Hotel_Bar");
    Interactive_Project = "K_Hotel_Bar";
    NPC_Name = "Bartender_Bunny";
    Current_Dialogue_Theme = "Greeting";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = BAR_UI;
}

void Hotel_Bar::_ready() {
    NPC_basic::_ready();
    // Hiding matters beyond looks: interact takes a hidden figure for a free seat, so one left
    // visible here could not be given to a player.
    for (int n = 1; n <= NETWORK_FIGURES; ++n)
        if (Node2D* f = figure(n)) f->hide();
    if (Node2D* own = figure(0)) own->hide();
    if (auto* music = get_node_as<Timer>("Music_Timer"))
        music->signal_timeout.connect(this, &B::play_bar_BGM);
}

void Hotel_Bar::start_dialogue() { update_NPC_state(); }

void Hotel_Bar::after_conversation() {}

// 0 the own player's figure, 1 to 3 the other players'.
Node2D* Hotel_Bar::figure(int n) const {
    return get_node_as<Node2D>(n == 0 ? String(OWN_FIGURE_NAME) : String(cat("Network_Player_Drink_", n)));
}

Character_Player_Basic* Hotel_Bar::own_player() const { return object_cast<Character_Player_Basic>(Player); }

void Hotel_Bar::play_figure(const char* animation) {
    Node2D* own = figure(0);
    if (auto* anim = own ? own->get_node_as<AnimationPlayer>("AnimationPlayer") : nullptr)
        anim->play(animation);
}

// ---- seating ----

void Hotel_Bar::interact(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (!player) return;
    // The own player's id goes into Player, which serve and leave_bar work on. Network players go
    // into the seat map instead.
    if (!player->is_Network_Player) {
        Player = player->get_instance_id();
        if (Node2D* own = figure(0)) own->show();
        if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Show_Player");
        play_figure("Idle");
        return;
    }
    // A repeated call for a player who is already seated must not take a second figure.
    if (Network_Character_List.has(player->Player_Num)) return;
    for (int n = 1; n <= NETWORK_FIGURES; ++n) {
        Node2D* f = figure(n);
        if (!f || f->is_visible()) continue;
        f->show();
        // Maps the player's number to the figure's. If player 3 sits down first he gets figure 1,
        // and leave_bar_network later looks up 3 to find it.
        Network_Character_List.set(player->Player_Num, n);
        return;
    }
    log_warning(cat("酒吧没有空位给玩家", player->Player_Num));
}

// ---- serving ----

void Hotel_Bar::drink(const String& Alcohol) {
    if (serving_) return;
    spawn(serve(Alcohol));
}

// The name is taken by value because the task can outlive the call to drink, whose reference may
// be gone after the first wait.
Task Hotel_Bar::serve(String alcohol) {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->All_Alcohol_Dic.get(alcohol).as_dictionary() : Dictionary();
    if (row.empty()) {
        log_warning(cat("酒单上没有这种酒：", alcohol));
        // Nothing will be served, so the bar screen is told at once; serving_ hasn't been set yet
        // and the next order can go through.
        finish_drink();
        co_return;
    }
    serving_ = true;
    if (auto* glass = get_node_as<Sprite>("Alcohol")) glass->set_texture_path(row.get("Icon").as_string());
    play_pour_sound();
    auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (anim) anim->play("Show_Alcohol");
    if (auto* pour = get_node_as<Timer>("Pour_Timer")) {
        pour->start();
        co_await signal(pour->signal_timeout);
    }
    play_figure("Drink");
    if (anim) {
        anim->play("Drink");
        // Waiting for the animation to end lets its three sound keys fire before the glass fades
        // and the buff is given.
        co_await animation_finished(*anim);
        anim->play_backwards("Show_Alcohol");
    }
    play_figure("Idle");
    // Cleared before the check for a missing player; otherwise leaving during the drink would
    // block the bar for the next order.
    serving_ = false;
    // Looked up after the waits, as leave_bar may have cleared Player or the player may have been
    // freed in the meantime. Then there is no buff and no dialogue.
    Character_Player_Basic* player = own_player();
    if (!player) co_return;
    if (auto* buffs = player->get_node_as<Buff_Manager>("Buff_Manager")) buffs->add_alcohol_buff(alcohol);
    if (player->Dialogue_System) {
        player->Dialogue_System->is_After_Drink = true;
        player->Dialogue_System->start_dialogue("After_Drink");
    }
}

void Hotel_Bar::finish_drink() {
    if (auto* screen = object_cast<Bar_Option>(Bar_UI)) screen->finish_drink();
}

// ---- leaving ----

void Hotel_Bar::leave_bar() {
    if (Node2D* own = figure(0)) own->hide();
    // Fetched before Player is cleared, since own_player reads that field.
    Character_Player_Basic* player = own_player();
    Player = ObjectId{};
    if (!player) return;
    player->change_state(Character_Player_Basic::NORMAL);
    player->leave_bar();
    // The number sent is the own player's, which remote_call_accepted compares with the sender on
    // the receiving side.
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->remote_rpc(this, "leave_bar_network", Array{player->Player_Num});
}

bool Hotel_Bar::remote_call_accepted(const String& method, const Array& args, int sender) const {
    if (method != "leave_bar_network") return NPC_basic::remote_call_accepted(method, args, sender);
    // A message holding 3 is refused from player 2; from player 3 it goes on to the base check,
    // which must agree too. Size and type are tested first, so args[0] isn't read from an empty
    // list or as the wrong type.
    const bool own = args.size() == 1 && args[0].is<int64_t>() && args[0].get<int64_t>() == sender;
    if (!own) log_warning(cat("来自玩家", sender, " 的离开酒吧消息不是他自己的，丢弃"));
    return own && NPC_basic::remote_call_accepted(method, args, sender);
}

void Hotel_Bar::leave_bar_network(int player_num) {
    // The seat is freed before the player is looked up, so his figure goes away even when he is no
    // longer in the player list. A number without a seat gives no integer here and hides nothing.
    const Variant n = Network_Character_List.get(player_num);
    if (n.is<int64_t>())
        if (Node2D* f = figure(int(n.get<int64_t>()))) f->hide();
    Network_Character_List.erase(player_num);
    const NetWorkManager* net = NetWorkManager::get_online();
    auto* player =
        net ? object_cast<Character_Player_Basic>(net->Network_Player_List.get(player_num).as_object_id())
            : nullptr;
    if (!player) return;
    player->change_state(Character_Player_Basic::NORMAL);
    player->leave_bar();
}

// ---- sounds and music ----

void Hotel_Bar::play_pour_sound() {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(POUR_SOUND);
    // The second sound waits in its own task, so serve can go on with the pour meanwhile.
    spawn(second_pour_sound());
}

Task Hotel_Bar::second_pour_sound() {
    co_await wait(POUR_SECOND_SOUND_DELAY);
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(POUR_SOUND_2);
}

void Hotel_Bar::play_drop_sound() {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(DROP_SOUND);
}

void Hotel_Bar::play_drink_sound() {
    if (auto* sound = get_node_as<Sound_Effect>("Sound_Effect")) sound->play_sound(DRINK_SOUND);
}

void Hotel_Bar::play_after_drink_sound() {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(AFTER_DRINK_SOUND);
}

void Hotel_Bar::play_bar_BGM() {
    // Music_Timer may call this repeatedly; while the flag is set the later calls turn back here,
    // so they don't start the piece over.
    if (BGM_On) return;
    BGM_On = true;
    // The piece was loaded with the rest of the music at start-up.
    const SoundUi* sound = SoundUi::get();
    auto* music = get_node_as<AudioStreamPlayer2D>("Bar_BGM");
    if (!sound || !music) return;
    if (auto it = sound->BGM_Map.find(BAR_MUSIC); it != sound->BGM_Map.end()) play_stream(music, it->second);
}

}  // namespace ff::game
