// The registry of the game's scenes: each path as the game's data writes it,
// built by the builder beside its root script.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Building/Trap/Bunker.h"
#include "game/Building/Cage_Hostage.h"
#include "game/Building/Random_Storage_Box.h"
#include "game/Building/Trap/Explosives_Storage.h"
#include "game/Building/Trap/Wood_Bunker.h"
#include "game/Building/Trap/Wood_Thorn.h"
#include "game/Building/BricksBuildings/Bricks_House.h"
#include "game/Building/BricksBuildings/Random_House.h"
#include "game/Building/Trap/Random_Obstacle/Random_Obstacle.h"
#include "game/Building/Treasure_Generate_Pos.h"
#include "game/Building/Enemy_RV.h"
#include "game/Building/Safe_House_01.h"
#include "game/Building/Trap/Trap_Map_Door.h"
#include "game/Maps/Enemies_Birth_Position.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "game/Building/Trap/Cable.h"
#include "game/Building/Trap/Cable_Branch.h"
#include "game/Building/Trap/Cable_Connector.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Generator.h"
#include "game/Building/Trap/Controller.h"
#include "game/Building/Trap/Pedal.h"
#include "game/Building/Trap/Infrared.h"
#include "game/Building/Trap/Infrared_Detector.h"
#include "game/Building/Trap/Buzzer.h"
#include "game/Building/Trap/AlarmTower.h"
#include "game/Building/Trap/Jamming_Tower01.h"
#include "game/Building/Trap/Alert_Light.h"
#include "game/Building/Trap/Audio_Equipment.h"
#include "game/Building/Trap/Machine_Basic.h"
#include "game/Building/Trap/Cold_Wind_Ejector01.h"
#include "game/Building/Trap/Fire_Ejector01.h"
#include "game/Building/Trap/Thorn01.h"
#include "game/Building/Trap/Transporter01.h"
#include "game/Building/Trap/Projector_Trap01.h"
#include "game/Building/Trap/Trap_Door01.h"
#include "game/Environment/WorldEnvironment.h"
#include "game/Game.h"
#include "game/GameData/Mission_Data.h"
#include "game/Character/Buff_Manager.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/DeadBody.h"
#include "game/Character/DizarorUzez_DeadBody.h"
#include "game/Effects/Dust01.h"
#include "game/Effects/Dust02.h"
#include "game/Effects/Explosion/Explosion_Basic.h"
#include "game/Effects/One_Shot_Effect.h"
#include "game/Maps/Map_Base.h"
#include "game/Maps/Map_Start.h"
#include "game/Building/Helicopter.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"
#include "game/Maps/Mission_System/Target_Location_Marker.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"
#include "game/Prop/Pickable_Props/Magazine.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/Prop/Weapon/Bullet.h"
// the training house, its gates and the teaching mission's fixtures
#include "game/Building/Indicator_Light.h"
#include "game/Building/Shooting_Target.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Maps/Map_Training_House.h"
#include "game/Maps/Map_Teach_Level.h"
#include "game/Maps/Mission_System/Teach_Mission/Baseball_M.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission_Chick.h"
#include "game/Maps/Mission_System/Teach_Mission/Training_Chick_.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/RPG_Missile.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/Skill/Assist/Assist_Launch_Button.h"
#include "game/Skill/Assist/Assist_Bombing.h"
#include "game/Skill/Assist/Assist_Life_Bottle.h"
#include "game/Skill/Assist/Assist_Clone.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Selected_Prop.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI.h"
#include "game/UI/Game_UI/Level_Summary_UI.h"
#include "game/UI/Game_UI/DLC_Line.h"
#include "game/UI/Game_UI/InputEvent_Line.h"
#include "game/UI/Game_UI/Item_Selection_Method_UI.h"
#include "game/UI/Game_UI/Option_UI.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/HB_Button.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Illustrated_Handbook_UI.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Property_Line.h"
#include "game/UI/Game_UI/Console/Console_Prop_Button.h"
#include "game/UI/Game_UI/Console/Console_UI.h"
#include "game/UI/Intelligence_UI/Enemy_Icon.h"
#include "game/UI/Intelligence_UI/Intelligence_Choose_Button.h"
#include "game/UI/Intelligence_UI/Intelligence_UI.h"
#include "game/UI/Intelligence_UI/Mission_Progress_Mark.h"
#include "game/UI/Intelligence_UI/Task_Info_Label.h"
#include "game/Building/Command_Post.h"
#include "game/Building/Elevator01.h"
#include "game/Building/Hotel.h"
#include "game/Building/Hotel_Room_Door01.h"
#include "game/Building/Laboratory.h"
#include "game/Building/NPC_Building_Basic.h"
#include "game/Building/WeaponShop.h"
#include "game/Building/DizarorUzez_Recliner.h"
#include "game/Building/House.h"
#include "game/Building/Newsstand.h"
#include "game/Building/Vending_Machine01.h"
#include "game/Building/Chick_Gym.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Character/NPC/NPC_ChickAdjutant.h"
#include "game/Character/NPC/NPC_Ed.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Character/NPC/NPC_Victor.h"
#include "game/Character/NPC/NPC_Black_Marketer.h"
#include "game/Character/NPC/NPC_WhiteStork.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Character/NPC/Dancing_Chick.h"
#include "game/Character/NPC/Dancing_Chick_2.h"
#include "game/Character/NPC/Security_Chick.h"
#include "game/Character/NPC/Security_Dog.h"
#include "game/Prop/Mission_Props/Map_Fragment.h"
#include "game/UI/Command_Post_UI/Command_Post_Option.h"
#include "game/UI/Hotel_UI/Alcohol_Button.h"
#include "game/UI/Hotel_UI/Bar_Option.h"
#include "game/UI/Hotel_UI/Elevator_UI.h"
#include "game/UI/Hotel_UI/Hotel_Option.h"
#include "game/UI/Hotel_UI/VIP_Button.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "game/UI/Dialogue_Options_UI.h"
#include "game/UI/Shop_UI/Assist_Button.h"
#include "game/UI/Shop_UI/Ed_Snack_Shop_UI.h"
#include "game/UI/Shop_UI/Black_Market_UI.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"
#include "game/UI/Shop_UI/Victor_Laboratory_UI.h"
#include "game/UI/Shop_UI/Weapon_Shop_UI.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI.h"
#include "game/UI/Shop_UI/House_UI/House_UI.h"
#include "game/UI/Shop_UI/Newsstand_UI/Newsstand_UI.h"
#include "game/UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_1.h"
#include "game/UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_2.h"
#include "game/UI/Dialogue_Option/SheepGeorge/SheepGeorge_Dialogue_Option.h"
#include "game/UI/GameUI.h"
#include "game/UI/MainMenu.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "game/UI/Multiplayer_UI/Friend_Invitation_UI.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Room_Button.h"
#include "game/UI/Multiplayer_UI/Network_Player_In_Room_UI.h"
#include "game/UI/Multiplayer_UI/Received_Invitation_UI.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/PlayerUI.h"
#include "game/Character/Character_Chick.h"
#include "game/Network/Network_Chick_Control.h"
#include "game/Network/Network_Player_Control.h"
#include "game/Network/Network_Enemy_Bat_Control.h"
#include "game/Network/Network_Enemy_Cat_Control.h"
#include "game/Network/Network_Enemy_Control.h"
#include "game/Network/Network_Enemy_Jack_Control.h"
#include "game/Network/Network_Enemy_Turtle_Control.h"
#include "game/Skill/Player_Rebirth.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
// loose bodies, pick-ups and parachutes
#include "game/Character/Parachute_Character.h"
#include "game/Character/Parachute_Player.h"
#include "game/Character/Prop_Manager.h"
#include "game/Prop/Pickable_Props/Ammo_Box.h"
#include "game/Prop/Pickable_Props/Coin.h"
// world props
#include "game/Character/Character_Enemy.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Character/Enemy/Enemy_Wolf.h"
#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"
#include "game/Character/Enemy/Enemy_Boar.h"
#include "game/Character/Enemy/Enemy_Hyena/Dead_Warn.h"
#include "game/Character/Enemy/Enemy_Hyena/Enemy_Hyena.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "game/Character/Character_Enemy_State_Machine.h"
#include "game/Effects/Small_Spark.h"
#include "game/Prop/Baseball.h"
#include "game/Prop/Big_Crate.h"
#include "game/Prop/Bomb01.h"
#include "game/Prop/Decorate/Decorate_Chandelier.h"
#include "game/Prop/Football/Football.h"
#include "game/Prop/Prop_GasolineCan.h"
#include "game/Prop/Prop_ball.h"
#include "game/Prop/Wood_Box.h"
#include "game/Prop/Decorate/BG_Ornament.h"
#include "game/Prop/Express_Carton.h"
#include "game/Prop/Ladder.h"
#include "game/Prop/Prop_Box.h"
#include "game/Prop/Prop_TNT.h"
#include "game/UI/Skill_UI/Supply_Skill01/Airdrop_Goods.h"
#include "game/UI/Skill_UI/Location_Mark.h"
#include "game/UI/Skill_UI/Supply_Skill01/Supply_Button.h"
#include "game/UI/Configure_Chicks_UI/ChickSkill_Button.h"
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_UI.h"
#include "game/Effects/Temperature_System.h"
#include "game/Prop/Weapon/Warhead/AP_Bullet.h"
#include "game/Prop/Weapon/Warhead/AP_RPG_Missile.h"
#include "game/Prop/Weapon/Warhead/EMP_Bullet.h"
#include "game/Prop/Weapon/Warhead/EMP_RPG_Missile.h"
#include "game/Prop/Weapon/Warhead/Fire_Bullet.h"
#include "game/Prop/Weapon/Warhead/Fire_RPG_Missile.h"
#include "game/Prop/Weapon/Warhead/Ice_Bullet.h"
#include "game/Prop/Weapon/Warhead/Ice_RPG_Missile.h"
// the hand and held props
#include "game/Character/Prop_Use_System.h"
#include "game/Prop/Equipment/Pocket.h"
#include "game/Prop/Initiative_Props/Basketball_Pat_Action.h"
#include "game/Prop/Initiative_Props/Basketball_Prop.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"
#include "game/Prop/Initiative_Props/Knife_Light01.h"
#include "game/Prop/Initiative_Props/Legion_Flag_Launcher.h"
#include "game/Prop/Initiative_Props/Mine_Launcher.h"
#include "game/Prop/Initiative_Props/Prop_Basic.h"
#include "game/Prop/Initiative_Props/Shield_Launcher.h"
#include "game/Prop/Initiative_Props/Squad_Transport_Unit_Launcher.h"
#include "game/Prop/Initiative_Props/Stone_Giant_Relic_Launcher.h"
#include "game/Environment/Brick_Fence01.h"
#include "game/Environment/Brick_Iron01.h"
#include "game/Environment/Brick_Glass.h"
#include "game/Environment/Brick_Stairs.h"
#include "game/Environment/Brick_Wood01.h"
#include "game/Environment/Brick_Stone01.h"
#include "game/Environment/Brick_Stone02.h"
#include "game/Environment/Brick_StoneStairs02.h"
#include "game/Environment/Brick_Stone01_Fall.h"
// diggable soil, the drop pod and the bells
#include "game/Building/Airdrop_Pod_1.h"
#include "game/Building/Trap/Bell.h"
#include "game/Building/Trap/Bell_Fall.h"
#include "game/Building/Trap/Gatling_Turret.h"
#include "game/Effects/SoilBreak.h"
#include "game/Effects/Tilemap_Break_Mark.h"
#include "game/Environment/DamagedMark.h"
#include "game/Environment/TileMap_soil.h"
// timed buffs and consumables
#include "game/Prop/Drug/Alcohol/Buff_Drunk_Beer.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk_HoneyAgave.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk_Rum.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk_Voodka.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk_Yogurt.h"
#include "game/Prop/Drug/Buff_Quick_Response.h"
#include "game/Prop/Drug/Buff_SuperHeal.h"
#include "game/Prop/Drug/Buff_Tough.h"
#include "game/Prop/Drug/Morv_Buff.h"
#include "game/Prop/Initiative_Props/Legion_Flag/Buff_Inspired.h"
#include "game/Prop/Shit/Buff_Covered_in_Shit.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"
#include "game/UI/Armor_UI.h"
#include "game/UI/Armor_Point_UI.h"
#include "game/UI/Player_UI/UI_Bullet.h"
#include "game/UI/Player_UI/UI_Heart.h"
#include "game/UI/Player_UI/UI_Magazine.h"
#include "game/UI/Player_UI/UI_Magazine_X5.h"
#include "game/Prop/Drug/Blood_Bottle.h"
#include "game/Prop/Drug/Cigar.h"
#include "game/Prop/Drug/Energy_Drink.h"
#include "game/Prop/Drug/Life_Bottle.h"
#include "game/Prop/Drug/Life_Bottle_Effect.h"
#include "game/Prop/Drug/Morv_Cake.h"
#include "game/Prop/Drug/Potato_Chips.h"
#include "game/Prop/Drug/Tough_Candy.h"
// thrown bodies
#include "game/Prop/Initiative_Props/Basketball_Pick.h"
#include "game/Prop/Initiative_Props/Legion_Flag_Pick.h"
#include "game/Prop/Initiative_Props/EMP_Grenade.h"
#include "game/Prop/Initiative_Props/Excreta_Grenade.h"
#include "game/Prop/Initiative_Props/Grenade.h"
#include "game/Prop/Initiative_Props/Ice_Grenade.h"
#include "game/Prop/Initiative_Props/Ice_Grenade_Cube.h"
#include "game/Prop/Initiative_Props/Mine.h"
#include "game/Prop/Initiative_Props/Molotov.h"
#include "game/Prop/Initiative_Props/Shock_Grenade.h"
#include "game/Prop/Initiative_Props/Smoke_Grenade.h"
#include "game/Prop/Initiative_Props/Portable_Bunker.h"
#include "game/Prop/Initiative_Props/Portable_Bunker_Launcher.h"
#include "game/Prop/Initiative_Props/Portable_Bunker_Throw.h"
#include "game/Prop/Shit/Shit.h"
#include "game/Effects/Shit_Break.h"

// worn equipment
#include "game/Effects/Energy_Shield_Break_Particles2D.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet.h"
#include "game/Prop/Equipment/Helmet01/Helmet01.h"
#include "game/Prop/Equipment/TNT_Bag/TNT_Bag.h"
#include "game/Prop/Equipment/TNT_Bag/TNT_Bag_Drop.h"
#include "game/Prop/Equipment/Talisman/Buff_Invincible.h"
#include "game/Prop/Equipment/Talisman/Talisman.h"
#include "game/Prop/Equipment/Ammo_Bag/Ammo_Bag.h"
#include "game/Prop/Equipment/Infrared_Sight_Glass/Infrared_Sight_Glass.h"
#include "game/Prop/Equipment/MedicalKit/MedicalKit.h"
#include "game/Prop/Equipment/Tesla_Coil/Tesla_Coil.h"
// treasure boxes
#include "game/Effects/Treasure_Box_Shining.h"
#include "game/Prop/Treasure_Box/Equipment_Treasure_Box.h"
#include "game/Prop/Treasure_Box/Treasure_Box_01.h"
#include "game/Prop/Treasure_Box/Treasure_Box_02.h"
#include "game/Prop/Treasure_Box/Treasure_Box_03.h"
#include "game/Prop/Treasure_Box/Treasure_Box_04.h"
#include "game/Prop/Treasure_Box/Treasure_Box_05.h"
#include "game/Prop/Treasure_Box/Treasure_Box_StoneGiant.h"
// ball fixtures
#include "game/Building/BasketballHoop.h"
#include "game/Building/BasketballStorageBox.h"
#include "game/Building/Baseball_Transmitter.h"
#include "game/Building/Football_Gate.h"
#include "game/Maps/Side_Missions/Map_City_Football_Start.h"
// character change
#include "game/Character/Player_Character_Change/Character_DizarorUzez.h"
#include "game/Character/Player_Character_Change/Character_Morv.h"
#include "game/Effects/Morv_Change_Effect.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Building/Neutral_Buildings/Board.h"
#include "game/Building/Neutral_Buildings/Container01.h"
#include "game/Building/Neutral_Buildings/Door02.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Building/Neutral_Buildings/Rope_Strand2.h"
#include "game/Building/Neutral_Buildings/Wood_Door01.h"
#include "game/Environment/Bonfire.h"
#include "game/Environment/Bush.h"
#include "game/Environment/Pine.h"
#include "game/Prop/Equipment/Cloak/Cloak.h"
#include "game/Prop/Equipment/Cloak/Dodge_Dir_Indicator.h"
#include "game/Prop/Equipment/Fire_Balloon/Fire_Balloon.h"
#include "game/Prop/Equipment/Jetpack/Jetpack.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle.h"
// the save cards of the load screen and the first save's name dialog
#include "game/UI/Game_UI/File_UI.h"
#include "game/UI/Game_UI/New_Save_UI.h"
#include "game/Building/Trap/TrapMap_Door_Component.h"
#include "game/Building/Trap/Trap_Door02.h"
#include "game/Building/Neutral_Buildings/Wood_Trap_Door01.h"
#include "game/Building/Trap/Reinforce_Location.h"
#include "game/Building/Trap/Bat_Cave.h"
// the display's indicators and the characters' overhead widgets
#include "game/UI/Boss_HP/Boss_HP_rect.h"
#include "game/UI/Player_UI/Buff_Des_Component.h"
#include "game/UI/Fight_Information.h"
// the defense maps, their spawn point and crate
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"

namespace ff::game {

// Fills the shared scene registry with pairs of a path and a builder function; no scene is built
// here. Code that wants a scene asks by path, so the key has to match the game's data letter for
// letter, even where folder or name differ from the C++ header and class. Most rows pass a class's
// static build; a few use a lambda for a node that needs extra setup, and some classes add their
// own paths through register_scenes. The function returns at once if its marker path is already
// present, so it may be called again.
void register_scenes() {
    // Held by reference, so the rows go into the one shared registry. The class-level
    // register_scenes calls take no argument and have to reach it by themselves.
    SceneRegistry& r = SceneRegistry::get();
    // Once per table: the app calls this once, tests again after each test's
    // table is put back.
    if (r.has("UI/GameUI")) return;
    // Passing &Bunker::build hands over the function without calling it, so registering a scene
    // does not pay the cost of building it. The pattern holds for each plain row below; a new
    // scene needs its header included above and one such row.
    r.add("Building/Trap/Bunker", &Bunker::build);
    r.add("Character/Buff_Manager", &Buff_Manager::build);
    // Key and class differ: the path ends in Character_Player, the builder belongs to
    // Character_Player_Control. The same builder is called again further down for
    // Character/Network_Character_Player, so a change to it reaches both scenes.
    r.add("Character/Character_Player", &Character_Player_Control::build);
    r.add("Character/DeadBody", &DeadBody::build);
    r.add("Character/DizarorUzez_DeadBody", &DizarorUzez_DeadBody::build);
    r.add("Effects/Dust01", &Dust01::build);
    r.add("Effects/Dust02", &Dust02::build);
    r.add("Environment/WorldEnvironment", &WorldEnvironment::build);
    // The folder is GameData without an underscore, in the key as in the header path. The GameData
    // class itself has its sources under Game_Data, so the two are easily mixed up.
    r.add("GameData/Mission_Data", &Mission_Data::build);
    r.add("Maps/Map_Base", &Map_Base::build);
    // Adds whatever paths Map_Start defines, which therefore do not appear as text in this
    // function. It sits behind the marker test like the other rows, so it too is skipped on a
    // repeated call. Look in the class before adding a start map's path here.
    Map_Start::register_scenes();
    r.add("Building/Helicopter", &Helicopter::build);
    r.add("Maps/Mission_System/Mission_System", &Mission_System::build);
    r.add("Maps/Mission_System/Teach_Mission/Teach_Mission", &Teach_Mission::build);
    // Teach_Mission serves two keys through two builders. The Pistols path has no class of its
    // own, so a change to the behaviour of Teach_Mission can affect both missions.
    r.add("Maps/Mission_System/Teach_Mission/Teach_Mission_Pistols", &Teach_Mission::build_pistols);
    r.add("Maps/Mission_System/Target_Location_Marker", &Target_Location_Marker::build);
    r.add("UI/Player_UI/Mission_Target_Reminder", &Mission_Target_Reminder::build);
    // The plain Buff_Drunk is a scene in its own right; the five drinks have longer keys that
    // begin with the same text and are registered with the other buffs.
    r.add("Prop/Drug/Alcohol/Buff_Drunk", &Buff_Drunk::build);
    // The key is Prop/Magazine although the header lies under Prop/Pickable_Props. Requests must
    // use the shorter path; the folder of the header plays no part in the lookup.
    r.add("Prop/Magazine", &Magazine::build);
    // Registers the bullet in the form that Bullet::build gives it. The arrow further down uses
    // the same class through build_into with its own arguments, so changes to Bullet touch both.
    r.add("Prop/Weapon/Bullet", &Bullet::build);
    r.add("Prop/Weapon/RPG_Missile", &RPG_Missile::build);
    r.add("Prop/Weapon/WeaponSystem", &WeaponSystem::build);
    // Five classes in a row register their own scenes. The paths they add belong to them, so a
    // gun, explosion, effect or pick-up that has no row in this list is looked for in the class
    // concerned.
    Gun_basic::register_scenes();
    Explosion_Basic::register_scenes();
    One_Shot_Effect::register_scenes();
    Pickable_Weapon::register_scenes();
    Props_Pick::register_scenes();
    r.add("Skill/Assist/Assist_System", &Assist_System::build);
    r.add("UI/Custom_Cursor", &Custom_Cursor::build);
    // This key is the marker that the test at the top looks for. If the path is renamed or removed
    // here without changing that test, the guard no longer stops a repeated call and the whole
    // table is added a second time.
    r.add("UI/GameUI", &GameUI::build);
    r.add("UI/MainMenu", &MainMenu::build);
    r.add("UI/Multiplayer_UI/Chat_Console", &Chat_Console::build);
    // The builder is a free function, not a static method of a class. To the registry it is the
    // same as the others: something that can be called without arguments and returns a node.
    r.add("UI/Multiplayer_UI/Chat_Label", &build_chat_label);
    r.add("UI/Notification_UI/Notification_S_Component", &Notification_S_Component::build);
    r.add("UI/PlayerUI", &PlayerUI::build);
    r.add("Character/Character_Chick", &Character_Chick::build);
    r.add("Network/Network_Chick_Control", &Network_Chick_Control::build);
    r.add("Network/Network_Player_Control", &Network_Player_Control::build);
    // Enemies have Network_Enemy_Control and four further controls with classes of their own: Bat,
    // Cat, Jack and Turtle. Each has its own key, so whoever needs a control for an enemy must
    // choose the right path; the rows here make no choice between them.
    r.add("Network/Network_Enemy_Control", &Network_Enemy_Control::build);
    r.add("Network/Network_Enemy_Bat_Control", &Network_Enemy_Bat_Control::build);
    r.add("Network/Network_Enemy_Cat_Control", &Network_Enemy_Cat_Control::build);
    r.add("Network/Network_Enemy_Jack_Control", &Network_Enemy_Jack_Control::build);
    r.add("Network/Network_Enemy_Turtle_Control", &Network_Enemy_Turtle_Control::build);
    // Another machine's player: the player scene that takes no local input.
    r.add("Character/Network_Character_Player", [] {
        // Runs the ordinary player builder on each request. The cast to Character_Player_Control
        // is not checked at run time, so it relies on build returning that class or one derived
        // from it.
        auto* body = static_cast<Character_Player_Control*>(Character_Player_Control::build());
        // Set before the node is handed out, so code that runs once the node is in use sees the
        // flag. Anything build does itself has already run with the flag's initial value.
        body->is_Network_Player = true;
        // Without the cast the lambda would return the derived pointer type; with it the result is
        // a Node*, the base type a builder can return for whatever class it makes.
        return static_cast<Node*>(body);
    });
    r.add("Skill/Player_Rebirth", &Player_Rebirth::build);
    r.add("UI/GameOverMenu", &GameOverMenu::build);
    r.add("UI/Skill_UI/Skill_Locator", &Skill_Locator::build);
    // loose bodies, pick-ups and parachutes
    r.add("Character/Parachute_Character", &Parachute_Character::build);
    r.add("Character/Parachute_Player", &Parachute_Player::build);
    r.add("Character/Prop_Manager", &Prop_Manager::build);
    // The key carries the number 01 and sits directly under Prop, while the class is plain
    // Ammo_Box and its header lies in Pickable_Props.
    r.add("Prop/Ammo_Box01", &Ammo_Box::build);
    // The key has a Resources folder that the header path lacks:
    // Prop/Pickable_Props/Resources/Coin against Prop/Pickable_Props/Coin.h. Deriving one from the
    // other would give the wrong key.
    r.add("Prop/Pickable_Props/Resources/Coin", &Coin::build);
    r.add("UI/Skill_UI/Supply_Skill01/Airdrop_Goods", &Airdrop_Goods::build);
    r.add("UI/Skill_UI/Location_Mark", &Location_Mark::build);
    // One class, two scenes: build_01 and build_02 stand behind the keys ending in 01 and 02.
    // There is no row without a number, and a third button would need a builder as well as a row.
    r.add("UI/Skill_UI/Supply_Skill01/Supply_Button_01", &Supply_Button::build_01);
    r.add("UI/Skill_UI/Supply_Skill01/Supply_Button_02", &Supply_Button::build_02);
    r.add("UI/Configure_Chicks_UI/ChickSkill_Button", &ChickSkill_Button::build);
    r.add("UI/Configure_Chicks_UI/Configure_Chicks_UI", &Configure_Chicks_UI::build);
    r.add("Effects/Temperature_System", &Temperature_System::build);
    // Eight rows cover four kinds, AP, Fire, Ice and EMP, in two shapes, Bullet and RPG_Missile: 4
    // x 2 = 8. Each is a class of its own, so a new kind that should come in both shapes takes two
    // classes and two rows.
    r.add("Prop/Weapon/Warhead/AP_Bullet", &AP_Bullet::build);
    r.add("Prop/Weapon/Warhead/Fire_Bullet", &Fire_Bullet::build);
    r.add("Prop/Weapon/Warhead/Ice_Bullet", &Ice_Bullet::build);
    r.add("Prop/Weapon/Warhead/EMP_Bullet", &EMP_Bullet::build);
    r.add("Prop/Weapon/Warhead/AP_RPG_Missile", &AP_RPG_Missile::build);
    r.add("Prop/Weapon/Warhead/Fire_RPG_Missile", &Fire_RPG_Missile::build);
    r.add("Prop/Weapon/Warhead/Ice_RPG_Missile", &Ice_RPG_Missile::build);
    r.add("Prop/Weapon/Warhead/EMP_RPG_Missile", &EMP_RPG_Missile::build);
    // world props
    r.add("Prop/Prop_Box", &Prop_Box::build);
    r.add("Prop/Prop_TNT", &Prop_TNT::build);
    // Prop_TNT02 is a class of its own, not a second builder on Prop_TNT in the way Supply_Button
    // has two. The plain name and the numbered one are therefore separate keys with separate code
    // to look at.
    r.add("Prop/Prop_TNT02", &Prop_TNT02::build);
    r.add("Prop/Ladder", &Ladder::build);
    r.add("Prop/Decorate/BG_Ornament", &BG_Ornament::build);
    r.add("Prop/Express_Carton", &Express_Carton::build);
    r.add("Prop/Bomb01", &Bomb01::build);
    r.add("Prop/Big_Crate", &Big_Crate::build);
    r.add("Prop/Wood_Box", &Wood_Box::build);
    r.add("Prop/Prop_GasolineCan", &Prop_GasolineCan::build);
    // The lower-case b is part of both the key and the class name. Football and baseball have
    // separate keys and classes, so this path does not stand for them.
    r.add("Prop/Prop_ball", &Prop_ball::build);
    r.add("Prop/Football/Football", &Football::build);
    r.add("Prop/Baseball", &Baseball::build);
    r.add("Prop/Decorate/Decorate_Chandelier", &Decorate_Chandelier::build);
    r.add("Effects/Small_Spark", &Small_Spark::build);
    // This key lies directly under Character, while the enemies that follow go under
    // Character/Enemy. Hyena, Jack and the cat also have a folder of their own, so the name
    // appears twice, as in Enemy_Hyena/Enemy_Hyena.
    r.add("Character/Character_Enemy", &Character_Enemy::build);
    r.add("Character/Enemy/Enemy_Wolf", &Enemy_Wolf::build);
    r.add("Character/Enemy/Enemy_Bat", &Enemy_Bat::build);
    r.add("Character/Enemy/Enemy_Snapping_Turtle", &Enemy_Snapping_Turtle::build);
    r.add("Character/Enemy/Enemy_Boar", &Enemy_Boar::build);
    r.add("Character/Enemy/Enemy_Hyena/Enemy_Hyena", &Enemy_Hyena::build);
    r.add("Character/Enemy/Enemy_Hyena/Dead_Warn", &Dead_Warn::build);
    r.add("Character/Enemy/GreyWolf_Jack/GreyWolf_Jack", &GreyWolf_Jack::build);
    r.add("Character/Enemy/Ninja_Cat/Ninja_Cat", &Ninja_Cat::build);
    // the hand and held props
    r.add("Character/Prop_Use_System", &Prop_Use_System::build);
    // Pocket lies directly in Prop/Equipment, whereas other pieces of equipment have a folder that
    // repeats their name, as in Talisman/Talisman. A path formed by doubling the name would miss
    // this one.
    r.add("Prop/Equipment/Pocket", &Pocket::build);
    // Three classes add their own paths here, while the launchers after them are listed row by
    // row. A further scene of one of these three belongs in its class, not in this list.
    Prop_Basic::register_scenes();
    Grenade_Launcher::register_scenes();
    Shield_Launcher::register_scenes();
    // The key has a folder Squad_Transport_Unit between Initiative_Props and the name, which the
    // header path lacks. The same holds for the rows of the flag, mine, knife, relic and
    // basketball that follow, so copying a header path would give a wrong key.
    r.add("Prop/Initiative_Props/Squad_Transport_Unit/Squad_Transport_Unit_Launcher",
          &Squad_Transport_Unit_Launcher::build);
    r.add("Prop/Initiative_Props/Legion_Flag/Legion_Flag_Launcher", &Legion_Flag_Launcher::build);
    r.add("Prop/Initiative_Props/Mine/Mine_Launcher", &Mine_Launcher::build);
    // Folder and name differ here: Knife_Light01 is found under Dagger01. Neither part can be
    // worked out from the other.
    r.add("Prop/Initiative_Props/Dagger01/Knife_Light01", &Knife_Light01::build);
    r.add("Prop/Initiative_Props/Stone_Giant_Relic/Stone_Giant_Relic_Launcher", &Stone_Giant_Relic_Launcher::build);
    // Basketball is spread over three scenes: this one, the pat action after it, and
    // Basketball_Pick, which is registered with the thrown bodies. All three share the Basketball
    // folder in their keys.
    r.add("Prop/Initiative_Props/Basketball/Basketball_Prop", &Basketball_Prop::build);
    r.add("Prop/Initiative_Props/Basketball/Basketball_Pat_Action", &Basketball_Pat_Action::build);
    // worn equipment
    Helmet01::register_scenes();
    r.add("Prop/Equipment/Talisman/Talisman", &Talisman::build);
    r.add("Prop/Equipment/Talisman/Buff_Invincible", &Buff_Invincible::build);
    r.add("Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet", &Energy_Shield_Helmet::build);
    r.add("Prop/Equipment/TNT_Bag/TNT_Bag", &TNT_Bag::build);
    // The bag has two scenes and two classes; this is the one with Drop in its name, and asking
    // for TNT_Bag does not give it.
    r.add("Prop/Equipment/TNT_Bag/TNT_Bag_Drop", &TNT_Bag_Drop::build);
    r.add("Effects/Energy_Shield_Break_Particles2D", &Energy_Shield_Break_Particles2D::build);
    r.add("Prop/Equipment/Ammo_Bag/Ammo_Bag", &Ammo_Bag::build);
    r.add("Prop/Equipment/MedicalKit/MedicalKit", &MedicalKit::build);
    r.add("Prop/Equipment/Tesla_Coil/Tesla_Coil", &Tesla_Coil::build);
    r.add("Prop/Equipment/Infrared_Sight_Glass/Infrared_Sight_Glass", &Infrared_Sight_Glass::build);
    // destructible bricks
    r.add("Environment/Brick_Fence01", &Brick_Fence01::build);
    // Bricks share one flat folder and have one class each. Numbers in the names are part of the
    // class, not a parameter: Brick_Stone01 and Brick_Stone02 have separate rows, and
    // Brick_Stone01_Fall is a third.
    r.add("Environment/Brick_Iron01", &Brick_Iron01::build);
    r.add("Environment/Brick_Glass", &Brick_Glass::build);
    r.add("Environment/Brick_Stairs", &Brick_Stairs::build);
    r.add("Environment/Brick_Wood01", &Brick_Wood01::build);
    r.add("Environment/Brick_Stone01", &Brick_Stone01::build);
    r.add("Environment/Brick_Stone02", &Brick_Stone02::build);
    r.add("Environment/Brick_StoneStairs02", &Brick_StoneStairs02::build);
    r.add("Environment/Brick_Stone01_Fall", &Brick_Stone01_Fall::build);
    // timed buffs and consumables
    r.add("UI/Player_UI/Buff_Icon_UI", &Buff_Icon_UI::build);
    // The five drink keys have to agree with drink_row, which joins Prop/Drug/Alcohol/Buff_Drunk_
    // and the drink's name. For the name Beer the result is the path on this row. A new or renamed
    // drink needs its scene row changed together with its table row.
    r.add("Prop/Drug/Alcohol/Buff_Drunk_Beer", &Buff_Drunk_Beer::build);
    r.add("Prop/Drug/Alcohol/Buff_Drunk_HoneyAgave", &Buff_Drunk_HoneyAgave::build);
    r.add("Prop/Drug/Alcohol/Buff_Drunk_Rum", &Buff_Drunk_Rum::build);
    // Voodka is spelled the same way in the drink table; changing the spelling on one side only
    // would leave the drink's Path without its scene.
    r.add("Prop/Drug/Alcohol/Buff_Drunk_Voodka", &Buff_Drunk_Voodka::build);
    r.add("Prop/Drug/Alcohol/Buff_Drunk_Yogurt", &Buff_Drunk_Yogurt::build);
    r.add("Prop/Drug/Buff_Quick_Response", &Buff_Quick_Response::build);
    r.add("Prop/Drug/Buff_SuperHeal", &Buff_SuperHeal::build);
    r.add("Prop/Drug/Buff_Tough", &Buff_Tough::build);
    r.add("Prop/Drug/Morv_Buff", &Morv_Buff::build);
    // Two buffs in this group have keys outside Prop/Drug: this one beside the Legion_Flag scenes,
    // and the next under Prop/Shit. Buff_Invincible, registered earlier, lies under
    // Prop/Equipment/Talisman. A buff's path therefore cannot be formed from one common prefix and
    // has to be given in full.
    r.add("Prop/Initiative_Props/Legion_Flag/Buff_Inspired", &Buff_Inspired::build);
    r.add("Prop/Shit/Buff_Covered_in_Shit", &Buff_Covered_in_Shit::build);
    // From here the consumables have a folder in their key, mostly their own name as in
    // Cigar/Cigar, although the headers lie flat in Prop/Drug. Life_Bottle and its effect use the
    // folder Assist_Life_Bottle, and Blood_Bottle at the end has none.
    r.add("Prop/Drug/Cigar/Cigar", &Cigar::build);
    r.add("Prop/Drug/Energy_Drink/Energy_Drink", &Energy_Drink::build);
    r.add("Prop/Drug/Potato_Chips/Potato_Chips", &Potato_Chips::build);
    r.add("Prop/Drug/Tough_Candy/Tough_Candy", &Tough_Candy::build);
    // Not the same scene as Skill/Assist/Assist_Life_Bottle, which has a class of its own and is
    // registered with the assists. The folder name here and that class name are identical, so
    // check the whole path.
    r.add("Prop/Drug/Assist_Life_Bottle/Life_Bottle", &Life_Bottle::build);
    r.add("Prop/Drug/Assist_Life_Bottle/Life_Bottle_Effect", &Life_Bottle_Effect::build);
    r.add("Prop/Drug/Morv_Cake/Morv_Cake", &Morv_Cake::build);
    r.add("Prop/Drug/Blood_Bottle", &Blood_Bottle::build);
    // the power network and its machines
    r.add("Building/Trap/Machine_Basic", &Machine_Basic::build);
    // Cable, branch and connector are separate scenes. Cable_Parts, whose header is also included,
    // has no row: it serves the network scene further down through its static function
    // lay_network.
    r.add("Building/Trap/Cable", &Cable::build);
    r.add("Building/Trap/Cable_Branch", &Cable_Branch::build);
    r.add("Building/Trap/Cable_Connector", &Cable_Connector::build);
    r.add("Building/Trap/Generator", &Generator::build);
    // order sources and alarms
    r.add("Building/Trap/Controller", &Controller::build);
    r.add("Building/Trap/Pedal", &Pedal::build);
    r.add("Building/Trap/Infrared", &Infrared::build);
    r.add("Building/Trap/Infrared_Detector", &Infrared_Detector::build);
    r.add("Building/Trap/Buzzer", &Buzzer::build);
    r.add("Building/Trap/AlarmTower", &AlarmTower::build);
    r.add("Building/Trap/Jamming_Tower01", &Jamming_Tower01::build);
    r.add("Building/Trap/Alert_Light", &Alert_Light::build);
    r.add("Building/Trap/Audio_Equipment", &Audio_Equipment::build);
    // hazard machines
    r.add("Building/Trap/Cold_Wind_Ejector01", &Cold_Wind_Ejector01::build);
    r.add("Building/Trap/Fire_Ejector01", &Fire_Ejector01::build);
    r.add("Building/Trap/Thorn01", &Thorn01::build);
    r.add("Building/Trap/Transporter01", &Transporter01::build);
    r.add("Building/Trap/Projector_Trap01", &Projector_Trap01::build);
    // Several keys look alike and are separate classes: Trap_Door01 here, Trap_Door02 and
    // TrapMap_Door_Component near the end, Trap_Map_Door with the spawners, and Wood_Trap_Door01
    // under Neutral_Buildings.
    r.add("Building/Trap/Trap_Door01", &Trap_Door01::build);
    r.add("Maps/Cable_Network_Test", [] {
        // No class of its own stands behind this scene: a plain Node2D is made anew on each call
        // and filled from data. The name given to the node matches the last part of the key, and
        // the caller receives the bare pointer.
        auto* network = new Node2D("Cable_Network_Test");
        // The layout file's path is the key plus .json, so the two are best renamed together.
        // Laying happens before the return, so the caller does not get the node until this step is
        // over.
        Cable_Parts::lay_network(network, "Maps/Cable_Network_Test.json");
        return static_cast<Node*>(network);
    });
    // thrown bodies
    r.add("Prop/Initiative_Props/EMP_Grenade/EMP_Grenade", &EMP_Grenade::build);
    r.add("Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade", &Excreta_Grenade::build);
    r.add("Prop/Initiative_Props/Grenade/Grenade", &Grenade::build);
    r.add("Prop/Initiative_Props/Ice_Grenade/Ice_Grenade", &Ice_Grenade::build);
    r.add("Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube", &Ice_Grenade_Cube::build);
    r.add("Prop/Initiative_Props/Mine/Mine", &Mine::build);
    r.add("Prop/Initiative_Props/Molotov/Molotov", &Molotov::build);
    r.add("Prop/Initiative_Props/Shock_Grenade/Shock_Grenade", &Shock_Grenade::build);
    r.add("Prop/Initiative_Props/Smoke_Grenade/Smoke_Grenade", &Smoke_Grenade::build);
    r.add("Prop/Initiative_Props/Portable_Bunker/Portable_Bunker_Launcher", &Portable_Bunker_Launcher::build);
    // The path comes from a constant of Portable_Bunker_Launcher, so this row and any other use of
    // that constant agree on the spelling. The builder belongs to another class,
    // Portable_Bunker_Throw. Searching for the path as text does not lead to this row; search for
    // FOLDED_BUNKER.
    r.add(Portable_Bunker_Launcher::FOLDED_BUNKER, &Portable_Bunker_Throw::build);
    // The portable bunker takes three scenes: the launcher, the folded one and this one.
    // Building/Trap/Bunker and Building/Trap/Wood_Bunker are yet other classes.
    r.add("Prop/Initiative_Props/Portable_Bunker/Portable_Bunker", &Portable_Bunker::build);
    r.add("Prop/Shit/Shit", &Shit::build);
    r.add("Prop/Initiative_Props/Basketball/Basketball_Pick", &Basketball_Pick::build);
    r.add("Prop/Initiative_Props/Legion_Flag/Legion_Flag_Pick", &Legion_Flag_Pick::build);
    r.add("Effects/Shit_Break", &Shit_Break::build);
    // treasure boxes
    r.add("Effects/Treasure_Box_Shining", &Treasure_Box_Shining::build);
    // The numbers 01 to 05 are five classes, not five settings of one builder. Code that forms the
    // key from a number must stay within 1 to 5 and pad to two digits. The equipment and
    // StoneGiant boxes have no number and are asked for by full name.
    r.add("Prop/Treasure_Box/Treasure_Box_01", &Treasure_Box_01::build);
    r.add("Prop/Treasure_Box/Treasure_Box_02", &Treasure_Box_02::build);
    r.add("Prop/Treasure_Box/Treasure_Box_03", &Treasure_Box_03::build);
    r.add("Prop/Treasure_Box/Treasure_Box_04", &Treasure_Box_04::build);
    r.add("Prop/Treasure_Box/Treasure_Box_05", &Treasure_Box_05::build);
    r.add("Prop/Treasure_Box/Equipment_Treasure_Box", &Equipment_Treasure_Box::build);
    r.add("Prop/Treasure_Box/Treasure_Box_StoneGiant", &Treasure_Box_StoneGiant::build);
    // ball fixtures
    r.add("Building/Football_Gate", &Football_Gate::build);
    r.add("Building/BasketballHoop", &BasketballHoop::build);
    r.add("Building/BasketballStorageBox", &BasketballStorageBox::build);
    r.add("Building/Baseball_Transmitter", &Baseball_Transmitter::build);
    // Adds its own paths, as Map_Start does; the gate, hoop, storage box and transmitter before it
    // have rows of their own here.
    Map_City_Football_Start::register_scenes();
    // character change
    r.add("Character/Player_Character_Change/Character_Morv", &Character_Morv::build);
    r.add("Character/Player_Character_Change/Character_DizarorUzez", &Character_DizarorUzez::build);
    r.add("Effects/Morv_Change_Effect", &Morv_Change_Effect::build);
    // The bow's arrow: a bullet with an arrow's picture.
    r.add("Prop/Weapon/Arrow", [] { return static_cast<Node*>(Bullet::build_into(new Bullet(), "Arrow", {28, 4})); });
    // small map furniture, and a map brick holding every kind
    r.add("Environment/Bush", &Bush::build);
    r.add("Environment/Pine", &Pine::build);
    r.add("Environment/Bonfire", &Bonfire::build);
    r.add("Building/Neutral_Buildings/Container01", &Container01::build);
    r.add("Building/Neutral_Buildings/Door02", &Door02::build);
    r.add("Building/Neutral_Buildings/Wood_Door01", &Wood_Door01::build);
    // Key and class use different words: Rope_Piece is built by Rope_Strand and Rope_Piece2 by
    // Rope_Strand2. Searching the classes for the key's last part finds nothing, so start from
    // these rows.
    r.add("Building/Neutral_Buildings/Rope_Piece", &Rope_Strand::build);
    r.add("Building/Neutral_Buildings/Rope_Piece2", &Rope_Strand2::build);
    r.add("Building/Neutral_Buildings/Board", &Board::build);
    r.add("Maps/Furniture_Layout", [] {
        // Works like the cable test scene: a plain node with no class of its own, created on each
        // call.
        auto* item = new Node2D("Furniture_Layout");
        // Furniture_Parts fills the node from the JSON file that has the key as its path. Which
        // pieces the layout holds is a matter of that data; this function only names the file.
        Furniture_Parts::lay_furniture(item, "Maps/Furniture_Layout.json");
        return static_cast<Node*>(item);
    });
    // flight and dash equipment
    r.add("Prop/Equipment/Jetpack/Jetpack", &Jetpack::build);
    r.add("Prop/Equipment/Fire_Balloon/Fire_Balloon", &Fire_Balloon::build);
    r.add("Prop/Equipment/Cloak/Cloak", &Cloak::build);
    r.add("Prop/Equipment/Cloak/Dodge_Dir_Indicator", &Dodge_Dir_Indicator::build);
    // the state-machine enemy: only tests and hand-made maps place it
    r.add("Character/Enemy/Enemy_Rat_FSM", &Character_Enemy_State_Machine::build);
    // map bricks' spawners, the trap room's door and the intelligence spot's box
    r.add("Maps/Enemies_Birth_Position", &Enemies_Birth_Position::build);
    // The key starts with Skill although the row stands among the map spawners: grouping in this
    // list does not follow the folders.
    r.add("Skill/Paratrooper_Support_Func", &Paratrooper_Support_Func::build);
    r.add("Building/Trap/Trap_Map_Door", &Trap_Map_Door::build);
    // diggable soil, the drop pod and the bells
    r.add("Environment/TileMap_soil", &TileMap_soil::build);
    r.add("Environment/DamagedMark", &DamagedMark::build);
    // The marks are split over two folders: DamagedMark goes under Environment, while SoilBreak
    // and Tilemap_Break_Mark go under Effects.
    r.add("Effects/SoilBreak", &SoilBreak::build);
    r.add("Effects/Tilemap_Break_Mark", &Tilemap_Break_Mark::build);
    r.add("Building/Airdrop_Pod_1", &Airdrop_Pod_1::build);
    r.add("Building/Trap/Bell", &Bell::build);
    r.add("Building/Trap/Bell_Fall", &Bell_Fall::build);
    // the Gatling turret
    r.add("Building/Trap/Gatling_Turret", &Gatling_Turret::build);
    // the shared screen widgets
    r.add("UI/Button_Normal", &Button_Normal::build);
    r.add("UI/Prop_Description_UI", &Prop_Description_UI::build);
    r.add("UI/Selected_Prop", &Selected_Prop::build);
    r.add("UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI", &Operation_Instruction_UI::build);
    // the head-up display's widgets
    r.add("UI/Player_UI/UI_Heart", &UI_Heart::build);
    r.add("UI/Player_UI/UI_Bullet", &UI_Bullet::build);
    r.add("UI/Player_UI/UI_Magazine", &UI_Magazine::build);
    r.add("UI/Player_UI/UI_Magazine_X5", &UI_Magazine_X5::build);
    r.add("UI/Armor_UI", &Armor_UI::build);
    r.add("UI/Armor_Point_UI", &Armor_Point_UI::build);
    // room furniture: storage boxes, the hostage cage, bunkers, thorns and the explosives crate
    Storage_Box::register_scenes();
    // Random_Storage_Box is registered apart from the paths that Storage_Box adds for itself, and
    // its key lies directly under Building, without the Furniture folder of the Storage_Box
    // header.
    r.add("Building/Random_Storage_Box", &Random_Storage_Box::build);
    r.add("Building/Cage_Hostage", &Cage_Hostage::build);
    r.add("Building/Trap/Wood_Bunker", &Wood_Bunker::build);
    r.add("Building/Trap/Wood_Thorn", &Wood_Thorn::build);
    r.add("Building/Trap/Explosives_Storage", &Explosives_Storage::build);
    // random houses, obstacles and treasure markers
    Bricks_House::register_scenes();
    Random_Obstacle::register_scenes();
    r.add("Building/BricksBuildings/Random_House", &Random_House::build);
    // Random_Obstacle appears twice: its register_scenes adds the paths it defines, and this row
    // binds the plain name to the class's own build. A change to one does not carry over to the
    // other.
    r.add("Building/Trap/Random_Obstacle/Random_Obstacle", &Random_Obstacle::build);
    r.add("Building/Enemy_RV", &Enemy_RV::build);
    r.add("Building/Safe_House_01", &Safe_House_01::build);
    // build_named needs the node's name, which a builder called without arguments cannot supply,
    // so the lambda fills it in. No cast is written, so the lambda returns whatever pointer type
    // build_named has.
    r.add("Building/Treasure_Generate_Pos", [] { return Treasure_Generate_Pos::build_named("Treasure_Generate_Pos"); });
    // the mission board and the detail widgets the intelligence screens share
    r.add("UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI", &Mission_Selection_UI::build);
    r.add("UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button", &Mission_Selection_Button::build);
    r.add("UI/Game_UI/Level_Summary_UI", &Level_Summary_UI::build);
    r.add("UI/Intelligence_UI/Task_Info_Label", &Task_Info_Label::build);
    r.add("UI/Intelligence_UI/Mission_Progress_Mark", &Mission_Progress_Mark::build);
    r.add("UI/Intelligence_UI/Enemy_Icon", &Enemy_Icon::build);
    // the intelligence screen the command post opens, and its choice cards
    r.add("UI/Intelligence_UI/Intelligence_UI", &Intelligence_UI::build);
    r.add("UI/Intelligence_UI/Intelligence_Choose_Button", &Intelligence_Choose_Button::build);
    // the training house, its gates and the teaching mission's fixtures
    r.add("Maps/Map_Training_House", &Map_Training_House::build);
    r.add("Maps/Map_Teach_Level", &Map_Teach_Level::build);
    r.add("Building/Shooting_Target", &Shooting_Target::build);
    r.add("Building/Indicator_Light", &Indicator_Light::build);
    r.add("Building/Storehouse_Gate", &Storehouse_Gate::build);
    // Baseball_M has a key and class apart from Prop/Baseball, so a request for one does not give
    // the other.
    r.add("Maps/Mission_System/Teach_Mission/Baseball_M", &Baseball_M::build);
    r.add("Maps/Mission_System/Teach_Mission/Teach_Mission_Chick", &Teach_Mission_Chick::build);
    // The trailing underscore belongs to the key, the class and the header name. Trimming it in
    // the path would ask for a key that this row does not provide.
    r.add("Maps/Mission_System/Teach_Mission/Training_Chick_", &Training_Chick_::build);
    // the command post, its menu and the option button of the option panels
    r.add("Building/Command_Post", &Command_Post::build);
    r.add("Building/WeaponShop", &WeaponShop::build);
    r.add("Building/Laboratory", &Laboratory::build);
    // No class is named after this scene: it comes from a named builder on NPC_Building_Basic.
    // WeaponShop and Laboratory before it are registered through a build under their own class
    // names.
    r.add("Building/Snack_Shop", &NPC_Building_Basic::build_snack_shop);
    r.add("Building/DizarorUzez_Recliner", &DizarorUzez_Recliner::build);
    r.add("Building/House", &House::build);
    r.add("Building/Newsstand", &Newsstand::build);
    r.add("Building/Vending_Machine01", &Vending_Machine01::build);
    r.add("Building/Chick_Gym", &Chick_Gym::build);
    r.add("Character/NPC/NPC_SheepGeorge", &NPC_SheepGeorge::build);
    r.add("Character/NPC/NPC_PigSally", &NPC_PigSally::build);
    r.add("Character/NPC/NPC_Victor", &NPC_Victor::build);
    r.add("Character/NPC/NPC_Ed", &NPC_Ed::build);
    // NPC_ChickAdjutant and ChickAdjutant are two scenes in the same folder; the one without the
    // prefix is registered further down for the teaching mission. Leaving out the prefix asks for
    // a different class, not for the same one.
    r.add("Character/NPC/NPC_ChickAdjutant", &NPC_ChickAdjutant::build);
    r.add("Character/NPC/NPC_Black_Marketer", &NPC_Black_Marketer::build);
    r.add("Character/NPC/NPC_WhiteStork", &NPC_WhiteStork::build);
    // Map_Piece in the data is Map_Fragment in the code. The key's last part is not the name of
    // the class, so a search has to start from this row.
    r.add("Prop/Mission_Props/Map_Piece", &Map_Fragment::build);
    r.add("UI/Command_Post_UI/Command_Post_Option", &Command_Post_Option::build);
    // The button lies under Shop_UI, while Dialogue_Options_UI, registered after the shops, lies
    // directly under UI. Header paths and keys agree on this.
    r.add("UI/Shop_UI/Dialogue_Options_Button", &Dialogue_Options_Button::build);
    // the hotel: its building, doors, elevators, the reception and bar screens
    r.add("Building/Hotel", &Hotel::build);
    r.add("Building/Hotel_Room_Door01", &Hotel_Room_Door01::build);
    r.add("Building/Elevator01", &Elevator01::build);
    r.add("UI/Hotel_UI/Elevator_UI", &Elevator_UI::build);
    r.add("UI/Hotel_UI/Hotel_Option", &Hotel_Option::build);
    r.add("UI/Hotel_UI/VIP_Button", &VIP_Button::build);
    r.add("UI/Hotel_UI/Bar_Option", &Bar_Option::build);
    r.add("UI/Hotel_UI/Alcohol_Button", &Alcohol_Button::build);
    // the shop windows of the three shopkeepers and their cards
    r.add("UI/Shop_UI/Weapon_Shop_UI", &Weapon_Shop_UI::build);
    r.add("UI/Shop_UI/Victor_Laboratory_UI", &Victor_Laboratory_UI::build);
    r.add("UI/Shop_UI/Ed_Snack_Shop_UI", &Ed_Snack_Shop_UI::build);
    r.add("UI/Shop_UI/Black_Market_UI", &Black_Market_UI::build);
    // The logistics, house and newsstand windows have a further folder below Shop_UI, while the
    // weapon, laboratory, snack and black market windows do not. That folder is not formed alike:
    // WhiteStork_Logistics drops the ending _UI, and House_UI keeps it.
    r.add("UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI", &WhiteStork_Logistics_UI::build);
    r.add("UI/Shop_UI/House_UI/House_UI", &House_UI::build);
    r.add("UI/Shop_UI/Newsstand_UI/Newsstand_UI", &Newsstand_UI::build);
    r.add("UI/Shop_UI/Shop_Goods_Button", &Shop_Goods_Button::build);
    r.add("UI/Shop_UI/Assist_Button", &Assist_Button::build);
    r.add("UI/Dialogue_Options_UI", &Dialogue_Options_UI::build);
    // ChickAdjutant has two numbered options with a class each, whereas SheepGeorge has one
    // without a number. The folder is Dialogue_Option in the singular, unlike the name
    // Dialogue_Options_UI.
    r.add("UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_1", &ChickAdjutant_Dialogue_Option_1::build);
    r.add("UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_2", &ChickAdjutant_Dialogue_Option_2::build);
    r.add("UI/Dialogue_Option/SheepGeorge/SheepGeorge_Dialogue_Option", &SheepGeorge_Dialogue_Option::build);
    // the options screen, its content-pack and key lines, and the item-selection pop-up
    r.add("UI/Game_UI/Option_UI", &Option_UI::build);
    r.add("UI/Game_UI/DLC_Line", &DLC_Line::build);
    r.add("UI/Game_UI/InputEvent_Line", &InputEvent_Line::build);
    r.add("UI/Game_UI/Item_Selection_Method_UI", &Item_Selection_Method_UI::build);
    // the boss battle map of the final main missions
    r.add("Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle", &Map_GreyWolf_Jack_Battle::build);
    // the main menu's handbook and the developer console
    r.add("UI/Game_UI/Illustrated_Handbook_UI/Illustrated_Handbook_UI", &Illustrated_Handbook_UI::build);
    r.add("UI/Game_UI/Illustrated_Handbook_UI/HB_Button", &HB_Button::build);
    r.add("UI/Game_UI/Illustrated_Handbook_UI/Property_Line", &Property_Line::build);
    r.add("UI/Game_UI/Console/Console_UI", &Console_UI::build);
    r.add("UI/Game_UI/Console/Console_Prop_Button", &Console_Prop_Button::build);
    // the save cards of the load screen and the first save's name dialog
    r.add("UI/Game_UI/File_UI", &File_UI::build);
    r.add("UI/Game_UI/New_Save_UI", &New_Save_UI::build);
    // the trap room's barrier parts, the gate, the hatch, reinforcement doors and bat caves
    r.add("Building/Trap/TrapMap_Door_Component", &TrapMap_Door_Component::build);
    r.add("Building/Trap/Trap_Door02", &Trap_Door02::build);
    r.add("Building/Neutral_Buildings/Wood_Trap_Door01", &Wood_Trap_Door01::build);
    r.add("Building/Trap/Reinforce_Location", &Reinforce_Location::build);
    r.add("Building/Trap/Bat_Cave", &Bat_Cave::build);
    // the display's indicators and the characters' overhead widgets
    r.add("UI/Boss_HP/Boss_HP_rect", &Boss_HP_rect::build);
    r.add("UI/Player_UI/Buff_Des_Component", &Buff_Des_Component::build);
    r.add("UI/Fight_Information", &Fight_Information::build);
    // the defense maps, their spawn point and crate
    Jungle_Defense_Maps_1::register_scenes();
    // the LAN lobby's rows, slots, invitation pop-up and screen
    r.add("UI/Multiplayer_UI/Friend_Invitation_UI", &Friend_Invitation_UI::build);
    r.add("UI/Multiplayer_UI/Multiplayer_Room_Button", &Multiplayer_Room_Button::build);
    r.add("UI/Multiplayer_UI/Network_Player_In_Room_UI", &Network_Player_In_Room_UI::build);
    r.add("UI/Multiplayer_UI/Received_Invitation_UI", &Received_Invitation_UI::build);
    // Chat_Console and Chat_Label share this folder but are registered near the top, so the
    // Multiplayer_UI keys stand in two places.
    r.add("UI/Multiplayer_UI/Multiplayer_Game_UI", &Multiplayer_Game_UI::build);
    // the assists launched from the skill pages and the game-over screen
    r.add("Skill/Assist/Assist_Launch_Button", &Assist_Launch_Button::build);
    r.add("Skill/Assist/Assist_Bombing", &Assist_Bombing::build);
    r.add("Skill/Assist/Assist_Life_Bottle", &Assist_Life_Bottle::build);
    r.add("Skill/Assist/Assist_Clone", &Assist_Clone::build);
    // the teaching mission's adjutant
    r.add("Character/NPC/ChickAdjutant", &ChickAdjutant::build);
    r.add("Character/NPC/Security_Chick", &Security_Chick::build);
    r.add("Character/NPC/Security_Dog", &Security_Dog::build);
    r.add("Character/NPC/Dancing_Chick", &Dancing_Chick::build);
    // Dancing_Chick_2 has its own class. The number follows an underscore here, unlike in
    // Rope_Piece2 or Door02, so the style of numbering has to be copied key by key.
    r.add("Character/NPC/Dancing_Chick_2", &Dancing_Chick_2::build);
}

}  // namespace ff::game
