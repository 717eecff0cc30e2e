// Props_Pick: a backpack item lying in the world once it has lain 0.2 s.
// Resources and mission props (groups "Resources", "Mission_Prop") are taken
// on touch, the rest (group "Prop_Pick") by the interact action. The
// player's Prop_Manager reads which catalogue row it is, its charges and
// whose it is, and calls dead() once the backpack took it.
#pragma once

#include "engine/core/Signal.h"
#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Props_Pick : public Network_Rigidbody {
    FF_CLASS(Props_Pick, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    // One builder for the items of the catalogue, at each row's "Pick_Path".
    static void register_scenes();
    // The item scene of row `index`; the TNT bag's is its own kind.
    static Props_Pick* build_item(const String& index);

    static constexpr double PICK_DELAY = 0.2;

    Props_Pick();

    // The item's catalogue row; an unknown one frees the item on entry.
    String Prop_Data_Index = "W0";
    // The row's Name, once the item is in the scene.
    String Prop_Name;
    // 0: anyone may take it; 1 to 4: only that player (a parcel's goods).
    int Pickable_Player = 0;
    // Announced with the large notice when taken.
    bool is_Important_Prop = false;
    bool can_be_Picked = false;
    // The interaction tip: the row's Name_UI.
    String Interactive_Project;

    void set_picked();
    // Taken: gone at the end of the frame. The host tells the clients to
    // drop their copies; a client's own call only frees its copy.
    void dead();

    Signal<> signal_prop_pick;

protected:
    void _ready() override;
    // The item's parts after its row is known.
    static void dress_item(Props_Pick* item, const String& index);
};

}  // namespace ff::game
