// Tree structure: names, paths, groups, owners, freeing and the scene registry.
#include "engine/scene/Node.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "tests/support/Headless.h"

#include <string>
#include <vector>

using namespace ff;

namespace {

// A node that answers "bump" by name, so a group can mix members with and without the method. It
// also serves as a root type other than plain Node for the typed scene lookup.
class Counter : public Node {
    FF_CLASS(Counter, Node)
public:
    // The string given here is the name call_group looks up, so it must stay the same as the one
    // in the group test.
    static void bind(ClassInfo& c) { c.method("bump", &Counter::bump, CALL_SCRIPT); }
    int hits = 0;
    void bump(int by) { hits += by; }
};
FF_IMPLEMENT_CLASS(Counter)

using NodeTree = test::Headless;

// Turns a node list into names in the same order, so an expectation checks membership and order at
// once and a failure prints readable text.
std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes) out.push_back(n->get_name());
    return out;
}

TEST_F(NodeTree, SiblingNamesStayUnique) {
    auto* map = root()->add_new<Node>("Map");
    std::vector<std::string> got;
    // The nodes share one parent, so each result depends on those before it. The second and third
    // "Enemy" become Enemy2 and Enemy3; the wanted "Enemy2" is then taken and moves on to Enemy4.
    // An empty name falls back to "Node", and characters with a meaning in paths give way to "_",
    // since "a/b" or ".." as a name could not be looked up.
    for (const char* wanted : {"Enemy", "Enemy", "Enemy", "Enemy2", "", "a/b", ".."})
        got.push_back(map->add_new<Node>(wanted)->get_name());
    EXPECT_EQ(got, (std::vector<std::string>{"Enemy", "Enemy2", "Enemy3", "Enemy4", "Node", "a_b", "_"}));

    // Renaming into a clash also stays unique; a free name releases the old one.
    Node* third = map->get_node("Enemy3");
    third->set_name("Enemy");
    // The first child still holds "Enemy". Which name the clash produces is left open; it must
    // differ and must lead back to this node.
    EXPECT_NE(third->get_name(), "Enemy");
    EXPECT_EQ(map->get_node(third->get_name()), third);
    third->set_name("Boss");
    EXPECT_EQ(map->get_node_or_null("Enemy3"), nullptr);
    EXPECT_EQ(map->get_node("Boss"), third);
    // Renaming neither moves a sibling nor adds one: the first child keeps index 0 and the seven
    // children remain.
    EXPECT_EQ(map->get_node("Enemy")->get_index(), 0);
    EXPECT_EQ(map->get_child_count(), 7);
}

TEST_F(NodeTree, PathsResolveOrLogWhenRequired) {
    auto* map = root()->add_new<Node>("Map");
    auto* player = map->add_new<Node>("Player");
    auto* gun = player->add_new<Node>("Gun");
    auto* hud = root()->add_new<Node>("HUD");

    struct Case {
        Node* from;
        std::string path;
        Node* want;
    };
    // A path is walked part by part from its start node: "../../../HUD" from gun climbs to player,
    // map and root, then goes down to HUD. Empty parts from a double or trailing slash are
    // skipped, yet a wholly empty path gives null. An absolute path has to begin with the root's
    // full name, so "/rootx/Map" and "/Map" both fail, and ".." above the root gives null.
    const std::vector<Case> cases = {
        {map, "Player/Gun", gun},    {gun, "..", player},         {gun, "../..", map},
        {gun, "../../../HUD", hud},  {gun, "/root/HUD", hud},     {hud, "/root", root()},
        {player, ".", player},       {player, "Gun/", gun},       {map, "Player//Gun", gun},
        {map, "Nope", nullptr},      {map, "Player/Nope", nullptr}, {root(), "..", nullptr},
        {map, "", nullptr},          {map, "/rootx/Map", nullptr}, {map, "/Map", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.from->get_node_or_null(c.path), c.want);
        EXPECT_EQ(c.from->has_node(c.path), c.want != nullptr);
    }
    EXPECT_EQ(gun->get_path(), "/root/Map/Player/Gun");
    // The relative path climbs from hud to the parent they share, the root, and then descends to
    // gun.
    EXPECT_EQ(gun->get_path_from(hud), "../Map/Player/Gun");

    // Emptied first so that the counts below cover just the two lookups that follow.
    log().clear();
    EXPECT_EQ(map->get_node("Player/Nope"), nullptr);
    EXPECT_EQ(log().count("节点不存在: Player/Nope"), 1);
    EXPECT_EQ(map->get_node_or_null("Player/Nope"), nullptr);
    EXPECT_EQ(log().count("节点不存在"), 1);  // the optional lookup stays quiet
}

TEST_F(NodeTree, GroupsListMembersInTreeOrderAndForgetLeavers) {
    auto* map = root()->add_new<Node>("Map");
    auto* b = map->add_new<Node>("B");
    auto* a = map->add_new<Node>("A");
    auto* a1 = a->add_new<Node>("A1");
    // Joined in an order unlike the tree's.
    for (Node* n : {a1, b, a}) n->add_to_group("Character");
    // Tree order is depth first with a parent ahead of its children: B is the first child, then A,
    // then A's child A1.
    EXPECT_EQ(names(tree().get_nodes_in_group("Character")), (std::vector<std::string>{"B", "A", "A1"}));

    // Moving A to the front carries A1 along, so both now come before B.
    map->move_child(a, 0);
    EXPECT_EQ(names(tree().get_nodes_in_group("Character")), (std::vector<std::string>{"A", "A1", "B"}));

    map->remove_child(a);  // leaves the tree with its child
    EXPECT_EQ(names(tree().get_nodes_in_group("Character")), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(a1->is_in_group("Character"));  // membership kept, for re-entry
    // Re-entry puts A and A1 back on the group's list with no new add_to_group call.
    map->add_child(a);
    EXPECT_EQ(tree().get_nodes_in_group("Character").size(), 3u);

    // The free waits for the end of the frame, so one frame has to run before B is gone from the
    // group.
    b->queue_free();
    run_frames(1);
    EXPECT_EQ(names(tree().get_nodes_in_group("Character")), (std::vector<std::string>{"A", "A1"}));
    EXPECT_TRUE(tree().get_nodes_in_group("Nothing").empty());
}

TEST_F(NodeTree, CallGroupByNameSkipsMembersWithoutTheMethod) {
    auto* c1 = root()->add_new<Counter>("C1");
    auto* plain = root()->add_new<Node>("Plain");
    auto* c2 = root()->add_new<Counter>("C2");
    // The casts give the braced list one element type; a mix of Counter* and Node* would not
    // compile.
    for (Node* n : {static_cast<Node*>(c1), plain, static_cast<Node*>(c2)}) n->add_to_group("Prop");
    // The array holds the call's arguments, so 3 arrives as "by". Plain lacks the method and is
    // passed over without a log line.
    tree().call_group("Prop", "bump", Array{3});
    EXPECT_EQ(c1->hits, 3);
    EXPECT_EQ(c2->hits, 3);
    EXPECT_FALSE(log().contains("没有方法"));
    tree().call_group("Prop", "bump", Array{"three"});  // wrong type: refused per member
    EXPECT_EQ(c1->hits, 3);
    // Two lines, one for each Counter; Plain is still skipped silently and the hits stay at 3.
    EXPECT_EQ(log().count("调用失败"), 2);
}

TEST_F(NodeTree, QueueFreeFreesSubtreeAtFrameEndOnce) {
    auto* p = root()->add_new<Node>("P");
    auto* c = p->add_new<Node>("C");
    // Ids are taken while the nodes live, because validity is checked by id after the pointers
    // have gone stale.
    ObjectId pid = p->get_instance_id(), cid = c->get_instance_id();
    const size_t before = object_count();
    p->queue_free();
    p->queue_free();
    c->queue_free();  // a child queued with its parent must not be freed twice
    EXPECT_TRUE(is_instance_valid(pid));
    run_frames(1);
    EXPECT_FALSE(is_instance_valid(pid));
    EXPECT_FALSE(is_instance_valid(cid));
    // Three requests, two objects: the count falls by exactly p and c.
    EXPECT_EQ(object_count(), before - 2);
}

// A handler that frees, while a node is leaving the tree, that node, its
// parent or the node whose removal it is: the free waits for the frame's end.
TEST_F(NodeTree, FreeingANodeWhileItLeavesTheTreeWaitsForTheFrameEnd) {
    enum Target { SELF, PARENT, GRANDPARENT };
    for (Target target : {SELF, PARENT, GRANDPARENT}) {
        SCOPED_TRACE(int(target));
        auto* g = root()->add_new<Node>("G");
        auto* p = g->add_new<Node>("P");
        auto* c = p->add_new<Node>("C");
        c->add_new<Node>("Leaf");
        // Picks the node the handler will free: c itself, its parent p or its grandparent g.
        Node* victim = target == SELF ? c : target == PARENT ? p : g;
        const ObjectId gid = g->get_instance_id(), cid = c->get_instance_id();
        int exits = 0;
        // Runs in the middle of c->free(), while c is on its way out. Freeing the victim on the
        // spot would destroy nodes the outer call is still working on.
        c->signal_tree_exiting.connect(c, [&, victim] {
            ++exits;
            victim->free();
        });
        log().clear();
        c->free();  // the outer free is still running when the handler frees
        EXPECT_EQ(exits, 1);
        // The postponed free leaves one log line saying that the node is leaving the scene tree.
        EXPECT_EQ(log().count("正在离开场景树"), 1);
        run_frames(1);
        EXPECT_FALSE(is_instance_valid(cid));
        // g has to be gone only when it was the victim itself.
        if (target == GRANDPARENT) {
            EXPECT_FALSE(is_instance_valid(gid));
        }
        // After the other two rounds g is still alive and is freed here, so the next round starts
        // without it. The lookup by id gives null once g has been freed.
        if (Node* left = object_cast<Node>(gid)) left->free();
    }
}

TEST_F(NodeTree, FindNodeMatchesMasksAndRespectsOwnership) {
    // Nodes made inside the builder end up owned by the scene's root, which the lookups below
    // depend on. add_new returns the new node, so Gun_Pistol lands under Enemy_Rat and not
    // directly under the room.
    SceneRegistry::get().add("Test/Room", [] {
        auto* room = new Node("Room");
        room->add_new<Node>("Enemy_Rat")->add_new<Node>("Gun_Pistol");
        room->add_new<Node>("Enemy_Wolf");
        return room;
    });
    Node* room = SceneRegistry::get().instance("Test/Room");
    ASSERT_NE(room, nullptr);
    room->add_new<Node>("Enemy_Unowned");  // added later: no owner
    root()->add_child(room);

    EXPECT_EQ(room->get_scene_file_path(), "Test/Room");
    EXPECT_EQ(room->get_node("Enemy_Rat/Gun_Pistol")->get_owner(), room);
    // "*" stands for any run of characters and "?" for a single one.
    EXPECT_EQ(room->find_node("Enemy_W*")->get_name(), "Enemy_Wolf");
    EXPECT_EQ(room->find_node("Gun_?istol")->get_name(), "Gun_Pistol");
    EXPECT_EQ(room->find_node("Gun_*", false), nullptr);  // not a direct child
    // By default nodes without an owner are left out of the search; passing false as the third
    // argument lets them in.
    EXPECT_EQ(room->find_node("Enemy_U*"), nullptr);
    EXPECT_NE(room->find_node("Enemy_U*", true, false), nullptr);
}

TEST_F(NodeTree, UnknownOrFailingScenesLogAndGiveNull) {
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void. The exception has to stop inside instance(), which logs its text and returns null.
    SceneRegistry::get().add("Test/Broken", []() -> Node* { throw std::runtime_error("bad data"); });
    SceneRegistry::get().add("Test/Empty", []() -> Node* { return nullptr; });
    EXPECT_EQ(SceneRegistry::get().instance("Maps/Nowhere"), nullptr);
    EXPECT_TRUE(log().contains("场景不存在: Maps/Nowhere"));
    EXPECT_EQ(SceneRegistry::get().instance("Test/Broken"), nullptr);
    EXPECT_TRUE(log().contains("bad data"));
    EXPECT_EQ(SceneRegistry::get().instance("Test/Empty"), nullptr);
}

TEST_F(NodeTree, ATypedInstanceGivesItsRootOrFreesAMistypedOne) {
    SceneRegistry::get().add("Test/Counter", [] { return new Counter(); });
    Counter* counter = SceneRegistry::get().instance_as<Counter>("Test/Counter");
    ASSERT_NE(counter, nullptr);
    // The instance comes back without a parent, so the test puts it into the tree itself.
    root()->add_child(counter);
    // The plain node is freed here; ASan would report it otherwise.
    SceneRegistry::get().add("Test/Plain", [] { return new Node("Plain"); });
    // The builder succeeds but its root is no Counter, so the caller gets null and the log names
    // the scene.
    EXPECT_EQ(SceneRegistry::get().instance_as<Counter>("Test/Plain"), nullptr);
    EXPECT_TRUE(log().contains("场景根节点类型不符: Test/Plain"));
    EXPECT_EQ(SceneRegistry::get().instance_as<Counter>("Maps/Nowhere"), nullptr);
}

TEST_F(NodeTree, BadStructureRequestsAreRefused) {
    auto* a = root()->add_new<Node>("A");
    auto* b = a->add_new<Node>("B");
    a->remove_child(nullptr);
    b->add_child(a);  // a cycle
    root()->add_child(b);  // already parented
    EXPECT_EQ(b->get_parent(), a);
    EXPECT_EQ(a->get_parent(), root());
    // One line for each refused request: the null child, the cycle and the second parent. The
    // parents checked above show that none of them changed the tree.
    EXPECT_EQ(log().count("失败"), 3);
}

TEST_F(NodeTree, AutoloadsAndCurrentScene) {
    auto* global = new Node("Global");
    tree().add_autoload(global);
    auto* scene = root()->add_new<Node>("Menu");
    tree().set_current_scene(scene);
    EXPECT_EQ(root()->get_child(0), global);
    EXPECT_EQ(tree().get_current_scene(), scene);
    // The current scene is read again after a full frame, when the queued free has been carried
    // out.
    scene->queue_free();
    run_frames(1);
    EXPECT_EQ(tree().get_current_scene(), nullptr);  // a freed scene is never handed out
}

TEST_F(NodeTree, TreeOrderComparison) {
    auto* a = root()->add_new<Node>("A");
    auto* a1 = a->add_new<Node>("A1");
    auto* b = root()->add_new<Node>("B");
    // A node counts as greater when it comes later in depth-first order, whatever its depth: b
    // follows a1 although a1 is deeper. The comparison is strict, so a node is not greater than
    // itself.
    EXPECT_TRUE(b->is_greater_than(a1));
    EXPECT_TRUE(a1->is_greater_than(a));
    EXPECT_FALSE(a->is_greater_than(a1));
    EXPECT_FALSE(a->is_greater_than(a));
    EXPECT_TRUE(a->is_a_parent_of(a1));
    EXPECT_FALSE(a1->is_a_parent_of(a));
}

}  // namespace
