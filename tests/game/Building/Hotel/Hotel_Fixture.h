// A hotel laid at the base, far from the base's own buildings, on a ground
// of its own, with the real player and the notices he is shown recorded.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Hotel.h"
#include "game/Building/Hotel_Reception.h"
#include "game/Building/Hotel_Room_Door01.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Building/Command_Post_Fixture.h"

namespace ff::game::test {

class HotelTest : public CommandPostTest {
protected:
    static constexpr Vector2 HOTEL_AT{-9000, 560};

    void SetUp() override {
        CommandPostTest::SetUp();
        Node* scene = global().get_current_scene();
        Fixture_Parts::add_block(scene, "Hotel_Ground", {4000, 40}, HOTEL_AT + Vector2{900, 20},
                                 Color{0.3, 0.3, 0.3, 1});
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

    // The player offers `kind` to `body` from `offset`, interacts and
    // presses through the lines until the body's screen is open.
    template <class Screen>
    Screen* talk_to(Node2D* body, const char* kind, Vector2 offset) {
        Character_Player_Control* p = player();
        p->set_global_position(body->get_global_position() + offset);
        p->Velocity = Vector2();
        run_frames(2);
        p->Interact_Body = body->get_instance_id();
        p->Current_interactive_projects = kind;
        p->real_interact();
        if (!run_until([&] { return p->Dialogue_has_Started; }, 300)) return nullptr;
        for (int i = 0; i < 10 && !screen_of<Screen>(); ++i) {
            p->Dialogue_System->next();
            run_frames(1);
        }
        run_frames(1);
        return screen_of<Screen>();
    }
    template <class Screen>
    Screen* screen_of() {
        auto* s = object_cast<Screen>(player()->UI->Current_Shop);
        return s && !s->is_queued_for_deletion() ? s : nullptr;
    }

    Hotel* hotel_ = nullptr;
};

}  // namespace ff::game::test
