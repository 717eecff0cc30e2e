// The squad chick's scene "Character/Character_Chick": its body and
// picture, marks, senses, squad parts, weapon system and behaviour tree.
#include "game/Character/Character_Chick.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Action_Node/Airdrop.h"
#include "game/Character/AI/Action_Node/Burn.h"
#include "game/Character/AI/Action_Node/Discover.h"
#include "game/Character/AI/Action_Node/Dizzy.h"
#include "game/Character/AI/Action_Node/Freeze.h"
#include "game/Character/AI/Action_Node/IF_Follow.h"
#include "game/Character/AI/Action_Node/Move_Follow.h"
#include "game/Character/AI/Action_Node/Move_Keep_Distance.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/AI/Basic_Action_Node/Shoot.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Parallel.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Ladder_Test.h"
#include "game/Character/Visual.h"
#include "game/Character/Wall_Detecter.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/NPC_HP.h"

namespace ff::game {

namespace L = Collision_Layers;

namespace {
constexpr const char* BODY_PICTURE = "Picture/Character/Chick/Chick_Animation_Body_1.png";
// Offsets are from the chick's origin, which lies at its feet with y growing downward: a y of -20
// puts the gun 20 px above the ground line.
constexpr Vector2 GUN_POSITION{0, -20};
// The free hand a little in front of the gun, the pouch on the belly.
constexpr Vector2 SECONDARY_WEAPON_POSITION{6, -16};
constexpr Vector2 POCKET_POSITION{4, -10};
// The bar, the emoji and the speech bubble stack upward at 50, 66 and 80 px above the feet, so
// each keeps a height of its own; the dizzy stars at 52 share the bar's.
constexpr Vector2 HP_POSITION{0, -50};
constexpr Vector2 EMOJI_POSITION{0, -66};
constexpr Vector2 BUBBLE_POSITION{0, -80};
constexpr Vector2 DIZZY_POSITION{0, -52};
constexpr double WALL_REACH = 16;
constexpr double UNDER_FOOT_LENGTH = 24;
constexpr double FLASH_SECONDS = 0.1;
constexpr double BOARDING_SECONDS = 0.5;

// The box is centred half its height above the origin, so its lower edge rests exactly on the
// chick's position; the picture is shifted by the same amount and stays aligned with it.
void add_body(Node* chick) {
    chick->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(Character_Chick::BODY_SIZE))
        ->set_position({0, -Character_Chick::BODY_SIZE.y / 2});
    // The picture hangs under a node named "Body" because the fade animations find their target by
    // that name; renaming one means renaming the other.
    auto* sprite = chick->add_new<Node2D>("Body")->add_new<Sprite>("BodySprite");
    sprite->set_texture_path(BODY_PICTURE);
    sprite->set_position({0, -Character_Chick::BODY_SIZE.y / 2});
}

// Every animation here fades the same "Body" node that add_body makes, from the third argument of
// fade_animation to the fourth over the given seconds.
void add_marks_and_animations(Node* chick) {
    AI_Character::add_dizzy_stars(chick, DIZZY_POSITION);
    auto* blink = chick->add_new<AnimationPlayer>("Blink_AnimationPlayer");
    // A hit dims the body for a moment and ends in full view.
    blink->add_animation("blink", fade_animation("Body", FLASH_SECONDS, 0.3, 1));
    blink->add_animation("EMP", fade_animation("Body", FLASH_SECONDS, 0.5, 1));
    // Unlike the blink and the EMP this one ends at 0, so the body is left unseen once the half
    // second is over.
    blink->add_animation("Boarding", fade_animation("Body", BOARDING_SECONDS, 1, 0));
    // The fall ends at 0.6, not at full view, so the body stays partly faded when it finishes.
    chick->add_new<AnimationPlayer>("Fall_AnimationPlayer")
        ->add_animation("Fall_Down", fade_animation("Body", BOARDING_SECONDS, 1, 0.6));
}

// The area through which the chick meets players, allies, smoke and reveal areas.
void add_senses(Node* chick) {
    auto* area = chick->add_new<Area>("BodyArea");
    // On no layer itself, the area is found by nobody, yet with every mask bit set it meets
    // whatever comes; the handlers then sort the arrivals by group and type.
    area->set_collision_layer(0);
    area->set_collision_mask(~0u);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(Character_Chick::BODY_SIZE))
        ->set_position({0, -Character_Chick::BODY_SIZE.y / 2});
    auto* foot = chick->add_new<RayCast>("Under_Foot_Detect");
    // The ray starts 2 px above the feet and runs 24 px down, so ground up to 22 px below the feet
    // still counts as footing. It stands FOOT_AHEAD in front, which finds an edge before the body
    // is over it.
    foot->set_position({Character_Chick::FOOT_AHEAD, -2});
    foot->cast_to = {0, UNDER_FOOT_LENGTH};
    foot->collision_mask = L::FOOTING_MASK;
    // The sight's mask holds the enemy layer alone, and it sits at the gun's point, so what it
    // sees is judged from where the shots leave.
    auto* visual = Visual::build(L::bit(L::ENEMY));
    visual->set_position(GUN_POSITION);
    chick->add_child(visual);
    chick->add_child(Wall_Detecter::build(WALL_REACH, Character_Chick::BODY_SIZE.y / 2));
    chick->add_child(Ladder_Test::build(Character_Chick::BODY_SIZE));
}

void add_squad_parts(Node* chick) {
    chick->add_new<Node2D>("GunPosition")->set_position(GUN_POSITION);
    chick->add_new<NPC_Equip_Manager>("NPC_Equip_Manager");
    // the hand, held at the secondary weapon point
    chick->add_new<Node2D>("Secondary_Weapon_Position")->set_position(SECONDARY_WEAPON_POSITION);
    chick->add_new<Node2D>("Pocket_Position")->set_position(POCKET_POSITION);
    // The registry may give null for a scene it can't make; the chick is then built without this
    // part, as with the weapon and temperature systems in build.
    if (Node* hand = SceneRegistry::get().instance("Character/Prop_Use_System")) chick->add_child(hand);
    chick->add_child(NPC_HP::build(HP_POSITION));
    chick->add_child(Emoji_System::build(EMOJI_POSITION));
    NPC_Dialogue_System* bubble = NPC_Dialogue_System::build();
    bubble->set_name("Dialogue_System");
    bubble->set_position(BUBBLE_POSITION);
    chick->add_child(bubble);
}

// Seconds of the burn's cooling, repeating through the fire.
constexpr double BURN_COOLING = 2;

// Follow first: a reaction that took the slot from Move_Follow would take
// the chick out of its squad, so none stands ahead of it; a following chick
// still fights. Stuns and freezing reach a following chick through its
// body alone, so they never break the chain.
void add_tree(Node* chick) {
    // The root tries its children in the order they are hung, so that order is the priority:
    // follow, airdrop, daze, freeze, burn, fight, and patrol for what is left.
    auto* root = hang_node<Selector>(chick->add_new<AI>("AI"), "Selector");
    auto* follow = hang_node<Sequences>(root, "Follow");
    // The gate of the branch: when it fails, the sequence stops before the Parallel and the root
    // goes on to the reactions and the free fight.
    hang_node<IF_Follow>(follow, "IF_Follow");
    // Walking and fighting share the tick here, so a fight still busy discovering its target
    // doesn't hold up the march behind the commander.
    auto* together = hang_node<Parallel>(follow, "Parallel");
    hang_node<Move_Follow>(together, "Move_Follow");
    // No Move_Keep_Distance in this fight: Move_Follow already steers, and a second mover would
    // pull against it.
    auto* fight_on_the_way = hang_node<Sequences>(together, "Fight");
    Discover::build_into(fight_on_the_way);
    hang_node<Shoot>(fight_on_the_way, "Shoot");
    hang_node<Airdrop>(root, "Airdrop");
    hang_node<Dizzy>(root, "Dizzy");
    hang_node<Freeze>(root, "Freeze");
    hang_timer(hang_node<Burn>(root, "Burn"), BURN_COOLING, false);
    auto* fight = hang_node<Sequences>(root, "Fight");
    // Discovery comes before the Parallel, so keeping distance and shooting wait until it has
    // succeeded.
    Discover::build_into(fight);
    auto* at_range = hang_node<Parallel>(fight, "Parallel");
    hang_node<Move_Keep_Distance>(at_range, "Move_Keep_Distance");
    hang_node<Shoot>(at_range, "Shoot");
    hang_node<Patrol>(root, "Patrol");
}
}  // namespace

// Returns a chick not yet in any scene; the caller adds it and so takes it over.
Node* Character_Chick::build() {
    auto* chick = new Character_Chick();
    chick->set_name("Character_Chick");
    // These are the visible chick's layer and mask; invisible_hide and invisible_show later switch
    // single bits of them and leave the others as set here.
    chick->set_collision_layer(L::CHICK_LAYER);
    chick->set_collision_mask(L::CHICK_MASK);
    chick->Health = 3;
    add_body(chick);
    add_motor_parts(chick, false);
    add_marks_and_animations(chick);
    add_senses(chick);
    add_squad_parts(chick);
    // The voice node is looked up, not made here, so this must come after the parts are added;
    // without one the voice id is simply not set.
    if (auto* voice = dynamic_cast<Sound_Character*>(chick->get_node_or_null("Sound_Character")))
        voice->Character_Voice_ID = Character_Chick::CHICK_VOICE;
    if (auto* weapons = SceneRegistry::get().instance_as<WeaponSystem>("Prop/Weapon/WeaponSystem")) {
        // The slot limit is copied before the system is added, so it is already in place when the
        // system becomes ready.
        weapons->Max_Weapon_Slot = chick->Max_Weapon_Slot;
        chick->add_child(weapons);
    }
    if (Node* temperature = SceneRegistry::get().instance("Effects/Temperature_System")) chick->add_child(temperature);
    add_tree(chick);
    return chick;
}

}  // namespace ff::game
