/*
 * Keeps one friend's row in step with their status and limits how often they can be invited. Two
 * independent conditions hold the invite button back: disabled_, which set_data derives from the
 * status, and the running rest timer. Whichever ends first must leave the button off for the
 * other, so both enable and on_rest_over check the opposite condition. Avatars arrive separately
 * through loaded_avatar and are matched by Platform_ID.
 */
#include "game/UI/Multiplayer_UI/Friend_Invitation_UI.h"

#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"

#include <SDL.h>

namespace ff::game {

FF_IMPLEMENT_CLASS(Friend_Invitation_UI)

namespace {
constexpr const char* AVATAR_PICTURE = "Picture/UI/Multiplayer_UI/Avatar_Placeholder.png";
constexpr double AVATAR_SIDE = 56;
constexpr Color HALF_BRIGHT{0.5, 0.5, 0.5, 1};
constexpr Color HALF_SEEN{1, 1, 1, 0.5};
// Indexed by Status, so the order has to stay 0 offline, 1 online, 2 busy.
const char* const STATUS_TEXTS[] = {"K_Offline", "K_Online", "K_Busy"};
}  // namespace

void Friend_Invitation_UI::bind(ClassInfo& c) {
    c.property("Platform_ID", &Friend_Invitation_UI::Platform_ID);
    c.property("Player_Name", &Friend_Invitation_UI::Player_Name);
    c.property("Status", &Friend_Invitation_UI::Status);
    c.method("set_data", &Friend_Invitation_UI::set_data, CALL_SCRIPT);
    c.method("set_disabled", &Friend_Invitation_UI::set_disabled, CALL_SCRIPT);
}

Node* Friend_Invitation_UI::build() {
    auto* row = new Friend_Invitation_UI();
    row->set_custom_minimum_size(SIZE);
    row->set_size(SIZE);
    row->add_new<ColorRect>("Backdrop", "Backdrop", Color::from_rgba8(0, 0, 0, 100))->set_size(SIZE);
    auto* avatar = row->add_new<TextureRect>("Avatar", "Avatar");
    avatar->set_position({4, 4});
    avatar->set_size({AVATAR_SIDE, AVATAR_SIDE});
    avatar->set_expand(true);
    avatar->set_texture(load_texture(AVATAR_PICTURE));
    auto* name = row->add_new<Label>("Name_Label", "Name_Label");
    name->set_translate(false);  // a player's own name
    name->set_position({68, 6});
    auto* status = row->add_new<Label>("Status_Label", "Status_Label");
    status->set_position({68, 34});
    // When no button can be made the row is built without it, and later uses of invite_ check for
    // null.
    if (Button_Normal* invite = Button_Normal::make("Invite_Button", "K_Invite")) {
        invite->set_position({SIZE.x - 130, 8});
        invite->set_custom_minimum_size({120, 48});
        invite->set_size({120, 48});
        row->add_child(invite);
    }
    row->add_new<Timer>("Invite_Timer", INVITE_REST_SECONDS, true);
    return row;
}

Friend_Invitation_UI::Friend_Invitation_UI() : Control("Friend_Invitation_UI") {}

// Looks the children up by the names build gave them. Until this has run the pointers are null,
// and set_data would store the values without showing them.
void Friend_Invitation_UI::_ready() {
    Control::_ready();
    name_label_ = dynamic_cast<Label*>(get_node_or_null("Name_Label"));
    status_label_ = dynamic_cast<Label*>(get_node_or_null("Status_Label"));
    avatar_ = dynamic_cast<TextureRect*>(get_node_or_null("Avatar"));
    invite_ = dynamic_cast<Button_Normal*>(get_node_or_null("Invite_Button"));
    rest_ = dynamic_cast<Timer*>(get_node_or_null("Invite_Timer"));
    if (invite_) invite_->signal_pressed.connect(this, &Friend_Invitation_UI::on_invite);
    if (rest_) rest_->signal_timeout.connect(this, &Friend_Invitation_UI::on_rest_over);
}

void Friend_Invitation_UI::set_data(const Dictionary& data) {
    Player_Name = data.get("name", "").as_string();
    Status = int(data.get("status", 0).as_int());
    if (name_label_) name_label_->set_text(Player_Name);
    if (Status >= 0 && Status <= 2 && status_label_) status_label_->set_text(STATUS_TEXTS[Status]);
    // Status 0 shows its text and disables the row; a code such as 7 disables it and keeps the
    // previous text. Enabling happens only on the change back, so repeated updates leave an active
    // row's button alone.
    if (Status != 1 && Status != 2) set_disabled();
    else if (disabled_) enable();
}

// A friend back online: the row as new, the invite button still resting if it was.
void Friend_Invitation_UI::enable() {
    disabled_ = false;
    if (avatar_) avatar_->set_self_modulate({1, 1, 1, 1});
    // If the rest timer is still running the button stays off, and on_rest_over switches it on
    // later.
    if (invite_) invite_->set_disabled(rest_ && !rest_->is_stopped());
    set_modulate({1, 1, 1, 1});
}

void Friend_Invitation_UI::loaded_avatar(int64_t id, int size, const std::vector<uint8_t>& buffer) {
    if (id != Platform_ID) return;
    // The side is checked before it is multiplied, so a negative or huge size never reaches the
    // product. A side of 64 needs exactly 64 × 64 × 4 = 16384 bytes.
    if (size < 1 || size > MAX_AVATAR_SIZE || buffer.size() != size_t(size) * size_t(size) * 4) {
        log_warning(cat("玩家头像数据无效（边长 ", size, "，", buffer.size(), " 字节），忽略"));
        return;
    }
    // SDL's RGBA32 means the bytes lie in the order R, G, B, A on any machine, which matches the
    // buffer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log_warning(cat("玩家头像无法创建: ", SDL_GetError()));
        return;
    }
    // Copied row by row because the surface's pitch may be wider than the size × 4 bytes of pixels
    // in a row.
    for (int y = 0; y < size; ++y)
        SDL_memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, buffer.data() + size_t(y) * size * 4,
                   size_t(size) * 4);
    Avatar_Tex = Texture::from_surface(s, cat("Avatar#", id));
    if (avatar_) avatar_->set_texture(Avatar_Tex);
}

// Greys the avatar and fades the whole row. The rest timer is not touched, so going offline and
// back does not shorten a rest.
void Friend_Invitation_UI::set_disabled() {
    disabled_ = true;
    if (avatar_) avatar_->set_self_modulate(HALF_BRIGHT);
    if (invite_) invite_->set_disabled(true);
    set_modulate(HALF_SEEN);
}

void Friend_Invitation_UI::on_invite() {
    // Repeats the button's own conditions, so a press signal that still arrives while the row is
    // disabled or resting sends nothing.
    if (disabled_ || (rest_ && !rest_->is_stopped())) return;
    if (Multiplayer_Game_UI) Multiplayer_Game_UI->invite_friend(Platform_ID);
    if (invite_) invite_->set_disabled(true);
    if (rest_) rest_->start();
}

void Friend_Invitation_UI::on_rest_over() {
    // A friend who went offline during the rest keeps a disabled button; enable switches it on
    // when they return.
    if (invite_ && !disabled_) invite_->set_disabled(false);
}

}  // namespace ff::game
