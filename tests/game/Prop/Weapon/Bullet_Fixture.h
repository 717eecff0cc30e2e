// The weapon room with what a bullet meets: enemies built in code (their
// scene comes later), probes in the dispatch's groups with the members the
// bullets read, and probe scenes at the hit effect's and the blast's paths
// that count how often they were played.
#pragma once

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Enemy.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Weapon/Bullet.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

#include <vector>

namespace ff::game::test {

// Stands for whatever a bullet damages or hurts by name.
class Hit_Probe : public StaticBody {
    FF_CLASS(Hit_Probe, StaticBody)
public:
    static void bind(ClassInfo& c) {
        c.property("Camp", &Hit_Probe::Camp);
        c.property("Owner", &Hit_Probe::Owner);
        c.method("damage", &Hit_Probe::damage, CALL_SCRIPT);
    }
    int Camp = 1;
    ObjectId Owner;
    std::vector<int> damages;
    void damage(int power) { damages.push_back(power); }
};

class Target_Probe : public StaticBody {
    FF_CLASS(Target_Probe, StaticBody)
public:
    static void bind(ClassInfo& c) { c.method("damage", &Target_Probe::damage, CALL_SCRIPT); }
    std::vector<Vector2> directions;
    void damage(int, Vector2 direction) { directions.push_back(direction); }
};

class Prop_Probe : public RigidBody {
    FF_CLASS(Prop_Probe, RigidBody)
public:
    static void bind(ClassInfo& c) { c.method("damage", &Prop_Probe::damage, CALL_SCRIPT); }
    int damaged = 0;
    void damage(int) { ++damaged; }
};

// Played effects and blasts, counted across the process.
class Effect_Probe : public Node2D {
    FF_CLASS(Effect_Probe, Node2D)
public:
    static void bind(ClassInfo& c) {
        c.property("Camp", &Effect_Probe::Camp);
        c.property("Hit_Audio", &Effect_Probe::Hit_Audio);
        c.method("play", &Effect_Probe::play, CALL_SCRIPT);
    }
    explicit Effect_Probe(const String& scene) : scene_name(scene) { set_name(scene); }
    // The name can change in the tree; this is the scene's.
    String scene_name;
    static inline std::vector<Effect_Probe*> played;
    int Camp = 0;
    int Hit_Audio = -1;
    void play() { played.push_back(this); }
};

class BulletRoomTest : public WeaponTest {
protected:
    static constexpr double LANE_Y = FLOOR_Y - 30;

    void SetUp() override {
        WeaponTest::SetUp();
        for (const char* path : {"Effects/BulletHit02", "Effects/Explosion/Explode03"}) {
            const String name = String(path).substr(String(path).rfind('/') + 1);
            SceneRegistry::get().add(path, [name] { return static_cast<Node*>(new Effect_Probe(name)); });
        }
        Effect_Probe::played.clear();
    }
    // Effects of the scene named `name` ("BulletHit02", "Explode03") played so far.
    static int played(const char* name) {
        int n = 0;
        for (Effect_Probe* p : Effect_Probe::played) n += p->scene_name == name;
        return n;
    }

    // An enemy of `camp` standing at x, built as its scene will be.
    Character_Enemy* enemy(const String& name, double x, int camp = GameData::Enemy, int health = 3) {
        auto* e = Character_Enemy::build_into(new Character_Enemy(), name);
        e->Camp = camp;
        e->Health = health;
        e->Has_Weapon_System = false;
        e->set_position({x, FLOOR_Y});
        room_->add_child(e);
        return e;
    }
    template <class T>
    T* probe(const String& name, Vector2 centre, std::initializer_list<const char*> groups, Vector2 size = {8, 64}) {
        auto* body = room_->add_new<T>(name);
        body->set_position(centre);
        body->set_collision_layer(Collision_Layers::bit(Collision_Layers::ENEMY));
        body->add_child(new CollisionShape(Shape2D::rectangle(size)));
        for (const char* g : groups) body->add_to_group(g);
        return body;
    }
    // A bullet of the plain scene from `from` along `dir`, started for `camp`.
    Bullet* fire(Vector2 from, Vector2 dir = {1, 0}, int camp = GameData::Ally, double range = 1000, double speed = 15,
                 const char* scene = "Prop/Weapon/Bullet") {
        auto* bullet = SceneRegistry::get().instance_as<Bullet>(scene);
        room_->add_child(bullet);
        bullet->set_position(from);
        bullet->set_rotation(dir.angle());
        bullet->Bullet_Range = range;
        bullet->Speed = speed;
        bullet->shoot(camp);
        return bullet;
    }
};

}  // namespace ff::game::test
