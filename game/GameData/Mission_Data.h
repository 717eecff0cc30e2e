// Mission_Data: the mission catalogue, a child of GameData. One constant row
// per mission the game can offer, looked up by its index ("M0", "K3", "N7",
// "S4"); the intelligence screens, the mission board and Global's mission
// life read it. Rows are shared and read-only: a reader that keeps or
// completes a record takes get_record's deep copy, never the row itself.
#pragma once

#include "engine/scene/Node.h"
#include "game/Maps/Global.h"

namespace ff::game {

class Mission_Data : public Node {
    FF_CLASS(Mission_Data, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "GameData/Mission_Data".
    static Node* build();

    Mission_Data();

    // Index to row, in catalogue order. add_DLC of Global alone files more rows.
    Dictionary All_Intelligence_Data = build_catalogue();

    // The rows by name: the same objects the index holds.
    const Dictionary Main_Mission_Wolf_Jack = row("M0");
    const Dictionary Main_Mission_Wolf_Jack_2 = row("M1");
    const Dictionary Map_Piece_Jungle = row("K0");
    const Dictionary Map_Piece_Factory = row("K1");
    const Dictionary Map_Piece_City = row("K2");
    const Dictionary Map_Piece_Jungle_2 = row("K3");
    const Dictionary Map_Piece_Factory_2 = row("K4");
    const Dictionary Map_Piece_City_2 = row("K5");
    const Dictionary Alloy_Mission_01 = row("N0");
    const Dictionary Herb_Mission_01 = row("N1");
    const Dictionary Chip_Mission_01 = row("N2");
    const Dictionary Stone_Giant_Relic = row("N3");
    const Dictionary Jungle_Defense_1 = row("N4");
    const Dictionary Factory_Defense_1 = row("N5");
    const Dictionary Mountain_Defense_1 = row("N6");
    const Dictionary Destroy_Mission_01 = row("N7");
    const Dictionary Destroy_Mission_02 = row("N8");
    const Dictionary Destroy_Mission_03 = row("N9");
    const Dictionary Destroy_Mission_04 = row("N10");
    const Dictionary Rescue_Hostages_01 = row("N11");
    const Dictionary Rescue_Hostages_02 = row("N12");
    const Dictionary Rescue_Hostages_03 = row("N13");
    const Dictionary Rescue_Hostages_04 = row("N14");
    const Dictionary Sundries_01 = row("S0");
    const Dictionary Sundries_02 = row("S1");
    const Dictionary Sundries_03 = row("S2");
    const Dictionary Football_Game = row("S3");
    const Dictionary Basketball_Game = row("S4");

    // The pool an ordinary intelligence item draws its cards from.
    const Array All_Mission = rows({"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11",
                                    "N12", "N13", "N14"});
    // The collectible documents; GameData lists the ones not yet found.
    const Array All_Sundries = rows({"S0", "S1", "S2"});
    const Array All_Key_Intelligence = rows({"K0", "K1", "K2", "K3", "K4", "K5"});
    const Array All_Main_Mission = rows({"M1"});

    // The mission board's area gathering missions, outside the index.
    const Dictionary Intelligence_Gather_Jungle = gathering_template("Jungle");
    const Dictionary Intelligence_Gather_Factory = gathering_template("Factory");
    const Dictionary Intelligence_Gather_City = gathering_template("City");
    const Dictionary Intelligence_Gather_Mountain = gathering_template("Mountain");

    // A writable deep copy of the row filed under `index`; nil (logged) when none is.
    Variant get_record(const String& index) const;
    // A writable deep copy of the area's gathering template ("Mountain" as
    // records write it); nil (logged) for another text.
    Variant get_template(const String& area) const;

private:
    static Dictionary build_catalogue();
    static Dictionary gathering_template(const char* area);
    Dictionary row(const char* index) const;
    Array rows(std::initializer_list<const char*> indexes) const;
};

// An optional record key (Treasure_Mode, Beast_Card_Basic, Min_Threat_Level,
// the card traits): nil when absent, and, logged, when not of `type`.
Variant optional_record_key(const Dictionary& record, const String& key, Variant::Type type);
// A saved main-mission entry's counter (Current_Step, Intelligence_Found_Amount):
// 0 when absent, and, logged, when not an integer.
int64_t entry_count(const Dictionary& entry, const String& key);

// The one reading of a record's "Map_Area" ("Jungle", "Factory", "City",
// "Mountain") for every screen and for the mission start.
bool is_record_area(const Variant& text);
// Unknown text: logged, and the Jungle, as the room assembly falls back.
Global::Map_Areas area_from_record(const Variant& text);
// The area's label ("K_Mountains" for "Mountain"); the Jungle's for unknown text.
String area_label_key(const Variant& text);
// The area's threat level from GameData; 0 for unknown text or without GameData.
int area_threat_level(const Variant& text);

}  // namespace ff::game
