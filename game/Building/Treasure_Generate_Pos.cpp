/*
 * Fills a marker on the map with one thing: a treasure box, a caged hostage or an explosives
 * store. The three setters each ask may_place() and then call place(), which adds the chosen scene
 * as the marker's child. placed_ is shared by them, so the first to succeed shuts out the others.
 */
#include "game/Building/Treasure_Generate_Pos.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Generate_Pos)

namespace {
constexpr Vector2 MARK_SIZE{48, 32};
constexpr Color MARK_COLOR{1.0, 0.85, 0.2, 0.5};
}  // namespace

void Treasure_Generate_Pos::bind(ClassInfo& c) {
    c.property("Treasure_Box_List", &Treasure_Generate_Pos::Treasure_Box_List);
    c.method("set_treasure_box", &Treasure_Generate_Pos::set_treasure_box, CALL_FROM_HOST);
    c.method("set_cage_hostage", &Treasure_Generate_Pos::set_cage_hostage, CALL_FROM_HOST);
    c.method("set_explosives_storage", &Treasure_Generate_Pos::set_explosives_storage, CALL_FROM_HOST);
}

Treasure_Generate_Pos::Treasure_Generate_Pos() { set_name("Treasure_Generate_Pos"); }

Node* Treasure_Generate_Pos::build_named(const String& name) {
    auto* marker = new Treasure_Generate_Pos();
    marker->set_name(name);
    auto* mark = marker->add_new<ColorRect2D>("Mark", MARK_SIZE, MARK_COLOR);
    // Puts the mark's bottom centre on the marker's origin: it spans -24 to 24 across and -32 to 0
    // in height.
    mark->set_position({-MARK_SIZE.x / 2, -MARK_SIZE.y});
    mark->hide();
    return marker;
}

void Treasure_Generate_Pos::set_treasure_box(int type) {
    if (type < FIRST_BOX || type > LAST_BOX) {
        log_warning(cat(get_name(), " 收到无效的宝箱类型 ", type, "，丢弃"));
        return;
    }
    // FIRST_BOX takes entry 0 and LAST_BOX entry LAST_BOX - FIRST_BOX, so a list set from outside
    // must reach that far.
    if (may_place("set_treasure_box", Array{int64_t(type)})) place(Treasure_Box_List[type - FIRST_BOX].as_string());
}

void Treasure_Generate_Pos::set_cage_hostage() {
    if (may_place("set_cage_hostage", Array())) place(Cage_Hostage);
}

void Treasure_Generate_Pos::set_explosives_storage() {
    if (may_place("set_explosives_storage", Array())) place(Explosives_Storage);
}

bool Treasure_Generate_Pos::may_place(const char* method, const Array& args) {
    // Tested before mirror_from_host(), so a marker already in use does not mirror the refused
    // call.
    if (placed_) {
        log_warning(cat(get_name(), " 已有宝物，", method, " 丢弃"));
        return false;
    }
    return NetWorkManager::mirror_from_host(this, method, args);
}

void Treasure_Generate_Pos::place(const String& path) {
    // Set before the scene is looked up, so a path that cannot be made uses the marker up as well,
    // and later calls are dropped.
    placed_ = true;
    Node* content = SceneRegistry::get().has(path) ? SceneRegistry::get().instance(path) : nullptr;
    if (!content) {
        log_warning(cat(get_name(), " 无法生成宝物 ", path));
        return;
    }
    add_child(content);
}

}  // namespace ff::game
