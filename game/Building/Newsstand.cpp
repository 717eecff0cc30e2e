/*
 * Runs two things that share only the node: the owl's remarks and the shop screen. A body entering
 * the owl's area leads to `show_dialogue`, which shows a random line and blocks further ones until
 * the timer calls `end_cooldown`. `interact` claims the stand for one user, recorded in
 * `is_Available` and `Player`, and then opens the screen. `quit` gives the claim back here and on
 * the other machines, so each claim needs a matching `quit` or `real_quit`.
 */
#include "game/Building/Newsstand.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Shop_UI/Newsstand_UI/Newsstand_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Newsstand)

namespace {
using N = Newsstand;
namespace L = Collision_Layers;
constexpr Color BODY_COLOR = Color::from_rgba8(96, 120, 150);
constexpr const char* OWL_AREA = "Owl_Area";
constexpr const char* BUBBLE = "NPC_Dialogue_System";
constexpr int REMARK_COUNT = 12;

// Gives the keys "K_Newsstand_NPC_0" to "K_Newsstand_NPC_11". They are the default of
// `Dialogue_Map`, which is a property and can be replaced.
Array owl_remarks() {
    Array keys;
    for (int n = 0; n < REMARK_COUNT; ++n) keys.push_back(cat("K_Newsstand_NPC_", n));
    return keys;
}
}  // namespace

void Newsstand::bind(ClassInfo& c) {
    c.property("Interactive_Project", &N::Interactive_Project);
    c.property("Network_Player_Available", &N::Network_Player_Available);
    c.property("is_Available", &N::is_Available);
    c.property("Player", &N::Player);
    c.property("in_Cooldown", &N::in_Cooldown);
    c.property("AD_Available", &N::AD_Available);
    c.property("Dialogue_Map", &N::Dialogue_Map);
    c.method("interact", &N::interact, CALL_SCRIPT);
    c.method("open_newsstand_UI", &N::open_newsstand_UI, CALL_SCRIPT);
    c.method("show_dialogue", &N::show_dialogue, CALL_SCRIPT);
    c.method("quit", &N::quit, CALL_SCRIPT);
    // The user's machine frees it on every machine, relayed by the host; real_quit checks who sent it.
    c.method("real_quit", &N::real_quit, CALL_SCRIPT | CALL_REMOTE);
}

Node* Newsstand::build() {
    auto* stand = new Newsstand();
    stand->add_to_group("Interactive_Building");
    // The origin is at the stand's foot, so the body's centre lies half its height, 100, above it.
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(stand, "Body", SIZE, BODY_COLOR, middle);
    Fixture_Parts::add_interaction_area(stand, SIZE, middle);
    // Both player layers are named, so another machine's player walking past can set the owl
    // talking too.
    Fixture_Parts::add_area(stand, OWL_AREA, OWL_AREA_SIZE, {0, -OWL_AREA_SIZE.y / 2},
                            L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    NPC_Simple_Dialogue_System* bubble = NPC_Simple_Dialogue_System::build();
    bubble->Wait_Time = REMARK_SECONDS;
    bubble->set_position({0, -SIZE.y - 20});
    stand->add_child(bubble);
    stand->add_new<Timer>("Cooldown_Timer", COOLDOWN_SECONDS, true);
    stand->add_new<Sound_Effect>("Sound_Effect");
    return stand;
}

Newsstand::Newsstand() : Dialogue_Map(owl_remarks()) { set_name("Newsstand"); }

void Newsstand::_ready() {
    Node2D::_ready();
    // Wired up here by node name: the names must match those given in `build`, or the connection
    // is silently left out.
    if (auto* area = get_node_as<Area>(OWL_AREA))
        area->signal_body_entered.connect(this, &N::on_owl_area_body_entered);
    if (auto* timer = get_node_as<Timer>("Cooldown_Timer"))
        timer->signal_timeout.connect(this, &N::end_cooldown);
}

// ---- the owl ----

void Newsstand::on_owl_area_body_entered(Node* body) {
    if (body) show_dialogue();
}

void Newsstand::show_dialogue() {
    // The empty list has to be caught before the draw, whose upper bound would otherwise be -1.
    if (in_Cooldown || Dialogue_Map.empty()) return;
    // Both ends count: with twelve keys the draw is from 0 to 11.
    const int64_t pick = Rng::global().randi_range(0, Dialogue_Map.size() - 1);
    if (auto* bubble = get_node_as<NPC_Simple_Dialogue_System>(BUBBLE))
        bubble->display_dialogue_2(Dialogue_Map[pick].as_string());
    // Starts with the remark, not after it, so a second body entering during these 10 seconds gets
    // no new line.
    in_Cooldown = true;
    if (auto* timer = get_node_as<Timer>("Cooldown_Timer")) timer->start();
    if (auto* sound = get_node_as<Sound_Effect>("Sound_Effect")) sound->play_character_sound(OWL_VOICE);
}

void Newsstand::end_cooldown() { in_Cooldown = false; }

// ---- the screen ----

void Newsstand::interact(Node* who) {
    // A null or any node other than a player character gives null here and is ignored.
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (!player) return;
    // Has to come before the screen opens: `open_newsstand_UI` takes its user from `Player`, not
    // from `who`.
    if (!Fixture_Parts::take_building(*player, is_Available, Player)) return;
    open_newsstand_UI();
}

void Newsstand::open_newsstand_UI() {
    // `Player` is an id and not a pointer, so it is looked up afresh; without a live player behind
    // it nothing opens.
    auto* player = object_cast<Character_Player_Basic>(Player);
    if (!player) return;
    // The user sits at another machine, so this one shows only the busy sign. The stand stays
    // claimed until that user's `real_quit` arrives.
    if (player->is_Network_Player) {
        Fixture_Parts::show_busy_sign(*player);
        return;
    }
    // Another live screen of the display would be shown instead: no screen of ours, so no user.
    auto* screen = dynamic_cast<Newsstand_UI*>(Fixture_Parts::open_user_screen(*player, SCREEN_SCENE));
    // With no screen there is nothing for the user to close, so the claim is given back here;
    // otherwise the stand would stay taken.
    if (!screen) {
        log_warning("报刊亭界面无法打开");
        real_quit();
        return;
    }
    screen->Newsstand = get_instance_id();
}

// Frees the stand locally first, then tells the others if a network game is running. The message
// names `real_quit` and not `quit`, so a receiver does not send it out again.
void Newsstand::quit() {
    real_quit();
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "real_quit", Array());
}

// From a peer only the machine of the player using the stand may free it.
void Newsstand::real_quit() {
    // Logged only if the stand was really freed, as reported by `free_building`.
    if (Fixture_Parts::free_building("报刊亭", is_Available, Player)) log_info("退出报刊亭");
}

}  // namespace ff::game
