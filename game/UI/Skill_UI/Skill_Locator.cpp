/*
 * Turns a player's aim into a drop point in the sky. Once activate has run, each physics step
 * copies the player's Aim, moves the node to that x and casts the ray down, keeping the newest
 * ground hit in Location. confirm leaves a mark at that hit, stops the locator and emits the drop
 * point above it. Online the mark and the stop are repeated on the other machines by remote calls,
 * which are accepted from the owner only.
 */
#include "game/UI/Skill_UI/Skill_Locator.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionObject.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Skill_Locator)

namespace L = Collision_Layers;

namespace {
constexpr const char* MARK_PICTURE = "Placeholder/Particle.png";
constexpr Color MARK_COLOR = Color::from_rgba8(90, 230, 120);
constexpr Color LINE_COLOR = Color::from_rgba8(90, 230, 120, 120);
constexpr Vector2 MARK_SCALE{3, 3};
constexpr double GUIDE_HALF_WIDTH = 24;
constexpr double PULSE_SECONDS = 0.6;
constexpr double SET_SECONDS = 0.2;
// The bunkers' layer joins once the map objects have one.
constexpr uint32_t GROUND_MASK = L::bit(L::GROUND) | L::bit(L::PLATFORM);

}  // namespace

void Skill_Locator::bind(ClassInfo& c) {
    using S = Skill_Locator;
    c.property("Name", &S::Name);
    c.property("Player_Num", &S::Player_Num);
    c.property("is_Active", &S::is_Active);
    c.property("Aim", &S::Aim);
    c.property("Location", &S::Location);
    c.property("Collider", &S::Collider);
    c.property("Max_Height", &S::Max_Height);
    c.property("Mark", &S::Mark);
    c.property("in_Screen", &S::in_Screen);
    c.method("activate", &S::activate, CALL_SCRIPT);
    c.method("place_mark", &S::place_mark, CALL_SCRIPT);
    // This and deactivate carry CALL_REMOTE because place_mark and quit call them by name on the
    // other machines; both begin with from_owner.
    c.method("place_mark_real", &S::place_mark_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("quit", &S::quit, CALL_SCRIPT);
    c.method("deactivate", &S::deactivate, CALL_SCRIPT | CALL_REMOTE);
    c.method("confirm", &S::confirm, CALL_SCRIPT);
    c.signal("confirmed", &S::signal_confirmed);
}

Node* Skill_Locator::build() {
    auto* locator = new Skill_Locator();
    auto* ray = locator->add_new<RayCast>("RayCast2D");
    ray->cast_to = {0, RAY_GROWTH};
    ray->collision_mask = GROUND_MASK;
    auto* line = locator->add_new<Line2D>("Line");
    line->set_points({{-GUIDE_HALF_WIDTH, 0}, {GUIDE_HALF_WIDTH, 0}});
    line->set_default_color(LINE_COLOR);
    auto* mark = locator->add_new<Sprite>("Mark");
    mark->set_texture_path(MARK_PICTURE);
    // The animations fade the modulate; the colour stays apart from them.
    mark->set_self_modulate(MARK_COLOR);
    mark->set_scale(MARK_SCALE);
    mark->add_new<VisibilityNotifier2D>("VisibilityNotifier2D");
    auto* anim = locator->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("default", fade_animation("Mark", PULSE_SECONDS, 1, 0.6));
    anim->add_animation("set", fade_animation("Mark", SET_SECONDS, 0.2, 1));
    return locator;
}

Skill_Locator::Skill_Locator() {
    set_name("Skill_Locator");
    // A rebirth places its mark while the game-over screen may hold the game.
    set_pause_mode(PAUSE_MODE_PROCESS);
    set_position({0, HEIGHT});
    hide();
}

// Online the name carries the number, so the owner's messages find this copy.
void Skill_Locator::_ready() {
    Node2D::_ready();
    // The position from the constructor is relative to the parent, so the height is set again in
    // world terms.
    set_global_position({get_global_position().x, HEIGHT});
    // Number 2 gives "Skill_Locator2". The name is built once, here, so Player_Num must be set
    // before the node enters the tree.
    if (NetWorkManager::get_online()) set_name(cat(Name, Player_Num));
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        anim->signal_animation_finished.connect(this, &Skill_Locator::on_animation_finished);
    if (auto* seen = dynamic_cast<VisibilityNotifier2D*>(get_node_or_null("Mark/VisibilityNotifier2D"))) {
        seen->signal_screen_entered.connect(this, [this] { in_Screen = true; });
        seen->signal_screen_exited.connect(this, [this] { in_Screen = false; });
    }
}

Character_Player_Basic* Skill_Locator::player() const {
    if (const NetWorkManager* net = NetWorkManager::get_online())
        return object_cast<Character_Player_Basic>(net->Network_Player_List.get(Player_Num).as_object_id());
    const Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}

void Skill_Locator::activate() {
    if (is_Active) return;
    play("default");
    show();
    is_Active = true;
    if (Character_Player_Basic* body = player()) {
        // Starts over the player's body; the next physics step replaces this with the real aim.
        Aim = body->get_global_position();
        follow_aim();
    }
}

void Skill_Locator::_physics_process(double delta) {
    // Null for an inactive locator or a player who cannot be found: the node then keeps its place
    // and casts nothing.
    Character_Player_Basic* body = is_Active ? player() : nullptr;
    if (body) {
        Aim = body->Aim;
        follow_aim();
        probe_ground();
    }
    Node2D::_physics_process(delta);
}

void Skill_Locator::follow_aim() {
    // An infinite or NaN aim would go straight into the transform, so the last position is kept
    // instead.
    if (!Aim.is_finite()) return;
    set_global_position({Aim.x, HEIGHT});
    // The guide line is a child and has just been carried along at sky height, so it is put back
    // at the aim's own y after the move, not before.
    if (auto* line = dynamic_cast<Node2D*>(get_node_or_null("Line")))
        line->set_global_position({Aim.x, Aim.y});
}

// The ray only grows: over a pit it stays long and still finds the first
// body below the locator when the aim comes back over high ground.
void Skill_Locator::probe_ground() {
    auto* ray = dynamic_cast<RayCast*>(get_node_or_null("RayCast2D"));
    if (!ray) return;
    // The locator has just moved, so the ray is cast again now; an earlier result would belong to
    // the old x.
    ray->force_raycast_update();
    CollisionObject* hit = ray->get_collider();
    // A miss leaves Collider, Location and the mark at the last ground found. Over flat ground at
    // y 0 the ray needs 2500 units from its height of -2500: it starts at 100 and gains 100 per
    // miss, so the 25th cast is long enough.
    if (!hit) {
        ray->cast_to.y += RAY_GROWTH;
        return;
    }
    Collider = hit->get_instance_id();
    Location = ray->get_collision_point();
    if (auto* mark = dynamic_cast<Node2D*>(get_node_or_null("Mark")))
        mark->set_global_position(Location - Vector2(0, MARK_LIFT));
}

// y grows downward, so max picks the lower point and stops the drop at MAX_HEIGHT. Ground at -300
// gives -1300; ground at -1500 would give -2500 and is held at -2100; ground at 0 or below it,
// such as 500, gives -1000.
Vector2 Skill_Locator::drop_point(Vector2 ground) {
    const double y = ground.y < 0 ? std::max(MAX_HEIGHT, ground.y - DROP_RISE) : -DROP_RISE;
    return {ground.x, y};
}

Vector2 Skill_Locator::place_mark() {
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "place_mark_real", Array{Location});
    place_mark_real(Location);
    // On a locator that stays active, "set" hands over to "default" when it ends; after confirm,
    // deactivate has already stopped it.
    play("set");
    return drop_point(Location);
}

// Only the owner's machine places this player's marks.
bool Skill_Locator::from_owner(const char* what) const {
    const NetWorkManager* net = NetWorkManager::get();
    // A sender of 0 stands for a call made on this machine, which is how place_mark and quit pass
    // the check for their own copy.
    const int sender = net ? net->rpc_sender() : 0;
    if (sender == 0 || sender == Player_Num) return true;
    log_warning(cat("拒绝玩家", sender, "对", get_name(), "的", what, "：不是定位器的主人"));
    return false;
}

void Skill_Locator::place_mark_real(Vector2 pos) {
    if (!from_owner("place_mark_real")) return;
    // The position may have come over the network, so it is checked before it reaches a node.
    if (!pos.is_finite()) {
        log_warning(cat(get_name(), "的标记位置无效，丢弃"));
        return;
    }
    const Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    auto* mark = scene ? dynamic_cast<Node2D*>(SceneRegistry::get().instance(Mark)) : nullptr;
    if (!mark) {
        log_warning("没有当前场景，位置标记不生成");
        return;
    }
    // The mark is a child of the scene and not of the locator, so it stays put when the locator
    // moves on or hides. Its world position is set once it has its parent.
    scene->add_child(mark);
    mark->set_global_position(pos);
}

void Skill_Locator::quit() {
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "deactivate", Array());
    deactivate();
}

void Skill_Locator::deactivate() {
    if (!from_owner("deactivate")) return;
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->stop(true);
    hide();
    is_Active = false;
    log_info(cat("定位器停用:", get_name()));
}

void Skill_Locator::confirm() {
    if (!is_Active) return;
    const Vector2 drop = place_mark();
    quit();
    log_info(cat("定位器已确认位置：", drop.x, ",", drop.y));
    // Emitted last, so a listener finds the locator already inactive and can activate it again at
    // once.
    signal_confirmed.emit(drop);
}

void Skill_Locator::play(const char* animation) {
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play(animation);
}

void Skill_Locator::on_animation_finished(const String& animation) {
    // The test of is_Active keeps a "set" that ends late from starting the pulse on a stopped
    // locator.
    if (animation == "set" && is_Active) play("default");
}

}  // namespace ff::game
