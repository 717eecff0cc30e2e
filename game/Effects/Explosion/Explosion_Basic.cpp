/*
 * Carries one blast from a waiting node to its removal. add_parts builds the child nodes, _ready
 * finds them by name and connects their signals, and play() turns the hurt area on and starts the
 * animation, whose method key calls hurt(). Between play() and that key the area's enter and exit
 * signals keep the Hurt_ lists current, and hurt() deals its damage from them. The lists hold ids,
 * not pointers, so a body freed in the meantime resolves to null. started_ and blasted_ let each
 * stage run once, and Frees_On decides which finish signal removes the node.
 */
#include "game/Effects/Explosion/Explosion_Basic.h"

#include "game/Effects/Explosion/Bulb_Explosion.h"
#include "game/Effects/Explosion/Bulb_Explosion02.h"
#include "game/Effects/Explosion/Excreta_Grenade_Explode.h"
#include "game/Effects/Explosion/ExplodeParticle01.h"
#include "game/Effects/Explosion/Explode01.h"
#include "game/Effects/Explosion/Explode02.h"
#include "game/Effects/Explosion/Explode03.h"
#include "game/Effects/Explosion/Explode_EMP.h"
#include "game/Effects/Explosion/Explode_Gasoline.h"
#include "game/Effects/Explosion/Explode_Grenade.h"
#include "game/Effects/Explosion/Explode_Ice.h"
#include "game/Effects/Explosion/Explode_Mine.h"
#include "game/Effects/Explosion/Explode_Shock.h"
#include "game/Effects/Explosion/Machine_Explode.h"
#include "game/Effects/Explosion/Smoke_Grenade_Effect01.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/Texture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Sound/Sound_Effect.h"

#include <algorithm>
#include <memory>
#include <set>

namespace ff::game {

FF_IMPLEMENT_CLASS(Explosion_Basic)

namespace {
constexpr const char* BLAST_PICTURE = "Picture/Effects/Explosion.png";
constexpr int BLAST_FRAMES = 6;
constexpr double BLAST_FPS = 10;
// Six frames at 10 a second give 0.6 s, so the sprite and the animation player run equally long.
// BLAST_FPS is a double, which keeps the division from truncating to 0.
constexpr double BLAST_SECONDS = BLAST_FRAMES / BLAST_FPS;
constexpr double TURN_RANGE = 6.28;

// An empty group list matches nothing, so a row can switch off a whole kind of target by clearing
// its list.
bool in_any(const Node* body, const std::vector<const char*>& groups) {
    return std::any_of(groups.begin(), groups.end(), [body](const char* g) { return body->is_in_group(g); });
}

// The hit protocol by name, as the bullets dispatch it: whatever lacks a call skips it.
void call_if_present(Node* target, const char* method, const Array& args) {
    Bullet::call_if_present(target, method, args);
}

// The blast: its sprite swells and fades; its player keys hurt() a third in.
AnimationRef blast_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = BLAST_SECONDS;
    const int calls = anim->add_method_track(".");
    // Falls at 0.6 / 3 = 0.2 s. The lists fill only after play() switches monitoring on, so a key
    // at 0 would come too early. The name must match the one bind() registers with CALL_ANIMATION.
    anim->insert_method_key(calls, BLAST_SECONDS / 3, "hurt");
    const int size = anim->add_value_track("AnimatedSprite", "scale");
    anim->insert_value_key(size, 0, Variant(Vector2(0.5, 0.5)));
    anim->insert_value_key(size, BLAST_SECONDS, Variant(Vector2(1.5, 1.5)));
    return anim;
}
}  // namespace

void Explosion_Basic::bind(ClassInfo& c) {
    c.property("Power", &Explosion_Basic::Power);
    c.property("Radius", &Explosion_Basic::Radius);
    // _ready also reaches play() through this name, by call_deferred, so renaming it would stop
    // the members that start by themselves.
    c.method("play", &Explosion_Basic::play, CALL_SCRIPT);
    c.method("hurt", &Explosion_Basic::hurt, CALL_SCRIPT | CALL_ANIMATION);
    c.method("dead", &Explosion_Basic::dead, CALL_SCRIPT | CALL_ANIMATION);
}

// Power and Radius are copied out of the row, and the hits read the copies. Changing them on an
// instance therefore changes its blast without touching row_.
Explosion_Basic::Explosion_Basic(const Explosion_Row& row) : row_(row) {
    Power = row.Power;
    Radius = row.Radius;
}

void Explosion_Basic::add_parts(Explosion_Basic* e, Color color, double radius) {
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_animation("default");
    // The same picture fills all six frames: the sprite animation supplies the duration and the
    // finish signal, while the visible growth comes from the scale track.
    for (int i = 0; i < BLAST_FRAMES; ++i) frames->add_frame("default", load_texture(BLAST_PICTURE));
    frames->set_animation_speed("default", BLAST_FPS);
    frames->set_animation_loop("default", false);
    auto* sprite = e->add_new<AnimatedSprite>("AnimatedSprite", frames);
    sprite->set_modulate(color);
    auto* player = e->add_new<AnimationPlayer>("AnimationPlayer");
    // Stored under the row's own name, because play() starts it by that name and
    // on_animation_finished compares against it.
    player->add_animation(e->row_.Animation, blast_animation());
    auto* area = e->add_new<Area>("HurtArea");
    // Stays off until play(), so a blast that is placed but not yet started collects nobody.
    area->monitoring = false;
    area->monitorable = false;
    area->set_collision_layer(0);
    area->set_collision_mask(Collision_Layers::BLAST_MASK);
    // This circle alone decides who is collected. The Radius property is separate: it is passed to
    // tilemaps, and 0 there excludes them.
    area->add_child(new CollisionShape(Shape2D::circle(radius)));
    e->add_child(new Sound_Effect());
    e->add_child(Gunshots_Alert_Area::build());
}

void Explosion_Basic::_ready() {
    Node2D::_ready();
    sprite_ = dynamic_cast<AnimatedSprite*>(get_node_or_null("AnimatedSprite"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    hurt_area_ = dynamic_cast<Area*>(get_node_or_null("HurtArea"));
    if (hurt_area_) {
        hurt_area_->signal_body_entered.connect(this, &Explosion_Basic::on_body_entered);
        hurt_area_->signal_body_exited.connect(this, &Explosion_Basic::on_body_exited);
        hurt_area_->signal_area_entered.connect(this, &Explosion_Basic::on_area_entered);
        hurt_area_->signal_area_exited.connect(this, &Explosion_Basic::on_area_exited);
    }
    // Both finish signals are connected whatever the row says; the handlers check Frees_On. With
    // TIMER neither handler frees the node, so the member has to do it.
    if (sprite_) sprite_->signal_animation_finished.connect(this, &Explosion_Basic::on_sprite_finished);
    if (animation_) animation_->signal_animation_finished.connect(this, &Explosion_Basic::on_animation_finished);
    // Started once its creator has placed it.
    if (row_.Self_Start) call_deferred("play");
}

void Explosion_Basic::play() {
    // The flag is not reset, so a creator calling play() on a member that also starts by itself
    // still gets a single blast.
    if (started_) return;
    started_ = true;
    if (row_.Random_Turn) set_rotation(Rng::global().randf_range(0, TURN_RANGE));
    show();
    // A client's copy shows the blast; the host's decides what it hit.
    if (hurt_area_) hurt_area_->monitoring = !NetWorkManager::is_client();
    if (sprite_) {
        sprite_->set_frame(0);
        sprite_->play("default");
    }
    if (animation_) animation_->play(row_.Animation);
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect")); sound && row_.Sound)
        sound->play_sound(row_.Sound);
    // hurt() alerts too, so a row with this set warns at the start and again at the blast key.
    if (row_.Alert_At_Start) alert();
    if (row_.Trauma > 0) shake_player_camera(row_.Trauma);
    // Runs last, so an override finds the blast already visible, monitoring and animated.
    start_extras();
}

void Explosion_Basic::start_extras() {
    if (row_.Particle_Burst) add_particle_burst(false);
}

void Explosion_Basic::add_particle_burst(bool even_without_player, bool at_root) const {
    const Global* global = Global::get();
    // Without a live player the burst is skipped, unless the caller insists.
    if (!even_without_player && !(global && object_cast<Node>(global->Player))) return;
    if (!at_root) {
        Global::spawn_in_scene(PARTICLE_PATH, get_global_position(), Vector2(), true, this);
        return;
    }
    Node* root = get_tree() ? get_tree()->get_root() : nullptr;
    auto* burst = dynamic_cast<Node2D*>(SceneRegistry::get().instance(PARTICLE_PATH));
    if (!burst || !root) {
        // The instance has no parent yet, so nothing else would free it.
        if (burst) burst->free();
        return;
    }
    // The message runs later, when the explosion or the root may be gone. It therefore carries the
    // root's id and a copy of the position, and does not capture this.
    const ObjectId root_id = root->get_instance_id();
    const Vector2 at = get_global_position();
    MessageQueue::get().push(ObjectId{}, [root_id, burst, at] {
        Node* into = object_cast<Node>(root_id);
        if (!into) {
            burst->free();
            return;
        }
        // Parent first, then position: a global position is worked out against the parent's
        // transform.
        into->add_child(burst);
        burst->set_global_position(at);
    });
}

Node* Explosion_Basic::create_shared(const char* path, const char* prop_index, Vector2 impulse) const {
    if (NetWorkManager::is_client()) return nullptr;
    // An unregistered path is logged and gives null, so callers must be ready for null even on the
    // host.
    if (!SceneRegistry::get().has(path)) {
        log_info(cat("场景 ", path, " 尚未制作，", get_name(), " 不生成它"));
        return nullptr;
    }
    const Vector2 at = get_global_position();
    Node* body = Global::spawn_in_scene(path, at, impulse, false, this);
    // Announced only when the spawn succeeded. The message carries the row name and the position,
    // not the impulse.
    if (body) NetWorkManager::announce_node(body, "instance_node", Array{String(prop_index), at});
    return body;
}

void Explosion_Basic::alert() const {
    if (auto* area = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert_Area"))) area->warning();
}

void Explosion_Basic::shake_camera_of(const Node* player, double trauma) {
    Node* shake = player ? player->get_node_or_null("Player_Camera/ScreenShake") : nullptr;
    call_if_present(shake, "add_trauma", Array{trauma});
}

void Explosion_Basic::shake_player_camera(double trauma) {
    const Global* global = Global::get();
    shake_camera_of(global ? object_cast<Node>(global->Player) : nullptr, trauma);
}

// ---- collecting ----------------------------------------------------------------------

bool Explosion_Basic::collect(Node* body) {
    // The first match wins, so a body in both "Machine" and "Prop" lands in Hurt_Brick only: it is
    // damaged once and not pushed. Hurt_Machine and Hurt_Area are left for members to fill.
    if (body->is_in_group("Character")) Hurt_Body.push_back(body->get_instance_id());
    else if (in_any(body, row_.Brick_Groups)) Hurt_Brick.push_back(body->get_instance_id());
    else if (in_any(body, row_.Prop_Groups)) Hurt_Prop.push_back(body->get_instance_id());
    else if (Radius > 0 && body->is_in_group("Destructible_Tilemap")) Hurt_Tilemap.push_back(body->get_instance_id());
    else return false;
    return true;
}

void Explosion_Basic::on_body_entered(Node* body) {
    if (body) collect(body);
}

void Explosion_Basic::on_body_exited(Node* body) {
    if (!body) return;
    const ObjectId id = body->get_instance_id();
    // Which list holds the body depends on the member's collect(), so all six are cleared of it;
    // an absent id does no harm. A body that leaves before the blast key escapes the hit.
    for (auto* list : {&Hurt_Body, &Hurt_Brick, &Hurt_Prop, &Hurt_Tilemap, &Hurt_Machine, &Hurt_Area})
        std::erase(*list, id);
}

void Explosion_Basic::on_area_entered(Node* area) {
    if (area) collect_area(area);
}

void Explosion_Basic::on_area_exited(Node* area) {
    if (area) std::erase(Hurt_Area, area->get_instance_id());
}

// ---- the blast ---------------------------------------------------------------------------

Vector2 Explosion_Basic::aim_at(Vector2 from, const Node* target) {
    const auto* at = dynamic_cast<const Node2D*>(target);
    if (!at) return Vector2();
    // Only direct children are searched and the first shape wins. From (0, 0), a shape at (30, 40)
    // gives (0.6, 0.8).
    for (int i = 0; i < target->get_child_count(); ++i)
        if (auto* shape = dynamic_cast<const CollisionShape*>(target->get_child(i)))
            return (shape->get_global_position() - from).normalized();
    // Shared by all explosions, so a target without a shape is logged once in total, not once per
    // blast.
    static std::set<ObjectId> told;
    if (told.insert(target->get_instance_id()).second)
        log_warning(cat(target->get_name(), " 没有碰撞形状子节点，爆炸按其位置计算方向"));
    return (at->get_global_position() - from).normalized();
}

void Explosion_Basic::hurt() {
    if (blasted_) return;
    // Set before the first hit, so a hit that leads back into hurt() does nothing.
    blasted_ = true;
    const Vector2 at = get_global_position();
    // Walks a copy, because a hit can make a body leave the area, and on_body_exited would then
    // erase from the list being iterated. On a client monitoring stays off, so the list is empty
    // and the blast there is only for show.
    for (ObjectId id : std::vector<ObjectId>(Hurt_Body))
        if (Node* c = object_cast<Node>(id); c && !spares(c)) hit_character(c, aim_at(at, c));
    hit_others();
    alert();
}

void Explosion_Basic::hit_character(Node* c, Vector2 d) {
    const ObjectId id = c->get_instance_id();
    call_if_present(c, "hurt", Array{int64_t(Power), d, int64_t(row_.Hit_Type), row_.Hit_Force});
    // The hit may have freed the character, so it is looked up again before the after-effects.
    if (!(c = object_cast<Node>(id))) return;
    if (row_.Dizzy > 0) call_if_present(c, "get_dizzy", Array{row_.Dizzy});
    if (row_.Heat > 0) call_if_present(c, "increase_temperature", Array{int64_t(row_.Heat)});
    // The sign picks the call and the amount is passed as positive: Heat -30 becomes
    // reduce_temperature(30).
    if (row_.Heat < 0) call_if_present(c, "reduce_temperature", Array{int64_t(-row_.Heat)});
}

void Explosion_Basic::hit_others() {
    const Array power{int64_t(Power)};
    for (ObjectId id : std::vector<ObjectId>(Hurt_Brick)) call_if_present(object_cast<Node>(id), "damage", power);
    for (ObjectId id : std::vector<ObjectId>(Hurt_Prop)) {
        // The id is resolved anew for each step, since damage can free the prop. Pushing first
        // gives the impulse to a prop that the damage then destroys; pushing afterwards skips it,
        // as push() returns on null.
        if (row_.Push_First) push(object_cast<Node>(id), row_.Impulse);
        if (row_.Prop_Damage) call_if_present(object_cast<Node>(id), "damage", power);
        if (!row_.Push_First) push(object_cast<Node>(id), row_.Impulse);
    }
    for (ObjectId id : std::vector<ObjectId>(Hurt_Tilemap))
        call_if_present(object_cast<Node>(id), "damage", Array{get_global_position(), int64_t(Power), int64_t(Radius)});
}

// Toward the body and a little upward, the lift not normalised away.
void Explosion_Basic::push(Node* body, double impulse) const {
    auto* rigid = dynamic_cast<RigidBody*>(body);
    if (!rigid || impulse <= 0) return;
    Vector2 v = (rigid->get_global_position() - get_global_position()).normalized();
    // The y axis points down, so subtracting lifts. At impulse 600 a body straight to the right
    // gets (600, -180), and one exactly at the centre gets (0, -180), straight up.
    v.y -= 0.3;
    rigid->apply_central_impulse(v * impulse);
}

// ---- the end ---------------------------------------------------------------------------

void Explosion_Basic::dead() { queue_free(); }

void Explosion_Basic::on_sprite_finished() {
    if (row_.Frees_On == Explosion_Row::SPRITE) queue_free();
}

void Explosion_Basic::on_animation_finished(const String& name) {
    // The name is compared so that another animation finishing on the same player does not end the
    // blast.
    if (row_.Frees_On == Explosion_Row::ANIMATION && name == row_.Animation) dead();
}

// ---- the family's scenes -------------------------------------------------------------

void Explosion_Basic::register_scenes() {
    // Maps each path to its build function. create_shared refuses a path that is not registered,
    // so a new member needs an entry here, and the ExplodeParticle01 entry must stay equal to
    // PARTICLE_PATH.
    SceneRegistry& r = SceneRegistry::get();
    r.add("Effects/Explosion/Bulb_Explosion", &Bulb_Explosion::build);
    r.add("Effects/Explosion/Bulb_Explosion02", &Bulb_Explosion02::build);
    r.add("Effects/Explosion/Excreta_Grenade_Explode", &Excreta_Grenade_Explode::build);
    r.add("Effects/Explosion/ExplodeParticle01", &ExplodeParticle01::build);
    r.add("Effects/Explosion/Explode01", &Explode01::build);
    r.add("Effects/Explosion/Explode02", &Explode02::build);
    r.add("Effects/Explosion/Explode03", &Explode03::build);
    r.add("Effects/Explosion/Explode_EMP", &Explode_EMP::build);
    r.add("Effects/Explosion/Explode_Gasoline", &Explode_Gasoline::build);
    r.add("Effects/Explosion/Explode_Grenade", &Explode_Grenade::build);
    r.add("Effects/Explosion/Explode_Ice", &Explode_Ice::build);
    r.add("Effects/Explosion/Explode_Mine", &Explode_Mine::build);
    r.add("Effects/Explosion/Explode_Shock", &Explode_Shock::build);
    r.add("Effects/Explosion/Machine_Explode", &Machine_Explode::build);
    r.add("Effects/Explosion/Smoke_Grenade_Effect01", &Smoke_Grenade_Effect01::build);
}

}  // namespace ff::game
