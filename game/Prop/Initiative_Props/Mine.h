// Mine: a laid mine (scene "Prop/Initiative_Props/Mine/Mine"), laid by the
// mine launcher or placed by a map with its default camp. An enemy mine goes
// off under the players and their chicks, an ally mine under enemies, any
// mine when hit. Only the host (or an offline game) decides; the clients'
// copies go off at the host's explode.
#pragma once

#include "engine/core/Task.h"
#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Mine : public Network_Rigidbody {
    FF_CLASS(Mine, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr uint32_t TRIGGER_SOUND = 4275968484u;
    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Green{0, 1, 106.0 / 255, 1};

    Mine();

    // Set by the launcher before the mine enters the map.
    int64_t Camp = 1;
    String Explosion = "Effects/Explosion/Explode_Mine";
    bool is_Dead = false;

    // Any hit sets it off.
    void damage(int power) override;
    // Once: "Trigger", then the blast, then the mine goes.
    void explode();

protected:
    void _ready() override;

private:
    void on_body_entered(Node* body);
    bool sets_off(const Node* body) const;
    void blow_up();
    Task free_next_frame();
};

}  // namespace ff::game
