/*
 * Assembles a metal cover that faces left or right, takes damage and leaves a broken scene behind.
 * `build_into` adds the parts to any Bunker it is given, so a derived one can reuse them.
 * `set_direction` derives the picture, the cover and `Direction_V2` from `Face_Right`. Both
 * `damage` and `dead` end in `break_down`, where `is_Dead` makes sure the breaking happens once;
 * the node then stays until its break animation has finished.
 */
#include "game/Building/Trap/Bunker.h"

#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ProgressBar.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Bunker)

namespace {
constexpr Vector2 SIZE{64, 96};
constexpr Rect2 BAR_RECT{-32, -72, 64, 6};
constexpr double BLINK_SECONDS = 0.2;
// 64 / 2 - 8 = 24: the cover's middle sits 8 px inside the body's edge.
constexpr double COVER_X = SIZE.x / 2 - 8;

// Both pictures flash red and fade back together, in 0.2 s for a hit and 0.6 s for the break.
AnimationRef blink(double seconds) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    for (const char* picture : {"Sprite", "Sprite2"}) {
        const int track = anim->add_value_track(picture, "modulate");
        anim->insert_value_key(track, 0, Variant(Color{1, 0.4, 0.4, 1}));
        anim->insert_value_key(track, seconds, Variant(Color{1, 1, 1, 1}));
    }
    return anim;
}
}  // namespace

void Bunker::bind(ClassInfo& c) {
    c.property("broken", &Bunker::broken);
    c.property("Face_Right", &Bunker::Face_Right);
    c.property("Health", &Bunker::Health);
    c.property("Direction_V2", &Bunker::Direction_V2);
    c.property("is_Dead", &Bunker::is_Dead);
    c.method("set_direction", &Bunker::set_direction, CALL_SCRIPT);
    c.method("damage", &Bunker::damage, CALL_SCRIPT);
    c.method("dead", &Bunker::dead, CALL_SCRIPT);
}

Node* Bunker::build() { return build_into(new Bunker()); }

Bunker* Bunker::build_into(Bunker* bunker) {
    namespace L = Collision_Layers;
    add_body_parts(bunker, "Picture/Building/Trap/Bunker.png", SIZE);
    bunker->set_collision_layer(L::bit(L::GROUND));
    bunker->add_to_group("Metal");
    auto* cover = bunker->add_new<Sprite>("Sprite2");
    cover->set_texture_path("Picture/Building/Trap/Bunker_Cover.png");
    cover->set_centered(true);
    bunker->add_new<Node2D>("Front");
    auto* bar = bunker->add_new<ProgressBar>("HP_Bar");
    bar->set_rect(BAR_RECT);
    bar->set_percent_visible(false);
    auto* blinker = bunker->add_new<AnimationPlayer>("AnimationPlayer");
    blinker->add_animation("damage", blink(BLINK_SECONDS));
    blinker->add_animation("break", blink(BLINK_SECONDS * 3));
    // A separate area of the body's size on the bullet-stop layer. It detects nothing itself, with
    // an empty mask and monitoring off; it is there for others to find, and it carries the
    // "Bunker" group that the body does not get here.
    auto* stop = bunker->add_new<Area>("Bullet_Stop_Area");
    stop->add_to_group("Bunker");
    stop->set_collision_layer(L::bit(L::BULLET_STOP));
    stop->set_collision_mask(0);
    stop->monitoring = false;
    stop->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(SIZE));
    return bunker;
}

Bunker::Bunker() {
    set_name("Bunker");
    Name = "Bunker";
}

void Bunker::_ready() {
    Network_Rigidbody::_ready();
    if (auto* bar = dynamic_cast<ProgressBar*>(get_node_or_null("HP_Bar"))) {
        bar->hide();
        // `Health` at this moment counts as full, so a value set before the bunker is ready also
        // scales the bar.
        bar->set_max(Health);
    }
    set_bar(Health);
    set_direction();
    const Global* global = Global::get();
    if (!global || !global->is_Night) return;
    for (const char* picture : {"Sprite", "Sprite2"})
        if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null(picture))) sprite->set_modulate(GameData::Night_Color);
}

// Must be called again after `Face_Right` changes, as nothing else here updates the parts. The
// picture is drawn facing left and flipped for the right; facing left puts the cover at x -24.
void Bunker::set_direction() {
    const double side = Face_Right ? 1 : -1;
    auto* front = dynamic_cast<Node2D*>(get_node_or_null("Front"));
    if (front) front->set_position({FRONT_X * side, 0});
    for (const char* picture : {"Sprite", "Sprite2"})
        if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null(picture))) sprite->set_flip_h(Face_Right);
    // The cover stands on the side it faces.
    if (auto* cover = dynamic_cast<Node2D*>(get_node_or_null("Sprite2"))) cover->set_position({COVER_X * side, 0});
    // Taken from global positions, so a rotated bunker gets a rotated direction. "Front" must have
    // been moved by then; without it, plain left or right is used.
    Direction_V2 = front ? (front->get_global_position() - get_global_position()).normalized() : Vector2{side, 0};
}

void Bunker::set_bar(double value) {
    if (auto* bar = dynamic_cast<ProgressBar*>(get_node_or_null("HP_Bar"))) bar->set_value(value);
}

void Bunker::damage(int Power) {
    // Zero or negative power does nothing, so this cannot heal.
    if (is_Dead || Power <= 0) return;
    if (auto* blinker = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        // Stopped first so that quick hits each flash from the start.
        blinker->stop();
        blinker->play("damage");
    }
    Health -= Power;
    set_bar(Health);
    if (Health <= 0) break_down();
}

void Bunker::dead() { break_down(); }

void Bunker::break_down() {
    if (is_Dead) return;
    // Set before the rest: from here on `damage` returns early and cannot replace the break
    // animation with a hit flash.
    is_Dead = true;
    set_shapes_disabled();
    Global::spawn_in_scene(broken, get_global_position() - Vector2{0, BROKEN_ABOVE}, {}, true, this);
    free_after("AnimationPlayer", "break");
}

void Bunker::free_after(const char* player_path, const String& animation, bool backwards) {
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null(player_path));
    if (!player) {
        // With no player no finish signal would ever come, so the bunker goes at once.
        queue_free();
        return;
    }
    // Connected before playing. The end of any animation on this player frees the bunker, whatever
    // its name.
    player->signal_animation_finished.connect(this, [this](const String&) { queue_free(); }, CONNECT_ONESHOT);
    if (backwards)
        player->play_backwards(animation);
    else
        player->play(animation);
}

// A break mid-step waits for the step to end.
void Bunker::set_shapes_disabled() {
    MessageQueue::get().push(get_instance_id(), [this] {
        // Both shapes have to go, or the broken bunker would still block bodies or stop bullets
        // while it blinks.
        for (const char* path : {"CollisionShape2D", "Bullet_Stop_Area/CollisionShape2D"})
            if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null(path))) shape->set_disabled(true);
    });
}

}  // namespace ff::game
