// A small room for the motor: the game started headless without its menu, a
// floor on the ground layer at FLOOR_Y, and test kinds placed by their feet.
#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/AnimationTree.h"
#include "game/Game_Data/Collision_Layers.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Motor_Test_Kind.h"

#include <functional>

namespace ff::game::test {

class MotorTest : public GameFixture {
protected:
    static constexpr double FLOOR_Y = 600;
    static constexpr double GRAVITY_STEP = 1660.0 / 60.0;

    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        room_ = root()->add_new<Node2D>("Room");
    }

    // A solid block centred at `centre`, on `layer`.
    StaticBody* add_block(const String& name, Vector2 centre, Vector2 size, int layer = Collision_Layers::GROUND) {
        auto* block = room_->add_new<StaticBody>(name);
        block->set_position(centre);
        block->set_collision_layer(Collision_Layers::bit(layer));
        block->add_child(new CollisionShape(Shape2D::rectangle(size)));
        return block;
    }
    // The floor's top is FLOOR_Y from x `left` to `right`.
    StaticBody* add_floor(double left = -2000, double right = 2000) {
        return add_block("Floor", {(left + right) / 2, FLOOR_Y + 50}, {right - left, 100});
    }
    // `setup` runs before the kind enters the room, as a scene's values do.
    Motor_Test_Kind* add_kind(const String& name, Vector2 feet,
                              const std::function<void(Motor_Test_Kind*)>& setup = {}) {
        Motor_Test_Kind* kind = Motor_Test_Kind::build(name);
        kind->set_position(feet);
        if (setup) setup(kind);
        room_->add_child(kind);
        return kind;
    }
    // Standing on the floor at x with the landing's cooldown over.
    Motor_Test_Kind* settled(const String& name, double x = 0) {
        Motor_Test_Kind* kind = add_kind(name, {x, FLOOR_Y});
        run_until([kind] { return kind->on_Floor && !kind->in_jump_Cooldown; }, 60);
        return kind;
    }
    static String state_of(const Character_basics* kind) {
        return kind->state_machine ? kind->state_machine->get_current_node() : String();
    }

    Node2D* room_ = nullptr;
};

}  // namespace ff::game::test
