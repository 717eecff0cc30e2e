/*
 * Builds a coin and takes it through two phases on one timer: a short wait until it may be picked,
 * then, after dead, a fade until it is freed. Dead_Countdown tells on_timeout which phase has run
 * out.
 */
#include "game/Prop/Pickable_Props/Coin.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Coin)

namespace {
constexpr Vector2 COIN_SIZE{14, 14};
constexpr const char* PICTURE = "Picture/Prop/Icon/Coin.png";
}  // namespace

void Coin::bind(ClassInfo& c) {
    c.property("can_be_Picked", &Coin::can_be_Picked);
    c.property("Money_Value", &Coin::Money_Value);
    c.property("Dead_Countdown", &Coin::Dead_Countdown);
    c.method("dead", &Coin::dead, CALL_SCRIPT);
}

Node* Coin::build() {
    auto* coin = new Coin();
    coin->Name = "Coin";
    coin->set_name("Coin");
    coin->add_to_group("Coin");
    add_body_parts(coin, PICTURE, COIN_SIZE, true);
    // The shine over the coin; hidden with it when it is taken.
    auto* shine = coin->add_new<Sprite>("Shine");
    shine->set_texture_path(PICTURE);
    shine->set_centered(true);
    shine->set_scale(Vector2(1, 1) * (COIN_SIZE.x / ICON_SIZE));
    shine->set_modulate(Color(1, 1, 0.6, 0.5));
    // dead switches the sensor's shape off by the path Coin_Area/CollisionShape2D, so the name
    // given here must match it.
    coin->get_node_or_null("Pick_Area")->set_name("Coin_Area");
    auto* sparkle = coin->add_new<CPUParticles>("Sparkle");
    sparkle->set_one_shot(true);
    // Quiet until dead calls restart, which plays the one burst.
    sparkle->set_emitting(false);
    auto* timer = coin->add_new<Timer>("Timer", PICK_DELAY, true, true);
    timer->signal_timeout.connect(coin, &Coin::on_timeout);
    return coin;
}

Coin::Coin() = default;

void Coin::dead() {
    if (auto* sparkle = dynamic_cast<CPUParticles*>(get_node_or_null("Sparkle"))) sparkle->restart();
    for (const char* picture : {"Sprite", "Shine"})
        if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(picture))) item->hide();
    // Deferred because a coin is taken on touch, and shapes should not change while physics is
    // still reporting contacts.
    for (const char* shape : {"CollisionShape2D", "Coin_Area/CollisionShape2D"})
        if (Node* s = get_node_or_null(shape)) s->call_deferred("set_disabled", Array{true});
    can_be_Picked = false;
    // Without this flag on_timeout would make the taken coin pickable again instead of freeing it.
    // The start below reuses the timer for the fade.
    Dead_Countdown = true;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start(FADE_SECONDS);
}

void Coin::on_timeout() {
    if (Dead_Countdown)
        queue_free();
    else
        can_be_Picked = true;
}

}  // namespace ff::game
