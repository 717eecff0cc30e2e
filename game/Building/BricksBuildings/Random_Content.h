// How a random-content placeholder (a house or an obstacle) counts itself
// into the start map: in when ready, out once, when its content is placed or
// when it leaves the tree, so a discarded branch alternative is uncounted
// before the rolls and nothing stays counted after them.
#pragma once

#include "engine/core/ObjectId.h"
#include "engine/core/Variant.h"

namespace ff {
class Node;
}

namespace ff::game {

class Map_Start;

namespace Random_Content {
// The current scene when it is a start map; null otherwise.
Map_Start* current_map();
// Counts in, remembering the map in `counted_into`; the start map, or null
// when there is none.
Map_Start* count_in(ObjectId& counted_into);
// Counts out of that same map once, even while another scene takes over;
// `placed` on a client goes through random_house_complete.
void count_out(ObjectId& counted_into, bool placed);
// The deciding machine's draw among `size` entries, sent to the clients as
// `method` [index]; -1 on a client or from an empty list.
int draw_and_send(Node* placeholder, const char* method, int64_t size);
// Whether the host's `method` [index] may place: inside the list, once.
bool may_take(const Node* placeholder, const char* method, int index, int64_t size, bool made);
// The last part of a scene path: the name its root gets.
String last_part(const String& path);
}  // namespace Random_Content

}  // namespace ff::game
