#include "game/Character/Ladder_Test.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ladder_Test)

void Ladder_Test::bind(ClassInfo& c) {
    c.signal("ladder_in", &Ladder_Test::signal_ladder_in);
    c.signal("ladder_out", &Ladder_Test::signal_ladder_out);
    c.signal("ladder_top_in", &Ladder_Test::signal_ladder_top_in);
    c.signal("ladder_top_out", &Ladder_Test::signal_ladder_top_out);
}

Ladder_Test* Ladder_Test::build(Vector2 size) {
    auto* test = new Ladder_Test();
    test->set_name("Ladder_Test");
    test->set_collision_layer(0);
    test->set_collision_mask(~0u);
    test->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size))->set_position({0, -size.y / 2});
    return test;
}

void Ladder_Test::_ready() {
    Area::_ready();
    signal_area_entered.connect(this, &Ladder_Test::on_entered);
    signal_area_exited.connect(this, &Ladder_Test::on_exited);
    signal_body_entered.connect(this, &Ladder_Test::on_entered);
    signal_body_exited.connect(this, &Ladder_Test::on_exited);
}

void Ladder_Test::on_entered(Node* n) {
    if (!n) return;
    if (n->is_in_group("Ladder")) signal_ladder_in.emit(n);
    else if (n->is_in_group("Ladder_Top")) signal_ladder_top_in.emit(n);
}

void Ladder_Test::on_exited(Node* n) {
    if (!n) return;
    if (n->is_in_group("Ladder")) signal_ladder_out.emit(n);
    else if (n->is_in_group("Ladder_Top")) signal_ladder_top_out.emit(n);
}

}  // namespace ff::game
