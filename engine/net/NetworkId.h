// Names of objects created at run time in an online game. The creator names
// its node with the network id before the creation message goes out, and
// every receiver names its copy the same, so later messages find the object
// by the same path on every machine.
#pragma once

#include "engine/core/Variant.h"

#include <cstdint>

namespace ff {
class Node;
}

namespace ff::net {

// The kind's name followed by the id: "Bullet" and 17 give "Bullet17".
String network_name(const String& base, int64_t nid);
// The id of an object a client launches on its own: the number, "_" and the
// launching character's node name, so ids drawn on two machines never collide.
String network_text_id(int64_t number, const String& owner_name);

// Names `node` exactly `name`, before or after it joins its parent. False
// (logged) when a sibling already has the name or the name is no plain node
// name: the node would end up with another path than its copies.
bool set_network_name(Node& node, const String& name);
// Names `child` and adds it under `parent`; false (logged, the caller still
// owns `child`) on the same faults.
bool add_network_child(Node& parent, Node* child, const String& name);

}  // namespace ff::net
