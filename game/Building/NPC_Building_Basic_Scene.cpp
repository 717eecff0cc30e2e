// The scene of a shop building: its two pictures, the price tip, the
// purchase area, the animations and the dust, with the shopkeeper inside.
#include "engine/physics/Area.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/NPC_Building_Basic.h"
#include "game/Character/NPC/NPC_Ed.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

namespace {
namespace L = Collision_Layers;
// Half of the 260 SIZE height above the origin, so (0, -130): a building stands on its origin and
// negative y is up.
constexpr Vector2 MIDDLE{0, -NPC_Building_Basic::SIZE.y / 2};
// 260 plus 48 gives (0, -308), which leaves the tip 48 above the building's top edge.
constexpr Vector2 TIP_AT{0, -NPC_Building_Basic::SIZE.y - 48};
constexpr double UNLOCK_SECONDS = 1.2;
constexpr double LIGHT_SECONDS = 1.0;
constexpr double TIP_BOB_SECONDS = 1.0;

void add_tip(Node* building) {
    auto* tip = building->add_new<Node2D>("Teaching_Tips");
    tip->set_position(TIP_AT);
    Fixture_Parts::add_box(tip, "Panel", {120, 40}, Color::from_rgba8(40, 40, 48, 200));
    Fixture_Parts::add_picture(tip, "Coin", "Picture/UI/UI_Coin.png", {-30, 0});
    auto* price = tip->add_new<Label>("Price_Label");
    // The same figure as the default Unlock_Price; show_price puts in the price of a building that
    // costs something else.
    price->set_text("500");
    price->set_position({-10, -12});
    AnimationRef bob = Fixture_Parts::pulse_animation("Coin", TIP_BOB_SECONDS);
    bob->loop = true;
    tip->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Teaching_Tips", bob);
}

// "Unlock" fades the building in with dust at both ends; "Show_Light" lifts
// the outline while the player stands by.
void add_animations(Node* building) {
    auto* player = building->add_new<AnimationPlayer>("AnimationPlayer");
    auto unlock = std::make_shared<Animation>();
    unlock->length = UNLOCK_SECONDS;
    const int fade = unlock->add_value_track("Building_Picture", "modulate");
    unlock->insert_value_key(fade, 0, Variant(Color(1, 1, 1, 0)));
    unlock->insert_value_key(fade, UNLOCK_SECONDS, Variant(Color(1, 1, 1, 1)));
    // The track on "." calls play_dust on the building itself by name, so renaming that method
    // must be followed here.
    const int dust = unlock->add_method_track(".");
    unlock->insert_method_key(dust, 0, "play_dust");
    // 1.2 * 0.8 puts the second puff at 0.96 seconds, while the picture is still fading in.
    unlock->insert_method_key(dust, UNLOCK_SECONDS * 0.8, "play_dust");
    player->add_animation("Unlock", unlock);
    auto light = std::make_shared<Animation>();
    light->length = LIGHT_SECONDS;
    const int glow = light->add_value_track("Outline_Picture", "modulate");
    light->insert_value_key(glow, 0, Variant(Color(1, 1, 1, NPC_Building_Basic::CLOSED_OPACITY)));
    light->insert_value_key(glow, LIGHT_SECONDS / 2, Variant(Color(1, 1, 1, 0.6)));
    // The glow goes from 0.2 up to 0.6 at half a second and back; ending on CLOSED_OPACITY leaves
    // the outline as faint as it began.
    light->insert_value_key(glow, LIGHT_SECONDS, Variant(Color(1, 1, 1, NPC_Building_Basic::CLOSED_OPACITY)));
    player->add_animation("Show_Light", light);
}

void add_dust(Node* building) {
    auto* dust = building->add_new<CPUParticles>("Dust_Particles");
    dust->set_one_shot(true);
    // Idle from the start, so that building the scene raises no dust before play_dust is called.
    dust->set_emitting(false);
    dust->set_amount(24);
    dust->set_lifetime(0.8);
}
}  // namespace

void NPC_Building_Basic::dress(NPC_Building_Basic* building, Color colour, NPC_basic* shopkeeper) {
    building->add_to_group("Interactive_Building");
    Fixture_Parts::add_box(building, "Building_Picture", SIZE, colour, MIDDLE);
    // Same size, colour and place as the picture above, but a node of its own: "Unlock" fades one
    // and "Show_Light" the other without disturbing each other.
    Fixture_Parts::add_box(building, "Outline_Picture", SIZE, colour, MIDDLE);
    // The player's body area finds it to buy; the player walking in lights it up.
    Area* area = Fixture_Parts::add_interaction_area(building, SIZE, MIDDLE);
    // Only bodies on the player's layer count here, so shopkeepers or enemies on other layers do
    // not light the building up.
    area->set_collision_mask(L::bit(L::PLAYER));
    add_tip(building);
    add_animations(building);
    add_dust(building);
    if (shopkeeper) {
        building->add_child(shopkeeper);
        // The bare name is enough as a path because the shopkeeper is a direct child; without a
        // shopkeeper NPC_Path keeps the value it had.
        building->NPC_Path = shopkeeper->get_name();
    }
}

// The shop comes back without a parent, so the caller has to place it in a tree or delete it.
// Unlock_Price is not touched and stays at its default of 500.
Node* NPC_Building_Basic::build_snack_shop() {
    auto* shop = new NPC_Building_Basic();
    shop->set_name("Snack_Shop");
    shop->NPC_Name = Ed;
    dress(shop, Color::from_rgba8(200, 170, 80), dynamic_cast<NPC_basic*>(NPC_Ed::build()));
    return shop;
}

}  // namespace ff::game
