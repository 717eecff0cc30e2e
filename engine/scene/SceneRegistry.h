// Scenes are C++ builder functions registered under the game's scene path
// ("Maps/Map_Base"). instance() gives a fresh, unparented subtree whose nodes
// are owned by its root, the way a loaded scene file would be.
#pragma once

#include "engine/core/Variant.h"

#include <functional>
#include <map>
#include <vector>

namespace ff {

class Node;

using SceneBuilder = std::function<Node*()>;

class SceneRegistry {
public:
    static SceneRegistry& get();

    void add(const String& path, SceneBuilder builder);
    bool has(const String& path) const;
    // Unknown path or a failing builder: logged, nullptr.
    Node* instance(const String& path) const;
    // instance() whose root must be a T; a root of another type is logged
    // and freed, and the caller gets nullptr.
    template <class T>
    T* instance_as(const String& path) const {
        Node* root = instance(path);
        if (!root) return nullptr;
        if (T* typed = dynamic_cast<T*>(root)) return typed;
        discard_mistyped(root, path);
        return nullptr;
    }
    std::vector<String> paths() const;

    // The whole table, to put back later: tests that swap a builder in for
    // one test restore the table so the next test sees the real scenes.
    using Table = std::map<String, SceneBuilder>;
    Table snapshot() const { return builders_; }
    void restore(Table table) { builders_ = std::move(table); }

private:
    static void discard_mistyped(Node* root, const String& path);

    Table builders_;
};

}  // namespace ff
