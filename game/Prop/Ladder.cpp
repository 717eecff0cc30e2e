/*
 * Puts together a ladder whose origin is the centre of its top piece, with further pieces hanging
 * below as y grows downward. build makes a ladder one piece high; once in the tree, _ready caches
 * the two markers and rebuild adds the lower pieces and resizes the area. Setters called before
 * that only store their value, which _ready's rebuild then applies. Ladder_List holds the lower
 * pieces alone, not the top.
 */
#include "game/Prop/Ladder.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "game/Game_Data/Collision_Layers.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Ladder_Piece)
FF_IMPLEMENT_CLASS(Ladder)

void Ladder_Piece::bind(ClassInfo& c) {
    c.property("is_top_Ladder", &Ladder_Piece::is_top_Ladder);
    c.property("is_bottom_Ladder", &Ladder_Piece::is_bottom_Ladder);
}

// The area undoes the picture's doubling, so it covers one piece wherever scale counts.
Ladder_Piece* Ladder_Piece::build(const String& name) {
    auto* piece = new Ladder_Piece();
    piece->set_name(name);
    piece->set_scale({Ladder::PICTURE_SCALE, Ladder::PICTURE_SCALE});
    auto* area = piece->add_new<Area>("Ladder_Area");
    area->set_collision_layer(Collision_Layers::bit(Collision_Layers::LADDER));
    area->set_collision_mask(0);
    area->set_scale({1 / Ladder::PICTURE_SCALE, 1 / Ladder::PICTURE_SCALE});
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({Ladder::WIDTH, Ladder::PIECE}));
    return piece;
}

void Ladder::bind(ClassInfo& c) {
    c.property("Ladder_Type", &Ladder::get_Ladder_Type, &Ladder::set_Ladder_Type);
    c.property("Ladder_Height", &Ladder::get_Ladder_Height, &Ladder::set_Ladder_Height);
}

// A strip across the top marker where the feet of one standing above the
// ladder meet it, so a character on the upper floor knows a way down.
Area* Ladder::top_area() {
    auto* area = new Area();
    area->set_name("Ladder_Top");
    area->add_to_group("Ladder_Top");
    area->set_collision_layer(Collision_Layers::bit(Collision_Layers::LADDER));
    area->set_collision_mask(0);
    // Centred on the top edge at y -32, the 16-high strip spans -40 to -24, half above the ladder
    // and half inside it.
    area->set_position({0, -PIECE / 2});
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({WIDTH, TOP_STRIP}));
    return area;
}

// The top marker sits where a climber steps off, just above the top piece.
Node* Ladder::build() {
    auto* ladder = new Ladder();
    ladder->set_name("Ladder");
    ladder->add_to_group("Ladder");
    // On the ladder layer, or the climbers' feelers, which only meet what
    // their mask names, would pass it by.
    ladder->set_collision_layer(Collision_Layers::bit(Collision_Layers::LADDER));
    ladder->set_collision_mask(0);
    ladder->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({WIDTH, PIECE}));
    ladder->add_child(top_area());
    Ladder_Piece* top = Ladder_Piece::build("Top");
    // A single piece is both ends at once; mark_bottom takes the bottom mark away when pieces are
    // added below.
    top->is_top_Ladder = true;
    top->is_bottom_Ladder = true;
    ladder->add_child(top);
    ladder->add_new<Node2D>("Top_Position")->set_position({0, -PIECE / 2});
    ladder->add_new<Node2D>("Bottom_Position")->set_position({0, FOOT_OFFSET});
    return ladder;
}

Ladder::Ladder() = default;

void Ladder::_ready() {
    Area::_ready();
    Top_Position = dynamic_cast<Node2D*>(get_node_or_null("Top_Position"));
    Bottom_Position = dynamic_cast<Node2D*>(get_node_or_null("Bottom_Position"));
    rebuild();
}

// An unknown kind is logged and becomes Metal, so the picture functions need to tell only two
// apart. The kind changes pictures alone, so dress is enough and the pieces stay.
void Ladder::set_Ladder_Type(int type) {
    if (type != Wood && type != Metal) {
        log_warning(cat(get_name(), " 的梯子种类 ", type, " 无效，改用金属"));
        type = Metal;
    }
    Ladder_Type = type;
    if (is_inside_tree()) dress();
}

void Ladder::set_Ladder_Height(int height) {
    // Zero and negative heights become 1, since the top piece is always there.
    Ladder_Height = std::max(1, height);
    if (is_inside_tree()) rebuild();
}

String Ladder::piece_picture() const {
    return Ladder_Type == Wood ? "Picture/Props/Wood_Ladder.png" : "Picture/Props/Ladder.png";
}
String Ladder::top_picture() const {
    return Ladder_Type == Wood ? "Picture/Props/Wood_Ladder_Top.png" : "Picture/Props/Ladder_Top.png";
}

// Drops the lower pieces, makes them anew for the current height and refits what depends on it.
// dress comes last because fresh pieces have no picture until it runs.
void Ladder::rebuild() {
    for (ObjectId id : Ladder_List)
        if (auto* piece = dynamic_cast<Node*>(object_from_id(id))) piece->queue_free();
    Ladder_List.clear();
    // The height counts the top piece, so the loop starts at 1: height 3 adds Piece1 at y 64 and
    // Piece2 at y 128.
    for (int i = 1; i < Ladder_Height; ++i) {
        Ladder_Piece* piece = Ladder_Piece::build(cat("Piece", i));
        piece->set_position({0, PIECE * i});
        add_child(piece);
        Ladder_List.push_back(piece->get_instance_id());
    }
    mark_bottom();
    // The box reaches from the top piece's upper edge to the last one's lower edge. For height 3,
    // half is 96: the box is 192 high, centred at y 64, and spans -32 to 160. The foot marker goes
    // to 128 + 24 = 152.
    const double half = PIECE / 2 * Ladder_Height;
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) {
        shape->set_shape(Shape2D::rectangle({WIDTH, half * 2}));
        shape->set_position({0, half - PIECE / 2});
    }
    if (Bottom_Position) Bottom_Position->set_position({0, PIECE * (Ladder_Height - 1) + FOOT_OFFSET});
    dress();
}

// The top piece outlives each rebuild, so its mark is worked out afresh both ways; lower pieces
// are new and start unmarked, so only the last needs setting.
void Ladder::mark_bottom() {
    auto* top = dynamic_cast<Ladder_Piece*>(get_node_or_null("Top"));
    if (top) top->is_bottom_Ladder = Ladder_List.empty();
    if (auto* last = Ladder_List.empty() ? nullptr : object_cast<Ladder_Piece>(Ladder_List.back()))
        last->is_bottom_Ladder = true;
}

void Ladder::dress() {
    if (auto* top = dynamic_cast<Sprite*>(get_node_or_null("Top"))) top->set_texture_path(top_picture());
    for (ObjectId id : Ladder_List)
        if (auto* piece = dynamic_cast<Sprite*>(object_from_id(id))) piece->set_texture_path(piece_picture());
}

}  // namespace ff::game
