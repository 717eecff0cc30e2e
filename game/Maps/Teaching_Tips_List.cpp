/*
 * Builds a list node under the map, giving each tip its own named node with a Label inside, so one
 * tip can be found by name and hidden whole.
 */
#include "game/Maps/Teaching_Tips_List.h"

#include "engine/scene/Node2D.h"
#include "engine/ui/Label.h"

namespace ff::game::Teaching_Tips_List {

namespace {
constexpr Color TIP_COLOR = Color::from_rgba8(255, 244, 200);
}

void add_to(Node* map, std::initializer_list<Tip> tips) {
    auto* list = map->add_new<Node2D>("Teaching_Tips_List");
    for (const Tip& tip : tips) {
        auto* node = list->add_new<Node2D>(tip.name);
        node->set_position(tip.at);
        auto* label = node->add_new<Label>("Label");
        label->set_text(tip.key);
        label->set_modulate(TIP_COLOR);
    }
}

}  // namespace ff::game::Teaching_Tips_List
