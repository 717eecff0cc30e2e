/*
 * Carries a brick from its first hit to its removal. damage() asks take_hit whether this machine
 * applies the hit, real_damage() checks and subtracts it, and dead() latches is_Broken and hands
 * over to glass_death() or break_apart(). The static helpers take a plain node and a Brick_Row, so
 * bodies of another class can call them. add_parts() lays the child nodes which the other methods
 * later look up by name, so those names must stay in step.
 */
#include "game/Environment/Bricks_Basic.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Prop_Hit_Parts.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bricks_Basic)

namespace H = Prop_Hit_Parts;

void Bricks_Basic::bind(ClassInfo& c) {
    using B = Bricks_Basic;
    c.property("Health", &B::Health);
    c.property("type", &B::type);
    c.property("is_Broken", &B::is_Broken);
    c.method("damage", &B::damage, CALL_SCRIPT);
    // Bound under the name that take_hit sends and relayed_power_allowed checks; the three strings
    // must stay the same.
    c.method("real_damage", &B::real_damage, CALL_FROM_HOST);
    c.method("dead", &B::dead, CALL_SCRIPT);
    c.method("increase_temperature", &B::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &B::reduce_temperature, CALL_SCRIPT);
}

Bricks_Basic::Bricks_Basic() : Bricks_Basic(Brick_Row{}) {}

Bricks_Basic::Bricks_Basic(Brick_Row row) : row_(std::move(row)) {
    add_to_group("Bricks");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
}

// The frame waits for the tree, and the night tint comes after it.
void Bricks_Basic::_ready() {
    StaticBody::_ready();
    apply_frame(this, row_, type);
    variant_applied();
    tint_at_night(this);
    // A brick can enter the tree with Health already at 1, so the crack is checked here as well as
    // after a hit.
    if (row_.Cracks && Health <= 1) show_crack(true);
}

// ---- the protocol ----

bool Bricks_Basic::take_hit(Node* brick, int Power) {
    if (Power <= 0) return false;
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return true;
    if (!net->is_Server) return false;
    // Sent before the host's own damage: returning true merely lets the caller go on to
    // real_damage.
    net->puppet_rpc(brick, "real_damage", Array{int64_t(Power)});
    return true;
}

bool Bricks_Basic::relayed_power_allowed(const Node* brick, int Power) {
    // Outside a peer call a positive power has no upper limit. The range 1 to 1000 binds relayed
    // hits, so a relayed 1001 is logged and dropped.
    if (!NetWorkManager::in_peer_call()) return Power > 0;
    if (!NetWorkManager::peer_call_in_scene(brick, "real_damage")) return false;
    if (Power >= 1 && Power <= MAX_RELAYED_POWER) return true;
    log_warning(cat(brick->get_path(), " 收到无效的砖块伤害：威力 ", Power, "，丢弃"));
    return false;
}

void Bricks_Basic::damage(int Power) {
    if (row_.Breakable && take_hit(this, Power)) real_damage(Power);
}

// With Health at 4, a hit of 3 leaves 1, which shows the crack if the row has one and plays "Hurt"
// unless it is glass. One more hit of 1 goes to dead() and skips both.
void Bricks_Basic::real_damage(int Power) {
    if (!row_.Breakable || !relayed_power_allowed(this, Power)) return;
    Health -= Power;
    if (Health <= 0) {
        dead();
        return;
    }
    if (row_.Cracks && Health <= 1) show_crack(true);
    if (!row_.Glass) H::play(this, "Hurt");
}

void Bricks_Basic::dead() {
    if (is_Broken) return;
    is_Broken = true;
    // Glass leaves here, so it spawns no Break_Effect and died() is not called for it.
    if (row_.Glass) {
        glass_death();
        return;
    }
    // The crack is a sibling of "Sprite", and the "break" fade targets "Sprite" alone; left
    // visible, the crack would not fade with it.
    if (row_.Hides_Crack) show_crack(false);
    break_apart(this, row_);
    died();
}

void Bricks_Basic::increase_temperature(int value) {
    // add_parts gives a temperature node to burning rows alone, so heat for the others stops here.
    if (row_.Burns) Temperature_System::pass_to_node(this, "increase_temperature", value);
}

void Bricks_Basic::reduce_temperature(int value) {
    if (row_.Burns) Temperature_System::pass_to_node(this, "reduce_temperature", value);
}

void Bricks_Basic::show_crack(bool shown) {
    if (auto* crack = dynamic_cast<CanvasItem*>(get_node_or_null("Crack"))) crack->set_visible(shown);
}

// ---- frames, tint and death ----

int Bricks_Basic::frame_of(const Brick_Row& row, int type, const Node* who) {
    if (row.Frames.empty()) return 0;
    const char* name = type >= 0 && type < int(row.Type_Names.size()) ? row.Type_Names[type] : nullptr;
    // A type in range whose name is missing from Frames ends in the warning below too, just like a
    // type out of range.
    for (const Brick_Variant& v : row.Frames)
        if (name && std::strcmp(v.Name, name) == 0) return v.Frame;
    log_warning(cat(who ? who->get_path() : String(), " 的砖块样式 ", type, " 无效，显示第 0 帧"));
    return 0;
}

void Bricks_Basic::apply_frame(Node* brick, const Brick_Row& row, int type) {
    if (auto* sprite = dynamic_cast<Sprite*>(brick->get_node_or_null("Sprite")))
        sprite->set_frame(frame_of(row, type, brick));
}

void Bricks_Basic::tint_at_night(CanvasItem* item) {
    const Global* global = Global::get();
    if (global && global->is_Night) item->set_modulate(GameData::Night_Color);
}

namespace {
// Collision goes at the end of the frame: the hit may come from inside a step.
void collision_off_later(Node* brick) {
    auto* shape = dynamic_cast<CollisionShape*>(brick->get_node_or_null("CollisionShape2D"));
    if (!shape) return;
    // The closure keeps the instance id and looks the shape up again, because the shape may be
    // gone by the time the queue runs.
    MessageQueue::get().push(shape->get_instance_id(), [id = shape->get_instance_id()] {
        if (auto* s = object_cast<CollisionShape>(id)) s->set_disabled(true);
    });
}

AnimationPlayer* player_of(Node* brick) {
    return dynamic_cast<AnimationPlayer*>(brick->get_node_or_null("AnimationPlayer"));
}
}  // namespace

void Bricks_Basic::break_apart(Node2D* brick, const Brick_Row& row) {
    if (row.Flashes)
        if (auto* sprite = dynamic_cast<CanvasItem*>(brick->get_node_or_null("Sprite")))
            sprite->set_shader_param("active", true);
    AnimationPlayer* player = player_of(brick);
    // With the animation from add_parts the brick stays in the tree for the 0.4 seconds of "break"
    // and is freed when it ends.
    if (player && player->has_animation("break")) {
        player->play("break");
        H::on_animation_end(brick, "break", [brick] { brick->queue_free(); });
    } else {
        // The code below still reads the brick's position and its shape, so this has to be a
        // queued removal, not a delete.
        brick->queue_free();
    }
    // An Effect_Offset of {0, -32} puts the effect 32 units above the brick's own position.
    if (row.Break_Effect) {
        Node* effect = Global::spawn_in_scene(
            row.Break_Effect, brick->get_global_position() + row.Effect_Offset, {}, true, brick);
        if (effect && row.Effect_Sound_ID) effect->set("Sound_ID", Variant(int64_t(row.Effect_Sound_ID)));
    }
    if (!row.Keeps_Collision) collision_off_later(brick);
}

// The shards fall while "break" plays; the pane leaves after its timer.
void Bricks_Basic::glass_death() {
    H::play(this, "break");
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect")))
        sound->play_sound(GLASS_SOUND);
    if (auto* shadow = dynamic_cast<CanvasItem*>(get_node_or_null("Shadow"))) shadow->set_visible(false);
    if (auto* shards = dynamic_cast<CPUParticles*>(get_node_or_null("CPUParticles"))) {
        shards->set_visible(true);
        shards->set_emitting(true);
    }
    collision_off_later(this);
    // Without a "break" animation no end would ever be reported, so glass_broken is called
    // directly; otherwise the pane would stay in the tree.
    AnimationPlayer* player = player_of(this);
    if (player && player->has_animation("break"))
        H::on_animation_end(this, "break", [this] { glass_broken(); });
    else
        glass_broken();
}

void Bricks_Basic::glass_broken() {
    // Just the sprite is hidden: the shards are children of this node and need it alive until the
    // timer runs out.
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) sprite->set_visible(false);
    // add_parts makes no "Timer", "Shadow" or "CPUParticles", so a glass kind has to add its own.
    // Without the timer the pane leaves at once.
    auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    if (!timer) {
        queue_free();
        return;
    }
    timer->signal_timeout.connect(this, [this] { queue_free(); });
    timer->start();
}

// ---- the scene ----

void Bricks_Basic::add_parts(CollisionObject* brick, const Brick_Row& row, const Brick_Scene& scene) {
    if (scene.Material) brick->add_to_group(scene.Material);
    brick->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(scene.Size));
    auto* sprite = brick->add_new<Sprite>("Sprite");
    sprite->set_texture_path(scene.Picture);
    sprite->set_hframes(scene.HFrames);
    sprite->set_vframes(scene.VFrames);
    // Starts the flash switched off; break_apart turns the same parameter on.
    if (row.Flashes) sprite->set_shader_param("active", false);
    if (row.Cracks) {
        auto* crack = brick->add_new<Sprite>("Crack");
        crack->set_texture_path("Picture/Environment/Brick_Crack.png");
        crack->set_visible(false);
    }
    if (row.Burns) {
        brick->add_to_group("Combustible");
        if (Node* heat = SceneRegistry::get().instance("Effects/Temperature_System")) {
            // Set before add_child, so the node already has the value when it enters the tree.
            heat->set("is_Character", Variant(false));
            brick->add_child(heat);
        }
    }
    brick->add_child(new Sound_Effect());
    auto* player = brick->add_new<AnimationPlayer>("AnimationPlayer");
    // "Hurt" ends at 1, so a brick that survives returns to full opacity, while "break" ends at 0.
    player->add_animation("Hurt", fade_animation("Sprite", HURT_SECONDS, 0.5, 1));
    player->add_animation("break", fade_animation("Sprite", BREAK_SECONDS, 1, 0));
}

}  // namespace ff::game
