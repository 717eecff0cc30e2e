// The display's bars: hearts and their excess row, the hit warnings, the
// strength bar, the ammunition bar, the armour rows and the buff row.
#include "game/UI/PlayerUI.h"

#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Armor_UI.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"
#include "game/UI/Player_UI/Strength_UI.h"
#include "game/UI/Player_UI/UI_Bullet.h"
#include "game/UI/Player_UI/UI_Heart.h"

#include <algorithm>

namespace ff::game {

namespace {
constexpr uint32_t HEAL_SOUND = 1736956582u;
constexpr int MAGAZINES_A_PACK = 5;

void play_heal_sound() {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(HEAL_SOUND);
}

// The list arrives as a copy and only the widgets are queued for freeing, so the caller must clear
// its own vectors afterwards or they keep pointers to dying widgets.
void free_all(std::vector<Control*> widgets) {
    for (Control* widget : widgets) widget->queue_free();
}
}  // namespace

// A missing row does not lose the widget: it is parented to the display itself, so it still has an
// owner in the tree.
Node& PlayerUI::holder(Control* row) { return row ? static_cast<Node&>(*row) : static_cast<Node&>(*this); }

// ---- hearts ----

UI_Heart* PlayerUI::add_heart(Control* row) {
    // Gives null when the scene yields no heart. Callers then stop filling the row, so no null
    // ever enters the heart lists.
    auto* heart = SceneRegistry::get().instance_as<UI_Heart>("UI/Player_UI/UI_Heart");
    if (!heart) return nullptr;
    holder(row).add_child(heart);
    return heart;
}

// Rebuilds the row with every heart full and without the heal sound. HP_List is cleared but not
// freed, because its hearts are the same objects as those in Heart_num. Zero or less leaves the
// row empty.
void PlayerUI::set_initial_health(int health) {
    for (auto* list : {&Heart_num, &HP_List_Ex})
        for (UI_Heart* heart : *list) heart->queue_free();
    Heart_num.clear();
    HP_List.clear();
    HP_List_Ex.clear();
    for (int i = 0; i < health; ++i) {
        UI_Heart* heart = add_heart(hearts_);
        if (!heart) return;
        heart->set_full();
        Heart_num.push_back(heart);
        HP_List.push_back(heart);
    }
}

// Changes the number of hearts in the row, then lets update_health match the full ones to the
// player's current health. HP_List must stay a prefix of Heart_num throughout.
void PlayerUI::set_health(int health) {
    log_info(cat("设置生命值上限为", health));
    health = std::max(0, health);
    if (health > int(Heart_num.size())) {
        play_heal_sound();
        // Walking the row from the front appends the empty hearts in row order, which keeps
        // HP_List a prefix. This fills the whole old row; update_health empties again whatever
        // Current_Health does not cover.
        for (UI_Heart* heart : Heart_num)
            if (!heart->is_Full) {
                heart->restore();
                HP_List.push_back(heart);
            }
        while (int(Heart_num.size()) < health) {
            UI_Heart* heart = add_heart(hearts_);
            if (!heart) break;
            heart->restore();
            Heart_num.push_back(heart);
            HP_List.push_back(heart);
        }
    } else if (health < int(Heart_num.size())) {
        // Hearts are emptied before any are removed. With 5 hearts, 4 full, and a new limit of 3
        // while Current_Health is 3, the fourth is reduced first, then the fifth and fourth leave
        // the row.
        const int shown = std::max(0, Player ? Player->Current_Health : health);
        while (int(HP_List.size()) > shown) {
            HP_List.back()->reduce();
            HP_List.pop_back();
        }
        while (int(Heart_num.size()) > health) {
            UI_Heart* heart = Heart_num.back();
            Heart_num.pop_back();
            // A heart that is still full must leave both lists, otherwise HP_List would keep a
            // heart that has been removed.
            if (!HP_List.empty() && HP_List.back() == heart) HP_List.pop_back();
            heart->remove();
        }
    }
    update_health();
}

void PlayerUI::update_health() {
    // Clamped to the hearts that exist, so indexing Heart_num below stays in range even if
    // Current_Health is higher. Without a player the target is 0 and every heart empties.
    const int target = std::min(std::max(0, Player ? Player->Current_Health : 0), int(Heart_num.size()));
    while (int(HP_List.size()) > target) {
        HP_List.back()->reduce();
        HP_List.pop_back();
    }
    if (int(HP_List.size()) < target) {
        play_heal_sound();
        stop_low_HP_warning();
        // HP_List.size() is the index of the first empty heart: with 2 full and a target of 4,
        // hearts 2 and 3 are restored.
        for (size_t i = HP_List.size(); i < size_t(target); ++i) {
            Heart_num[i]->restore();
            HP_List.push_back(Heart_num[i]);
        }
    }
    sync_excess_hearts(Player ? Player->Excess_Health : 0);
}

// Unlike the main row, this one keeps no empty hearts: a lost one is reduced and dropped from the
// list, and a gain makes new ones.
void PlayerUI::sync_excess_hearts(int excess) {
    excess = std::max(0, excess);
    while (int(HP_List_Ex.size()) > excess) {
        HP_List_Ex.back()->reduce();
        HP_List_Ex.pop_back();
    }
    while (int(HP_List_Ex.size()) < excess) {
        UI_Heart* heart = add_heart(excess_hearts_);
        if (!heart) return;
        heart->set_excess();
        heart->restore();
        HP_List_Ex.push_back(heart);
    }
}

int PlayerUI::heart_count() const { return int(Heart_num.size()); }

// ---- hits ----

void PlayerUI::was_hit(int) { spawn(was_hit_task()); }

// The flash plays to its end before health is read, so the choice uses the health at that moment,
// not at the hit. At 1 or less the low-health animation takes over and the vignette stays visible.
Task PlayerUI::was_hit_task() {
    if (!animation_) co_return;
    if (Was_Hit_UI) Was_Hit_UI->show();
    animation_->play("was_hit");
    co_await animation_finished(*animation_);
    if (Player && Player->Current_Health <= 1) {
        animation_->play("Low_HP");
        Low_HP = true;
    } else if (!Low_HP && Was_Hit_UI) {
        Was_Hit_UI->hide();
    }
}

void PlayerUI::stop_low_HP_warning() {
    // Without a running warning nothing is stopped, so a heal does not cut off an ordinary hit
    // flash.
    if (!Low_HP) return;
    if (animation_) animation_->stop();
    if (Was_Hit_UI) Was_Hit_UI->hide();
    Low_HP = false;
}

// ---- strength ----

void PlayerUI::set_max_strength(int value) {
    if (Strength_UI) Strength_UI->set_max_strength(value);
}

void PlayerUI::update_strength(int value) {
    if (Strength_UI) Strength_UI->update_strength(value);
}

ProgressBar* PlayerUI::strength_bar() const { return Strength_UI; }

// ---- ammunition ----

void PlayerUI::update_ammo_bar(bool has_Weapon, int Amount, int Magazine, int Bullet_UI_Type, bool has_Warhead,
                               int Warhead_HP, const String& Warhead_Type) {
    // The run-out alert is reset first; the last line of this method raises it again if the new
    // bar is empty.
    if (reload_alert_) reload_alert_->hide();
    if (ammo_animation_) ammo_animation_->stop();
    free_all({Ammo.begin(), Ammo.end()});
    free_all(Magazine_num);
    Ammo.clear();
    Magazine_num.clear();
    // The member itself is the loop counter, so it ends at the number of bullets actually made,
    // even when the scene fails early.
    for (Current_Amount = 0; Current_Amount < Amount; ++Current_Amount) {
        auto* bullet = SceneRegistry::get().instance_as<UI_Bullet>("UI/Player_UI/UI_Bullet");
        if (!bullet) break;
        holder(ammo_row_).add_child(bullet);
        bullet->set_bullet_ui(Bullet_UI_Type);
        Ammo.push_back(bullet);
    }
    // Five single magazines read better than one pack; packs start at six.
    for (Current_Magazine_num = std::max(0, Magazine); Current_Magazine_num > MAGAZINES_A_PACK;)
        add_magazine("UI/Player_UI/UI_Magazine_X5");
    while (Current_Magazine_num > 0) add_magazine("UI/Player_UI/UI_Magazine");
    if (has_Warhead && Warhead_HP > 0) {
        // The last bullet fires next, so the warhead marks the end of the row: with 8 bullets and
        // a Warhead_HP of 3, indices 5 to 7. The cap keeps the start index from wrapping below
        // zero.
        const size_t marked = std::min(size_t(Warhead_HP), Ammo.size());
        for (size_t i = Ammo.size() - marked; i < Ammo.size(); ++i) Ammo[i]->set_warhead(Warhead_Type);
    }
    // An empty bar raises the alert only with a weapon in hand.
    if (has_Weapon && Ammo.empty()) show_run_out();
}

void PlayerUI::add_magazine(const char* scene) {
    // The count drops before the widget is made, so the caller's loops end even if the scene is
    // missing. For 12 magazines it goes 12, 7, 2, then two singles; 10 gives one pack and five
    // singles.
    Current_Magazine_num -= std::string_view(scene).ends_with("X5") ? MAGAZINES_A_PACK : 1;
    auto* magazine = SceneRegistry::get().instance_as<Control>(scene);
    if (!magazine) return;
    holder(magazine_row_).add_child(magazine);
    Magazine_num.push_back(magazine);
}

// Takes the bullet off the end of the row, and the last one to go raises the alert. A call on an
// empty bar does nothing.
void PlayerUI::consume_ammo() {
    if (Ammo.empty()) return;
    Ammo.back()->dead();
    Ammo.pop_back();
    if (Ammo.empty()) show_run_out();
}

void PlayerUI::show_run_out() {
    if (reload_alert_) reload_alert_->show();
    if (ammo_animation_) ammo_animation_->play("Ammo_RunOut");
}

// ---- armour and buffs ----

Armor_UI* PlayerUI::add_armor_UI(int max_Armor, int current_Armor) {
    auto* row = SceneRegistry::get().instance_as<Armor_UI>("UI/Armor_UI");
    // The caller must expect null here and in add_buff_icon, when the scene cannot be made.
    if (!row) return nullptr;
    holder(armor_bar_).add_child(row);
    row->set_armor(max_Armor, current_Armor);
    return row;
}

Buff_Icon_UI* PlayerUI::add_buff_icon(const String& off_picture, const String& on_picture, double max) {
    auto* icon = SceneRegistry::get().instance_as<Buff_Icon_UI>("UI/Player_UI/Buff_Icon_UI");
    if (!icon) return nullptr;
    // The icon gets the player's instance id, not a pointer, and gets it before it joins the tree;
    // without a player it is an empty id.
    icon->Player = Player ? Player->get_instance_id() : ObjectId{};
    holder(Buff_UI).add_child(icon);
    icon->setup(off_picture, on_picture, max);
    return icon;
}

}  // namespace ff::game
