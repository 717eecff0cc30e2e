// The opener's choice: the chosen card filed as an entry, the item used up,
// the result shown in the dossier, and the way back to the home page.
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
#include "game/UI/Intelligence_UI/Intelligence_Choose_Button.h"
#include "game/UI/Intelligence_UI/Intelligence_Showcase.h"
#include "game/UI/Intelligence_UI/Intelligence_UI.h"
#include "game/UI/Intelligence_UI/Open_Intelligence_UI.h"

namespace ff::game {

namespace {
// The five traits drawn for `row`, written into the new entry.
void add_traits(Dictionary& entry, const Dictionary& row, bool is_main) {
    // Without a GameData the draw comes back empty and the entry keeps only the keys it already
    // had. When the row lists no enemies, is_main draws up to three kinds, otherwise two or three.
    const Dictionary traits = draw_card_traits(row, is_main);
    for (const auto& [key, value] : traits.items()) entry.set(key, value);
}
}  // namespace

// Leaves the choosing state first, then files the card by its type, takes the opened item out of
// its showcase and opens the result.
void Open_Intelligence_UI::choose_intelligence(const String& intelligence_index) {
    ::ff::game::Intelligence_UI* ui = screen();
    // A second card pressed in the same moment finds the choice made.
    if (!ui || !ui->is_Opening_Intelligence) return;
    log_info("选择一个情报");
    const GameData* data = GameData::get();
    const Variant row = data && data->Mission_Data ? data->Mission_Data->get_record(intelligence_index) : Variant();
    // Runs before the row is checked, so an index without a record still brings the player home;
    // the opened item then stays in its showcase. It also clears is_Opening_Intelligence, which is
    // what stops the second press.
    back_homepage();
    ui->set_exit_enabled(true);
    if (!row.is<Dictionary>()) return;
    const Dictionary& record = row.get<Dictionary>();
    const Variant type = record.get("Intelligence_Type");
    if (type == Variant("Main"))
        file_main_entry(intelligence_index);
    else if (type == Variant("Key") || type == Variant("Normal"))
        file_card(record);
    else if (type == Variant("Sundries"))
        ui->generate_new_intelligence("Sundries", intelligence_index, false);
    else {
        log_warning(cat("情报类型未知，没有生成任务：", intelligence_index));
        return;
    }
    // Reached only once an entry was made: an unknown type has returned above and keeps its item.
    // selected() must be read before the next line clears the selection.
    if (Intelligence_Showcase* items = ui->new_showcase()) items->remove_intelligence(selected());
    Current_Selected_Intelligence = ObjectId();
    show_result(type == Variant("Sundries"), type == Variant("Main"));
}

// Before the first mission is completed the entry carries no traits, just the three keys below.
void Open_Intelligence_UI::file_main_entry(const String& index) {
    GameData* data = GameData::get();
    // Intelligence_Found_Amount is the counter that count_key_card raises; with an
    // Intelligence_List of three pieces it goes from 0 to 3, and then the entry takes no more.
    Dictionary entry{{"Mission_Index", index}, {"Current_Step", 0}, {"Intelligence_Found_Amount", 0}};
    if (index == "M0") data->Intelligence_Gather_Jungle_Unlocked = true;
    if (data->First_Mission_Has_been_completed) {
        add_traits(entry, data->Mission_Data->get_record(index).as_dictionary(), true);
    }
    screen()->generate_new_intelligence("Intelligence", entry, true);
    log_info("已添加新的主要任务");
}

void Open_Intelligence_UI::file_card(const Dictionary& row) {
    Dictionary card{{"Mission_Index", row.get("Index", "")}};
    add_traits(card, row, false);
    // The result is not used: a key card is filed even when no main mission has room for it.
    if (row.get("Intelligence_Type") == Variant("Key")) count_key_card(row.get("Main_Mission_Index", ""));
    screen()->generate_new_intelligence("Intelligence", card, false);
}

// The entry just made opens in the dossier, marked chosen in its showcase.
void Open_Intelligence_UI::show_result(bool sundry, bool main_entry) {
    ::ff::game::Intelligence_UI* ui = screen();
    Intelligence_Showcase* showcase = sundry ? ui->sundries_showcase() : ui->view_showcase();
    Mission_Selection_Button* made = showcase ? showcase->last_button(main_entry) : nullptr;
    // With no button, or only an empty one, the dossier stays as it is.
    if (!made || made->is_Empty) return;
    ui->pressed(made);
    made->pressed();
}

void Open_Intelligence_UI::back_homepage() {
    ::ff::game::Intelligence_UI* ui = screen();
    if (ui) ui->is_Opening_Intelligence = false;
    // Deferred, because the press of one of these cards is what leads here.
    for (Intelligence_Choose_Button* card : cards()) card->queue_free();
    clear_children(get_node_or_null("Choose_Page/Choose_List"));
    Intelligence_Choose_Button_List.clear();
    set_page(false);
    is_Empty = true;
    set_open_button(true);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Show");
    if (ui) ui->set_showcases_available(true);
}

}  // namespace ff::game
