// Ladder: a climbable ladder of wood or metal, Ladder_Height pieces of 64
// units below its top piece. It is the area the characters' ladder feelers
// meet (group "Ladder"); climbers read Top_Position, Bottom_Position and
// Ladder_Type, the step sounds Ladder_Type. Feet meet its top at the strip
// "Ladder_Top" (group "Ladder_Top"). Its pieces (the top "Top" and
// "Piece1".. below) each carry a "Ladder_Area" for climbers that feel pieces,
// the top and bottom piece marked. It rebuilds whenever its height or kind
// is set once in the tree.
#pragma once

#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace ff::game {

// One 64-unit piece of a ladder, with the area "Ladder_Area" that a climber
// feels; the ladder marks its top and bottom piece so a climber knows which
// way the ladder goes from where it stands.
class Ladder_Piece : public Sprite {
    FF_CLASS(Ladder_Piece, Sprite)
public:
    static void bind(ClassInfo& c);
    static Ladder_Piece* build(const String& name);
    bool is_top_Ladder = false;
    bool is_bottom_Ladder = false;
};

class Ladder : public Area {
    FF_CLASS(Ladder, Area)
public:
    enum Ladder_Types { Wood = 0, Metal = 1 };

    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double PIECE = 64;
    // Pictures are drawn at twice their size.
    static constexpr double PICTURE_SCALE = 2;
    // The foot marker stands this far below the last piece's top.
    static constexpr double FOOT_OFFSET = 24;
    static constexpr double WIDTH = 32;
    // Height of the "Ladder_Top" strip across the top marker.
    static constexpr double TOP_STRIP = 16;

    Ladder();

    int Ladder_Type = Metal;
    int Ladder_Height = 1;
    std::vector<ObjectId> Ladder_List;
    Node2D* Top_Position = nullptr;
    Node2D* Bottom_Position = nullptr;

    int get_Ladder_Type() const { return Ladder_Type; }
    int get_Ladder_Height() const { return Ladder_Height; }
    void set_Ladder_Type(int type);
    void set_Ladder_Height(int height);

protected:
    void _ready() override;

private:
    static Area* top_area();
    void rebuild();
    void mark_bottom();
    void dress();
    String piece_picture() const;
    String top_picture() const;
};

}  // namespace ff::game
