#include "game/Prop/Ladder.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Ladder)

void Ladder::bind(ClassInfo& c) {
    c.property("Ladder_Type", &Ladder::get_Ladder_Type, &Ladder::set_Ladder_Type);
    c.property("Ladder_Height", &Ladder::get_Ladder_Height, &Ladder::set_Ladder_Height);
}

// The top marker sits where a climber steps off, just above the top piece.
Node* Ladder::build() {
    auto* ladder = new Ladder();
    ladder->set_name("Ladder");
    ladder->add_to_group("Ladder");
    ladder->set_collision_layer(0);
    ladder->set_collision_mask(0);
    ladder->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({WIDTH, PIECE}));
    auto* top = ladder->add_new<Sprite>("Top");
    top->set_scale({PICTURE_SCALE, PICTURE_SCALE});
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

void Ladder::set_Ladder_Type(int type) {
    if (type != Wood && type != Metal) {
        log_warning(cat(get_name(), " 的梯子种类 ", type, " 无效，改用金属"));
        type = Metal;
    }
    Ladder_Type = type;
    if (is_inside_tree()) dress();
}

void Ladder::set_Ladder_Height(int height) {
    Ladder_Height = std::max(1, height);
    if (is_inside_tree()) rebuild();
}

String Ladder::piece_picture() const {
    return Ladder_Type == Wood ? "Picture/Props/Wood_Ladder.png" : "Picture/Props/Ladder.png";
}
String Ladder::top_picture() const {
    return Ladder_Type == Wood ? "Picture/Props/Wood_Ladder_Top.png" : "Picture/Props/Ladder_Top.png";
}

void Ladder::rebuild() {
    for (ObjectId id : Ladder_List)
        if (auto* piece = dynamic_cast<Node*>(object_from_id(id))) piece->queue_free();
    Ladder_List.clear();
    for (int i = 1; i < Ladder_Height; ++i) {
        auto* piece = add_new<Sprite>(cat("Piece", i));
        piece->set_scale({PICTURE_SCALE, PICTURE_SCALE});
        piece->set_position({0, PIECE * i});
        Ladder_List.push_back(piece->get_instance_id());
    }
    const double half = PIECE / 2 * Ladder_Height;
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) {
        shape->set_shape(Shape2D::rectangle({WIDTH, half * 2}));
        shape->set_position({0, half - PIECE / 2});
    }
    if (Bottom_Position) Bottom_Position->set_position({0, PIECE * (Ladder_Height - 1) + FOOT_OFFSET});
    dress();
}

void Ladder::dress() {
    if (auto* top = dynamic_cast<Sprite*>(get_node_or_null("Top"))) top->set_texture_path(top_picture());
    for (ObjectId id : Ladder_List)
        if (auto* piece = dynamic_cast<Sprite*>(object_from_id(id))) piece->set_texture_path(piece_picture());
}

}  // namespace ff::game
