// The worn room with the player's backpack at hand: an item is worn from a
// backpack field as the backpack fits it (Owner, the field, its charges,
// then activate), and the player is lifted into the air to fly.
#pragma once

#include "engine/input/Input.h"
#include "game/Character/Visual.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "tests/game/Prop/Equipment/Worn_Fixture.h"

namespace ff::game::test {

class FlightTest : public WornTest {
protected:
    static constexpr double AIR_Y = FLOOR_Y - 400;
    static constexpr double AIR_X = 600;

    void SetUp() override {
        WornTest::SetUp();
        pack_ = object_cast<BackpackUI>(player_->Backpack);
        ASSERT_NE(pack_, nullptr);
    }
    void TearDown() override {
        for (const char* a : {"jump", "roll", "ui_up"}) Input::get_singleton().action_release(a);
        WornTest::TearDown();
    }
    Backpack_Field* field(int n) { return pack_->field(n); }
    // The row `index` of scene `path` worn by the player from field `n` with `hp` charges.
    template <class T>
    T* wear(const char* path, const char* index, int n, int hp) {
        auto* item = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        field(n)->set_prop(index, item->Prop_Name, hp);
        field(n)->Equipment_node = item->get_instance_id();
        player_->Back_Position->add_child(item);
        item->Owner = player_->get_instance_id();
        item->is_Player = true;
        item->Backpack_Num = n;
        item->Prop_HP = hp;
        item->activate();
        return item;
    }
    // The player high over the floor, falling from rest, `frames` later
    // (the motor leaves the floor a step after the move).
    void lift(double y = AIR_Y, int frames = 2) {
        player_->set_global_position({0, y});
        player_->Velocity = Vector2();
        run_frames(frames);
    }
    // An enemy of kind `name` in the air wearing the row `index`, its sight
    // shut so that the test sets its target; the item back.
    template <class T>
    T* airborne_enemy_with(const char* name, const char* index, Character_Enemy** out) {
        Character_Enemy* e = enemy(name, AIR_X, GameData::Enemy, 5);
        e->Name = name;
        e->Visual->set_physics_process(false);
        auto* item = static_cast<T*>(fit(e, {index})[0]);
        e->set_global_position({AIR_X, AIR_Y});
        *out = e;
        return item;
    }
    static void press(const char* action) { Input::get_singleton().action_press(action); }
    static void release(const char* action) { Input::get_singleton().action_release(action); }
    static Color tint(Node* item) { return dynamic_cast<CanvasItem*>(item->get_node("Sprite"))->get_modulate(); }

    BackpackUI* pack_ = nullptr;
};

}  // namespace ff::game::test
