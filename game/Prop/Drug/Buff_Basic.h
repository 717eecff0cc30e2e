// Buff_Basic: the base of the timed effects a character carries as child
// nodes. Adding the scene is all a giver does: the start-up lists the buff in
// its character's Buff_List, shows the local player its icon and counts the
// time down once a second of game time; dead() undoes it all. The kinds act
// in buff_started(), once the start-up of every level has run.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Buff_Icon_UI;
class Character_basics;

class Buff_Basic : public Node2D {
    FF_CLASS(Buff_Basic, Node2D)
public:
    static void bind(ClassInfo& c);

    Buff_Basic();

    // The carrier; the parent at start-up.
    ObjectId Owner;
    // The carrier is in the group "Player".
    bool is_Player = false;
    // A short id; buffs of one kind find each other by it ("Drunk" for the drinks).
    String Buff_Name = "SuperHeal";
    // The icon's tooltip, a translation key.
    String Buff_Description = "K_Buff_SuperHeal_Des";
    // The icon's progress and background pictures.
    String Buff_Icon_ON;
    String Buff_Icon_OFF;
    // Seconds in all and seconds left.
    int Duration = 60;
    int Current_Duration = 0;
    // The head-up display's icon, only for the local player.
    ObjectId Buff_Icon_UI;
    Timer* Icon_Update_Timer = nullptr;

    // The icon and the notice of a local player.
    void add_buff();
    // Ends the buff now; a second call does nothing. The kinds add their
    // undo in end_effect().
    virtual void dead();

    Character_basics* owner() const;
    ::ff::game::Buff_Icon_UI* icon() const;

protected:
    // A buff scene root: its node name, Buff_Name, text key, icons and time.
    template <class T>
    static T* make(const char* node_name, const char* buff_name, int duration) {
        auto* buff = new T();
        buff->set_name(node_name);
        buff->name_buff(buff_name, duration);
        return buff;
    }
    void name_buff(const String& buff_name, int duration);

    void _ready() override;
    // The kind's own effect, after the whole start-up, in the same frame.
    virtual void buff_started() {}
    // What dead() does once: the base's end; the kinds add their undo.
    virtual void end_effect() { end_buff(); }
    // The base's end: icon off, off the list, freed, logged.
    void end_buff();
    // The icon, if it still shows, goes.
    void remove_icon();
    // Off the owner's list and freed, for kinds that replace dead().
    void leave_owner();
    // Where the owner's collision shape sits; our own position when it has none.
    Vector2 body_position() const;
    // Another buff of this Buff_Name on the owner, the first listed; null when none.
    Buff_Basic* other_of_kind() const;
    // Lengthens an earlier buff of this name and ends this one; false when none.
    bool extend_earlier();
    // The carrier is the local player, who sees the icons.
    bool shows_icon() const;
    // The carrier is a client's copy, where host-side effects do not run.
    bool on_client_copy() const;

private:
    Task wait_for_start();
    void tick();
    Array owner_list() const;
};

}  // namespace ff::game
