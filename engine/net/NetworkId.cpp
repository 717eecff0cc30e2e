/*
 * Builds names from network ids and gives them to nodes only after checking spelling and siblings,
 * so a refused call leaves the node and the tree unchanged.
 */
#include "engine/net/NetworkId.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace ff::net {

String network_name(const String& base, int64_t nid) { return cat(base, nid); }

String network_text_id(int64_t number, const String& owner_name) { return cat(number, "_", owner_name); }

namespace {

bool name_free(const Node* parent, const Node* node, const String& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/:") != String::npos) {
        log_error(cat("网络名称无效: \"", name, "\""));
        return false;
    }
    // Without a parent there are no siblings, so only the spelling is checked.
    Node* same = parent ? parent->get_node_or_null(name) : nullptr;
    // A node that already has this name does not clash with itself.
    if (same && same != node) {
        log_error(cat("网络名称冲突: ", parent->get_path(), " 下已有 ", name));
        return false;
    }
    return true;
}

}  // namespace

bool set_network_name(Node& node, const String& name) {
    if (!name_free(node.get_parent(), &node, name)) return false;
    node.set_name(name);
    return true;
}

bool add_network_child(Node& parent, Node* child, const String& name) {
    if (!child || child->get_parent() || !name_free(&parent, child, name)) return false;
    // Named before it is added, so it joins the parent under its final name.
    child->set_name(name);
    parent.add_child(child);
    return true;
}

}  // namespace ff::net
