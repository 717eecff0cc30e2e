#include "game/UI/Notification_UI/Notification_S_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Notification_S_UI)

void Notification_S_UI::bind(ClassInfo& c) {
    c.method("display_notification", &Notification_S_UI::display_notification, CALL_SCRIPT);
}

Notification_S_UI::Notification_S_UI() = default;

void Notification_S_UI::display_notification(const Variant&, const Variant&, const String&) {}

}  // namespace ff::game
