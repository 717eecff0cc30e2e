/*
 * Runs a guard's salute as a chain of timers. A player entering the detection area turns the guard
 * and calls salute, which strikes the pose and starts "Timer"; its timeout plays the dust, shows a
 * line and starts "Salute_Timer", whose timeout brings back the idle pose. can_Salute gates the
 * chain: it is cleared as the salute begins and set again when the guard leaves the screen. The
 * builder and the handlers meet through node names, so a renamed timer would break the chain at
 * that step.
 */
#include "game/Character/NPC/Security_Chick.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/NPC/Guard_Parts.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Effects/Dust01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Security_Chick)

namespace {
using S = Security_Chick;
constexpr Vector2 FIGURE{48, 72};
constexpr Vector2 DETECTION{240, 120};
constexpr const char* IDLE_PICTURE = "Picture/Character/NPC/Security_Chick.png";
constexpr const char* SALUTE_PICTURE = "Picture/Character/NPC/Security_Chick_Salute.png";
// The order counts: make_dialogue_map derives each text key from the index here, and salute_line
// draws from the same array, so a new entry needs a matching key.
const char* const PARAGRAPHS[] = {"Salute_01", "Salute_02", "Salute_03"};
// Both puffs are kept and played again: the guard salutes many times.
const char* const DUST_NAMES[] = {"Dust01", "Dust02"};
constexpr const char* DUST_SCENE = "Effects/Dust01";

SpriteFramesRef pose_frames() {
    auto frames = std::make_shared<SpriteFrames>();
    for (auto [anim, picture] : {std::pair{"Idle", IDLE_PICTURE}, {"Salute", SALUTE_PICTURE}}) {
        frames->add_animation(anim);
        frames->add_frame(anim, load_texture(picture));
    }
    // The pose has a single frame and is held until on_salute_over plays "Idle"; the end of the
    // animation itself changes nothing.
    frames->set_animation_loop("Salute", false);
    return frames;
}

}  // namespace

void Security_Chick::bind(ClassInfo& c) {
    c.property("NPC_Name", &S::NPC_Name);
    c.property("Dialogue_System", &S::Dialogue_System);
    c.property("can_Salute", &S::can_Salute);
    c.property("Dialogue_Map", &S::Dialogue_Map);
    c.method("salute", &S::salute, CALL_SCRIPT);
}

Node* Security_Chick::build() {
    auto* guard = new Security_Chick();
    auto* sprite = guard->add_new<AnimatedSprite>("AnimatedSprite", pose_frames());
    sprite->set_position({0, -FIGURE.y / 2});
    sprite->set_animation("Idle");
    for (const char* name : DUST_NAMES) {
        // If the scene cannot be instanced the guard simply lacks that puff, and on_dust_time
        // skips the missing name.
        if (Node* puff = SceneRegistry::get().instance(DUST_SCENE)) {
            puff->set_name(name);
            guard->add_child(puff);
        }
    }
    // The two run one after the other, 0.3 s and then 1.2 s, so the whole pose lasts about 1.5 s.
    guard->add_new<Timer>("Timer", DUST_DELAY, true);
    guard->add_new<Timer>("Salute_Timer", SALUTE_SECONDS, true);
    Guard_Parts::add_bubble(guard, FIGURE.y);
    Guard_Parts::add_detection_area(guard, DETECTION);
    Guard_Parts::add_screen_notifier(guard, FIGURE);
    return guard;
}

Security_Chick::Security_Chick() : Dialogue_Map(make_dialogue_map()) { set_name("Security_Chick"); }

Dictionary Security_Chick::make_dialogue_map() {
    Dictionary paragraphs;
    for (int i = 0; i < int(std::size(PARAGRAPHS)); ++i) {
        // Keys count from 0 while the paragraph names count from 1: "Salute_01" gets
        // "K_Security_Chick_00" and "Salute_03" gets "K_Security_Chick_02". The literal 0 before
        // the index gives two digits only up to index 9.
        const Dictionary line = NPC_basic::dialogue_line("Security_Chick", cat("K_Security_Chick_0", i));
        paragraphs.set(Variant(String(PARAGRAPHS[i])), Variant(Dictionary{{Variant("0"), Variant(line)}}));
    }
    return Dictionary{{Variant("Salute"), Variant(paragraphs)}};
}

void Security_Chick::_ready() {
    Node2D::_ready();
    // Cached because several handlers use it; each still checks for null, so the guard works
    // without its picture.
    sprite_ = get_node_as<AnimatedSprite>("AnimatedSprite");
    Dialogue_System = get_node_as<NPC_Dialogue_System>("NPC_Dialogue_System");
    if (sprite_) sprite_->play("Idle");
    if (auto* area = get_node_as<Area>("Detection_Area"))
        area->signal_body_entered.connect(this, &S::on_body_entered);
    if (auto* timer = get_node_as<Timer>("Timer")) timer->signal_timeout.connect(this, &S::on_dust_time);
    if (auto* timer = get_node_as<Timer>("Salute_Timer"))
        timer->signal_timeout.connect(this, &S::on_salute_over);
    if (auto* seen = get_node_as<VisibilityNotifier2D>("VisibilityNotifier2D"))
        seen->signal_screen_exited.connect(this, &S::on_screen_exited);
}

void Security_Chick::on_body_entered(Node* body) {
    if (!Guard_Parts::is_player(body)) return;
    auto* who = dynamic_cast<Node2D*>(body);
    // Done before salute decides anything, so the guard turns to an approaching player even when
    // it will not salute again. The picture faces right and is flipped when the player is to the
    // left.
    if (sprite_ && who) sprite_->set_flip_h(who->get_global_position().x < get_global_position().x);
    salute();
}

void Security_Chick::salute() {
    if (!can_Salute) return;
    // Cleared at once, not at the end of the pose, so a player stepping out and back in cannot
    // restart the timers halfway.
    can_Salute = false;
    if (sprite_) sprite_->play("Salute");
    if (auto* timer = get_node_as<Timer>("Timer")) timer->start();
}

// The sign flips after each name, found or not, so "Dust01" plays with direction 1 and "Dust02"
// with -1.
void Security_Chick::on_dust_time() {
    double dir = 1;
    for (const char* name : DUST_NAMES) {
        if (auto* puff = get_node_as<Dust01>(name)) puff->play(get_global_position(), dir);
        dir = -dir;
    }
    // Started before the line is shown, so the return to idle does not depend on there being a
    // bubble.
    if (auto* timer = get_node_as<Timer>("Salute_Timer")) timer->start();
    say_salute_line();
}

void Security_Chick::say_salute_line() {
    if (!Dialogue_System) {
        log_warning("警卫小鸡没有对话框");
        return;
    }
    // The line is given 2 s while the pose has 1.2 s left, so the text outlasts the salute.
    Dialogue_System->display_dialogue_2(salute_line(), LINE_SECONDS);
    Dialogue_System->play_casual_sound(Character_Chick::CHICK_VOICE);
}

String Security_Chick::salute_line() const {
    // The upper bound is included in the draw, hence the size minus one: three paragraphs give 0
    // to 2.
    const char* paragraph = PARAGRAPHS[Rng::global().randi_range(0, int64_t(std::size(PARAGRAPHS)) - 1)];
    const Dictionary lines =
        Dialogue_Map.get(Variant("Salute")).as_dictionary().get(Variant(paragraph)).as_dictionary();
    return lines.get(Variant("0")).as_dictionary().get(Variant("Content")).as_string();
}

void Security_Chick::on_salute_over() {
    if (sprite_) sprite_->play("Idle");
}

// Out of sight it may salute again the next time the player brings it in.
void Security_Chick::on_screen_exited() { can_Salute = true; }

}  // namespace ff::game
