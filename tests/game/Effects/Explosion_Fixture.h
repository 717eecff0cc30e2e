// The player's room standing as the current scene, with what a blast meets:
// recorders in the dispatch's groups that note every call of the hit
// protocol they get, loose recorders that also show their push, a
// recording camera shake at the player's "Player_Camera/ScreenShake", and
// small loose-body scenes at the paths of the bodies explosions create.
#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Effects/Explosion/Explosion_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Network_Rigidbody.h"
#include "tests/game/Character/Chick_Fixture.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace ff::game::test {

// One call of the hit protocol as a recorder got it.
struct Hit_Call {
    String method;
    Array args;
};

template <class Base>
class Hit_Recorder_Of : public Base {
public:
    int Camp = GameData::Enemy;
    int Metal_Level = 0;
    Vector2 Deadimpulse;
    std::vector<Hit_Call> calls;

    void hurt(int power, Vector2 d, int type, double force) { note("hurt", Array{int64_t(power), d, int64_t(type), force}); }
    void damage(int power) { note("damage", Array{int64_t(power)}); }
    void get_dizzy(double t) { note("get_dizzy", Array{t}); }
    void EMP_shock(double t) { note("EMP_shock", Array{t}); }
    void increase_temperature(int v) { note("increase_temperature", Array{int64_t(v)}); }
    void reduce_temperature(int v) { note("reduce_temperature", Array{int64_t(v)}); }
    void shut_down() { note("shut_down", Array()); }
    // The methods it got, in order.
    std::vector<String> methods() const {
        std::vector<String> out;
        for (const Hit_Call& c : calls) out.push_back(c.method);
        return out;
    }

protected:
    template <class T>
    static void bind_recorder(ClassInfo& c) {
        c.property("Camp", &T::Camp);
        c.property("Metal_Level", &T::Metal_Level);
        c.property("Deadimpulse", &T::Deadimpulse);
        c.method("hurt", &T::hurt, CALL_SCRIPT);
        c.method("damage", &T::damage, CALL_SCRIPT);
        c.method("get_dizzy", &T::get_dizzy, CALL_SCRIPT);
        c.method("EMP_shock", &T::EMP_shock, CALL_SCRIPT);
        c.method("increase_temperature", &T::increase_temperature, CALL_SCRIPT);
        c.method("reduce_temperature", &T::reduce_temperature, CALL_SCRIPT);
    }

private:
    void note(const char* method, Array args) { calls.push_back({method, std::move(args)}); }
};

class Hit_Recorder : public Hit_Recorder_Of<StaticBody> {
    FF_CLASS(Hit_Recorder, StaticBody)
public:
    static void bind(ClassInfo& c) { bind_recorder<Hit_Recorder>(c); }
};

// A machine that offers shut_down().
class Machine_Recorder : public Hit_Recorder_Of<StaticBody> {
    FF_CLASS(Machine_Recorder, StaticBody)
public:
    static void bind(ClassInfo& c) {
        bind_recorder<Machine_Recorder>(c);
        c.method("shut_down", &Machine_Recorder::shut_down, CALL_SCRIPT);
    }
};

class Loose_Recorder : public Hit_Recorder_Of<RigidBody> {
    FF_CLASS(Loose_Recorder, RigidBody)
public:
    static void bind(ClassInfo& c) { bind_recorder<Loose_Recorder>(c); }
};

// The soil: its damage takes the point, the power and the radius.
class Soil_Recorder : public StaticBody {
    FF_CLASS(Soil_Recorder, StaticBody)
public:
    static void bind(ClassInfo& c) { c.method("damage", &Soil_Recorder::damage, CALL_SCRIPT); }
    std::vector<Array> digs;
    void damage(Vector2 at, int power, int radius) { digs.push_back(Array{at, int64_t(power), int64_t(radius)}); }
};

class Shake_Recorder : public Node {
    FF_CLASS(Shake_Recorder, Node)
public:
    static void bind(ClassInfo& c) { c.method("add_trauma", &Shake_Recorder::add_trauma, CALL_SCRIPT); }
    std::vector<double> traumas;
    void add_trauma(double amount) { traumas.push_back(amount); }
};

class ExplosionTest : public ChickTest {
protected:
    static constexpr double BLAST_Y = FLOOR_Y - 40;

    void SetUp() override {
        ChickTest::SetUp();
        global().CurrentScene = room_->get_instance_id();
        global().Player = player_->get_instance_id();
        // The recorder takes the real shake's place, so each blast's trauma is seen as sent.
        Node* camera = player_->get_node("Player_Camera");
        if (Node* real = camera->get_node_or_null("ScreenShake")) real->free();
        shake_ = new Shake_Recorder();
        shake_->set_name("ScreenShake");
        camera->add_child(shake_);
        for (const char* path : {"Prop/Shit/Shit", "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube"})
            SceneRegistry::get().add(path, [] { return loose_body(new Network_Rigidbody()); });
    }

    static Node* loose_body(RigidBody* body) {
        body->set_name("Loose");
        body->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
        body->set_collision_mask(0);
        body->gravity_scale = 0;
        body->add_child(new CollisionShape(Shape2D::rectangle({8, 8})));
        return body;
    }

    // A recorder of `T` in `groups` at `at`, on a layer the blasts meet.
    template <class T>
    T* recorder(const String& name, Vector2 at, std::initializer_list<const char*> groups) {
        T* body = new T();
        body->set_name(name);
        body->set_position(at);
        if constexpr (std::is_base_of_v<RigidBody, T>) {
            loose_body(body);
            body->set_name(name);
        } else {
            body->set_collision_layer(Collision_Layers::bit(Collision_Layers::ENEMY));
            body->add_child(new CollisionShape(Shape2D::rectangle({16, 16})));
        }
        for (const char* g : groups) body->add_to_group(g);
        room_->add_child(body);
        return body;
    }

    // The explosion at `path`, added at `at` as its creators add it; `setup`
    // runs before it enters the scene.
    Explosion_Basic* blast(const char* path, Vector2 at, const std::function<void(Explosion_Basic*)>& setup = {}) {
        auto* e = SceneRegistry::get().instance_as<Explosion_Basic>(path);
        if (!e) return nullptr;
        if (setup) setup(e);
        room_->add_child(e);
        e->set_global_position(at);
        return e;
    }
    // Added and started, and run past its blast.
    Explosion_Basic* blow(const char* path, Vector2 at, const std::function<void(Explosion_Basic*)>& setup = {}) {
        Explosion_Basic* e = blast(path, at, setup);
        if (e && !e->row().Self_Start) e->play();
        run_frames(BLAST_FRAMES);
        return e;
    }

    static constexpr int BLAST_FRAMES = 20;
    Shake_Recorder* shake_ = nullptr;
};

}  // namespace ff::game::test
