// The player with its backpack, weapon system and pick-up manager in the
// motor's room (the current scene); pick-ups are made from their scenes and
// laid well away from the player unless a test lays them at its feet.
#pragma once

#include "game/Character/Prop_Manager.h"
#include "game/Sound/Sound_Tables.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <tuple>

namespace ff::game::test {

class PickUpTest : public WeaponTest {
protected:
    static constexpr double AWAY_X = 1000;

    void SetUp() override {
        WeaponTest::SetUp();
        props_ = dynamic_cast<Prop_Manager*>(player_->get_node_or_null("Prop_Manager"));
        ASSERT_NE(props_, nullptr);
        pack_ = object_cast<BackpackUI>(player_->Backpack);
        ASSERT_NE(pack_, nullptr);
        // Picked-up chips land in a field here, not in an owned resource pack.
        player_->Chip_Resource_Pack_Aviliable = false;
        player_->signal_UI_display_notification.connect(
            player_, [this](String key, String, String) { player_notices_.push_back(key); });
        props_->signal_UI_display_notification_S.connect(
            props_, [this](String key, String extra, String) { small_notices_.push_back(key + extra); });
        props_->signal_UI_display_notification.connect(props_, [this](String title, String sub, String icon, bool fx) {
            large_notices_.emplace_back(title, sub, icon, fx);
        });
    }
    // The scene at `path`, lying at x (its feet on the floor), `frames` later.
    template <class T = Node2D>
    T* lay(const String& path, double x = AWAY_X, int frames = 0) {
        auto* node = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        node->set_position({x, FLOOR_Y - 20});
        room_->add_child(node);
        if (frames) run_frames(frames);
        return node;
    }
    // Freed already, or on its way out at the end of the frame.
    static bool gone(const Node* n) { return !is_instance_valid(n) || n->is_queued_for_deletion(); }
    int full_fields() const {
        int n = 0;
        for (Backpack_Field* f : pack_->fields()) n += f->Status;
        return n;
    }
    // Whether an interface player plays a file of row `id` now.
    bool ui_sound(uint32_t id) {
        const auto files = files_of(UI_Sound_Rows, id);
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List)
            if (files.count(playing(p))) return true;
        return false;
    }
    void silence() {
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) p->stop();
    }

    Prop_Manager* props_ = nullptr;
    BackpackUI* pack_ = nullptr;
    std::vector<String> player_notices_, small_notices_;
    std::vector<std::tuple<String, String, String, bool>> large_notices_;
};

}  // namespace ff::game::test
