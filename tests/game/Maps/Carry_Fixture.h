// A mission whose start maps build themselves over a set number of frames
// and then say so (map_ready), as the real rooms do; the start map asks for
// the checkpoint's load when a reload is under way. Chicks are made and
// joined to the player as a squad met on the way would be.
#pragma once

#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "tests/game/Maps/Mission_Fixture.h"

namespace ff::game::test {

class Carry_Room : public Node2D {
    FF_CLASS(Carry_Room, Node2D)
public:
    static void bind(ClassInfo& c) { c.method("create_level", &Carry_Room::create_level, CALL_SCRIPT); }
    // How many frames every room takes to build.
    static inline int Build_Frames = 1;
    Signal<> signal_map_ready;
    void create_level() { spawn(build()); }

protected:
    void _ready() override {
        Node2D::_ready();
        if (Global* global = Global::get()) signal_map_ready.connect(global, &Global::Map_Ready);
    }

private:
    Task build() {
        for (int i = 0; i < Build_Frames; ++i) co_await next_frame();
        Global* global = Global::get();
        if (global && global->Load_Checkpoint_Mode) global->load_save();
        signal_map_ready.emit();
    }
};

class CarryTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Carry_Room::Build_Frames = 1;
        for (const char* path : {START_MAP, HOTEL_MAP, SAFE_MAP}) {
            const String name = String(path).substr(5);
            SceneRegistry::get().add(path, [name] {
                auto* room = new Carry_Room();
                room->set_name(name);
                room->add_new<Node2D>("BeginningPosition")->set_position({100, 0});
                return room;
            });
        }
    }
    void start_normal() { start(mission_card("Normal", "Jungle", "N1")); }
    // A chick in the current scene that joined the player, with its gun given a frame to come.
    Character_Chick* join_chick(const String& weapon, int health, int skin) {
        auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
        chick->Has_Initial_Weapon = false;
        global().get_current_scene()->add_child(chick);
        chick->set_global_position(player()->get_global_position() + Vector2(500, -300));
        chick->set_equipment(Dictionary{{"Weapon", weapon}});
        chick->Current_Health = health;
        chick->set_skin(int64_t(skin));
        chick->Commander = player()->get_instance_id();
        chick->enter_Follow_state();
        run_frames(1);
        return chick;
    }
    static void wear(Character_Chick* chick, const String& index) {
        auto* item = chick->Equip_Manager->add_new<Equipment_Basic>(index);
        item->Prop_Data_Index = index;
        chick->Equip_Manager->Prop_List.push_back(Variant(static_cast<Object*>(item)));
    }
    // Walks through the rest area into the next room and lets it build.
    void next_room() {
        global().save_follower_list(player());
        // The rest area keeps the recorded chicks behind, in the old room.
        for (Character_Chick* chick : squad())
            if (chick) chick->quit_Follow_state();
        const ObjectId old_room = global().CurrentScene;
        global().go_next_room();
        // Stops on the frame the room stands, before it has built itself.
        ASSERT_TRUE(run_until([&] { return global().CurrentScene != old_room && scene_name() == "Map_Start_Hotel"; },
                              int(Global::NEXT_ROOM_DELAY * FRAMES_PER_SECOND) + 4));
    }
    std::vector<Character_Chick*> chicks_in_scene() {
        std::vector<Character_Chick*> out;
        for (Node* n : global().get_current_scene()->get_children())
            if (auto* c = dynamic_cast<Character_Chick*>(n); c && !c->is_queued_for_deletion()) out.push_back(c);
        return out;
    }
    std::vector<Character_Chick*> squad() {
        std::vector<Character_Chick*> out;
        for (int64_t i = 0; i < player()->FollowerList.size(); ++i)
            out.push_back(dynamic_cast<Character_Chick*>(player()->FollowerList.get(i).as_object()));
        return out;
    }
    Array records() { return global().Follower_List.get(player()->Player_Num).as_array(); }
};

}  // namespace ff::game::test
