// Bricks_Basic: the breakable brick of a room (group "Bricks"), a
// static block that bullets, blasts, blades and crushers wear down through
// damage(Power). Each kind is a subclass with its own Brick_Row: its frames,
// its crack, whether it burns, and how it breaks. The damage protocol here
// (damage on the host sends "real_damage" to the clients) is also used by
// the falling stone and by later breakables of the map.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/StaticBody.h"

namespace ff {
class CanvasItem;
class Node2D;
}  // namespace ff

namespace ff::game {

// One visual variant: its name as the kind's enumeration spells it, and its
// frame of the kind's sprite sheet.
struct Brick_Variant {
    const char* Name;
    int Frame;
};

struct Brick_Row {
    // False: every hit is ignored (fence, iron plate).
    bool Breakable = true;
    // Glass breaks silently into shards and goes after its timer.
    bool Glass = false;
    bool Cracks = false;
    bool Hides_Crack = false;
    // The sprite's white flash at death.
    bool Flashes = false;
    // Stairs keep holding whoever stands on them while they break.
    bool Keeps_Collision = false;
    bool Burns = false;
    const char* Break_Effect = nullptr;
    Vector2 Effect_Offset;
    // Set on the break effect before it is added; 0 sets nothing.
    uint32_t Effect_Sound_ID = 0;
    // Variant names in the order of the kind's enumeration.
    std::vector<const char*> Type_Names;
    // Frames by variant name; the two orders may differ.
    std::vector<Brick_Variant> Frames;
};

// What a kind's scene builder lays: the picture sheet, the box, the material.
struct Brick_Scene {
    const char* Name;
    const char* Picture;
    int HFrames = 1, VFrames = 1;
    Vector2 Size{32, 32};
    const char* Material = "Stone";
    int Health = 1;
    int Type = 0;
};

class Bricks_Basic : public StaticBody {
    FF_CLASS(Bricks_Basic, StaticBody)
public:
    static void bind(ClassInfo& c);

    static constexpr double HURT_SECONDS = 0.2;
    static constexpr double BREAK_SECONDS = 0.4;
    static constexpr int MAX_RELAYED_POWER = 1000;
    static constexpr uint32_t GLASS_SOUND = 644553161u;
    static constexpr uint32_t WOOD_BREAK_SOUND = 1708046091u;

    Bricks_Basic();

    int Health = 3;
    // The visual variant, a value of the kind's enumeration.
    int type = 0;
    // Latched by the first death: later hits only lower Health.
    bool is_Broken = false;

    virtual void damage(int Power);
    void real_damage(int Power);
    void dead();
    void increase_temperature(int value);
    void reduce_temperature(int value);

    const Brick_Row& row() const { return row_; }

    // ---- the protocol and parts every brick-like body shares ----
    // Whether this machine applies a hit now: offline yes; the online host
    // tells the clients "real_damage" first; a client never (the host's
    // message brings it).
    static bool take_hit(Node* brick, int Power);
    // A peer's "real_damage" on a brick of the current scene with a sane power.
    static bool relayed_power_allowed(const Node* brick, int Power);
    // The frame of `type` looked up by its name; a bad type logs and gives 0.
    static int frame_of(const Brick_Row& row, int type, const Node* who);
    static void apply_frame(Node* brick, const Brick_Row& row, int type);
    static void tint_at_night(CanvasItem* item);
    // Flash, "break", the break effect, and (unless kept) the collision off,
    // all at the end of the frame where the row says.
    static void break_apart(Node2D* brick, const Brick_Row& row);
    // The scene parts: sprite sheet, box, "AnimationPlayer" with "Hurt" and
    // "break", the sound node, the groups, and per row the crack and the
    // temperature node.
    static void add_parts(CollisionObject* brick, const Brick_Row& row, const Brick_Scene& scene);

protected:
    explicit Bricks_Basic(Brick_Row row);
    template <class T>
    static Node* make(const Brick_Scene& scene) {
        auto* b = new T();
        b->set_name(scene.Name);
        b->Health = scene.Health;
        b->type = scene.Type;
        add_parts(b, b->row_, scene);
        return b;
    }
    void _ready() override;
    // The kind's own step once its variant is applied (gold ore).
    virtual void variant_applied() {}
    // The kind's own step at the end of its death (gold ore's coins).
    virtual void died() {}

    Brick_Row row_;

private:
    void glass_death();
    void glass_broken();
    void show_crack(bool shown);
};

}  // namespace ff::game
