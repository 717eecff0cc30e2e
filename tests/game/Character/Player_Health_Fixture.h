// The player in the motor's room, the room standing as the current scene so
// the corpse and thrown props land in it, with recorders for the hits'
// signals and the notices, and worn items and backpack props to hand.
#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Maps/Global.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "tests/game/Character/Player_Fixture.h"

#include <vector>

namespace ff::game::test {

class PlayerHealthTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        global().CurrentScene = room_->get_instance_id();
        hurts_.clear();
        shakes_ = 0;
        notices_.clear();
        player_->signal_Get_Hurt.connect(player_, [this](int p) { hurts_.push_back(p); });
        player_->signal_screen_shake.connect(player_, [this](double, double) { ++shakes_; });
        player_->signal_UI_display_notification.connect(
            player_, [this](String key, String extra, String color) { notices_.push_back({key, extra, color}); });
    }
    BackpackUI* pack() { return object_cast<BackpackUI>(player_->Backpack); }
    // A worn item of `type` with `hp` charges, listed as worn.
    Equipment_Basic* wear(Equipment_Basic::Equipment_Types type, int hp) {
        auto* item = player_->add_new<Equipment_Basic>("Worn");
        item->Equipment_Type = type;
        item->Prop_HP = hp;
        pack()->Helmet_Prop_List.push_back(Variant(item->get_instance_id()));
        return item;
    }
    Backpack_Field* field(int n) { return pack()->fields().at(n); }
    // The bodies standing in the room: thrown pick-ups and the like.
    std::vector<RigidBody*> pick_ups() {
        std::vector<RigidBody*> out;
        for (Node* n : room_->get_children())
            if (auto* b = dynamic_cast<RigidBody*>(n); b && !b->is_queued_for_deletion()) out.push_back(b);
        return out;
    }
    bool blinking() {
        auto* blink = dynamic_cast<AnimationPlayer*>(player_->get_node_or_null("Blink_AnimationPlayer"));
        return blink && blink->get_current_animation() == "blink";
    }

    struct Notice {
        String key, extra, color;
    };
    std::vector<int> hurts_;
    int shakes_ = 0;
    std::vector<Notice> notices_;
};

}  // namespace ff::game::test
