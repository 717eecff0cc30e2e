// A hotel laid at the base, far from the base's own buildings, on a ground
// of its own, with the real player and the notices he is shown recorded.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Hotel.h"
#include "game/Building/Hotel_Reception.h"
#include "game/Building/Hotel_Room_Door01.h"
#include "tests/game/Building/Command_Post_Fixture.h"

namespace ff::game::test {

class HotelTest : public CommandPostTest {
protected:
    static constexpr Vector2 HOTEL_AT{-9000, 560};

    void SetUp() override {
        CommandPostTest::SetUp();
        Node* scene = global().get_current_scene();
        Fixture_Parts::add_block(scene, "Hotel_Ground", {4000, 40}, HOTEL_AT + Vector2{900, 20}, Color{0.3, 0.3, 0.3, 1});
        hotel_ = SceneRegistry::get().instance_as<Hotel>("Building/Hotel");
        ASSERT_NE(hotel_, nullptr);
        hotel_->set_position(HOTEL_AT);
        scene->add_child(hotel_);
        run_frames(2);
        notices.clear();
    }
    Hotel_Reception* clerk() { return hotel_->Reception; }
    Hotel_Room_Door01* door(int number) { return hotel_->Room_Array.at(size_t(number - 1)); }
    // The player stands on the hotel's ground at `x` of the building.
    void stand_in_hotel(double x) {
        player()->set_global_position(HOTEL_AT + Vector2{x, -2});
        player()->Velocity = Vector2();
        run_frames(3);
    }

    Hotel* hotel_ = nullptr;
};

}  // namespace ff::game::test
