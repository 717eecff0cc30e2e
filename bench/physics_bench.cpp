// Physics speed goals: a mover's slide move, a busy room's physics step and
// one tile edit's chunk rebuild. Each reports budget_% of a 16.7 ms frame.
//   BM_Mover_Slide_40        goal: at most 5 us per move_and_slide_with_snap
//   BM_Mover_Ride_40/speed   the same on a belt laid over the floor; against
//                            speed 0, what riding it first costs
//   BM_Physics_Step_Busy     goal: at most 1.5 ms per step
//   BM_TileMap_Set_Cell      goal: at most 0.2 ms per rebuild
#include "bench/budget.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"
#include "engine/physics/TileMap.h"
#include "engine/scene/SceneTree.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <memory>
#include <vector>

namespace {

using namespace ff;

constexpr double FRAME = 1.0 / 60.0;
constexpr double GRAVITY = 1660;

// Walks back and forth across the room the way characters do.
class Walker : public KinematicBody {
    FF_CLASS(Walker, KinematicBody)
public:
    Vector2 velocity;
    double dir = 1;
    bool self_driven = true;

    void step(double delta) {
        if (is_on_wall()) dir = -dir;
        velocity.x = 240 * dir;
        velocity.y += GRAVITY * delta;
        velocity = move_and_slide_with_snap(velocity, {0, 128}, {0, -1}, true, 4, 0.7);
    }

protected:
    void _physics_process(double delta) override {
        if (self_driven) step(delta);
        KinematicBody::_physics_process(delta);
    }
};
FF_IMPLEMENT_CLASS(Walker)

// A bullet: a small monitoring area flying straight, wrapping inside the room.
class Bullet : public Area {
    FF_CLASS(Bullet, Area)
public:
    Vector2 speed;

protected:
    void _physics_process(double delta) override {
        Vector2 p = get_position() + speed * delta;
        if (p.x < 40) p.x += 1800;
        if (p.x > 1840) p.x -= 1800;
        set_position(p);
        Area::_physics_process(delta);
    }
};
FF_IMPLEMENT_CLASS(Bullet)

template <class T>
T* add(Node* parent, Vector2 pos, const Shape2D& shape) {
    T* n = new T();
    n->set_position(pos);
    n->add_child(new CollisionShape(shape));
    parent->add_child(n);
    return n;
}

// A room of 200 cells: 60-cell floor and ceiling, 40-cell walls.
TileMap* build_room(Node* parent) {
    auto* map = new TileMap();
    for (int x = 0; x < 60; ++x) {
        map->set_cell(x, 0, 1);
        map->set_cell(x, 41, 1);
    }
    for (int y = 1; y <= 40; ++y) {
        map->set_cell(0, y, 1);
        map->set_cell(59, y, 1);
    }
    parent->add_child(map);
    return map;
}

struct Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    std::vector<Walker*> walkers;

    explicit Room(bool self_driven, int rigid = 0, int bullets = 0, double belt_speed = -1) {
        Node* root = tree->get_root();
        build_room(root);
        // Laid over the floor, whose top it raises by 8 px; none below speed 0.
        if (belt_speed >= 0)
            add<StaticBody>(root, {960, 41 * 32 - 4}, Shape2D::rectangle({1800, 8}))->constant_linear_velocity = {belt_speed, 0};
        for (int i = 0; i < 40; ++i) {
            auto* w = add<Walker>(root, {64.0 + i * 44, 41 * 32 - 17}, Shape2D::rectangle({24, 32}));
            w->dir = i % 2 ? 1 : -1;
            w->self_driven = self_driven;
            w->set_collision_mask(1);
            w->set_collision_layer(2);
            walkers.push_back(w);
        }
        for (int i = 0; i < rigid; ++i)
            add<RigidBody>(root, {80.0 + (i % 25) * 70, 900.0 + (i / 25) * 100}, Shape2D::rectangle({16, 16}));
        for (int i = 0; i < bullets; ++i) {
            auto* b = add<Bullet>(root, {60.0 + (i * 37) % 1780, 200.0 + (i * 13) % 1000}, Shape2D::rectangle({6, 2}));
            b->speed = {i % 2 ? 900.0 : -900.0, 0};
            b->set_collision_mask(2 | 1);
            b->monitorable = false;
        }
        for (int i = 0; i < 30; ++i) tree->iteration(FRAME);  // settle
    }
};

void BM_Mover_Slide_40(benchmark::State& state) {
    Room room(false);
    for (auto _ : state)
        for (Walker* w : room.walkers) w->step(FRAME);
    state.SetItemsProcessed(state.iterations() * 40);
    ff::bench::set_budget_counter(state, 40);
}
BENCHMARK(BM_Mover_Slide_40)->Unit(benchmark::kMicrosecond);

void BM_Mover_Ride_40(benchmark::State& state) {
    Room room(false, 0, 0, double(state.range(0)));
    for (auto _ : state)
        for (Walker* w : room.walkers) w->step(FRAME);
    state.SetItemsProcessed(state.iterations() * 40);
    ff::bench::set_budget_counter(state, 40);
}
BENCHMARK(BM_Mover_Ride_40)->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_Physics_Step_Busy(benchmark::State& state) {
    Room room(true, 50, 300);
    for (auto _ : state) room.tree->iteration(FRAME);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Physics_Step_Busy)->Unit(benchmark::kMicrosecond);

void BM_TileMap_Set_Cell(benchmark::State& state) {
    SceneTree tree;
    auto* map = new TileMap();
    for (int y = 0; y < TileMap::CHUNK; ++y)
        for (int x = 0; x < TileMap::CHUNK; ++x)
            if ((x + y) % 3) map->set_cell(x, y, 1);
    tree.get_root()->add_child(map);
    b2World& world = PhysicsWorld::get(tree).box2d();
    int tile = 1;
    for (auto _ : state) {
        map->set_cell(7, 7, tile);
        tile = tile < 0 ? 1 : TileMap::INVALID_CELL;
        map->rebuild_dirty_chunks();
        // The step that follows every rebuild in the game settles Box2D's
        // broadphase; without it each rebuild would pay for all before it.
        state.PauseTiming();
        world.Step(0, 1, 1);
        state.ResumeTiming();
    }
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_TileMap_Set_Cell)->Unit(benchmark::kMicrosecond);

}  // namespace
