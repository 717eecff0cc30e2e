#include "game/UI/Skill_UI/Skill_Locator.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Skill_Locator)

namespace {
constexpr const char* MARK_PICTURE = "Placeholder/Particle.png";
constexpr Color MARK_COLOR = Color::from_rgba8(90, 230, 120);
constexpr Vector2 MARK_SCALE{3, 3};
}  // namespace

void Skill_Locator::bind(ClassInfo& c) {
    c.property("Player_Num", &Skill_Locator::Player_Num);
    c.property("is_Active", &Skill_Locator::is_Active);
    c.method("activate", &Skill_Locator::activate, CALL_SCRIPT);
    c.method("confirm", &Skill_Locator::confirm, CALL_SCRIPT);
    c.signal("confirmed", &Skill_Locator::signal_confirmed);
}

Node* Skill_Locator::build() {
    auto* locator = new Skill_Locator();
    auto* mark = locator->add_new<Sprite>("Mark");
    mark->set_texture_path(MARK_PICTURE);
    mark->set_modulate(MARK_COLOR);
    mark->set_scale(MARK_SCALE);
    return locator;
}

Skill_Locator::Skill_Locator() {
    set_name("Skill_Locator");
    // A rebirth places its mark while the game-over screen may hold the game.
    set_pause_mode(PAUSE_MODE_PROCESS);
    hide();
}

void Skill_Locator::activate() {
    is_Active = true;
    follow_aim();
    show();
}

void Skill_Locator::confirm() {
    if (!is_Active) return;
    is_Active = false;
    hide();
    log_info(cat("定位器已确认位置：", get_global_position().x, ",", get_global_position().y));
    signal_confirmed.emit(get_global_position());
}

void Skill_Locator::_process(double delta) {
    if (is_Active) follow_aim();
    Node2D::_process(delta);
}

// Only the local player's aim moves a mark on this machine; another
// player's mark stays where its owner's messages leave it.
void Skill_Locator::follow_aim() {
    const Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player) return;
    const bool ours = Player_Num == 0 || Player_Num == player->Player_Num;
    if (ours) set_global_position(player->Aim);
}

}  // namespace ff::game
