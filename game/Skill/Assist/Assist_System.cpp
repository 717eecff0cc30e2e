/*
 * Starts an assist's scene as a child of one shared node and gives the running assist its common
 * steps: aiming from the skill pages, paying a charge and putting its object into the world. The
 * page steps reach the pages through Current_Button, so they depend on launch_assist having stored
 * the button first. Charges are written straight into the rows held by GameData. Buttons and pages
 * are kept as ids and looked up at each use, since they can be gone while an assist still runs.
 */
#include "game/Skill/Assist/Assist_System.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkId.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/PlayerUI.h"
#include "game/Skill/Assist/Assist_Launch_Button.h"
#include "game/UI/Skill_UI/Skill_Page_Button.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Assist_System)

void Assist_System::bind(ClassInfo& c) {
    c.property("Current_Button", &Assist_System::Current_Button);
    c.method("launch_assist", &Assist_System::launch_assist, CALL_SCRIPT);
}

Node* Assist_System::build() { return new Assist_System(); }

Assist_System::Assist_System() : Node("Assist_System") {}

Assist_System* Assist_System::get() {
    const Global* global = Global::get();
    return global ? global->Assist_System : nullptr;
}

// An unknown index, a row without "Path" and a scene that cannot be made all end in a null assist,
// so one check covers them and Current_Button keeps its old value.
void Assist_System::launch_assist(const String& index, Node* button) {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->All_Assist.get(index, Dictionary()).as_dictionary() : Dictionary();
    const String path = row.get("Path", "").as_string();
    Node* assist = path.empty() ? nullptr : SceneRegistry::get().instance(path);
    if (!assist) {
        log_warning(cat("援助 ", index, " 没有场景，不发动"));
        return;
    }
    // Stored before add_child, so an assist that starts to aim as it enters the tree already finds
    // its pages.
    Current_Button = button ? button->get_instance_id() : ObjectId();
    add_child(assist);
}

Dictionary Assist_System::available_row(const String& index) {
    const GameData* data = GameData::get();
    if (!data) return Dictionary();
    // The lists are searched in this order and the first match wins. The row shares its contents
    // with the list, which lets spend_charge write through it; a deep copy would leave the save
    // unchanged.
    for (const Array* rows : {&data->PigSally_Available_Assist, &data->Victor_Available_Assist,
                              &data->ToadEd_Available_Assist})
        for (const Variant& row : *rows)
            if (const Dictionary* record = row.get_if<Dictionary>(); record && record->get("Assist_Index") == Variant(index))
                return *record;
    return Dictionary();
}

void Assist_System::spend_charge(const String& index) {
    Dictionary row = available_row(index);
    if (row.empty()) {
        log_warning(cat("援助 ", index, " 不在可用列表中，不扣次数"));
    } else {
        const Variant amount = row.get("Amount", 0);
        row.set("Amount", (amount.is_num() ? amount.as_int() : 0) - 1);
    }
    // Runs even when no row was found. The control may be freed by now, or be one without
    // "update", hence both checks.
    if (Node* button = object_cast<Node>(Current_Button); button && button->has_method("update")) button->call("update");
}

Skill_System_UI* Assist_System::launching_pages() const {
    const auto* button = object_cast<Assist_Launch_Button>(Current_Button);
    return button ? object_cast<Skill_System_UI>(button->Skill_System) : nullptr;
}

ObjectId Assist_System::begin_page_aim(Node* assist) {
    Skill_System_UI* pages = launching_pages();
    return skill_page_button::enter_release_mode(*assist, pages ? pages->get_instance_id() : ObjectId(),
                                                 "援助不是从技能界面发动的，取消");
}

void Assist_System::end_page_aim(Node* assist, ObjectId locator) {
    skill_page_button::quit_locator(locator);
    Skill_System_UI* pages = launching_pages();
    // The id check keeps an assist that no longer holds the pages from ending the release mode of
    // another skill.
    if (pages && pages->is_Using_Skill && pages->Skill_in_Use == assist->get_instance_id())
        pages->quit_skill_release_mode();
}

bool Assist_System::add_launched(Node& scene, Node* object, const char* message, const Variant& what, Vector2 at) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) {
        scene.add_child(object);
        return true;
    }
    // A client gets the object's network name back as text; an empty text means it did not join,
    // and the others are told nothing.
    if (!net->is_Server) {
        const String text = net->add_launched_child(scene, object);
        if (text.empty()) return false;
        net->remote_rpc(net, message, Array{text, what, at});
        return true;
    }
    const int64_t nid = net->new_nid();
    bool joined = false;
    // An object with set_network_ID receives the number before it joins and keeps its own name;
    // for any other the number goes into the node name.
    if (object->has_method("set_network_ID")) {
        object->call("set_network_ID", Array{nid});
        joined = net::add_network_child(scene, object, object->get_name());
    } else {
        joined = net::add_network_child(scene, object, net::network_name(object->get_name(), nid));
    }
    if (!joined) {
        object->free();
        return false;
    }
    // Sent after the join, so the others do not hear of an object the host failed to add.
    net->remote_rpc(net, message, Array{nid, what, at});
    return true;
}

Node* Assist_System::scene() {
    const Global* global = Global::get();
    return global ? global->get_current_scene() : nullptr;
}

void Assist_System::show_release_overlay(bool on) {
    const Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player) return;
    if (player->UI) on ? player->UI->show_skill_release_UI() : player->UI->hide_skill_release_UI();
    player->Lock_Camera = !on;
}

}  // namespace ff::game
