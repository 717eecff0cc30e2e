/*
 * Stacks short notices in a vertical box and keeps their instance ids, oldest first, in
 * Notification_Array. A new notice first pushes out the oldest ones if the list is full, then is
 * instanced, added, recorded, filled and played. A notice leaves the list either by that eviction
 * or through its own signal_dead, which runs forget().
 */
#include "game/UI/Notification_UI/Notification_S_UI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Notification_S_UI)

void Notification_S_UI::bind(ClassInfo& c) {
    c.method("display_notification", &Notification_S_UI::display_notification, CALL_SCRIPT);
}

Notification_S_UI::Notification_S_UI() { set_name("Notification_S_UI"); }

std::vector<Notification_S_Component*> Notification_S_UI::live_notices() const {
    std::vector<Notification_S_Component*> out;
    for (ObjectId id : Notification_Array)
        if (auto* n = object_cast<Notification_S_Component>(id)) out.push_back(n);
    return out;
}

void Notification_S_UI::display_notification(const Variant& text_1, const Variant& text_2, const String& type) {
    while (int(Notification_Array.size()) >= MAX_NOTICES) {
        // The id is erased before dead() is called, so the forget() which dead() triggers finds
        // nothing more to remove. With six notices listed, one pass leaves five and room for the
        // new one.
        auto* oldest = object_cast<Notification_S_Component>(Notification_Array.front());
        Notification_Array.erase(Notification_Array.begin());
        if (oldest) {
            // Out of the list at once, so the new notice takes its place now.
            oldest->hide();
            oldest->dead();
        }
    }
    auto* notice =
        SceneRegistry::get().instance_as<Notification_S_Component>("UI/Notification_UI/Notification_S_Component");
    if (!notice) return;
    // Must precede set_texts() and play(): the notice finds its labels, timer and player in
    // _ready() and skips those it lacks.
    add_child(notice);
    Notification_Array.push_back(notice->get_instance_id());
    notice->signal_dead.connect(this, &Notification_S_UI::forget);
    notice->set_texts(text_1, text_2);
    check_colour_word(type);
    notice->play(type);
}

// A caller's typo keeps the scene's colour; said once so it can be found.
void Notification_S_UI::check_colour_word(const String& type) {
    Color tint;
    // insert() reports true just the first time a word is added, so a repeated typo is logged once
    // per stack.
    if (notification_color(type, tint) || !unknown_words_logged_.insert(type).second) return;
    log_warning(cat("提示颜色未知，保持默认颜色：", type));
}

void Notification_S_UI::forget(Node* notice) {
    const ObjectId id = notice->get_instance_id();
    Notification_Array.erase(std::remove(Notification_Array.begin(), Notification_Array.end(), id),
                             Notification_Array.end());
}

}  // namespace ff::game
