// The weapon room with what heat and cold reach: enemies built in code with
// their temperature node, a record of the hits they take, and crates in
// "Combustible"/"Freezable" that carry a temperature node as objects.
#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Effects/Temperature_System.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

#include <vector>

namespace ff::game::test {

// A burnable, freezable object: its changes go to its own node.
class Heat_Crate : public StaticBody {
    FF_CLASS(Heat_Crate, StaticBody)
public:
    static void bind(ClassInfo& c) {
        c.method("increase_temperature", &Heat_Crate::increase_temperature, CALL_SCRIPT);
        c.method("reduce_temperature", &Heat_Crate::reduce_temperature, CALL_SCRIPT);
        c.method("damage", &Heat_Crate::damage, CALL_SCRIPT);
    }
    std::vector<int> damages;
    void increase_temperature(int v) { Temperature_System::pass_to_node(this, "increase_temperature", v); }
    void reduce_temperature(int v) { Temperature_System::pass_to_node(this, "reduce_temperature", v); }
    void damage(int power) { damages.push_back(power); }
};

struct Hit_Taken {
    int power;
    Vector2 direction;
    int type;
    double force;
};

class TemperatureTest : public BulletRoomTest {
protected:
    static Temperature_System* temperature_of(Node* owner) {
        return dynamic_cast<Temperature_System*>(owner->get_node_or_null("Temperature_System"));
    }
    // An enemy of another camp whose every hit is noted.
    Character_Enemy* noted_enemy(const String& name, double x, std::vector<Hit_Taken>& hits, int health = 30) {
        Character_Enemy* e = enemy(name, x, GameData::Enemy, health);
        e->signal_under_attack.connect([&hits](int p, Vector2 d, int t, double f) { hits.push_back({p, d, t, f}); });
        return e;
    }
    // A crate at `centre` with an object's temperature node, or none.
    Heat_Crate* crate(const String& name, Vector2 centre, bool with_node = true, bool plant = false) {
        auto* body = new Heat_Crate();
        body->set_name(name);
        body->set_position(centre);
        body->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
        body->add_child(new CollisionShape(Shape2D::rectangle({24, 24})));
        body->add_to_group("Combustible");
        body->add_to_group("Freezable");
        if (with_node) {
            auto* t = SceneRegistry::get().instance_as<Temperature_System>("Effects/Temperature_System");
            t->is_Character = false;
            t->is_Plant = plant;
            body->add_child(t);
        }
        room_->add_child(body);
        return body;
    }
    static constexpr int SECOND = 60;
};

}  // namespace ff::game::test
