/*
 * Bodies that enter or leave are counted on the character itself, so overlapping areas add up. The
 * entry handler raises the count and reveals the character; the exit handler lowers it and has the
 * character choose its state again.
 */
#include "game/Character/Invisible_Enemy_Detect_Area.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Character/Character_basics.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Invisible_Enemy_Detect_Area)

void Invisible_Enemy_Detect_Area::bind(ClassInfo&) {}

Invisible_Enemy_Detect_Area* Invisible_Enemy_Detect_Area::build(Vector2 size, uint32_t mask) {
    auto* area = new Invisible_Enemy_Detect_Area();
    area->set_name("Invisible_Enemy_Detect_Area");
    area->set_collision_layer(0);
    area->set_collision_mask(mask);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    return area;
}

void Invisible_Enemy_Detect_Area::_ready() {
    Area::_ready();
    signal_body_entered.connect(this, &Invisible_Enemy_Detect_Area::on_body_entered);
    signal_body_exited.connect(this, &Invisible_Enemy_Detect_Area::on_body_exited);
}

void Invisible_Enemy_Detect_Area::on_body_entered(Node* body) {
    auto* character = dynamic_cast<Character_basics*>(body);
    if (!character) return;
    // Bodies that aren't characters have returned by now, so each entry counted here is matched by
    // one in the exit handler.
    ++character->Invisible_Detect_Area_Num;
    character->invisible_show();
}

void Invisible_Enemy_Detect_Area::on_body_exited(Node* body) {
    auto* character = dynamic_cast<Character_basics*>(body);
    if (!character) return;
    // Lowered first, so the state is chosen with the new count: leaving one of two overlapping
    // areas gives 1, not 0.
    --character->Invisible_Detect_Area_Num;
    character->set_invisible_state();
}

}  // namespace ff::game
