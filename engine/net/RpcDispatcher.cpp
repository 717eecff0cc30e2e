/*
 * Turns a peer's message into a call on a node. accept chains the checks: resolve finds the node,
 * call_fits judges the method and its arguments, and the target gives its own verdict last. run
 * repeats none of them, so it must only be given what accept returned. Both directions share
 * roots_: path_of writes a node's path from it and resolve reads one back. role_fault stands apart
 * and judges only the direction a message travels.
 */
#include "engine/net/RpcDispatcher.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace ff::net {
namespace {

// Peer text goes into our log: no control characters, bounded length.
String printable(const String& s) {
    constexpr size_t MAX = 96;
    String out;
    for (size_t i = 0; i < s.size() && i < MAX; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : char(c);
    }
    if (s.size() > MAX) out += "...";
    return "\"" + out + "\"";
}

// Empty when every step is a plain name; the refusal reason otherwise.
const char* path_fault(const String& path) {
    if (path.empty() || path[0] != '/') return "路径不是绝对路径";
    // The bound is <= so that a trailing slash yields one last empty step: "/a/" is refused, and
    // so is "/" alone, while "/a/b" passes with the steps a and b.
    for (size_t pos = 1; pos <= path.size();) {
        size_t next = std::min(path.find('/', pos), path.size());
        const String step = path.substr(pos, next - pos);
        if (step.empty()) return "路径含有空的一级";
        if (step == "." || step == "..") return "路径含有 \".\" 或 \"..\"";
        pos = next + 1;
    }
    return nullptr;
}

// The slash test keeps out a sibling that shares the prefix: "/game2/x" is not under "/game", as
// its character at index 5 is '2'. A root's own path is not under itself; resolve matches that
// case first.
bool under(const String& path, const String& root) {
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/';
}

}  // namespace

void log_refusal(const String& peer, const String& why) {
    log_warning(cat("拒绝来自 ", peer, " 的网络消息: ", why));
}

void RpcDispatcher::add_root(Node* root) {
    if (root) add_root(root, root->get_path());
}

void RpcDispatcher::add_root(Node* root, const String& path) {
    if (!root) return;
    if (path_fault(path)) {
        log_error(cat("网络根节点路径无效: ", path));
        return;
    }
    // Adding a node again replaces its entry and moves it to the end of the search order. A bad
    // path has returned by now, leaving the earlier entry as it was.
    remove_root(root);
    roots_.push_back({root->get_instance_id(), path});
}

void RpcDispatcher::remove_root(Node* root) {
    if (!root) return;
    const ObjectId id = root->get_instance_id();
    std::erase_if(roots_, [id](const Root& r) { return r.node == id; });
}

String RpcDispatcher::path_of(const Node* node) const {
    for (const Root& r : roots_) {
        // roots_ keeps instance ids, so an entry whose object no longer resolves is passed over,
        // here and in resolve.
        const Node* root = object_cast<Node>(r.node);
        if (!root || !node) continue;
        if (root == node) return r.path;
        if (root->is_a_parent_of(node)) return r.path + "/" + node->get_path_from(root);
    }
    log_error(cat("网络路径: 节点 ", node ? node->get_path() : String("(空)"), " 不在允许的根节点下"));
    return {};
}

Node* RpcDispatcher::resolve(const String& path, const String& peer) const {
    if (const char* fault = path_fault(path)) {
        log_refusal(peer, cat(fault, ": ", printable(path)));
        return nullptr;
    }
    for (const Root& r : roots_) {
        Node* root = object_cast<Node>(r.node);
        if (!root) continue;
        if (path == r.path) return root;
        if (!under(path, r.path)) continue;
        // The first root that covers the path decides; later ones are not tried when the node is
        // missing. Root "/a" is asked for "b/c" when the path is "/a/b/c".
        if (Node* n = root->get_node_or_null(path.substr(r.path.size() + 1))) return n;
        log_refusal(peer, cat("节点不存在: ", printable(path)));
        return nullptr;
    }
    log_refusal(peer, cat("路径不在允许的范围内: ", printable(path)));
    return nullptr;
}

bool RpcDispatcher::call_fits(Object* target, const Message& m, const String& peer, bool from_host) const {
    const MethodInfo* mi = target->get_class_info().find_method(m.method);
    const String what = cat(target->get_class(), ".", printable(m.method));
    // CALL_REMOTE_HOST only narrows CALL_REMOTE: a method with the host flag alone is refused
    // here.
    if (!mi || !(mi->flags & CALL_REMOTE)) {
        log_refusal(peer, cat(what, " 不是可远程调用的方法"));
        return false;
    }
    if ((mi->flags & CALL_REMOTE_HOST) && !from_host) {
        log_refusal(peer, cat(what, " 只接受主机的调用"));
        return false;
    }
    if (String fault = mi->argument_fault(m.args); !fault.empty()) {
        log_refusal(peer, cat(what, " ", fault));
        return false;
    }
    return true;
}

Object* RpcDispatcher::accept(const Message& m, const String& peer, int sender, bool from_host) const {
    if (m.kind == MessageKind::WELCOME) {
        log_refusal(peer, "welcome 不是调用");
        return nullptr;
    }
    Node* target = resolve(m.path, peer);
    if (!target || !call_fits(target, m, peer, from_host)) return nullptr;
    if (!target->remote_call_accepted(m.method, m.args, sender)) {
        log_refusal(peer, cat(target->get_class(), ".", printable(m.method), " 不归玩家", sender, "调用或参数不被接受"));
        return nullptr;
    }
    return target;
}

void RpcDispatcher::run(Object* target, const Message& m, int sender) {
    // Put back rather than cleared, in case the call itself dispatches.
    const int outer = sender_;
    sender_ = sender;
    target->call(m.method, m.args, CALL_REMOTE);
    // If a call from player 3 leads to a nested run for player 5, sender() gives 5 inside it and 3
    // again afterwards; the outermost run puts NO_SENDER back.
    sender_ = outer;
}

const char* role_fault(MessageKind kind, bool from_host, bool to_host) {
    switch (kind) {
        case MessageKind::PUPPET:
        case MessageKind::WELCOME: return from_host && !to_host ? nullptr : "只有主机能发给客户端";
        case MessageKind::MASTER: return !from_host && to_host ? nullptr : "只能由客户端发给主机";
        case MessageKind::REMOTE: return nullptr;
    }
    // Reached by a value that matches no case, so an unlisted kind is refused.
    return "未知的消息种类";
}

}  // namespace ff::net
