/*
 * Supplies the body that stands in for a victim in the hazard tests: its registered methods let
 * machines call it by name, and each call leaves a trace that a test reads afterwards.
 */
#include "tests/game/Building/Trap/Hazard_Machines_Fixture.h"

namespace ff::game::test {

FF_IMPLEMENT_CLASS(Hazard_Target)

void Hazard_Target::bind(ClassInfo& c) {
    c.property("Camp", &Hazard_Target::Camp);
    c.method("hurt", &Hazard_Target::hurt, CALL_SCRIPT);
    c.method("reduce_temperature", &Hazard_Target::reduce_temperature, CALL_SCRIPT);
    c.method("increase_temperature", &Hazard_Target::increase_temperature, CALL_SCRIPT);
}

// Written as one string so a test compares the whole hit at once: power 1, direction (0, -1), type
// 0 and force 1 give "1 (0, -1) 0 1".
void Hazard_Target::hurt(int Power, Vector2 Direction, int type, double force) {
    hurts.push_back(cat(Power, " (", Direction.x, ", ", Direction.y, ") ", type, " ", force));
}

Hazard_Target* HazardTest::target(Vector2 at, const std::vector<const char*>& groups, int camp) {
    auto* body = new Hazard_Target();
    body->set_name("Target");
    body->Camp = camp;
    for (const char* group : groups) body->add_to_group(group);
    body->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
    // With mask 0 the body looks for no collisions itself; machines find it through its layer.
    body->set_collision_mask(0);
    body->set_position(at);
    body->add_child(new CollisionShape(Shape2D::rectangle({24, 24})));
    room_->add_child(body);
    return body;
}

}  // namespace ff::game::test
