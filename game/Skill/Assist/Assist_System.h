// Assist_System: the runner of assists, a child of Global. launch_assist
// makes an assist's scene its child; the assist aims with the skill locator,
// spends one charge of its availability row when it launches, and frees
// itself when done. The helpers below are what the three assists share.
#pragma once

#include "engine/core/Variant.h"
#include "engine/scene/Node.h"

namespace ff::game {

class Skill_System_UI;
class Character_Player_Control;

class Assist_System : public Node {
    FF_CLASS(Assist_System, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Skill/Assist/Assist_System".
    static Node* build();

    Assist_System();

    // The button (or screen) that launched the running assist.
    ObjectId Current_Button;

    // The scene of assist `index` ("P0", "V0", "E0") as a child; nothing for a row without one.
    void launch_assist(const String& index, Node* button);

    // The availability row of `index` in its shopkeeper's list, shared with
    // the save; empty when the assist is not there.
    static Dictionary available_row(const String& index);
    // One charge of `index` gone; the launching control reads its row again.
    void spend_charge(const String& index);
    // The skill pages that launched the running assist, when a page-II button did.
    Skill_System_UI* launching_pages() const;
    // The launcher under Global, if the game has one.
    static Assist_System* get();
    // The local player's HUD overlay and free camera while an assist aims.
    static void show_release_overlay(bool on);
    // A skill-page assist starts aiming: the launching pages step aside in
    // release mode with `assist` as the skill in use; gives the locator,
    // none (logged) without the pages.
    ObjectId begin_page_aim(Node* assist);
    // The locator stops, and the pages leave release mode while `assist` still holds it.
    // An assist the pages call off only lets its locator go.
    void end_page_aim(Node* assist, ObjectId locator);
    // The current scene of Global, where the assists' objects go.
    static Node* scene();
    // `object` joins `scene`. Online it first takes a network id (a host's
    // number; on a client the number, "_" and the player's name) and the
    // others are told `message` (id, `what`, `at`). False, `object` freed,
    // when it cannot join under that id.
    static bool add_launched(Node& scene, Node* object, const char* message, const Variant& what, Vector2 at);
};

}  // namespace ff::game
