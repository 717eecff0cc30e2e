// The weapon room with a ninja cat of the real scene awake on the floor just
// right of the player, facing the player, its blade reaching the player's body.
// A cat `held` has its tree stopped, so the test drives its swings.
#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/scene/AnimationTree.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

#include <vector>

namespace ff::game::test {

class NinjaCatTest : public TreeTest {
protected:
    static constexpr const char* CAT = "Character/Enemy/Ninja_Cat/Ninja_Cat";
    // Close enough that its blade and its reach cover the player's body.
    static constexpr double CAT_X = 40;
    // Frames of one swing, with room for its last key.
    static constexpr int SWING_FRAMES = 40;

    struct Hit {
        int power;
        Vector2 dir;
        int type;
        double force;
    };

    void SetUp() override {
        TreeTest::SetUp();
        player_hits_.clear();
        player_->signal_under_attack.connect(player_, [this](int p, Vector2 d, int t, double f) {
            player_hits_.push_back({p, d, t, f});
        });
    }
    // The cat landed at x, its values from `setup` set before the add; null when it never lands.
    Ninja_Cat* cat(double x = CAT_X, bool held = true, const std::function<void(Ninja_Cat*)>& setup = {}) {
        auto* c = SceneRegistry::get().instance_as<Ninja_Cat>(CAT);
        if (!c) return nullptr;
        c->set_position({x, FLOOR_Y});
        c->Always_Activated = true;
        if (setup) setup(c);
        room_->add_child(c);
        if (!run_until([c] { return c->on_Floor; }, 30)) return nullptr;
        if (held && c->AI) c->AI->deactivate();
        c->Aim = player_->get_global_position();
        run_frames(2);
        return c;
    }
    // A swing of a cat that fights, played to its end.
    void swing(Ninja_Cat* c) {
        c->in_Attacking = true;
        c->attack();
        run_frames(SWING_FRAMES);
    }
    static bool shape_on(Node* cat, const char* area) {
        auto* shape = dynamic_cast<CollisionShape*>(cat->get_node_or_null(cat_path(area)));
        return shape && !shape->is_disabled();
    }
    static String cat_path(const char* area) { return String(area) + "/CollisionShape2D"; }
    static String state_of(Ninja_Cat* c) { return c->state_machine ? c->state_machine->get_current_node() : String(); }

    std::vector<Hit> player_hits_;
};

}  // namespace ff::game::test
