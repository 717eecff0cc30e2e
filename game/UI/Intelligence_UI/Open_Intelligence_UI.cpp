/*
 * Shows the selected item and deals the choice cards when it is opened. show_UI() stores the id of
 * the pressed button, and open_intelligence() resolves it again, locks the screen and turns the
 * item's type into a mode. generate_option_button() then picks rows from the mission catalogue or
 * the normal pool, and add_card() makes one card for each row. Home_Page and Choose_Page are two
 * layers of the same panel, of which set_page() shows one at a time. The lock itself,
 * is_Opening_Intelligence, lives on the screen and not here.
 */
#include "game/UI/Intelligence_UI/Open_Intelligence_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
#include "game/UI/Intelligence_UI/Intelligence_Choose_Button.h"
#include "game/UI/Intelligence_UI/Intelligence_Showcase.h"
#include "game/UI/Intelligence_UI/Intelligence_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Open_Intelligence_UI)

namespace {
using O = Open_Intelligence_UI;
constexpr const char* CARD_SCENE = "UI/Intelligence_UI/Intelligence_Choose_Button";
constexpr const char* CARD_LIST = "Choose_Page/Choose_List";
constexpr Rect2 PANEL_RECT{{650, 40}, {600, 600}};
constexpr Color PANEL = Color::from_rgba8(28, 32, 38, 235);
constexpr int CARD_GAP = 15;

// Null without GameData or without a catalogue in it. A non-null result thus also means that
// GameData exists, which offer_key_cards relies on.
const Mission_Data* catalogue() {
    const GameData* data = GameData::get();
    return data ? data->Mission_Data : nullptr;
}
}  // namespace

void Open_Intelligence_UI::bind(ClassInfo& c) {
    c.property("Intelligence_UI", &O::Intelligence_UI);
    c.property("Current_Selected_Intelligence", &O::Current_Selected_Intelligence);
    c.property("is_Empty", &O::is_Empty);
    c.method("show_UI", &O::show_UI, CALL_SCRIPT);
    c.method("generate_option_button", &O::generate_option_button, CALL_SCRIPT);
    c.method("choose_intelligence", &O::choose_intelligence, CALL_SCRIPT);
    c.method("back_homepage", &O::back_homepage, CALL_SCRIPT);
}

Node* Open_Intelligence_UI::build() {
    auto* opener = new Open_Intelligence_UI();
    opener->set_position(PANEL_RECT.position);
    opener->set_size(PANEL_RECT.size);
    opener->add_new<ColorRect>("Back", "Back", PANEL)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* home = opener->add_new<Control>("Home_Page");
    home->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    if (Button_Normal* open = Button_Normal::make("Open_Button", "K_Intelligence_Empty")) {
        open->set_position((PANEL_RECT.size - Button_Normal::SIZE) / 2);
        home->add_child(open);
    }
    auto* page = opener->add_new<Control>("Choose_Page");
    page->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* list = page->add_new<HBoxContainer>("Choose_List");
    // Room for a full row: three card widths plus two gaps of 15, so 30 more than the cards alone.
    // The list keeps this size however few cards are dealt.
    const double width = O::MAX_CARDS * Intelligence_Choose_Button::SIZE.x + (O::MAX_CARDS - 1) * CARD_GAP;
    list->set_position({(PANEL_RECT.size.x - width) / 2, (PANEL_RECT.size.y - Intelligence_Choose_Button::SIZE.y) / 2});
    list->set_size({width, Intelligence_Choose_Button::SIZE.y});
    list->add_constant_override("separation", CARD_GAP);
    opener->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", fade_animation(".", SHOW_SECONDS, 0, 1));
    return opener;
}

Open_Intelligence_UI::Open_Intelligence_UI() : Control("Open_Intelligence_UI") {}

void Open_Intelligence_UI::_ready() {
    Control::_ready();
    // A fresh stream per visit; a pinned test stream stays pinned.
    Rng::global().randomize();
    if (Button_Normal* open = open_button()) open->signal_pressed.connect(this, &O::open_intelligence);
    clear_children(get_node_or_null(CARD_LIST));
    // Page and button start out matching the initial is_Empty: home page shown, Open disabled.
    set_page(false);
    set_open_button(true);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Show");
}

::ff::game::Intelligence_UI* Open_Intelligence_UI::screen() const {
    return object_cast<::ff::game::Intelligence_UI>(Intelligence_UI);
}

Mission_Selection_Button* Open_Intelligence_UI::selected() const {
    return object_cast<Mission_Selection_Button>(Current_Selected_Intelligence);
}

Button_Normal* Open_Intelligence_UI::open_button() const {
    return dynamic_cast<Button_Normal*>(get_node_or_null("Home_Page/Open_Button"));
}

std::vector<Intelligence_Choose_Button*> Open_Intelligence_UI::cards() const {
    std::vector<Intelligence_Choose_Button*> out;
    // Ids are kept rather than pointers, so a card deleted in the meantime drops out here.
    for (ObjectId id : Intelligence_Choose_Button_List)
        if (auto* card = object_cast<Intelligence_Choose_Button>(id)) out.push_back(card);
    return out;
}

void Open_Intelligence_UI::set_page(bool choosing) {
    if (auto* home = dynamic_cast<CanvasItem*>(get_node_or_null("Home_Page"))) home->set_visible(!choosing);
    if (auto* page = dynamic_cast<CanvasItem*>(get_node_or_null("Choose_Page"))) page->set_visible(choosing);
}

void Open_Intelligence_UI::set_open_button(bool empty) {
    Button_Normal* open = open_button();
    if (!open) return;
    open->set_text(empty ? "K_Intelligence_Empty" : "K_Intelligence_Open", "");
    // A disabled button shows no highlight, so an empty slot never lights it.
    open->set_disabled(empty);
}

// A null or any node other than a mission button counts as an empty slot: the stored id is cleared
// and Open is disabled.
void Open_Intelligence_UI::show_UI(Node* button) {
    auto* item = dynamic_cast<Mission_Selection_Button*>(button);
    Current_Selected_Intelligence = item ? item->get_instance_id() : ObjectId();
    is_Empty = !item || item->is_Empty;
    set_open_button(is_Empty);
    show();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Show");
}

void Open_Intelligence_UI::open_intelligence() {
    const Mission_Selection_Button* item = selected();
    ::ff::game::Intelligence_UI* ui = screen();
    // The item is checked again because its button may have gone since show_UI. The last test
    // makes a second press harmless while cards are already up.
    if (!item || item->is_Empty || !ui || ui->is_Opening_Intelligence) return;
    ui->set_exit_enabled(false);
    set_page(true);
    // Disabling the exit button is not enough, as quit() can also be reached by the cancel action;
    // this flag is what quit() and pressed() test.
    ui->is_Opening_Intelligence = true;
    ui->set_showcases_available(false);
    const GameData* data = GameData::get();
    // Matters only for a Main item: until the first mission is completed it opens in mode "First",
    // afterwards in mode "Main".
    const bool first = !data || !data->First_Mission_Has_been_completed;
    if (item->Intelligence_Type == Mission_Selection_Button::Main)
        generate_option_button(first ? "First" : "Main");
    else if (item->Intelligence_Type == Mission_Selection_Button::Key)
        generate_option_button("Key");
    else
        generate_option_button("Normal");
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(OPEN_SOUND);
}

// Makes one card for a catalogue row; `order` is its place in the deal and sets only its delay.
void Open_Intelligence_UI::add_card(const Dictionary& row, int order) {
    auto* card = SceneRegistry::get().instance_as<Intelligence_Choose_Button>(CARD_SCENE);
    Node* list = get_node_or_null(CARD_LIST);
    if (!card || !list) {
        // The card has no parent yet, so it must be deleted here; if it was the card that failed,
        // deleting null does nothing.
        delete card;
        return;
    }
    card->Open_Intelligence_UI = get_instance_id();
    card->Intelligence_Index = row.get("Index", "").as_string();
    list->add_child(card);
    // Orders 0, 1 and 2 give delays of 0.1, 0.2 and 0.3 seconds, so the cards appear one after
    // another.
    card->show_button(CARD_DELAY * (order + 1), row.get("Title", "").as_string(),
                      row.get("Intelligence_Icon", "").as_string());
    Intelligence_Choose_Button_List.push_back(card->get_instance_id());
}

// An unknown mode falls through to the normal cards. Without a catalogue no card is dealt.
void Open_Intelligence_UI::generate_option_button(const String& mode) {
    const Mission_Data* rows = catalogue();
    if (!rows) return;
    if (mode == "First")
        add_card(rows->Main_Mission_Wolf_Jack, 0);
    else if (mode == "Main")
        add_card(rows->Main_Mission_Wolf_Jack_2, 0);
    else if (mode == "Key") {
        // When no entry can take a key card, the opening is called off: back to the home page,
        // with the exit enabled again, since open_intelligence had disabled it.
        if (offer_key_cards()) return;
        log_info("关键情报不可用，因为缺少主要任务");
        back_homepage();
        if (::ff::game::Intelligence_UI* ui = screen()) ui->set_exit_enabled(true);
    } else
        offer_normal_cards();
}

// One card per main-mission entry still short of key cards, the next key row of each.
bool Open_Intelligence_UI::offer_key_cards() {
    const GameData* data = GameData::get();
    const Mission_Data* rows = catalogue();
    int offered = 0;
    for (const Variant& item : data->Current_Unlocked_Main_Mission_List) {
        if (offered == MAX_CARDS) break;
        const Dictionary entry = item.is<Dictionary>() ? item.get<Dictionary>() : Dictionary();
        const Variant main = rows->get_record(entry.get("Mission_Index", "").as_string());
        const Variant pieces = main.is<Dictionary>() ? main.get<Dictionary>().get("Intelligence_List") : Variant();
        // The number of pieces already found doubles as the index of the next one. With three
        // pieces, 0 to 2 each name a piece, while 3 means the entry is complete and is skipped
        // below.
        const int64_t found = entry_count(entry, "Intelligence_Found_Amount");
        if (!pieces.is<Array>() || found < 0 || found >= pieces.get<Array>().size()) continue;
        const Variant key = rows->get_record(pieces.get<Array>()[found].as_string());
        // `offered` grows only when a card is dealt, so skipped entries neither use up the limit
        // of MAX_CARDS nor leave a gap in the delays.
        if (key.is<Dictionary>()) add_card(key.get<Dictionary>(), offered++);
    }
    return offered > 0;
}

// Deals up to MAX_CARDS different rows at random; a pool of two gives two cards, an empty one
// none.
void Open_Intelligence_UI::offer_normal_cards() {
    std::vector<Dictionary> pool = normal_pool();
    for (int i = 0; i < MAX_CARDS && !pool.empty(); ++i) {
        // The loop condition keeps the pool non-empty, so the remainder is never taken by zero.
        // With five rows left, `at` falls between 0 and 4.
        const size_t at = Rng::global().randi() % uint32_t(pool.size());
        add_card(pool[at], i);
        // Taking the row out stops it from being drawn twice. It must follow add_card, which reads
        // the row by reference.
        pool.erase(pool.begin() + std::ptrdiff_t(at));
    }
}

}  // namespace ff::game
