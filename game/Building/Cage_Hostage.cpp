/*
 * Runs the rescue of a caged hostage, from the calls for help to the dropped reward. Help_Timer
 * triggers call_for_help() until interact() sets Has_Rescued and starts the coroutine rescue().
 * That one opens the cage, shows the thanks, fades the hostage out and, on the deciding machine,
 * ends with generate_reward(). Child nodes are looked up by name and tested for null, so a missing
 * one drops its step without stopping the rest.
 */
#include "game/Building/Cage_Hostage.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Parts.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cage_Hostage)

namespace B = Treasure_Box_Parts;

namespace {
using C = Cage_Hostage;
constexpr double RESCUE_ANIMATION_SECONDS = 0.5;
constexpr double FREE_ANIMATION_SECONDS = 0.8;
constexpr Vector2 BUBBLE_AT{0, -72};
}  // namespace

void Cage_Hostage::bind(ClassInfo& c) {
    c.property("Interactive_Project", &C::Interactive_Project);
    c.property("Network_Player_Available", &C::Network_Player_Available);
    c.property("Has_Rescued", &C::Has_Rescued);
    c.property("Help_Dialogue", &C::Help_Dialogue);
    c.property("Thanks_Dialogue", &C::Thanks_Dialogue);
    c.property("Award_List", &C::Award_List);
    c.property("Dialogue_Map", &C::Dialogue_Map);
    c.method("interact", &C::interact, CALL_SCRIPT);
    c.method("generate_reward", &C::generate_reward, CALL_SCRIPT);
    c.method("call_for_help", &C::call_for_help, CALL_SCRIPT);
}

Cage_Hostage::Cage_Hostage() { set_name("Cage_Hostage"); }

Node* Cage_Hostage::build() {
    namespace L = Collision_Layers;
    auto* cage = new Cage_Hostage();
    cage->add_to_group("Interactive_Building");
    cage->set_collision_layer(L::bit(L::PROP));
    // The cage's own mask names only ground and platforms, although it lies on the prop layer
    // itself.
    cage->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    for (const char* name : {"Cage", "Hostage"}) {
        auto* sprite = cage->add_new<Sprite>(name);
        sprite->set_texture_path(cat("Picture/Building/Cage_Hostage_", name, ".png"));
        sprite->set_centered(true);
    }
    // Drawn after the cage, the hostage shows through the bars until the
    // opened cage swings over it.
    cage->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    // Wider than the collision shape by 16, so the area reaches past the sides of the cage.
    B::add_area(cage, SIZE + Vector2{16, 0});
    auto* player = cage->add_new<AnimationPlayer>("AnimationPlayer");
    // rescue() plays both animations by these names. Each one fades the sprite it names from 1 to
    // 0.
    player->add_animation("rescue", fade_animation("Cage", RESCUE_ANIMATION_SECONDS, 1, 0));
    player->add_animation("Hostage_Free", fade_animation("Hostage", FREE_ANIMATION_SECONDS, 1, 0));
    NPC_Dialogue_System* bubble = NPC_Dialogue_System::build();
    bubble->set_position(BUBBLE_AT);
    cage->add_child(bubble);
    cage->add_new<Sound_Effect>("Sound_Effect");
    // Repeats and starts by itself; no method of this class calls start() on it.
    cage->add_new<Timer>("Help_Timer", HELP_SECONDS, false, true);
    return cage;
}

void Cage_Hostage::_ready() {
    RigidBody::_ready();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Help_Timer")))
        timer->signal_timeout.connect(this, &Cage_Hostage::call_for_help);
}

void Cage_Hostage::call_for_help() { say(Help_Dialogue, HELP_LINE_SECONDS); }

// Picks one of the lines at random for each call, so repeated calls for help can differ.
void Cage_Hostage::say(const Array& lines, double seconds) {
    if (auto* bubble = dynamic_cast<NPC_Dialogue_System*>(get_node_or_null("NPC_Dialogue_System")))
        bubble->display_dialogue_2(Rng::global().pick(lines).as_string(), seconds);
}

void Cage_Hostage::interact(Node*) {
    if (Has_Rescued) return;
    // Set before the coroutine starts. rescue() spans several waits, and without the flag a second
    // interaction in that time would start another rescue with its own reward.
    Has_Rescued = true;
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(RESCUE_SOUND);
    log_info(cat(get_name(), " 人质获救"));
    spawn(rescue());
}

Task Cage_Hostage::rescue() {
    // Stopped first, so no call for help can replace the thanks in the bubble.
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Help_Timer"))) timer->stop();
    auto* cage = dynamic_cast<Sprite*>(get_node_or_null("Cage"));
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (cage) cage->set_z_index(OPEN_CAGE_Z);
    if (player) {
        player->play("rescue");
        // Waits for the fade, so the cage is hidden and the thanks appear only once it has opened.
        co_await animation_finished(*player);
    }
    if (cage) cage->hide();
    // The area stays on during the opening; interactions in that time are turned away by
    // Has_Rescued.
    B::switch_off_area(this);
    say(Thanks_Dialogue, THANKS_SECONDS);
    // The same length as the line just shown, so the hostage begins to fade when the thanks run
    // out.
    co_await wait(THANKS_SECONDS);
    if (player) {
        player->play("Hostage_Free");
        co_await animation_finished(*player);
    }
    if (auto* hostage = dynamic_cast<CanvasItem*>(get_node_or_null("Hostage"))) hostage->hide();
    // Only the deciding machine drops the item. The others hear of it through the announcement in
    // generate_reward(), so a rescue seen on several machines yields one reward.
    if (B::decides()) generate_reward();
}

void Cage_Hostage::generate_reward() {
    const String index = Rng::global().pick(Award_List).as_string();
    const GameData* data = GameData::get();
    // Empty when there is no game data or the row has no Pick_Path; the reward is then logged and
    // skipped, while the rescue itself stands.
    const String path = data ? data->get_prop_row(index).get("Pick_Path", "").as_string() : String();
    if (path.empty()) {
        log_warning(cat(get_name(), " 的奖励 ", index, " 没有拾取场景，跳过"));
        return;
    }
    // y grows downward, so subtracting places the item above the cage, and the negative impulse
    // below sends it further up.
    const Vector2 at = get_global_position() - Vector2{0, REWARD_ABOVE};
    Node* item = Global::spawn_in_scene(path, at, {0, -REWARD_IMPULSE}, false, this);
    // Announced only if the spawn succeeded, with the same row and position that were used here.
    if (item) NetWorkManager::announce_node(item, "instance_prop", Array{index, int64_t(1), at});
}

}  // namespace ff::game
