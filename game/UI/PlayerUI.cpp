#include "game/UI/PlayerUI.h"

#include "engine/render/CanvasLayer.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(PlayerUI)

void PlayerUI::bind(ClassInfo& c) {
    c.method("update_money", &PlayerUI::update_money, CALL_SCRIPT);
    c.method("update_beast_card_num", &PlayerUI::update_beast_card_num, CALL_SCRIPT);
}

Node* PlayerUI::build() {
    auto* layer = new CanvasLayer();
    layer->set_name("UI");
    layer->add_new<PlayerUI>("PlayerUI");
    // Left of the middle, clear of the hearts above and the bottom bar below.
    auto* notices = layer->add_new<class Notification_S_UI>("Notification_S_UI");
    notices->set_position({24, 220});
    notices->set_size({360, 200});
    return layer;
}

PlayerUI::PlayerUI() = default;

void PlayerUI::_ready() {
    Control::_ready();
    Notification_S_UI = dynamic_cast<class Notification_S_UI*>(get_node_or_null("../Notification_S_UI"));
}

void PlayerUI::update_money() {}

void PlayerUI::update_beast_card_num() {}

}  // namespace ff::game
