/*
 * Maps scene paths to builder functions and runs the builder on each request. instance then
 * records the path on the new root and makes that root the owner of descendants that have none. An
 * unknown path, a thrown std::exception or a null root is logged and gives nullptr.
 */
#include "engine/scene/SceneRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <exception>

namespace ff {
namespace {

void own_subtree(Node* root, Node* n) {
    for (Node* c : n->get_children()) {
        // A nested scene built through instance already has its inner owners, which stay; only its
        // ownerless root is given the outer root.
        if (!c->get_owner()) c->set_owner(root);
        own_subtree(root, c);
    }
}

}  // namespace

SceneRegistry& SceneRegistry::get() {
    static SceneRegistry r;
    return r;
}

void SceneRegistry::add(const String& path, SceneBuilder builder) {
    // The later builder replaces the earlier one.
    if (builders_.count(path)) log_warning(cat("场景重复注册: ", path));
    builders_[path] = std::move(builder);
}

// instance_as returns nullptr after this, so no caller is left to free the root.
void SceneRegistry::discard_mistyped(Node* root, const String& path) {
    log_error(cat("场景根节点类型不符: ", path, " (", root->get_class(), ")"));
    delete root;
}

bool SceneRegistry::has(const String& path) const { return builders_.count(path) > 0; }

Node* SceneRegistry::instance(const String& path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        log_error(cat("场景不存在: ", path));
        return nullptr;
    }
    Node* root = nullptr;
    try {
        root = it->second();
    } catch (const std::exception& e) {
        log_error(cat("场景创建失败: ", path, ": ", e.what()));
        return nullptr;
    }
    if (!root) {
        log_error(cat("场景创建失败: ", path));
        return nullptr;
    }
    root->set_scene_file_path(path);
    own_subtree(root, root);
    return root;
}

std::vector<String> SceneRegistry::paths() const {
    std::vector<String> out;
    for (const auto& [p, b] : builders_) out.push_back(p);
    return out;
}

}  // namespace ff
