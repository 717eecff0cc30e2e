// Portable_Bunker_Launcher: the effect node of the portable bunker. It aims
// and previews as the grenade launcher does and throws the folded bunker,
// which takes no camp and no spin; thrown up or to the right, the bunker it
// sets up faces right.
#pragma once

#include "game/Prop/Initiative_Props/Grenade_Launcher.h"

namespace ff::game {

class Portable_Bunker_Launcher : public Grenade_Launcher {
    FF_CLASS(Portable_Bunker_Launcher, Grenade_Launcher)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr const char* FOLDED_BUNKER = "Prop/Initiative_Props/Portable_Bunker/Portable_Bunker_Throw";

    Portable_Bunker_Launcher();

protected:
    Node* make_body(bool thrown, int64_t id) override;
};

}  // namespace ff::game
