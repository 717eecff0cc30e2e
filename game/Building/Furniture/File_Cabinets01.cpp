/*
 * Adds a random choice of picture to the storage box. The timer built into the scene triggers the
 * choice; the deciding machine shows it and, when online, sends the index to the clients, which
 * check it before showing it. The loot side is left to Storage_Box.
 */
#include "game/Building/Furniture/File_Cabinets01.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(File_Cabinets01)

void File_Cabinets01::bind(ClassInfo& c) {
    c.property("Sprite_List", &File_Cabinets01::Sprite_List);
    c.method("set_sprite", &File_Cabinets01::set_sprite, CALL_SCRIPT);
    c.method("set_sprite_net", &File_Cabinets01::set_sprite_net, CALL_FROM_HOST);
}

File_Cabinets01::File_Cabinets01() { set_name("File_Cabinets01"); }

File_Cabinets01* File_Cabinets01::build_into(File_Cabinets01* box) {
    // The base also sets a picture from this name, the same path as the first entry of
    // Sprite_List, so that one shows until the choice is made.
    Storage_Box::build_into(box, "File_Cabinets01");
    box->add_new<Timer>("Sprite_set_Timer", SPRITE_SET_SECONDS, true, true);
    return box;
}

void File_Cabinets01::_ready() {
    // The base's _ready starts the loot draw, so it must stay in this override.
    Storage_Box::_ready();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Sprite_set_Timer")))
        timer->signal_timeout.connect(this, &File_Cabinets01::set_sprite);
}

// A client waits for the host's choice.
void File_Cabinets01::set_sprite() {
    if (NetWorkManager::is_client()) return;
    const int index = int(Rng::global().randi_range(0, Sprite_List.size() - 1));
    // The index is sent, not the path, so Sprite_List must have the same order on every machine.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(this, "set_sprite_net", Array{int64_t(index)});
    show_sprite(index);
}

void File_Cabinets01::set_sprite_net(int index) {
    if (!NetWorkManager::peer_call_in_scene(this, "set_sprite_net")) return;
    // show_sprite indexes the list directly, so the received number is checked here: with two
    // pictures only 0 and 1 pass.
    if (index < 0 || index >= Sprite_List.size()) {
        log_warning(cat(get_name(), " 收到无效的图片序号 ", index, "，丢弃"));
        return;
    }
    show_sprite(index);
}

void File_Cabinets01::show_sprite(int index) {
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Sprite"))) sprite->set_texture_path(Sprite_List[index].as_string());
}

}  // namespace ff::game
