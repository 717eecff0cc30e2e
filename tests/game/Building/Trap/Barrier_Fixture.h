// A mission room for the barriers and the reinforcements: the map bricks'
// room, with the fixtures' own scenes laid in the map and what they add to
// it (blasts, dust, wood, soldiers, bats) and the sounds they play recorded.
#pragma once

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Sound/Sound_Effect.h"
#include "tests/game/Maps/Map_Brick_Fixture.h"

#include <vector>

namespace ff::game::test {

class BarrierTest : public MapBrickTest {
protected:
    struct Added {
        String name;
        ObjectId id;
        int frame;
        Vector2 at;  // where it stood at the end of the frame it came in
    };
    void SetUp() override {
        MapBrickTest::SetUp();
        tree().signal_node_added.connect([this](Node* n) {
            if (dynamic_cast<Node2D*>(n)) added_.push_back({n->get_name(), n->get_instance_id(), frame_, {}});
        });
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            run_frames(1);
            for (Added& a : added_)
                if (auto* item = a.frame == frame_ ? object_cast<Node2D>(a.id) : nullptr) a.at = item->get_global_position();
            ++frame_;
        }
    }
    template <class T>
    T* lay(const char* path, Vector2 at) {
        T* item = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(item, nullptr) << path;
        if (!item) return nullptr;
        item->set_position(at);
        map_->add_child(item);
        tick();
        return item;
    }
    // What was added whose name starts with `prefix`, with its place and frame.
    std::vector<Added> added(const char* prefix) const {
        std::vector<Added> out;
        for (const Added& a : added_)
            if (a.name.starts_with(prefix)) out.push_back(a);
        return out;
    }
    // Frames until `done`, at most `limit`; whether it came.
    template <class P>
    bool tick_until(P done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    // Whether `owner`'s sound node plays a sound whose file names `sound`.
    static bool plays(Node* owner, const char* sound) {
        auto* node = dynamic_cast<Sound_Effect*>(owner->get_node_or_null("Sound_Effect"));
        if (!node) return false;
        for (AudioStreamPlayer2D* p : node->Audio_List)
            if (p->is_playing() && p->get_stream() && p->get_stream()->get_path().find(sound) != String::npos) return true;
        return false;
    }
    std::vector<Added> added_;
    int frame_ = 0;
};

}  // namespace ff::game::test
