#include "game/Game_Data/Game_Data.h"

#include "engine/scene/SceneRegistry.h"
#include "game/GameData/Mission_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(GameData)

namespace {
GameData* g_game_data = nullptr;
}  // namespace

void GameData::bind(ClassInfo& c) {
    c.method("initialize_game_data", &GameData::initialize_game_data, CALL_SCRIPT);
    c.method("add_money", &GameData::add_money, CALL_SCRIPT);
    c.method("reduce_money", &GameData::reduce_money, CALL_SCRIPT);
}

GameData* GameData::get() { return g_game_data; }

GameData::GameData() : Node("GameData") { g_game_data = this; }

GameData::~GameData() {
    if (g_game_data == this) g_game_data = nullptr;
}

void GameData::_ready() {
    set_process(false);
    Mission_Data = dynamic_cast<::ff::game::Mission_Data*>(SceneRegistry::get().instance(Mission_Data_Path));
    if (Mission_Data) add_child(Mission_Data);
}

void GameData::initialize_game_data() {}
void GameData::add_money(int) {}
void GameData::reduce_money(int) {}
void GameData::add_kill_num(int) {}
void GameData::add_beast_card_num(int) {}
void GameData::clear_beast_card_num() {}
void GameData::reset_threat_level() {}
void GameData::increase_threat_level(const String&, int) {}
void GameData::reduce_threat_level(const String&) {}
void GameData::load_character_dialogue() {}

}  // namespace ff::game
