// Teaching_Tips_List: the floor tips of the base and the training house, the
// node "Teaching_Tips_List" whose children the teaching mission hides one by
// one as the lessons they explain are done.
#pragma once

#include <initializer_list>

#include "engine/core/Math.h"

namespace ff {
class Node;
}

namespace ff::game::Teaching_Tips_List {

struct Tip {
    const char* name;
    const char* key;
    Vector2 at;
};

// Adds the list to `map` with one tip per entry.
void add_to(Node* map, std::initializer_list<Tip> tips);

}  // namespace ff::game::Teaching_Tips_List
