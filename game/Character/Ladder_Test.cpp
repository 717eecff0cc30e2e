/*
 * Builds two sensing areas and turns their raw overlap events into four ladder signals. Once the
 * node is ready, each area's body and area events are filtered by group and re-emitted with the
 * ladder as argument. The listening character is wired separately, by matching names.
 */
#include "game/Character/Ladder_Test.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ladder_Test)

namespace {
Area* feeler(Node* test, const char* name, Vector2 size, Vector2 centre) {
    auto* area = test->add_new<Area>(name);
    area->set_collision_layer(0);
    area->set_collision_mask(~0u);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size))->set_position(centre);
    return area;
}
}  // namespace

void Ladder_Test::bind(ClassInfo& c) {
    c.signal("ladder_in", &Ladder_Test::signal_ladder_in);
    c.signal("ladder_out", &Ladder_Test::signal_ladder_out);
    c.signal("ladder_top_in", &Ladder_Test::signal_ladder_top_in);
    c.signal("ladder_top_out", &Ladder_Test::signal_ladder_top_out);
}

Ladder_Test* Ladder_Test::build(Vector2 size) {
    auto* test = new Ladder_Test();
    test->set_name("Ladder_Test");
    // Negative y is up from the feet. For a height of 80 this box is 40 tall, centred at -60, so
    // it spans -80 to -40, the upper half of the body.
    feeler(test, "Top", {size.x, size.y / 2}, {0, -size.y * 0.75});
    feeler(test, "Button", {size.x, FOOT_HEIGHT}, {0, -FOOT_HEIGHT / 2});
    return test;
}

void Ladder_Test::connect_by_name(Node* character) {
    if (Node* ladders = character->get_node_or_null("Ladder_Test"))
        for (const char* name : {"ladder_in", "ladder_out", "ladder_top_in", "ladder_top_out"})
            ladders->connect(name, character, name);
}

void Ladder_Test::_ready() {
    Node2D::_ready();
    watch("Top", "Ladder", signal_ladder_in, signal_ladder_out);
    watch("Button", "Ladder_Top", signal_ladder_top_in, signal_ladder_top_out);
}

namespace {
// A ladder's top strip stands for its ladder: climbers read the ladder's markers.
Node* ladder_of(Node* met) {
    Node* parent = met->get_parent();
    // A strip whose parent isn't in the "Ladder" group is passed on as itself, so listeners still
    // get a node.
    return met->is_in_group("Ladder_Top") && parent && parent->is_in_group("Ladder") ? parent : met;
}
}  // namespace

// Ladders may be bodies or areas; only the group decides.
void Ladder_Test::watch(const char* name, const char* group, Signal<Node*>& in, Signal<Node*>& out) {
    auto* area = dynamic_cast<Area*>(get_node_or_null(name));
    if (!area) return;
    auto relay = [group](Signal<Node*>& sig) {
        // The signal is held by reference and the group as a bare pointer, so both must outlive
        // the connections; here they are members of this node and string literals.
        return [group, &sig](Node* n) {
            if (n && n->is_in_group(group)) sig.emit(ladder_of(n));
        };
    };
    area->signal_body_entered.connect(this, relay(in));
    area->signal_area_entered.connect(this, relay(in));
    area->signal_body_exited.connect(this, relay(out));
    area->signal_area_exited.connect(this, relay(out));
}

}  // namespace ff::game
