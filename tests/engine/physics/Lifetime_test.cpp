// Physics nodes made, moved, switched, re-parented and freed from every kind
// of callback for many frames: nothing dangles (the asan preset runs this)
// and every area's entries and exits stay paired with what it overlaps.
#include "engine/physics/RayCast.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

using namespace ff;

namespace {

// Builds random physics scenes and lets signal handlers and physics steps change the scene that is
// calling them. Nodes are kept as instance ids, and one seeded generator drives both the spawning
// and the actions, so signals, steps and the main loop all end up in the same random action.
// Meanwhile each area's handlers count entries minus exits per body. After every frame those
// counts are compared with what the area itself says it overlaps.
class Restless : public KinematicBody {
    FF_CLASS(Restless, KinematicBody)
public:
    std::function<void()> on_step;

protected:
    void _physics_process(double) override {
        if (on_step) on_step();
    }
};
FF_IMPLEMENT_CLASS(Restless)

class ChurnTest : public test::PhysicsTest {
protected:
    std::mt19937 rng;
    std::vector<ObjectId> made;
    std::map<std::pair<ObjectId, ObjectId>, int> inside;  // (area, body) -> entries minus exits
    // Set around act() in the exit handler, where it makes case 2 skip re-parenting; the other
    // actions stay allowed there.
    bool in_exit = false;

    // Takes the raw mt19937 output modulo n: the standard fixes that sequence for a seed, while
    // its distributions may differ between libraries. n must be above zero.
    int pick(int n) { return int(rng() % unsigned(n)); }
    Vector2 somewhere() { return {double(pick(400) - 200), double(pick(200) - 150)}; }
    // Ids of freed nodes stay in `made`, so null comes back for a dead pick as well as for an
    // empty list, and act() then does nothing.
    Node* any() { return made.empty() ? nullptr : object_cast<Node>(made[size_t(pick(int(made.size())))]); }

    // Re-enters itself: a free or a removal can fire exits whose handlers call act() again, so
    // nothing after the switch may use n.
    void act() {
        Node* n = any();
        if (!n) return;
        switch (pick(9)) {
            // Freed from an exit signal, a node still leaving waits for the frame's end.
            case 0: n->free(); break;
            case 1: n->queue_free(); break;
            case 2:
                if (!in_exit && n->get_parent()) {
                    n->get_parent()->remove_child(n);
                    // Going to the level, not under another picked node, cannot make a node its
                    // own ancestor.
                    level()->add_child(n);
                }
                break;
            case 3:
                if (auto* r = dynamic_cast<RigidBody*>(n)) r->set_mode(RigidBody::Mode(pick(4)));
                break;
            case 4:
                if (auto* c = dynamic_cast<CollisionObject*>(n)) c->set_collision_layer_bit(pick(3), pick(2));
                break;
            case 5:
                // add_body gives a body its shape before anything else, so that is child 0; a ray
                // has none, and the cast rejects whatever was spawned under it.
                if (n->get_child_count() > 0)
                    if (auto* s = dynamic_cast<CollisionShape*>(n->get_child(0))) s->set_disabled(pick(2));
                break;
            case 6:
                if (auto* c = dynamic_cast<Node2D*>(n)) c->set_global_position(somewhere());
                break;
            case 7:
                if (auto* k = dynamic_cast<KinematicBody*>(n))
                    k->move_and_slide_with_snap({double(pick(800) - 400), 300}, {0, 64}, {0, -1}, true);
                break;
            case 8:
                if (auto* r = dynamic_cast<RigidBody*>(n)) r->apply_central_impulse({double(pick(200) - 100), -100});
                break;
        }
    }

    void spawn(Node* parent) {
        const Vector2 at = somewhere();
        Node* n = nullptr;
        switch (pick(5)) {
            case 0: {
                auto* r = add_body<RigidBody>("Rigid", at, Shape2D::rectangle({16, 16}), parent);
                r->contact_monitor = true;
                r->signal_body_entered.connect(r, [this](Node*) { act(); });
                n = r;
                break;
            }
            case 1: {
                auto* a = add_body<Area>("Area", at, Shape2D::circle(30), parent);
                a->set_collision_mask(0xffffffffu);
                const ObjectId id = a->get_instance_id();
                a->signal_body_entered.connect(a, [this, id](Node* b) {
                    // Counted before act(), which may free the area or the body.
                    ++inside[{id, b->get_instance_id()}];
                    act();
                });
                a->signal_body_exited.connect(a, [this, id](Node* b) {
                    --inside[{id, b->get_instance_id()}];
                    in_exit = true;
                    act();
                    in_exit = false;
                });
                a->signal_area_entered.connect(a, [this](Node*) { act(); });
                n = a;
                break;
            }
            case 2: {
                auto* k = add_body<Restless>("Mover", at, Shape2D::capsule(8, 30), parent);
                k->on_step = [this] { act(); };
                n = k;
                break;
            }
            case 3: n = add_static("Static", at, Shape2D::rectangle({64, 16})); break;
            case 4: {
                auto* r = new RayCast("Ray");
                r->cast_to = {0, 100};
                (parent ? parent : level())->add_child(r);
                n = r;
                break;
            }
        }
        made.push_back(n->get_instance_id());
    }

    // Freed areas and areas out of the tree are skipped, but a freed body is not: its count must
    // be back at 0. Two entries in a row would leave 2 and fail too.
    void check_pairs() {
        for (const auto& [pair, count] : inside) {
            auto* area = object_cast<Area>(pair.first);
            if (!area || !area->is_inside_tree()) continue;
            Node* body = object_cast<Node>(pair.second);
            const bool overlapping = body && area->overlaps_body(body);
            ASSERT_EQ(count, overlapping ? 1 : 0) << area->get_name() << " / " << (body ? body->get_name() : String("freed"));
        }
    }
};

}  // namespace

TEST_F(ChurnTest, EveryKindFreedMovedAndSwitchedFromEveryCallback) {
    // Fixed seeds. Among them: 27 once lost an exit; 6, 17 and 30 free nodes
    // from their own exits; 35 frees a body from an exit its area tells as it leaves.
    for (unsigned seed = 0; seed < 50; ++seed) {
        SCOPED_TRACE(seed);
        rng.seed(seed);
        const ObjectId floor = add_floor(50)->get_instance_id();
        for (int i = 0; i < 40; ++i) spawn(pick(3) == 0 ? any() : nullptr);
        for (int frame = 0; frame < 200; ++frame) {
            for (int i = 0; i < 3; ++i) act();
            if (pick(2)) spawn(nullptr);
            run_frames(1);
            check_pairs();
        }
        // What is left goes with the level, its exits still heard.
        for (ObjectId id : made)
            if (Node* n = object_cast<Node>(id)) n->free();
        if (Node* n = object_cast<Node>(floor)) n->free();
        // Cleared after the frees, whose exits still write `inside` and pick from `made`; act()
        // adds nothing to `made`, so the loop over it stays valid.
        made.clear();
        inside.clear();
    }
}
