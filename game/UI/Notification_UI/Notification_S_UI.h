// Notification_S_UI: the stack of short notices, the game's most used way of
// telling the player something in the field. At most six stay.
#pragma once

#include "engine/ui/BoxContainer.h"

#include <set>
#include <string>

namespace ff::game {

class Notification_S_Component;

class Notification_S_UI : public VBoxContainer {
    FF_CLASS(Notification_S_UI, VBoxContainer)
public:
    static void bind(ClassInfo& c);

    static constexpr int MAX_NOTICES = 6;

    Notification_S_UI();

    // The live notices, oldest first.
    std::vector<ObjectId> Notification_Array;

    // text_1 is a translation key or any value, text_2 any value; type is a
    // colour word: "White", "Red" or "Yellow".
    void display_notification(const Variant& text_1, const Variant& text_2, const String& type);

    // The notices of Notification_Array that are still alive, oldest first.
    std::vector<Notification_S_Component*> live_notices() const;

private:
    void forget(Node* notice);
    void check_colour_word(const String& type);

    std::set<std::string> unknown_words_logged_;
};

}  // namespace ff::game
