/*
 * Builds the invitation panel in code and routes its two buttons. build() creates the children
 * under fixed names and _ready() finds them again by those names, so a rename in one place must be
 * made in the other. set_data() stores the lobby id that accept() later hands to the lobby screen.
 */
#include "game/UI/Multiplayer_UI/Received_Invitation_UI.h"

#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Network/PlatformSdk.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Received_Invitation_UI)

void Received_Invitation_UI::bind(ClassInfo& c) {
    c.property("Lobby_ID", &Received_Invitation_UI::Lobby_ID);
    c.method("set_data", &Received_Invitation_UI::set_data, CALL_SCRIPT);
    c.method("accept", &Received_Invitation_UI::accept, CALL_SCRIPT);
    c.method("reject", &Received_Invitation_UI::reject, CALL_SCRIPT);
}

Node* Received_Invitation_UI::build() {
    auto* panel = new Received_Invitation_UI();
    panel->set_size(SIZE);
    panel->add_new<ColorRect>("Backdrop", "Backdrop", Color::from_rgba8(20, 16, 10, 230))->set_size(SIZE);
    auto* title = panel->add_new<Label>("Title_Label", "Title_Label");
    title->set_text("K_Received_Invitation");
    title->set_position({20, 16});
    auto* inviter = panel->add_new<Label>("Inviter_Label", "Inviter_Label");
    inviter->set_translate(false);  // the inviter's own name
    inviter->set_position({20, 56});
    const char* names[] = {"Accept_Button", "Reject_Button"};
    const char* keys[] = {"K_Accept", "K_Reject"};
    // The index picks name and key together, so both arrays must keep the same order; a button
    // that make() does not return is skipped.
    for (int i = 0; i < 2; ++i)
        if (Button_Normal* b = Button_Normal::make(names[i], keys[i])) {
            b->set_custom_minimum_size({180, 48});
            b->set_size({180, 48});
            // The buttons start at x 20 and 220; each is 180 wide, so the second ends at 400 and
            // leaves a margin of 20 in the panel's 420.
            b->set_position({20 + 200.0 * i, 112});
            panel->add_child(b);
        }
    return panel;
}

Received_Invitation_UI::Received_Invitation_UI() : Control("Received_Invitation_UI") {}

void Received_Invitation_UI::_ready() {
    Control::_ready();
    inviter_ = dynamic_cast<Label*>(get_node_or_null("Inviter_Label"));
    // A lobby screen set beforehand is kept; otherwise the parent is taken, or null if it is of
    // another type.
    if (!Multiplayer_Game_UI) Multiplayer_Game_UI = dynamic_cast<::ff::game::Multiplayer_Game_UI*>(get_parent());
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Accept_Button")))
        b->signal_pressed.connect(this, &Received_Invitation_UI::accept);
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Reject_Button")))
        b->signal_pressed.connect(this, &Received_Invitation_UI::reject);
}

// The name needs the label found in _ready(); the id is stored either way.
void Received_Invitation_UI::set_data(const String& Inviter_Name, int64_t lobby_ID) {
    if (inviter_) inviter_->set_text(Inviter_Name);
    Lobby_ID = lobby_ID;
}

void Received_Invitation_UI::accept() {
    // Without a lobby screen nothing is joined, yet the invitation is still cleared and the panel
    // closed.
    if (Multiplayer_Game_UI) Multiplayer_Game_UI->accept_invitation(Lobby_ID);
    PlatformSdk::get().clear_invitation();
    hide();
}

void Received_Invitation_UI::reject() {
    PlatformSdk::get().clear_invitation();
    hide();
}

String Received_Invitation_UI::inviter_text() const { return inviter_ ? inviter_->get_text() : String(); }

}  // namespace ff::game
