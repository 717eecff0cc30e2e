/*
 * Supplies the network tests with nodes whose remote calls leave a record, and with messages that
 * a host must refuse. Binding gives each method the call flags that decide whether a message may
 * run it. A test machine is built first and then populated with three such nodes, two under its
 * network roots and one outside them. The forged messages come from two routes: the real encoder
 * for well-formed but forbidden calls, and hand-written bytes for what has to be malformed.
 */
#include "tests/engine/net/NetTestNodes.h"

#include "engine/net/NetworkId.h"

namespace ff::test {

FF_IMPLEMENT_CLASS(Receiver)

void Receiver::bind(ClassInfo& c) {
    c.method("hit", &Receiver::hit, CALL_SCRIPT | CALL_REMOTE);
    c.method("step", &Receiver::step, CALL_REMOTE);
    // The array fills trailing parameters: a call sent with only a position runs with fast set to
    // true.
    c.method("aim", &Receiver::aim, CALL_REMOTE, Array{true});
    c.method("spawn_child", &Receiver::spawn_child, CALL_REMOTE);
    // Without CALL_REMOTE a message naming this method is refused, which the forged "secret" call
    // relies on.
    c.method("secret", &Receiver::secret, CALL_SCRIPT);
    c.method("leave", &Receiver::leave, CALL_REMOTE);
    c.method("vanish", &Receiver::vanish, CALL_REMOTE);
    c.method("host_only", &Receiver::host_only, CALL_REMOTE | CALL_REMOTE_HOST);
    c.method("who", &Receiver::who, CALL_REMOTE);
}

void Receiver::spawn_child(String name) {
    auto* child = new Receiver;
    // On refusal, such as a name already taken, the tree has not adopted the child, so it is
    // deleted here.
    if (!net::add_network_child(*this, child, name)) delete child;
}

TestMachine add_test_machine(Node* root, const String& label, net::NetSession::Role role,
                             std::unique_ptr<net::Transport> transport, int poll_timeout_ms) {
    TestMachine t{add_net_machine(root, label, role, std::move(transport), poll_timeout_ms), {}};
    t.nodes.player = t.m->scene->add_new<Node>("Players")->add_new<Receiver>("Player");
    t.nodes.manager = t.m->manager->add_new<Receiver>("Receiver");
    t.nodes.outside = t.m->home->add_new<Receiver>("Outside");
    // Moving a TestMachine moves only its unique_ptr, so these dispatcher pointers stay valid
    // after the return.
    for (Receiver* r : {t.nodes.player, t.nodes.manager, t.nodes.outside}) r->dispatcher = &t.m->dispatcher;
    return t;
}

}  // namespace ff::test

namespace ff::test {
namespace {

using Bytes = std::vector<uint8_t>;

void put_u32(Bytes& b, uint32_t v) {
    // Lowest byte first whatever the platform: 1000 becomes E8 03 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void put_text(Bytes& b, const String& s) {
    put_u32(b, uint32_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}
// kind, path, method, then `args` as raw bytes.
Bytes raw_wire(uint8_t kind, const String& path, const String& method, const Bytes& args) {
    // Braces make a single byte holding the kind; parentheses would make that many zero bytes.
    Bytes b{kind};
    put_text(b, path);
    put_text(b, method);
    b.insert(b.end(), args.begin(), args.end());
    return b;
}
Bytes master(const String& path, const String& method, const Array& args) {
    return wire(net::MessageKind::MASTER, path, method, args);
}

}  // namespace

Bytes wire(net::MessageKind kind, const String& path, const String& method, const Array& args, uint8_t origin) {
    Bytes b;
    net::encode_message({kind, path, method, args, origin}, b);
    return b;
}

std::vector<ForgedMessage> forged_messages(const String& target) {
    const net::CodecLimits limits;
    const Bytes good = master(target, "hit", Array{1, "x"});
    const Bytes truncated(good.begin(), good.end() - 3);
    // The path claims 1000 bytes but only two follow.
    Bytes past_end{2};
    put_u32(past_end, 1000);
    past_end.insert(past_end.end(), {'/', 'r'});
    Bytes deep;
    // Both ends count, so this nests max_depth + 3 arrays; a limit of 8 would give 11.
    for (int i = 0; i <= limits.max_depth + 2; ++i) {
        deep.push_back(10);  // array of one
        put_u32(deep, 1);
    }
    deep.push_back(0);
    Bytes long_text{10};
    put_u32(long_text, 1);
    long_text.push_back(5);
    // The text is present in full, so its length is the fault, not missing bytes.
    put_text(long_text, String(limits.max_text + 10, 'x'));
    Bytes big_array{10};
    // No elements follow, so the count itself must be refused before any element is read.
    put_u32(big_array, limits.max_elements + 1);
    Bytes no_args{10};
    put_u32(no_args, 0);
    // A client may send this kind, so these messages fail on their arguments instead.
    const uint8_t m = uint8_t(net::MessageKind::MASTER);
    // Each row pairs a message with text expected in the host's log. The out-of-range row widens
    // to int64_t before shifting, as 1 << 40 overflows a 32-bit int.
    return {
        {"truncated", truncated, "数据被截断"},
        {"length past the end", past_end, "长度超出剩余字节"},
        {"nesting past the limit", raw_wire(m, target, "hit", deep), "嵌套过深"},
        {"oversized text", raw_wire(m, target, "hit", long_text), "文本过长"},
        {"oversized array", raw_wire(m, target, "hit", big_array), "元素过多"},
        {"oversized message", Bytes(limits.max_message + 1, m), "消息过大"},
        {"unknown kind", raw_wire(9, target, "hit", no_args), "未知的消息种类"},
        {"unknown path", master("/root/Main/Players/Nobody", "hit", Array{1, "x"}), "节点不存在"},
        {"walks up with ..", master("/root/Main/../Outside", "hit", Array{1, "x"}), "\"..\""},
        {"absolute path outside the roots", master("/root/Host/Outside", "hit", Array{1, "x"}), "不在允许的范围内"},
        {"relative path", master("Main/Players/Player", "hit", Array{1, "x"}), "不是绝对路径"},
        {"method not remote", master(target, "secret", Array{}), "Receiver.\"secret\" 不是可远程调用的方法"},
        {"engine method not remote", master(target, "queue_free", Array{}), "不是可远程调用的方法"},
        {"unknown method", master(target, "nope", Array{}), "不是可远程调用的方法"},
        {"wrong argument type", master(target, "hit", Array{"ten", "x"}), "第 1 个参数应为 int, 收到 String"},
        {"float for an int", master(target, "hit", Array{1.0, "x"}), "第 1 个参数应为 int, 收到 float"},
        {"int out of range", master(target, "hit", Array{int64_t(1) << 40, "x"}), "第 1 个参数应为 int"},
        {"too few arguments", master(target, "hit", Array{1}), "需要 2 个参数, 收到 1"},
        {"too many arguments", master(target, "hit", Array{1, "x", 3}), "需要 2 个参数, 收到 3"},
        {"host-only puppet", wire(net::MessageKind::PUPPET, target, "hit", Array{1, "x"}), "puppet 只有主机能发给客户端"},
        {"host-only welcome", wire(net::MessageKind::WELCOME, "", "", Array{2}), "welcome 只有主机能发给客户端"},
        {"host-only receiver", master(target, "host_only", Array{}), "Receiver.\"host_only\" 只接受主机的调用"},
        {"host-only receiver for everyone", wire(net::MessageKind::REMOTE, target, "host_only", Array{}),
         "Receiver.\"host_only\" 只接受主机的调用"},
    };
}

}  // namespace ff::test
