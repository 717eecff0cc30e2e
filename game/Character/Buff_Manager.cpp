/*
 * Turns a drink's name into an effect on the player that is this node's parent. A drink is applied
 * here first and then sent to the other machines, where the same worker method checks the sender
 * and the name, finds the running drunk buff or makes one, and hands the name on. No buff is
 * remembered here: the player's Buff_List is searched afresh for each drink.
 */
#include "game/Character/Buff_Manager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Manager)

void Buff_Manager::bind(ClassInfo& c) {
    c.method("add_alcohol_buff", &Buff_Manager::add_alcohol_buff, CALL_SCRIPT);
    c.method("add_alcohol_buff_real", &Buff_Manager::add_alcohol_buff_real, CALL_SCRIPT | CALL_REMOTE);
}

Node* Buff_Manager::build() { return new Buff_Manager(); }

Buff_Manager::Buff_Manager() { set_name("Buff_Manager"); }

Character_Player_Basic* Buff_Manager::player() const { return dynamic_cast<Character_Player_Basic*>(get_parent()); }

void Buff_Manager::add_alcohol_buff(const String& buff_name) {
    add_alcohol_buff_real(buff_name);
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "add_alcohol_buff_real", Array{buff_name});
}

bool Buff_Manager::drink_allowed(const String& buff_name) const {
    const Character_Player_Basic* owner = player();
    const NetWorkManager* net = NetWorkManager::get();
    // Sender 0, also used without a network manager, skips the owner check; any other number must
    // equal the owner's Player_Num.
    const int sender = net ? net->rpc_sender() : 0;
    if (sender != 0 && (!owner || sender != owner->Player_Num)) {
        log_warning(cat("玩家 ", sender, " 不能替别的玩家喝酒：", buff_name, "，丢弃"));
        return false;
    }
    const GameData* data = GameData::get();
    if (!data || !data->All_Alcohol_Dic.has(buff_name)) {
        log_warning(cat("没有这种酒：", buff_name, "，丢弃"));
        return false;
    }
    // add_alcohol_buff_real relies on this to use player() unchecked.
    return owner != nullptr;
}

Buff_Drunk* Buff_Manager::drunk_buff() const {
    const Character_Player_Basic* owner = player();
    if (!owner) return nullptr;
    for (int64_t i = 0; i < owner->Buff_List.size(); ++i) {
        auto* buff = dynamic_cast<Buff_Drunk*>(owner->Buff_List[i].as_object());
        if (buff && buff->Buff_Name == "Drunk") return buff;
    }
    return nullptr;
}

// A new drunk buff lists itself in Buff_List as it starts.
void Buff_Manager::add_alcohol_buff_real(const String& buff_name) {
    if (!drink_allowed(buff_name)) return;
    Buff_Drunk* buff = drunk_buff();
    if (!buff) {
        buff = SceneRegistry::get().instance_as<Buff_Drunk>(Buff_Drunk_Path);
        if (!buff) return;
        // Joins the player before it gets the drink, so it can start and list itself first.
        player()->add_child(buff);
    }
    buff->add_new_alcohol_buff(buff_name);
}

}  // namespace ff::game
