/*
 * Turns balls that enter three areas at the rim and board into a scored goal or a knock sound.
 * build() creates the picture, areas, particles and timer as named children, and _ready() looks
 * the areas and the timer up by those names to connect their signals, so the names in both must
 * agree. A goal sets in_Cooldown and starts the timer, and further goals are refused until the
 * timeout clears the flag; the rim and board sounds ignore that lock.
 */
#include "game/Building/BasketballHoop.h"

#include "engine/render/CPUParticles.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Sound/Sound_Effect.h"
#include "game/Sound/Sound_Events.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(BasketballHoop)

namespace L = Collision_Layers;
namespace F = Fixture_Parts;

namespace {
constexpr Vector2 GOAL_AREA_SIZE{40, 16};
// y grows downward, so -252 puts the rim 12 units above the goal area at -240.
constexpr Vector2 RIM_AREA_AT{0, -252};
constexpr Vector2 BOARD_AREA_AT{28, -290};
constexpr Color RIM_COLOR = Color::from_rgba8(230, 110, 40);

// The handler takes whatever body enters; the area's PROP mask set in build() is what narrows it
// to props. A missing area is skipped without a message.
void connect_sound_area(BasketballHoop* hoop, const char* name, uint32_t sound) {
    if (auto* area = dynamic_cast<Area*>(hoop->get_node_or_null(name)))
        area->signal_body_entered.connect(hoop, [hoop, sound](Node*) { post_sound(sound, hoop); });
}
}  // namespace

void BasketballHoop::bind(ClassInfo& c) {
    c.property("in_Mission_Mode", &BasketballHoop::in_Mission_Mode);
    c.property("in_Cooldown", &BasketballHoop::in_Cooldown);
    c.signal("Basketball_Goal", &BasketballHoop::signal_Basketball_Goal);
}

Node* BasketballHoop::build() {
    auto* hoop = new BasketballHoop();
    F::add_picture(hoop, "Sprite", "Picture/Building/BasketballHoop.png", {34, -150});
    F::add_box(hoop, "Board", {10, 80}, Color(1, 1, 1, 1), BOARD_AREA_AT);
    F::add_box(hoop, "Rim", {GOAL_AREA_SIZE.x + 8, 6}, RIM_COLOR, RIM_AREA_AT);
    const uint32_t balls = L::bit(L::PROP);
    F::add_area(hoop, "Goal_Area", GOAL_AREA_SIZE, GOAL_AREA_AT, balls);
    // Eight units wider than the goal area (48 against 40), so a ball can hit the edge and sound
    // without entering the goal.
    F::add_area(hoop, "Rim_Area", {GOAL_AREA_SIZE.x + 8, 8}, RIM_AREA_AT, balls);
    F::add_area(hoop, "Board_Area", {12, 80}, BOARD_AREA_AT, balls);
    auto* particles = hoop->add_new<CPUParticles>("Particles");
    particles->set_position(GOAL_AREA_AT);
    particles->set_one_shot(true);
    particles->set_emitting(false);
    hoop->add_new<Timer>("Cooldown_Timer", COOLDOWN, true);
    hoop->add_new<Sound_Effect>("Sound_Effect");
    return hoop;
}

BasketballHoop::BasketballHoop() { set_name("BasketballHoop"); }

void BasketballHoop::_ready() {
    Node2D::_ready();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Goal_Area")))
        area->signal_body_entered.connect(this, &BasketballHoop::on_Goal_Area_body_entered);
    connect_sound_area(this, "Rim_Area", RIM_SOUND);
    connect_sound_area(this, "Board_Area", BOARD_SOUND);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer")))
        timer->signal_timeout.connect(this, &BasketballHoop::on_Cooldown_Timer_timeout);
}

// Only a ball coming down through the rim scores.
void BasketballHoop::on_Goal_Area_body_entered(Node* body) {
    auto* ball = dynamic_cast<Node2D*>(body);
    auto* area = dynamic_cast<Node2D*>(get_node_or_null("Goal_Area"));
    if (in_Cooldown || !ball || !area) return;
    // Judged by the ball's position at the moment it enters, not by its speed. With the area at
    // global y -240, a ball entering at -250 is above it and scores; one at -235 comes from below
    // and is refused, and so is an equal height.
    if (ball->get_global_position().y >= area->get_global_position().y) return;
    // Set before the signal goes out, so a second ball arriving from here on is already turned
    // away.
    in_Cooldown = true;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer"))) timer->start();
    if (auto* particles = dynamic_cast<CPUParticles*>(get_node_or_null("Particles"))) particles->restart();
    post_sound(GOAL_SOUND, this);
    signal_Basketball_Goal.emit(in_Mission_Mode ? String("Basketball_Goal") : String());
}

void BasketballHoop::on_Cooldown_Timer_timeout() { in_Cooldown = false; }

}  // namespace ff::game
