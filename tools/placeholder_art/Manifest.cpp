/*
 * Builds the fixed table of placeholder pictures as ArtEntry rows and works out the file names of
 * animation strips. Small factories turn a path and a few sizes into a filled row, and the helpers
 * in the unnamed namespace add the folder, extension and size that one family of pictures shares
 * before going through figure. manifest() runs all these calls once, on first use, and hands the
 * rows out as a constant list; nothing here paints or touches the disk. strip_path reads only its
 * arguments. The table is the one piece of shared state, and no call has to be made before
 * another.
 */
#include "tools/placeholder_art/Manifest.h"

namespace ff::art {

// The general factory, and the one that prop_icon, resident, mission_photo and box_picture end in,
// so a change here reaches most of the table. Width and height are neighbouring ints and swapping
// them still compiles: a pistol of 40, 10 would silently become an upright bar. Calls that pass
// only six arguments, as the helpers do, rely on the default for strips given where the function
// is declared.
ArtEntry figure(std::string game_path, int width, int height, const char* color, Shape shape, bool legs,
                std::vector<Strip> strips) {
    // The row starts from ArtEntry's own defaults, and figure leaves kind, columns and rows at
    // them. A plain local like this gives an int or enum member no value unless the struct
    // declares an initializer for it. A field added to ArtEntry therefore needs a default there,
    // or must be set in each factory that creates its own entry; otherwise rows would carry an
    // indeterminate value.
    ArtEntry e;
    // The path is taken by value and moved on, so the temporary strings the helpers build are
    // handed over without another copy. After this line the parameter has an unspecified value and
    // must not be read again; anything that needs the path later has to use e.game_path.
    e.game_path = std::move(game_path);
    // The width is that of the whole picture, also when the picture holds several frames next to
    // each other. The cable row shows it: six frames side by side in a width of 192 make 192 / 6 =
    // 32 for each frame. Changing such a width without keeping it a multiple of the frame count
    // would shift the frame borders.
    e.width = width;
    // Sizes are those of the picture file, not of the object on screen, because some pictures are
    // scaled when drawn. The Gatling turret's body is 32 by 20 here and drawn at scale 2, so it
    // covers 64 by 40; the ladders' 16 by 32 likewise show as 32 by 64. Nothing is checked in this
    // function: a zero or negative size would be stored as given.
    e.height = height;
    // Colours are written as a hash sign and six hex digits, and the text goes into the row
    // unchecked, so a typing error is not noticed here. The table passes string literals, which
    // live as long as the program. Some colours are repeated on purpose of matching: "#78aadc" is
    // used both for NPC_Victor's standing picture and for NPC_Avatar_Victor, so a new colour for
    // one needs the same edit in the other.
    e.color = color;
    // The shape is independent of the colour and the size, and it is often what tells two similar
    // rows apart. Security_Chick and Security_Chick_Salute share 48 by 72 and "#e8c440"; one is a
    // capsule and the other a diamond, so making the shapes equal would leave two pictures
    // described by the same values.
    e.shape = shape;
    // Legs are a separate flag and do not follow from the shape. The snapping turtle shows why:
    // its body sheet is an ellipse with legs, while the shut shell of the same 32 by 48 size is an
    // ellipse without them. The flag is not limited to characters either, since both parachute
    // canopies pass true.
    e.legs = legs;
    // An empty list is the normal case and means the row has no animation strips. A filled list
    // keeps its order, so body_strips() gives idle, run, jump in that sequence. The names in it
    // become parts of file names through strip_path, so they have to be unique within one row; two
    // strips called "run" would lead to the same path.
    e.strips = std::move(strips);
    return e;
}

// Describes a sheet of equal square cells instead of one picture. The three ints follow each other
// and are easy to mix up: 32, 8, 4 means cells of 32 pixels, 8 across and 4 down, which is 8 * 4 =
// 32 cells. The same numbers as 8, 32, 4 would compile and describe 128 tiny cells.
ArtEntry tiles(std::string game_path, int tile, int columns, int rows) {
    // Colour, shape, legs and strips are not arguments of this factory, so a tile row carries
    // ArtEntry's defaults for them. Code that reads rows should look at kind before it gives those
    // fields a meaning.
    ArtEntry e;
    e.game_path = std::move(game_path);
    // The kind has to be set here because the entry starts with the default one, which figure also
    // leaves in place. Without this line a tile sheet could not be told from a single figure of
    // one cell's size, and its columns and rows would have no visible purpose.
    e.kind = Kind::TILES;
    // Both fields get the size of one cell, not of the sheet. For the bricks, 32 with 8 columns
    // and 5 rows, the row says 32 by 32, while the cells together span 8 * 32 = 256 by 5 * 32 =
    // 160. A reader that needs the full size has to multiply by columns and rows itself.
    e.width = e.height = tile;
    // The column count decides where a cell index lands when cells are counted row by row. With 8
    // columns, index 16 is the start of the third row and index 25 is column 1 of the fourth.
    // Changing the count moves every cell after the first row, so it has to stay in step with
    // whoever picks tiles by index.
    e.columns = columns;
    // The row count sets how many indices exist. The brick sheet uses indices up to 34, so it
    // needs 5 rows: 8 * 5 = 40 cells cover 0 to 39, whereas 4 rows would stop at 31 and leave the
    // plates at 32 to 34 outside. The stone sheet has 2 rows and so ends at index 15.
    e.rows = rows;
    return e;
}

// Makes a square glow from a single size, and also serves as the base for dot. No colour can be
// given: the effect rows made this way are tinted by whoever uses them, so a coloured version
// needs no row of its own.
ArtEntry light(std::string game_path, int size) {
    // As with the other factories, fields that are not set below keep the defaults of ArtEntry.
    // Because dot starts from the result of this function, a field set here also applies to dot
    // rows unless dot sets it again.
    ArtEntry e;
    e.game_path = std::move(game_path);
    // This is the one field that separates a light from a dot of the same size. Explosion.png at
    // 96 and Spark.png at 24 go through the same code up to this point, and only dot replaces the
    // value afterwards.
    e.kind = Kind::LIGHT;
    // The assignment runs from right to left, so height is set first and width then takes the same
    // value; the two cannot differ for a light or a dot. A glow of 96 is 96 by 96. A picture that
    // needs two different sides has to come from figure or panel.
    e.width = e.height = size;
    return e;
}

// Makes a rectangle that takes no colour, shape or legs from the caller. The table uses it where
// the tint comes from the user of the picture, such as the button frame and the dossier's files.
// When a fixed colour belongs to the picture itself, figure with a box is the one to call.
ArtEntry panel(std::string game_path, int width, int height) {
    ArtEntry e;
    e.game_path = std::move(game_path);
    // Setting the kind is what keeps this row from being read as a figure with a default shape.
    // That matters because a panel gives no colour or shape of its own, so the default values
    // found in those fields say nothing about how the picture should look.
    e.kind = Kind::PANEL;
    // Unlike a light, a panel keeps its two sides apart, and the table uses very uneven ones: the
    // propeller is 260 by 12 and the bullet bar's warhead mark 4 by 10. As both arguments are
    // ints, a swapped pair is accepted and turns the propeller into a tall, narrow strip.
    e.width = width;
    e.height = height;
    return e;
}

// Makes a small round mark by reusing light and changing a single field. The two stay alike in all
// other respects, so a new default set in light reaches the dots without an edit here.
ArtEntry dot(std::string game_path, int size) {
    // The size goes through light, which makes both sides equal: dot with 8 gives 8 by 8. The path
    // is moved into the call, so the parameter is spent after this line and only e.game_path still
    // holds the text.
    ArtEntry e = light(std::move(game_path), size);
    // This has to come after the call above, because light has just written Kind::LIGHT into the
    // entry. Without the line, or with the order turned round, the particle and spark rows would
    // be plain lights.
    e.kind = Kind::DOT;
    return e;
}

namespace {
// A prop's picture in backpacks, shops, the handbook and notices.
ArtEntry prop_icon(const char* name, const char* color, Shape shape) {
    // The name is the bare file name, without folder or extension: "TNT" becomes
    // "Picture/Prop/Icon/TNT.png". The first piece must be a std::string, because two character
    // pointers cannot be added; the name must not be null, as it is appended as a C string. The
    // size is fixed at 64 by 64, so the icons can replace each other in a field, and legs stay
    // off.
    return figure(std::string("Picture/Prop/Icon/") + name + ".png", 64, 64, color, shape, false);
}

// A resident's standing picture.
ArtEntry resident(const char* name, const char* color) {
    // The name is used exactly as given, so the prefix belongs to the argument: "NPC_Victor" gives
    // NPC_Victor.png and "Hotel_Bar" gives Hotel_Bar.png in the same folder. Size, capsule and
    // legs are fixed. A picture in this folder that differs in any of these calls figure directly,
    // as the door dog does with 56 by 64 and the salute with its diamond.
    return figure(std::string("Picture/Character/NPC/") + name + ".png", 48, 72, color, Shape::CAPSULE, true);
}

// A photo of the mission dossier.
ArtEntry mission_photo(const char* name, const char* color, Shape shape = Shape::BOX) {
    // The file name has a fixed beginning that callers leave out: "Jungle_01" becomes
    // Intelligence_Photo_Jungle_01.png. Photos are 240 by 160, a ratio of 3 to 2, and boxes unless
    // a shape is passed; of the table's photos only the football one does so, with an ellipse. The
    // name has to match the part of the file name after the prefix, including upper and lower
    // case.
    return figure(std::string("Picture/UI/Intelligence_Photos/Intelligence_Photo_") + name + ".png", 240, 160, color,
                  shape, false);
}

// One of a treasure box's pictures: a closed or open lid, or its bottom.
ArtEntry box_picture(const char* box, const char* part, const char* color) {
    // The part's name alone decides the kind of piece. "Close_t_1" and "Open_t_2" contain "_t_"
    // and are lids, while "Close_b_1" does not and is a bottom. The underscore on both sides is
    // needed, and so is the small letter: a part called "Close_t" would count as a bottom. Only
    // the part is searched, so a box's own name cannot change the result.
    const bool lid = std::string(part).find("_t_") != std::string::npos;
    // Lids are 14 high and bottoms 24, both 48 wide so that their edges line up. The path joins
    // box and part with an underscore: "Treasure_Box_01" and "Close_t_1" give
    // Treasure_Box_01_Close_t_1.png at 48 by 14. The table calls this for five boxes with two
    // picture sets of three parts, 5 * 2 * 3 = 30 files; the sets differ in colour, and each has
    // one bottom for its closed and open lid.
    return figure(std::string("Picture/Prop/Treasure_Box/") + box + "_" + part + ".png", 48, lid ? 14 : 24, color,
                  Shape::BOX, false);
}
// The strips a body sheet needs for the motor's animations.
std::vector<Strip> body_strips() { return {{"idle", Motion::IDLE, 4}, {"run", Motion::RUN, 6}, {"jump", Motion::JUMP, 4}}; }
}  // namespace

// Returns the full list of placeholder pictures, in the order the rows are written. To add a
// picture, add a row; the path must be exactly the one the game asks for, with forward slashes and
// the same letter case. Keep paths unique, because the path is where the picture is written and
// two equal ones would mean one file. A row's strips claim names too: "idle" on Character.png also
// takes Character_idle.png.
const std::vector<ArtEntry>& manifest() {
    // A local static is built when control first reaches it, not at program start, so code that
    // runs during start-up can already ask for the table. Since C++11 other threads that arrive
    // meanwhile wait until it is complete. A row must not call manifest() itself, since entering
    // the same initialization again is undefined. The vector copies its rows out of the
    // initializer list, a cost paid once, and if an allocation throws, the next call starts over.
    static const std::vector<ArtEntry> table = {
        figure("Placeholder/Character.png", 32, 48, "#e8a33d", Shape::CAPSULE, true,
               {{"idle", Motion::IDLE, 4},
                {"walk", Motion::WALK, 6},
                {"run", Motion::RUN, 6},
                {"jump", Motion::JUMP, 4},
                {"die", Motion::DIE, 5}}),
        tiles("Placeholder/Tiles.png", 32, 8, 4),
        light("Placeholder/Light.png", 128),
        dot("Placeholder/Particle.png", 8),
        // The blasts and sparks of the effects, tinted by each member: soft glows,
        // not figures, so a blast never reads as another character.
        light("Picture/Effects/Explosion.png", 96),
        dot("Picture/Effects/Spark.png", 24),
        figure("Placeholder/Icon.png", 64, 64, "#3dbde8", Shape::DIAMOND, false),
        // The residents the player talks to, facing right like every figure.
        resident("NPC_SheepGeorge", "#f0ece2"),
        resident("NPC_PigSally", "#ec96aa"),
        resident("NPC_Victor", "#78aadc"),
        resident("NPC_Ed", "#82be6e"),
        resident("NPC_Black_Marketer", "#5a4a6e"),
        resident("NPC_WhiteStork", "#f4f4f0"),
        resident("Hotel_Reception", "#d6843c"),
        resident("Hotel_Bar", "#e8d0e0"),
        resident("NPC_ChickAdjutant", "#f0d848"),
        // The bystanders: the guard chick and its salute, the bar's door dog, the dancers.
        resident("Security_Chick", "#e8c440"),
        figure("Picture/Character/NPC/Security_Chick_Salute.png", 48, 72, "#e8c440", Shape::DIAMOND, true),
        figure("Picture/Character/NPC/Security_Dog.png", 56, 64, "#8a6440", Shape::CAPSULE, true),
        resident("Dancing_Chick", "#f7d04a"),
        figure("Picture/Character/NPC/Dancing_Chick_Hand.png", 16, 16, "#f09a30", Shape::ELLIPSE, false),
        resident("Dancing_Chick_2", "#f4b446"),
        // The shopkeepers' portraits in the notice of a shop bought open.
        figure("Picture/UI/NPC_Avatar_Sally.png", 64, 64, "#ec96aa", Shape::ELLIPSE, false),
        figure("Picture/UI/NPC_Avatar_Victor.png", 64, 64, "#78aadc", Shape::ELLIPSE, false),
        figure("Picture/UI/NPC_Avatar_Ed.png", 64, 64, "#82be6e", Shape::ELLIPSE, false),
        // The title screen: the commander, its squad and the opening logo.
        figure("Picture/UI/MainMenu/Commander.png", 160, 240, "#e8a33d", Shape::CAPSULE, true),
        figure("Picture/UI/MainMenu/Chick.png", 64, 80, "#f3d35a", Shape::ELLIPSE, true),
        figure("Picture/UI/Logo/Logo.png", 192, 192, "#3dbde8", Shape::ELLIPSE, false),
        // The mouse cursor: the crosshair and its small firing piece.
        figure("Picture/UI/Cursor_tex/Crosshair.png", 48, 48, "#f04848", Shape::DIAMOND, false),
        figure("Picture/UI/Cursor_tex/Crosshair_Component_2.png", 16, 16, "#f04848", Shape::BOX, false),
        // Prop icons, one per picture: rows of the prop catalogue that share a picture share its file.
        prop_icon("Pistol", "#7f8c99", Shape::BOX),
        prop_icon("SMG", "#5d6d7e", Shape::BOX),
        prop_icon("Shotgun", "#8e6e53", Shape::BOX),
        prop_icon("SniperRifle", "#4a5a3a", Shape::BOX),
        prop_icon("Revolver", "#a0a8b0", Shape::BOX),
        prop_icon("RPG", "#556b2f", Shape::BOX),
        prop_icon("Wood_Crate", "#b07a3c", Shape::BOX),
        prop_icon("TNT", "#d0342c", Shape::BOX),
        prop_icon("Bullet", "#c9a227", Shape::BOX),
        prop_icon("Grenade", "#4f7a3a", Shape::ELLIPSE),
        prop_icon("Molotov", "#e86a1a", Shape::CAPSULE),
        prop_icon("Smoke_Grenade", "#9aa3a8", Shape::ELLIPSE),
        prop_icon("Shock_Grenade", "#e8d43d", Shape::ELLIPSE),
        prop_icon("Mine", "#3a3f44", Shape::ELLIPSE),
        prop_icon("EMP_Grenade", "#3d7de8", Shape::ELLIPSE),
        prop_icon("Ice_Grenade", "#8fd8f0", Shape::ELLIPSE),
        prop_icon("Excreta_Grenade", "#7a5a2a", Shape::ELLIPSE),
        prop_icon("Wood_Shield", "#a0703a", Shape::DIAMOND),
        prop_icon("Iron_Shield", "#8a9099", Shape::DIAMOND),
        prop_icon("Dagger", "#c0c8d0", Shape::TRIANGLE),
        prop_icon("Portable_Bunker", "#6b7b5a", Shape::BOX),
        prop_icon("Squad_Transport_Unit", "#5a7a8a", Shape::CAPSULE),
        prop_icon("Cigar", "#7a4a2a", Shape::CAPSULE),
        prop_icon("Energy_Drink", "#3de87a", Shape::CAPSULE),
        prop_icon("Potato_Chips", "#f0c040", Shape::CAPSULE),
        prop_icon("Tough_Candy", "#e83d9a", Shape::CAPSULE),
        prop_icon("Life_Bottle", "#e83d3d", Shape::CAPSULE),
        prop_icon("Morv_Cake", "#f5b0c8", Shape::CAPSULE),
        prop_icon("Helmet01", "#6b8e23", Shape::DIAMOND),
        prop_icon("Helmet02", "#4b6e13", Shape::DIAMOND),
        prop_icon("TNT_Bag", "#b8322a", Shape::DIAMOND),
        prop_icon("Medicalkit", "#e8e8e0", Shape::DIAMOND),
        prop_icon("Talisman", "#d4af37", Shape::DIAMOND),
        prop_icon("Cloak", "#4a3a6a", Shape::DIAMOND),
        prop_icon("Jetpack", "#8a8a9a", Shape::DIAMOND),
        prop_icon("Ammo_Bag", "#6b5a3a", Shape::DIAMOND),
        prop_icon("Infrared_Sight_Glass", "#c83d3d", Shape::DIAMOND),
        prop_icon("Energy_Shield_Helmet", "#3dd8e8", Shape::DIAMOND),
        prop_icon("Fire_Balloon", "#e8803d", Shape::DIAMOND),
        prop_icon("Tesla_Coil", "#8a5ae8", Shape::DIAMOND),
        prop_icon("Silencer", "#505860", Shape::TRIANGLE),
        prop_icon("Flashlight", "#f0e68c", Shape::TRIANGLE),
        prop_icon("AP_Warhead", "#b0b8c0", Shape::TRIANGLE),
        prop_icon("Fire_Warhead", "#e8503d", Shape::TRIANGLE),
        prop_icon("Ice_Warhead", "#7ad0f0", Shape::TRIANGLE),
        prop_icon("EMP_Warhead", "#5a8ae8", Shape::TRIANGLE),
        prop_icon("Alloy", "#9ab0c0", Shape::DIAMOND),
        prop_icon("Chip", "#2e8b57", Shape::DIAMOND),
        prop_icon("Herb", "#5ab84a", Shape::DIAMOND),
        prop_icon("Gem", "#e83dd8", Shape::DIAMOND),
        prop_icon("Intelligence", "#d8c8a0", Shape::BOX),
        prop_icon("Intelligence_Main", "#c8a040", Shape::BOX),
        prop_icon("Coin", "#f3c515", Shape::ELLIPSE),
        prop_icon("Ammo_Box", "#8a7a3a", Shape::BOX),
        prop_icon("Magazine", "#606870", Shape::BOX),
        prop_icon("Blood_Bottle", "#c8283c", Shape::CAPSULE),
        prop_icon("Stone_Giant_Relic", "#8a8070", Shape::DIAMOND),
        prop_icon("Parachute", "#e8e0d0", Shape::ELLIPSE),
        prop_icon("Airdrop_Pod", "#7a8a9a", Shape::CAPSULE),
        prop_icon("Basketball", "#e8782a", Shape::ELLIPSE),
        prop_icon("Football", "#e0e0e0", Shape::ELLIPSE),
        prop_icon("Map_Piece", "#d8b878", Shape::BOX),
        prop_icon("Legion_Flag", "#8a1a1a", Shape::TRIANGLE),
        // The guns in hand and lying in the world: bars along +x from the grip.
        figure("Picture/Prop/Weapon/Pistol.png", 40, 10, "#7f8c99", Shape::BOX, false),
        figure("Picture/Prop/Weapon/SMG.png", 40, 10, "#5d6d7e", Shape::BOX, false),
        figure("Picture/Prop/Weapon/Shotgun.png", 40, 10, "#8e6e53", Shape::BOX, false),
        figure("Picture/Prop/Weapon/Sniper_Rifle.png", 40, 10, "#4a5a3a", Shape::BOX, false),
        figure("Picture/Prop/Weapon/Revolver.png", 40, 10, "#a0a8b0", Shape::BOX, false),
        figure("Picture/Prop/Weapon/RPG.png", 40, 10, "#556b2f", Shape::BOX, false),
        // The mission board's intelligence slots: empty, a new card, a new main or key card.
        figure("Picture/UI/Intelligence_UI/Intelligence_Empty.png", 96, 128, "#5a6068", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_New.png", 96, 128, "#d8c8a0", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_Main.png", 96, 128, "#c8a040", Shape::BOX, false),
        // The hotel bar's glasses.
        figure("Picture/Props/Alcohol/Beer.png", 64, 64, "#e8b83d", Shape::CAPSULE, false),
        figure("Picture/Props/Alcohol/Voodka.png", 64, 64, "#d8e8f0", Shape::CAPSULE, false),
        figure("Picture/Props/Alcohol/HoneyAgave.png", 64, 64, "#e89a2a", Shape::CAPSULE, false),
        figure("Picture/Props/Alcohol/Yogurt.png", 64, 64, "#f5f0e0", Shape::CAPSULE, false),
        figure("Picture/Props/Alcohol/Rum.png", 64, 64, "#8a4a1a", Shape::CAPSULE, false),
        // Bullets and the missile, along +x; the warheads a gun shows; the bunker and its cover.
        figure("Picture/Prop/Weapon/Bullet.png", 12, 3, "#ffd860", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/RPG_Missile.png", 20, 6, "#8a9a5a", Shape::CAPSULE, false),
        figure("Picture/Weapon/Warhead/穿甲弹头.png", 16, 8, "#b0b8c0", Shape::TRIANGLE, false),
        figure("Picture/Weapon/Warhead/燃烧弹头.png", 16, 8, "#e8503d", Shape::TRIANGLE, false),
        figure("Picture/Weapon/Warhead/冰冻弹头.png", 16, 8, "#7ad0f0", Shape::TRIANGLE, false),
        figure("Picture/Weapon/Warhead/电磁弹头.png", 16, 8, "#5a8ae8", Shape::TRIANGLE, false),
        figure("Picture/Props/Props/Silencer.png", 16, 6, "#404850", Shape::BOX, false),
        figure("Picture/Props/Props/Flashlight.png", 14, 8, "#d8d060", Shape::BOX, false),
        figure("Picture/Building/Trap/Bunker.png", 64, 96, "#6b7b5a", Shape::BOX, false),
        figure("Picture/Building/Trap/Bunker_Cover.png", 16, 96, "#55654a", Shape::BOX, false),
        // The power network: the six cable frames side by side, tinted grey while unpowered.
        figure("Picture/Building/Trap/Cable.png", 192, 32, "#ffffff", Shape::BOX, false),
        figure("Picture/Building/Trap/Cable_Branch.png", 32, 32, "#ffffff", Shape::TRIANGLE, false),
        figure("Picture/Building/Trap/Cable_Connector.png", 64, 32, "#ffffff", Shape::CAPSULE, false),
        figure("Picture/Building/Trap/Generator.png", 32, 32, "#d8c040", Shape::BOX, false),
        // The squad's transport and its rotor.
        figure("Picture/Building/Helicopter/Helicopter.png", 320, 120, "#4a5a3c", Shape::CAPSULE, false),
        panel("Picture/Building/Helicopter/Propeller.png", 260, 12),
        figure("Picture/Building/Trap/Machine_Basic.png", 32, 32, "#8a8aa0", Shape::BOX, false),
        figure("Picture/Building/Trap/Machine_Alert.png", 8, 8, "#e84848", Shape::ELLIPSE, false),
        // order sources and alarms
        figure("Picture/Building/Trap/Controller.png", 24, 32, "#7a7a90", Shape::BOX, false),
        figure("Picture/Building/Trap/Controller_Handle.png", 4, 20, "#d0d0d0", Shape::BOX, false),
        figure("Picture/Building/Trap/Pedal.png", 48, 8, "#9a8a60", Shape::BOX, false),
        figure("Picture/Building/Trap/Infrared_Detector.png", 24, 24, "#6a6a7a", Shape::DIAMOND, false),
        figure("Picture/Building/Trap/Buzzer.png", 28, 28, "#c84040", Shape::ELLIPSE, false),
        figure("Picture/Building/Trap/Buzzer_Range.png", 96, 96, "#ff6060", Shape::ELLIPSE, false),
        figure("Picture/Building/Trap/AlarmTower.png", 32, 96, "#8a6a5a", Shape::BOX, false),
        figure("Picture/Building/Trap/AlarmTower_Siren.png", 24, 16, "#ff3030", Shape::CAPSULE, false),
        figure("Picture/Building/Trap/Jamming_Tower01.png", 32, 80, "#5a7a8a", Shape::TRIANGLE, false),
        figure("Picture/Building/Trap/Jamming_Waves.png", 96, 96, "#60c0ff", Shape::ELLIPSE, false),
        figure("Picture/Building/Trap/Alert_Light.png", 16, 16, "#707070", Shape::BOX, false),
        figure("Picture/Building/Trap/Alert_Light_On.png", 16, 16, "#ff4040", Shape::ELLIPSE, false),
        figure("Picture/Building/Trap/Alert_Light_Beam.png", 48, 8, "#ff8080", Shape::CAPSULE, false),
        figure("Picture/Building/Trap/Audio_Equipment.png", 24, 32, "#404050", Shape::BOX, false),
        // hazard machines
        figure("Picture/Building/Trap/Cold_Wind_Ejector01.png", 32, 32, "#80c8e8", Shape::BOX, false),
        figure("Picture/Building/Trap/Fire_Ejector01.png", 32, 16, "#c86030", Shape::BOX, false),
        figure("Picture/Building/Trap/Thorn01.png", 64, 16, "#6a6a6a", Shape::BOX, false),
        figure("Picture/Building/Trap/Thorn01_Spikes.png", 64, 16, "#c0c0c8", Shape::TRIANGLE, false),
        figure("Picture/Building/Trap/Transporter01/Transporter01_1.png", 96, 16, "#505058", Shape::CAPSULE, false),
        figure("Picture/Building/Trap/Transporter01/Transporter01_2.png", 12, 8, "#f0d040", Shape::TRIANGLE, false),
        figure("Picture/Building/Trap/Transporter01/Transporter01_3.png", 12, 8, "#40d0f0", Shape::TRIANGLE, false),
        figure("Picture/Building/Trap/Transporter01/Gear.png", 6, 6, "#b0b0b0", Shape::ELLIPSE, false),
        figure("Picture/Building/Trap/Projector_Trap01.png", 32, 24, "#707a60", Shape::CAPSULE, false),
        figure("Picture/Building/Trap/Trap_Door01_Frame.png", 16, 16, "#606070", Shape::BOX, false),
        figure("Picture/Building/Trap/Trap_Door01.png", 24, 96, "#8a7a6a", Shape::BOX, false),
        // Small map furniture: plants, the bonfire, the container, doors, ropes and boards
        // (the thin rope and board are drawn wider and stretched by their sprites).
        figure("Picture/Environment/Bush.png", 64, 40, "#4f9a3a", Shape::ELLIPSE, false),
        figure("Picture/Environment/Bush02.png", 64, 40, "#3d8a4a", Shape::ELLIPSE, false),
        figure("Picture/Environment/Pine.png", 48, 128, "#2f6e3a", Shape::TRIANGLE, false),
        figure("Picture/Environment/Pine02.png", 48, 128, "#3a7a30", Shape::TRIANGLE, false),
        figure("Picture/Environment/Bonfire.png", 48, 24, "#8a5a30", Shape::TRIANGLE, false),
        figure("Picture/Building/Neutral_Buildings/Container01.png", 192, 80, "#b04a3a", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Container01_Door.png", 24, 76, "#8a3a2e", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Container01_Roof.png", 192, 8, "#c86a5a", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Door02_Close.png", 16, 96, "#a07a4a", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Door02_Open.png", 48, 96, "#b08a5a", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Wood_Door01.png", 16, 96, "#8a6030", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Rope_Piece.png", 16, 64, "#d8c8a0", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Board.png", 48, 16, "#9a7040", Shape::BOX, false),
        // The flag a scripted mission plants at the player's next target.
        figure("Picture/Maps/Mission_System/Target_Location_Marker.png", 32, 48, "#e84848", Shape::TRIANGLE, false),
        // The commander's five skins (tinted bodies) with their grey corpses and cards.
        figure("Picture/Character/DizarorUzez/DizarorUzez_Animation_body.png", 32, 48, "#e8a33d", Shape::CAPSULE, true, body_strips()),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Animation_body_02.png", 32, 48, "#3d9be8", Shape::CAPSULE, true, body_strips()),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Animation_body_03.png", 32, 48, "#e84a6a", Shape::CAPSULE, true, body_strips()),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Animation_body_04.png", 32, 48, "#5ac85a", Shape::CAPSULE, true, body_strips()),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Animation_body_05.png", 32, 48, "#a05ae8", Shape::CAPSULE, true, body_strips()),
        figure("Picture/Character/DizarorUzez/DizarorUzez_DeadBody.png", 48, 24, "#8a8a8a", Shape::CAPSULE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_DeadBody_02.png", 48, 24, "#7a8088", Shape::CAPSULE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_DeadBody_03.png", 48, 24, "#887a80", Shape::CAPSULE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_DeadBody_04.png", 48, 24, "#7a887a", Shape::CAPSULE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_DeadBody_05.png", 48, 24, "#827a88", Shape::CAPSULE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Skin_Icon_01.png", 64, 64, "#e8a33d", Shape::ELLIPSE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Skin_Icon_02.png", 64, 64, "#3d9be8", Shape::ELLIPSE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Skin_Icon_03.png", 64, 64, "#e84a6a", Shape::ELLIPSE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Skin_Icon_04.png", 64, 64, "#5ac85a", Shape::ELLIPSE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_Skin_Icon_05.png", 64, 64, "#a05ae8", Shape::ELLIPSE, false),
        // The squad chick: the yellow body, and the two skins' tints of it.
        figure("Picture/Character/Chick/Chick_Animation_Body_1.png", 24, 40, "#f3d35a", Shape::ELLIPSE, true),
        figure("Picture/Character/Chick/Chick_Animation_Body_2.png", 24, 40, "#e89a3d", Shape::ELLIPSE, true),
        figure("Picture/Character/Chick/Chick_Animation_Body_3.png", 24, 40, "#9ad35a", Shape::ELLIPSE, true),
        // Mission life: the adjutant on the communication line, the threat-level notice icon.
        figure("Picture/Character/ChickAdjutant/ChickAdjutant_Icon.png", 64, 64, "#f0c850", Shape::ELLIPSE, false),
        // The adjutant in the training house: a squad chick's body in its own yellow.
        figure("Picture/Character/ChickAdjutant/ChickAdjutant_Body.png", 24, 40, "#f0c850", Shape::ELLIPSE, true),
        // The stork's portrait on the radio when goods reach the base.
        figure("Picture/Character/WhiteStork/WhiteStork_Icon.png", 64, 64, "#f4f4f0", Shape::ELLIPSE, false),
        figure("Picture/UI/Threat_level_UI_02.png", 64, 64, "#e85a3d", Shape::ELLIPSE, false),
        // The enemy kinds on mission cards and in the handbook (the rat's folder is spelled so).
        figure("Picture/Character/Enemy_rat/Enemy_Rat_Icon.png", 64, 64, "#8a7a6a", Shape::ELLIPSE, false),
        figure("Picture/Character/Enemy_Bat/Enemy_Bat_Icon.png", 64, 64, "#4a3a5a", Shape::TRIANGLE, false),
        figure("Picture/Character/Enemy_Wolf/Enemy_Wolf_Icon.png", 64, 64, "#6a7a8a", Shape::ELLIPSE, false),
        figure("Picture/Character/Enemy_Boar/Enemy_Boar_Icon.png", 64, 64, "#7a5a3a", Shape::ELLIPSE, false),
        figure("Picture/Character/Enemy_Hyena/Enemy_Hyena_Icon.png", 64, 64, "#b89a5a", Shape::ELLIPSE, false),
        figure("Picture/Character/Enemy_Snapping_Turtle/Enemy_Snapping_Turtle_Icon.png", 64, 64, "#4a6a3a",
               Shape::ELLIPSE, false),
        figure("Picture/Character/Enemy_Ninja_Cat/Enemy_Ninja_Cat_Icon.png", 64, 64, "#2a2a3a", Shape::DIAMOND, false),
        // The assist cards; the three resource packs share one.
        figure("Picture/UI/Assist/Assist_Bombing.png", 64, 64, "#c84a3a", Shape::TRIANGLE, false),
        figure("Picture/UI/Assist/Assist_Weapon_Slot_Upgrade.png", 64, 64, "#7f8c99", Shape::BOX, false),
        figure("Picture/UI/Assist/Assist_Clone.png", 64, 64, "#5ab8e8", Shape::CAPSULE, false),
        figure("Picture/UI/Assist/Assist_Life_Bottle.png", 64, 64, "#e84a6a", Shape::CAPSULE, false),
        figure("Picture/UI/Assist/Assist_Resource_Pack.png", 64, 64, "#c8a040", Shape::BOX, false),
        // The mission catalogue's card pictures and the dossier's photos.
        figure("Picture/UI/Intelligence_UI/Intelligence_Alloy.png", 96, 128, "#9ab0c0", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_Herb.png", 96, 128, "#5ab84a", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_Chip.png", 96, 128, "#2e8b57", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_Sundries.png", 96, 128, "#b89a78", Shape::BOX, false),
        figure("Picture/Props/Resources/Intelligence.png", 96, 128, "#d8c8a0", Shape::BOX, false),
        mission_photo("GreyWolf_Jack", "#6a6a78"),
        mission_photo("Jungle_01", "#3a7a3a"),
        mission_photo("Factory_01", "#7a6a5a"),
        mission_photo("Treasure_Box_01", "#a07a3a"),
        mission_photo("Treasure_Box_02", "#8a8a9a"),
        mission_photo("Treasure_Box_StoneGiant", "#8a8070"),
        mission_photo("Football", "#e0e0e0", Shape::ELLIPSE),
        // Parachute canopies: the squad's and the enemy paratroopers'.
        figure("Picture/Props/Parachute.png", 48, 28, "#e8e0d0", Shape::ELLIPSE, true),
        figure("Picture/Props/Parachute2.png", 48, 28, "#8a3a3a", Shape::ELLIPSE, true),
        // World props: crates, barrels, ladders (drawn at twice their size) and a background ornament.
        figure("Picture/Props/Prop_Box.png", 48, 48, "#a0703a", Shape::BOX, false),
        figure("Picture/Props/Prop_TNT.png", 40, 56, "#c83a2a", Shape::BOX, false),
        figure("Picture/Props/Prop_TNT02.png", 40, 56, "#d8a02a", Shape::BOX, false),
        figure("Picture/Props/Wood_Ladder.png", 16, 32, "#8a5a2a", Shape::BOX, false),
        figure("Picture/Props/Wood_Ladder_Top.png", 16, 32, "#9a6a3a", Shape::BOX, false),
        figure("Picture/Props/Ladder.png", 16, 32, "#7a8088", Shape::BOX, false),
        figure("Picture/Props/Ladder_Top.png", 16, 32, "#8a9098", Shape::BOX, false),
        figure("Picture/Props/BG_Ornament.png", 64, 64, "#6a5a8a", Shape::DIAMOND, false),
        figure("Picture/Props/Express_Carton.png", 48, 40, "#c8a878", Shape::BOX, false),
        figure("Picture/Props/Express_Carton_ID.png", 16, 16, "#ffffff", Shape::ELLIPSE, false),
        figure("Picture/Props/Bomb01.png", 12, 24, "#303438", Shape::CAPSULE, false),
        figure("Picture/Props/Big_Crate.png", 48, 48, "#8a5a2a", Shape::BOX, false),
        figure("Picture/Props/Wood_Box.png", 48, 48, "#b8864a", Shape::BOX, false),
        figure("Picture/Props/Prop_GasolineCan.png", 40, 56, "#b82a2a", Shape::BOX, false),
        figure("Picture/Props/Prop_ball.png", 32, 32, "#e86a3a", Shape::ELLIPSE, false),
        figure("Picture/Props/Football.png", 32, 32, "#f0f0f0", Shape::ELLIPSE, false),
        figure("Picture/Props/Baseball.png", 16, 16, "#f8f4e8", Shape::ELLIPSE, false),
        figure("Picture/Props/Decorate_Chandelier.png", 64, 48, "#d8b84a", Shape::TRIANGLE, false),
        figure("Picture/Props/Decorate_Chandelier_Light.png", 64, 48, "#fff4c0", Shape::ELLIPSE, false),
        // Fire, ice and its cracks over a character; the warhead bullets and missiles; the flashlight's beam.
        figure("Picture/Effects/Fire01.png", 32, 40, "#ff7a20", Shape::TRIANGLE, false),
        figure("Picture/Effects/Ice.png", 48, 72, "#a8dcf8", Shape::BOX, false),
        figure("Picture/Effects/Ice_Crack.png", 48, 72, "#f0f8ff", Shape::DIAMOND, false),
        figure("Picture/Prop/Weapon/AP_Bullet.png", 14, 3, "#c0c8d0", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/Fire_Bullet.png", 12, 3, "#ff6a30", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/Ice_Bullet.png", 12, 3, "#8ad8f8", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/EMP_Bullet.png", 12, 3, "#6a9af8", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/AP_RPG_Missile.png", 20, 6, "#a0a8b0", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/Fire_RPG_Missile.png", 20, 6, "#c8502a", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/Ice_RPG_Missile.png", 20, 6, "#6ab8e0", Shape::CAPSULE, false),
        figure("Picture/Prop/Weapon/EMP_RPG_Missile.png", 20, 6, "#4a7ad8", Shape::CAPSULE, false),
        figure("Picture/Props/Props/Flashlight_Beam.png", 220, 120, "#fff8d8", Shape::TRIANGLE, false),
        // Bricks: the wooden and iron sheet (stairs 0, walls and roofs 16-25, plates 32-34), the stone sheet, the rest.
        tiles("Picture/Environment/Bricks.png", 32, 8, 5),
        tiles("Picture/Environment/Bricks_Stone.png", 32, 8, 2),
        figure("Picture/Environment/Brick_Fence01.png", 32, 32, "#8a5a2a", Shape::BOX, false),
        figure("Picture/Environment/Brick_Glass.png", 8, 64, "#b8e0f0", Shape::BOX, false),
        figure("Picture/Environment/Brick_Glass_Shadow.png", 16, 6, "#303848", Shape::ELLIPSE, false),
        figure("Picture/Environment/Brick_StoneStairs02.png", 32, 32, "#8a8478", Shape::TRIANGLE, false),
        figure("Picture/Environment/Brick_Crack.png", 32, 32, "#202020", Shape::DIAMOND, false),
        figure("Picture/Environment/Brick_Stone01_Fall_Shadow.png", 32, 8, "#303030", Shape::ELLIPSE, false),
        // timed buffs and consumables
        figure("Picture/UI/Buff_Icon/Drunk_ON.png", 40, 40, "#e8b83d", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Drunk_OFF.png", 40, 40, "#404850", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Quick_Response_ON.png", 40, 40, "#3dbde8", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Quick_Response_OFF.png", 40, 40, "#404850", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/SuperHeal_ON.png", 40, 40, "#48d870", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/SuperHeal_OFF.png", 40, 40, "#404850", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Morv_ON.png", 40, 40, "#c070e0", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Morv_OFF.png", 40, 40, "#404850", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Tough_ON.png", 40, 40, "#b08850", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Tough_OFF.png", 40, 40, "#404850", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Inspired_ON.png", 40, 40, "#f04848", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Inspired_OFF.png", 40, 40, "#404850", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Covered_in_Shit_ON.png", 40, 40, "#a48527", Shape::ELLIPSE, false),
        figure("Picture/UI/Buff_Icon/Covered_in_Shit_OFF.png", 40, 40, "#404850", Shape::ELLIPSE, false),
        figure("Picture/Props/Drug/Cigar.png", 14, 4, "#8a4a1a", Shape::BOX, false),
        figure("Picture/Props/Drug/Cigar_Light.png", 16, 6, "#f0a040", Shape::BOX, false),
        figure("Picture/Props/Drug/Energy_Drink.png", 8, 14, "#3dbde8", Shape::CAPSULE, false),
        figure("Picture/Props/Drug/Potato_Chips.png", 14, 16, "#e8c83d", Shape::BOX, false),
        figure("Picture/Props/Drug/Tough_Candy.png", 10, 10, "#b08850", Shape::ELLIPSE, false),
        figure("Picture/Props/Drug/Life_Bottle.png", 10, 16, "#f04870", Shape::CAPSULE, false),
        figure("Picture/Props/Drug/Morv_Cake.png", 16, 12, "#c070e0", Shape::BOX, false),
        figure("Picture/Props/Drug/Blood_Bottle.png", 16, 24, "#c82020", Shape::CAPSULE, false),
        figure("Picture/Props/Drug/Tough_Shell.png", 48, 64, "#f0e0a0", Shape::ELLIPSE, false),
        // thrown bodies
        figure("Picture/Prop/Initiative_Props/Portable_Bunker_Throw.png", 32, 24, "#6b7b5a", Shape::BOX, false),
        figure("Picture/Prop/Initiative_Props/Ice_Grenade_Cube_Sprite.png", 48, 48, "#bfe8f8", Shape::BOX, false),
        figure("Picture/Prop/Initiative_Props/Ice_Grenade_Cube_Crack.png", 40, 40, "#5a8aa8", Shape::TRIANGLE, false),
        figure("Picture/Prop/Shit/Shit.png", 16, 8, "#7a5a2a", Shape::ELLIPSE, false),
        // treasure boxes: each kind's two picture sets, the threat-level and relic boxes, the shining
        box_picture("Treasure_Box_01", "Close_b_1", "#b8863a"), box_picture("Treasure_Box_01", "Close_t_1", "#b8863a"),
        box_picture("Treasure_Box_01", "Open_t_1", "#b8863a"), box_picture("Treasure_Box_01", "Close_b_2", "#e8c040"),
        box_picture("Treasure_Box_01", "Close_t_2", "#e8c040"), box_picture("Treasure_Box_01", "Open_t_2", "#e8c040"),
        box_picture("Treasure_Box_02", "Close_b_1", "#8a9098"), box_picture("Treasure_Box_02", "Close_t_1", "#8a9098"),
        box_picture("Treasure_Box_02", "Open_t_1", "#8a9098"), box_picture("Treasure_Box_02", "Close_b_2", "#c0c8d0"),
        box_picture("Treasure_Box_02", "Close_t_2", "#c0c8d0"), box_picture("Treasure_Box_02", "Open_t_2", "#c0c8d0"),
        box_picture("Treasure_Box_03", "Close_b_1", "#3a7a8a"), box_picture("Treasure_Box_03", "Close_t_1", "#3a7a8a"),
        box_picture("Treasure_Box_03", "Open_t_1", "#3a7a8a"), box_picture("Treasure_Box_03", "Close_b_2", "#5ac8e0"),
        box_picture("Treasure_Box_03", "Close_t_2", "#5ac8e0"), box_picture("Treasure_Box_03", "Open_t_2", "#5ac8e0"),
        box_picture("Treasure_Box_04", "Close_b_1", "#4a8a3a"), box_picture("Treasure_Box_04", "Close_t_1", "#4a8a3a"),
        box_picture("Treasure_Box_04", "Open_t_1", "#4a8a3a"), box_picture("Treasure_Box_04", "Close_b_2", "#7ad860"),
        box_picture("Treasure_Box_04", "Close_t_2", "#7ad860"), box_picture("Treasure_Box_04", "Open_t_2", "#7ad860"),
        box_picture("Equipment_Treasure_Box", "Close_b_1", "#5a6a4a"), box_picture("Equipment_Treasure_Box", "Close_t_1", "#5a6a4a"),
        box_picture("Equipment_Treasure_Box", "Open_t_1", "#5a6a4a"), box_picture("Equipment_Treasure_Box", "Close_b_2", "#8a9a6a"),
        box_picture("Equipment_Treasure_Box", "Close_t_2", "#8a9a6a"), box_picture("Equipment_Treasure_Box", "Open_t_2", "#8a9a6a"),
        figure("Picture/Prop/Treasure_Box/Treasure_Box_05_Close.png", 48, 40, "#8a2a2a", Shape::BOX, false),
        figure("Picture/Prop/Treasure_Box/Treasure_Box_05_Open.png", 48, 40, "#c84a3a", Shape::BOX, false),
        light("Picture/Prop/Treasure_Box/Treasure_Box_05_Glow.png", 96),
        figure("Picture/Prop/Treasure_Box/Treasure_Box_StoneGiant_Close.png", 64, 48, "#7a7468", Shape::BOX, false),
        figure("Picture/Prop/Treasure_Box/Treasure_Box_StoneGiant_Open.png", 64, 48, "#a89c80", Shape::BOX, false),
        light("Picture/Effects/Treasure_Box_Shining.png", 96),
        // Worn items: helmets, goggles and the shield helmet on the head, the packs on the back, the bubble.
        figure("Picture/Prop/Equipment/Helmet01.png", 16, 10, "#6a7a5a", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Helmet02.png", 16, 10, "#5a6a7a", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Energy_Shield_Helmet.png", 16, 10, "#4aa8e8", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Energy_Shield_Helmet_Off.png", 16, 10, "#3a4a5a", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Energy_Shield.png", 80, 80, "#8ad0ff", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Infrared_Sight_Glass.png", 14, 6, "#c83a3a", Shape::CAPSULE, false),
        figure("Picture/Prop/Equipment/Talisman.png", 10, 14, "#e8c84a", Shape::BOX, false),
        figure("Picture/Prop/Equipment/Invincible.png", 48, 64, "#fff0a0", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Ammo_Bag.png", 14, 16, "#6b5a3a", Shape::BOX, false),
        figure("Picture/Prop/Equipment/MedicalKit.png", 14, 16, "#e8e8e8", Shape::BOX, false),
        figure("Picture/Prop/Equipment/Tesla_Coil.png", 12, 20, "#8a6ae8", Shape::CAPSULE, false),
        figure("Picture/Prop/Equipment/Tesla_Aura.png", 40, 40, "#b8a8ff", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/TNT_Bag.png", 14, 12, "#c83a2a", Shape::BOX, false),
        // The ball fixtures and the ball grounds' machines.
        figure("Picture/Building/Football_Gate.png", 96, 160, "#e8ecf0", Shape::BOX, false),
        figure("Picture/Building/BasketballHoop.png", 48, 300, "#8a8a96", Shape::BOX, false),
        figure("Picture/Building/BasketballStorageBox.png", 72, 48, "#96603a", Shape::BOX, false),
        figure("Picture/Building/Baseball_Transmitter.png", 64, 56, "#4a6ea0", Shape::BOX, false),
        figure("Picture/Building/Football_Game_Launcher.png", 96, 64, "#3c8c50", Shape::BOX, false),
        figure("Picture/Building/Basketball_Game_Launcher.png", 96, 64, "#dc7828", Shape::BOX, false),
        // The Morv form: its body sheet and bow, the default form's hands, the arrow.
        figure("Picture/Character/Morv/Morv_Animation.png", 32, 48, "#c86ad8", Shape::ELLIPSE, true, body_strips()),
        // The rat's body sheet: grey-brown, never the commander's orange.
        figure("Picture/Character/Enemy_rat/Enemy_Rat_Animation_body.png", 32, 48, "#8a7a6a", Shape::CAPSULE, true,
               body_strips()),
        // The snapping turtle's body sheet, and its shut shell without legs.
        figure("Picture/Character/Enemy_Snapping_Turtle/Enemy_Snapping_Turtle_Animation_body.png", 32, 48, "#4a6a3a",
               Shape::ELLIPSE, true, body_strips()),
        figure("Picture/Character/Enemy_Snapping_Turtle/Enemy_Snapping_Turtle_Animation_body_hide.png", 32, 48,
               "#3a5a2a", Shape::ELLIPSE, false),
        figure("Picture/Character/Morv/Morv_Bow.png", 12, 40, "#8a5a2a", Shape::CAPSULE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_hand_Idle.png", 10, 10, "#e8a33d", Shape::ELLIPSE, false),
        figure("Picture/Character/DizarorUzez/DizarorUzez_hand.png", 10, 10, "#c8832d", Shape::ELLIPSE, false),
        figure("Picture/Prop/Weapon/Arrow.png", 28, 4, "#d8c8a0", Shape::BOX, false),
        // flight and dash equipment: the worn items, the open balloon, the dash arrow
        figure("Picture/Prop/Equipment/Jetpack.png", 14, 24, "#8a8a9a", Shape::CAPSULE, false),
        figure("Picture/Prop/Equipment/Fire_Balloon.png", 14, 16, "#a86a3a", Shape::BOX, false),
        figure("Picture/Prop/Equipment/Fire_Balloon_Off.png", 16, 10, "#e8803d", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Fire_Balloon_Up.png", 40, 48, "#e8803d", Shape::ELLIPSE, false),
        figure("Picture/Prop/Equipment/Cloak.png", 18, 28, "#4a3a6a", Shape::TRIANGLE, false),
        figure("Picture/Prop/Equipment/Dodge_Dir_Arrow.png", 24, 10, "#f0f0f0", Shape::TRIANGLE, false),
        // the trap room's radio portrait
        figure("Picture/UI/Enemy_Wolf_Jack_Icon.png", 64, 64, "#7a7f8c", Shape::ELLIPSE, false),
        // The soil's crack mark, the drop pod and the bell with its chain.
        figure("Picture/Effects/Tilemap_Break_Mark.png", 32, 32, "#3a2a1a", Shape::DIAMOND, false),
        figure("Picture/Building/Airdrop_Pod_1.png", 48, 80, "#6a8aa8", Shape::CAPSULE, false),
        figure("Picture/Building/Airdrop_Pod_1_Door.png", 40, 48, "#4a6a88", Shape::BOX, false),
        figure("Picture/Building/Trap/Bell.png", 40, 48, "#c8a03a", Shape::TRIANGLE, false),
        figure("Picture/Building/Trap/Bell_Chain.png", 4, 40, "#7a7a7a", Shape::BOX, false),
        figure("Picture/Building/Trap/Bell_Beam.png", 64, 8, "#6a4a2a", Shape::BOX, false),
        // The Gatling turret's body, drawn at scale 2, and its barrel.
        figure("Picture/Building/Trap/Gatling_Turret.png", 32, 20, "#5a6a4a", Shape::BOX, false),
        figure("Picture/Building/Trap/Gatling_Turret_Gun.png", 48, 8, "#3a3a3a", Shape::BOX, false),
        // The common button's two frames, pale so its theme colour tints them:
        // the plate, and the soft light of a hover.
        panel("Picture/UI/Button/Frame_1.png", 96, 32),
        light("Picture/UI/Button/Frame_2.png", 64),
        // The head-up display: hearts, armour pips, the four bullet bars with
        // their shells, the magazines.
        figure("Picture/UI/UI_Heart.png", 22, 22, "#e84048", Shape::DIAMOND, false),
        figure("Picture/UI/UI_Heart_ex.png", 22, 22, "#f0c040", Shape::DIAMOND, false),
        figure("Picture/UI/Armor_UI_2.png", 10, 10, "#aabed2", Shape::BOX, false),
        figure("Picture/UI/Armor_UI_3.png", 10, 10, "#32323c", Shape::BOX, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet.png", 12, 24, "#e8c060", Shape::CAPSULE, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet_Shell.png", 6, 10, "#a08040", Shape::BOX, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet02.png", 24, 24, "#d87040", Shape::CAPSULE, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet02_Shell.png", 10, 12, "#a04020", Shape::BOX, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet03.png", 12, 24, "#80c0e0", Shape::CAPSULE, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet03_Shell.png", 6, 10, "#4080a0", Shape::BOX, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet04.png", 168, 24, "#7a8a50", Shape::CAPSULE, false),
        figure("Picture/UI/Weapon_UI/UI_Bullet04_Shell.png", 20, 12, "#4a5a30", Shape::BOX, false),
        panel("Picture/UI/Weapon_UI/UI_Bullet_Warhead.png", 4, 10),
        figure("Picture/UI/Weapon_UI/UI_Magazine.png", 10, 18, "#707880", Shape::BOX, false),
        figure("Picture/UI/Weapon_UI/UI_Magazine_X5.png", 26, 18, "#9098a0", Shape::BOX, false),
        // Room furniture: the storage boxes, the hostage cage, the wooden bunker, thorns and the explosives crate.
        figure("Picture/Building/Furniture/Cabinets02.png", 64, 48, "#7a5a3a", Shape::BOX, false),
        figure("Picture/Building/Furniture/Cabinets.png", 64, 48, "#8a6a4a", Shape::BOX, false),
        figure("Picture/Building/Furniture/Crate02.png", 64, 48, "#a07840", Shape::BOX, false),
        figure("Picture/Building/Furniture/Dustbin.png", 64, 48, "#4a6a4a", Shape::CAPSULE, false),
        figure("Picture/Building/Furniture/File_Cabinets01.png", 64, 48, "#7a8090", Shape::BOX, false),
        figure("Picture/Building/Furniture/File_Cabinets02.png", 64, 48, "#6a7a8a", Shape::BOX, false),
        figure("Picture/Building/Furniture/File_Deak01.png", 64, 48, "#8a6a40", Shape::BOX, false),
        figure("Picture/Building/Furniture/Small_Fridge.png", 64, 48, "#d0d8e0", Shape::BOX, false),
        figure("Picture/Building/Cage_Hostage_Cage.png", 56, 64, "#707070", Shape::BOX, false),
        figure("Picture/Building/Cage_Hostage_Hostage.png", 28, 40, "#e8c8a0", Shape::CAPSULE, false),
        figure("Picture/Building/Trap/Wood_Bunker.png", 64, 96, "#8a6a3a", Shape::BOX, false),
        figure("Picture/Building/Trap/Wood_Bunker_Cover.png", 16, 96, "#6a4a2a", Shape::BOX, false),
        figure("Picture/Building/Trap/Wood_Thorn.png", 96, 32, "#7a5a2a", Shape::TRIANGLE, false),
        figure("Picture/Building/Trap/Explosives_Storage.png", 56, 40, "#b04030", Shape::BOX, false),
        // The backpack's drag: the cue that a click now throws the dragged prop.
        figure("Picture/UI/Backpack/Throw_Tip.png", 24, 24, "#f04848", Shape::TRIANGLE, false),
        // A field's in-hand mark.
        figure("Picture/UI/Backpack/Using_Icon.png", 24, 24, "#58d868", Shape::DIAMOND, false),
        // The held-prop box's drop hint and the quick ring's cancel field.
        figure("Picture/UI/Backpack/Drop_Tips.png", 80, 72, "#58d868", Shape::BOX, false),
        figure("Picture/UI/Prop_Shading_Back.png", 40, 40, "#ffffff", Shape::ELLIPSE, false),
        // The newsstand's goods cards.
        figure("Picture/UI/Newsstand/Newspaper.png", 96, 96, "#e8e0c8", Shape::BOX, false),
        figure("Picture/UI/Newsstand/Watch_AD.png", 96, 96, "#e85858", Shape::TRIANGLE, false),
        figure("Picture/UI/Newsstand/Beast_Card.png", 72, 96, "#a070d0", Shape::BOX, false),
        // The touch controls: stick base and thumb, the buttons' faces.
        figure("Picture/UI/Mobile/Joystick_Base.png", 240, 240, "#8090a8", Shape::ELLIPSE, false),
        figure("Picture/UI/Mobile/Joystick_Thumb.png", 96, 96, "#d8e0f0", Shape::ELLIPSE, false),
        figure("Picture/UI/Mobile/Backpack_Button.png", 112, 112, "#c89a50", Shape::BOX, false),
        figure("Picture/UI/Mobile/Pause_Button.png", 112, 112, "#a0a8b8", Shape::BOX, false),
        figure("Picture/UI/Mobile/Roll_Button.png", 112, 112, "#58b868", Shape::ELLIPSE, false),
        figure("Picture/UI/Mobile/SwitchGun_Button.png", 112, 112, "#5890d8", Shape::DIAMOND, false),
        figure("Picture/UI/Mobile/Manual_Shoot_Button.png", 112, 112, "#e05050", Shape::ELLIPSE, false),
        figure("Picture/UI/Mobile/Reload_Button.png", 112, 112, "#e0c040", Shape::TRIANGLE, false),
        figure("Picture/UI/Mobile/Prop_Use_Button.png", 112, 112, "#b070d0", Shape::ELLIPSE, false),
        // The three pages of the touch controls' instructions.
        figure("Picture/UI/Mobile_Operating_Instructions.png", 800, 450, "#3a4a66", Shape::BOX, false),
        figure("Picture/UI/Mobile_Operating_Instructions_2.png", 800, 450, "#3a4a66", Shape::BOX, false),
        figure("Picture/UI/Mobile_Operating_Instructions_4.png", 800, 450, "#3a4a66", Shape::BOX, false),
        // The bat: its spread wings in flight, and what it leaves when it falls.
        figure("Picture/Character/Enemy_Bat/Enemy_Bat_Body.png", 28, 16, "#5a3a6a", Shape::TRIANGLE, false),
        figure("Picture/Character/Enemy_Bat/Enemy_Bat_DeadBody.png", 20, 10, "#3a2a4a", Shape::ELLIPSE, false),
        // The wolf, boar and hyena: body sheets in their icons' colours, the hands, the death warning's ring.
        figure("Picture/Character/Enemy_Wolf/Enemy_Wolf_Animation_body.png", 32, 48, "#6a7a8a", Shape::CAPSULE, true,
               body_strips()),
        figure("Picture/Character/Enemy_Boar/Enemy_Boar_Animation_body.png", 32, 48, "#7a5a3a", Shape::CAPSULE, true,
               body_strips()),
        figure("Picture/Character/Enemy_Hyena/Enemy_Hyena_Animation_body.png", 32, 48, "#b89a5a", Shape::CAPSULE, true,
               body_strips()),
        figure("Picture/Character/Enemy_Wolf/Enemy_Wolf_hand.png", 10, 10, "#5a6a7a", Shape::ELLIPSE, false),
        figure("Picture/Character/Enemy_Boar/Enemy_Boar_hand.png", 10, 10, "#6a4a2a", Shape::ELLIPSE, false),
        figure("Picture/Character/Enemy_Hyena/Dead_Warn.png", 64, 64, "#e85040", Shape::ELLIPSE, false),
        // The boss GreyWolf_Jack: a darker, steel-blue wolf.
        figure("Picture/Character/GreyWolf_Jack/GreyWolf_Jack_Animation_body.png", 32, 48, "#3e4a5e", Shape::CAPSULE,
               true, body_strips()),
        // The ninja cat: a dark body that also walks, and the pale arc of its swing.
        figure("Picture/Character/Enemy_Ninja_Cat/Enemy_Ninja_Cat_Animation_body.png", 32, 48, "#5a5a7a",
               Shape::CAPSULE, true,
               {{"idle", Motion::IDLE, 4}, {"walk", Motion::WALK, 6}, {"run", Motion::RUN, 6}, {"jump", Motion::JUMP, 4}}),
        figure("Picture/Character/Enemy_Ninja_Cat/Attack_Effect.png", 40, 48, "#e8eef8", Shape::ELLIPSE, false),
        // The mission board's four area gathering buttons and the main mission's progress circles.
        figure("Picture/UI/Intelligence_UI/Intelligence_Jungle.png", 96, 128, "#3f8a3a", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_Factory.png", 96, 128, "#8a6a4a", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_City.png", 96, 128, "#4a6a9a", Shape::BOX, false),
        figure("Picture/UI/Intelligence_UI/Intelligence_Mountain.png", 96, 128, "#9aa0a8", Shape::BOX, false),
        figure("Picture/UI/Circular_02.png", 32, 32, "#ffffff", Shape::ELLIPSE, false),
        figure("Picture/UI/Circle148.png", 32, 32, "#606060", Shape::ELLIPSE, false),
        // The dossier's file pictures, pale so the dossier's tint shows: the file and its clip, twice.
        panel("Picture/UI/MainMenu/档案01_2.png", 600, 600),
        panel("Picture/UI/MainMenu/档案01_3.png", 110, 110),
        panel("Picture/UI/MainMenu/档案02_2.png", 600, 600),
        panel("Picture/UI/MainMenu/档案02_3.png", 110, 110),
        // The training house: its targets and the storehouse doors.
        figure("Picture/Building/Shooting_Target.png", 40, 96, "#e8e0c8", Shape::BOX, false),
        figure("Picture/Building/Shooting_Target_02.png", 40, 96, "#d06048", Shape::BOX, false),
        figure("Picture/Building/Storehouse_Gate.png", 96, 160, "#6a5038", Shape::BOX, false),
        // The threat-level mode buttons' title plate at rest, and its light under the pointer.
        panel("Picture/UI/Shop_UI/WeaponShop_Button_Tex_normal.png", 150, 22),
        light("Picture/UI/Shop_UI/WeaponShop_Button_Tex_hover.png", 64),
        // The gun cards' warhead marks.
        figure("Picture/UI/Weapon_UI/AP_Warhead_UI.png", 24, 24, "#b0b8c0", Shape::TRIANGLE, false),
        // The lobby slots' supply-drop types, the empty one, and the avatar no friend sent.
        figure("Picture/UI/Shop_UI/Airdrop_Type_Weapon.png", 64, 64, "#c0583a", Shape::BOX, false),
        figure("Picture/UI/Shop_UI/Airdrop_Type_Snacks.png", 64, 64, "#e8b030", Shape::BOX, false),
        figure("Picture/UI/Shop_UI/Airdrop_Type_Lab.png", 64, 64, "#48a0d0", Shape::BOX, false),
        figure("Picture/UI/Shop_UI/Airdrop_Type_Chick.png", 64, 64, "#f0d848", Shape::BOX, false),
        // The squad buttons' delivery: by parachute or by drop pod.
        figure("Picture/UI/Parachute_Icon.png", 48, 48, "#e8e0c8", Shape::ELLIPSE, false),
        figure("Picture/UI/Airdrop_Pod_Icon.png", 48, 48, "#8a93a0", Shape::CAPSULE, false),
        panel("Picture/UI/Shop_UI/Airdrop_Type_Null.png", 64, 64),
        figure("Picture/UI/Multiplayer_UI/Avatar_Placeholder.png", 56, 56, "#8a9aa8", Shape::BOX, false),
        figure("Picture/UI/Weapon_UI/Fire_Warhead_UI.png", 24, 24, "#e8503d", Shape::TRIANGLE, false),
        figure("Picture/UI/Weapon_UI/Ice_Warhead_UI.png", 24, 24, "#7ad0f0", Shape::TRIANGLE, false),
        figure("Picture/UI/Weapon_UI/EMP_Warhead_UI.png", 24, 24, "#5a8ae8", Shape::TRIANGLE, false),
        figure("Picture/UI/Weapon_UI/Silencer_UI.png", 24, 24, "#404850", Shape::CAPSULE, false),
        // The level summary's resource pictures and the title screen's letter envelope.
        figure("Picture/UI/Alloy_UI.png", 28, 28, "#9ab0c0", Shape::BOX, false),
        figure("Picture/UI/Chip_UI.png", 28, 28, "#2e8b57", Shape::DIAMOND, false),
        figure("Picture/Props/Resources/Herb.png", 28, 28, "#5ab84a", Shape::ELLIPSE, false),
        figure("Picture/Props/Resources/Gem01.png", 28, 28, "#d83de8", Shape::DIAMOND, false),
        panel("Picture/UI/MainMenu/Letter.png", 36, 28),
        // the shop windows: the coin of a price and the padlock of a locked card
        figure("Picture/UI/UI_Coin.png", 28, 28, "#f3c515", Shape::ELLIPSE, false),
        figure("Picture/UI/Shop_UI/Lock.png", 40, 48, "#c8ccd4", Shape::BOX, false),
        // the trap room's barrier parts, the gate, the hatch, reinforcement doors and bat caves
        figure("Picture/Building/Trap/TrapMap_Door_Component.png", 48, 400, "#60606e", Shape::BOX, false),
        figure("Picture/Building/Trap/Trap_Door02.png", 32, 128, "#7a7a86", Shape::BOX, false),
        // Its outline margin eats 6 px top and bottom: the lid shows 12 px tall.
        figure("Picture/Building/Neutral_Buildings/Wood_Trap_Door01.png", 96, 24, "#8a6030", Shape::BOX, false),
        figure("Picture/Building/Neutral_Buildings/Wood_Trap_Door01_Handle.png", 12, 8, "#c0a060", Shape::BOX, false),
        figure("Picture/Building/Trap/Reinforce_Location/Reinforce_Location_01.png", 64, 96, "#3a3028", Shape::CAPSULE, false),
        figure("Picture/Building/Trap/Reinforce_Location/Reinforce_Location_02.png", 64, 96, "#7a5030", Shape::BOX, false),
        figure("Picture/Building/Furniture/Background_Door01.png", 64, 96, "#6a7080", Shape::BOX, false),
        figure("Picture/Building/Trap/Bat_Cave.png", 48, 48, "#2a2420", Shape::ELLIPSE, false),
        // The overhead bubbles: spotted a foe, noticed something, afraid.
        figure("Picture/UI/Emoji/Alert.png", 24, 24, "#eb3c32", Shape::TRIANGLE, false),
        figure("Picture/UI/Emoji/Question.png", 24, 24, "#fadc46", Shape::ELLIPSE, false),
        figure("Picture/UI/Emoji/Feal_Emoji.png", 24, 24, "#7896eb", Shape::DIAMOND, false),
        // The defense crates' icons, one per kind.
        figure("Picture/Maps/Defense_Map_Goods/Goods_Alloy.png", 28, 28, "#9ab0c0", Shape::BOX, false),
        figure("Picture/Maps/Defense_Map_Goods/Goods_Chip.png", 28, 28, "#2e8b57", Shape::DIAMOND, false),
        figure("Picture/Maps/Defense_Map_Goods/Goods_Herb.png", 28, 28, "#5ab84a", Shape::ELLIPSE, false),
        figure("Picture/Maps/Defense_Map_Goods/Goods_Gem.png", 28, 28, "#d83de8", Shape::DIAMOND, false),
        figure("Picture/Maps/Defense_Map_Goods/Goods_Coin.png", 28, 28, "#f0c020", Shape::ELLIPSE, false),
    };
    // The caller gets a reference to the static table, which lives until the program ends, so it
    // can be kept and passed to generate without copying. Binding it to a plain auto variable
    // instead would copy all the rows and their strings. The const keeps callers from changing
    // rows that others are reading; whoever needs a different list has to build its own vector.
    return table;
}

// Gives the file name of one animation strip by placing the strip's name before the extension:
// "Placeholder/Character.png" with "idle" becomes "Placeholder/Character_idle.png". The code that
// writes a strip and the code that loads it have to agree on this rule, so both should take the
// name from here. The function neither looks at the manifest nor checks that the strip exists.
std::string strip_path(const std::string& game_path, const std::string& strip) {
    // The search runs from the end, so only the last dot counts and earlier ones stay part of the
    // name: "a.b.png" gives "a.b_idle.png". If there is no dot the result is npos, which the check
    // below has to catch before the value is used as a position.
    const size_t dot = game_path.rfind('.');
    // The last slash marks where the file name begins, and it is needed to recognise a dot that
    // belongs to a folder. Only the forward slash is looked for, as in the manifest's paths.
    // Searching by byte also works for the warhead and dossier files with Chinese names when the
    // text is UTF-8, since no byte of a longer character there equals a dot or a slash.
    const size_t slash = game_path.rfind('/');
    // A dot starts an extension only when it lies in the last part of the path. In "maps.v2/tree"
    // the dot is at 4 and the slash at 7, so there is none. The case without a slash needs its own
    // test: npos is the largest size_t, so dot > npos would be false and "Light.png" would be
    // treated as having no extension.
    const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    // The stem ends just before the dot and keeps the folders. For "Placeholder/Character.png" the
    // dot is at 21, so the first 21 characters, "Placeholder/Character", are taken. Without an
    // extension the whole path is the stem, including any dots in its folders.
    const std::string stem = has_ext ? game_path.substr(0, dot) : game_path;
    // The cut starts at the dot itself, so the extension brings its dot along and none has to be
    // added later. A path without one gets ".png", so "maps.v2/tree" with "run" becomes
    // "maps.v2/tree_run.png". The condition also protects the call: with npos as its start, substr
    // would throw std::out_of_range.
    const std::string ext = has_ext ? game_path.substr(dot) : std::string(".png");
    // The strip's name is inserted as it stands, so an empty one leaves a bare underscore, as in
    // "Character_.png". The result shares its folder with ordinary rows and can meet one of them:
    // a strip called "hide" on Enemy_Snapping_Turtle_Animation_body.png would get the very path of
    // the shut shell's own row. Compare new strip names with the paths that begin with the same
    // stem.
    return stem + "_" + strip + ext;
}

}  // namespace ff::art
