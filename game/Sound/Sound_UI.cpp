#include "game/Sound/Sound_UI.h"

#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(SoundUi)

namespace {
SoundUi* g_sound_ui = nullptr;
}  // namespace

void SoundUi::bind(ClassInfo& c) {
    c.method("play_BGM", &SoundUi::play_BGM, CALL_SCRIPT);
    c.method("play_AMB", &SoundUi::play_AMB, CALL_SCRIPT);
    c.method("play_UI_sound", &SoundUi::play_UI_sound, CALL_SCRIPT);
}

SoundUi* SoundUi::get() { return g_sound_ui; }

SoundUi::SoundUi() : Node("SoundUi") { g_sound_ui = this; }

SoundUi::~SoundUi() {
    if (g_sound_ui == this) g_sound_ui = nullptr;
}

void SoundUi::_ready() {
    if (Global* global = Global::get()) global->Sound_UI = this;
}

void SoundUi::play_BGM(uint32_t) {}
void SoundUi::play_AMB(uint32_t) {}
void SoundUi::play_UI_sound(uint32_t) {}

}  // namespace ff::game
