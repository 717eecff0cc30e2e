// The player's room with a squad chick, and a held prop that counts what the
// hand tells it, swapped in at a catalogue row's Path so both equipping
// paths reach it.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Prop/Initiative_Props/Prop_Basic.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "tests/game/Character/Chick_Fixture.h"

namespace ff::game::test {

class Counting_Prop : public Prop_Basic {
public:
    int plays = 0, cancels = 0, interrupts = 0;
    void use_prop() override { ++plays; }
    void cancel() override { ++cancels; }
    void interrupt() override { ++interrupts; }
};

class HandTest : public ChickTest {
protected:
    static constexpr const char* PROP_SCENE = "Test/Counting_Prop";
    // The dagger's row: remove mode 1, one use.
    static constexpr const char* DAGGER_PATH = "Prop/Initiative_Props/Dagger01/Dagger";

    void SetUp() override {
        ChickTest::SetUp();
        saved_ = SceneRegistry::get().snapshot();
        SceneRegistry::get().add(PROP_SCENE, [this] { return make_prop(); });
        SceneRegistry::get().add(DAGGER_PATH, [this] { return make_prop(); });
    }
    void TearDown() override {
        SceneRegistry::get().restore(saved_);
        ChickTest::TearDown();
    }
    Counting_Prop* make_prop() {
        auto* prop = new Counting_Prop();
        prop->has_Effect_Node = false;
        prop->On_Pressed = on_pressed;
        prop->Speed_Change = speed_change;
        prop->Cooldown = 0.5;
        prop->Default_Prop_HP = 0;
        last_prop_ = prop;
        return prop;
    }
    Prop_Use_System* hand(Node* owner) const {
        return dynamic_cast<Prop_Use_System*>(owner->get_node_or_null("Prop_Use_System"));
    }
    BackpackUI* backpack() const { return object_cast<BackpackUI>(player_->Backpack); }
    // Field 1 holds `index` with `hp` uses and the player holds it.
    Prop_Use_System* player_holding(const char* index, int hp) {
        backpack()->field(1)->set_prop(index, index, hp);
        Prop_Use_System* h = hand(player_);
        h->equip_prop(1, PROP_SCENE);
        EXPECT_FALSE(h->is_Hand_Empty) << (log().lines().empty() ? "" : log().lines().back().text);
        return h;
    }
    // Press, release and wait for the finish.
    void full_use(Prop_Use_System* h) {
        h->use_prop();
        h->cancel_use();
        run_until([h] { return h->is_Available; }, 120);
    }

    bool on_pressed = true;
    double speed_change = 1;
    Counting_Prop* last_prop_ = nullptr;
    SceneRegistry::Table saved_;
};

}  // namespace ff::game::test
