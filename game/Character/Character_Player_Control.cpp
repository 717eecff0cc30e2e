#include "game/Character/Character_Player_Control.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Player_Control)

namespace {
// The body the motor moves: a chick-sized box standing on its origin.
constexpr Vector2 BODY_SIZE{36, 68};
// The commander's standing frames, drawn half again their size so it reads
// beside the base's buildings.
constexpr const char* BODY_PICTURE = "Placeholder/Character_idle.png";
constexpr int BODY_FRAMES = 4;
constexpr double FRAME_HEIGHT = 48;
constexpr double BODY_SCALE = 1.5;
constexpr int CAMERA_BOTTOM = 720;
// The camera looks a little above the feet, at the body.
constexpr double CAMERA_LIFT = -60;
constexpr const char* DIZZY_PICTURE = "Placeholder/Particle.png";
constexpr Vector2 DIZZY_POSITION{0, -86};
constexpr Color DIZZY_COLOR = Color::from_rgba8(255, 220, 60);
constexpr Vector2 POCKET_POSITION{6, -10};
constexpr double FLASH_SECONDS = 0.1;
constexpr double BOARDING_SECONDS = 0.5;

void add_body(Node* player) {
    auto* body = player->add_new<Node2D>("Body");
    auto* sprite = body->add_new<Sprite>("BodySprite");
    sprite->set_texture_path(BODY_PICTURE);
    sprite->set_hframes(BODY_FRAMES);
    sprite->set_centered(true);
    sprite->set_scale({BODY_SCALE, BODY_SCALE});
    sprite->set_position({0, -FRAME_HEIGHT * BODY_SCALE / 2});
}
// The mark over a dizzy head, and the animations of the body's comings and goings.
void add_marks_and_animations(Node* player) {
    auto* dizzy = player->add_new<Sprite>("Dizzy");
    dizzy->set_texture_path(DIZZY_PICTURE);
    dizzy->set_position(DIZZY_POSITION);
    dizzy->set_modulate(DIZZY_COLOR);
    auto* blink = player->add_new<AnimationPlayer>("Blink_AnimationPlayer");
    blink->add_animation("blink", fade_animation("Body", FLASH_SECONDS, 1, 0.3));
    blink->add_animation("EMP", fade_animation("Body", FLASH_SECONDS, 0.5, 1));
    blink->add_animation("Boarding", fade_animation("Body", BOARDING_SECONDS, 1, 0));
    blink->add_animation("Show_up", fade_animation("Body", BOARDING_SECONDS, 0, 1));
    player->add_new<AnimationPlayer>("Fall_AnimationPlayer")
        ->add_animation("Fall_Down", fade_animation("Body", BOARDING_SECONDS, 1, 0.6));
}

// The area through which the player meets pick-ups, smoke, reveal areas and
// offers: it reports every area.
void add_body_area(Node* player) {
    auto* area = player->add_new<Area>("BodyArea");
    area->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
    area->set_collision_mask(~0u);
    auto* shape = area->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(BODY_SIZE));
    shape->set_position({0, -BODY_SIZE.y / 2});
}

void add_player_parts(Node* player) {
    add_marks_and_animations(player);
    add_body_area(player);
    player->add_new<Timer>("Roll_Cooldown_Timer", Character_Player_Basic::ROLL_COOLDOWN_SECONDS, true);
    player->add_new<Tween>("Tween");
    if (Node* equipment = player->get_node_or_null("Body/BodySprite/equipment"))
        equipment->add_new<Node2D>("Pocket_Position")->set_position(POCKET_POSITION);
}
}  // namespace

void Character_Player_Control::bind(ClassInfo&) {}

Node* Character_Player_Control::build() {
    auto* player = new Character_Player_Control();
    player->set_name("Character_Player");
    // Until the weapon system comes, the player has none and its own death.
    player->Has_Weapon_System = false;
    player->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
    player->set_collision_mask(Collision_Layers::PLAYER_MASK);
    player->add_to_group("Player");
    player->add_to_group("Character");
    auto* shape = player->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(BODY_SIZE));
    shape->set_position({0, -BODY_SIZE.y / 2});
    add_body(player);
    player->add_child(DizarorUzez_Dialogue_System::build());
    Character_basics::add_motor_parts(player);
    add_player_parts(player);
    if (Node* ui = SceneRegistry::get().instance("UI/PlayerUI")) player->add_child(ui);
    // Levels start at x 0 and stand on ground whose bottom is the screen's.
    auto* camera = player->add_new<Camera2D>("Player_Camera");
    camera->set_limit_left(0);
    camera->set_limit_bottom(CAMERA_BOTTOM);
    camera->set_position({0, CAMERA_LIFT});
    return player;
}

Character_Player_Control::Character_Player_Control() = default;

void Character_Player_Control::_ready() {
    Character_Player_Basic::_ready();
    UI = dynamic_cast<PlayerUI*>(get_node_or_null("UI/PlayerUI"));
    Player_Camera = dynamic_cast<Camera2D*>(get_node_or_null("Player_Camera"));
    if (Player_Camera) Player_Camera->make_current();
    if (Global* global = Global::get()) global->set_player(this);
}

}  // namespace ff::game
