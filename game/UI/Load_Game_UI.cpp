/*
 * Opens a row of save cards over the main menu, moves through them with the controller, loads or
 * deletes one and puts everything away again. state_ runs from CLOSED through OPENING, OPEN and
 * CLOSING back to CLOSED, and two coroutines carry it across the animations. Each start of one
 * raises generation_, so an older coroutine that wakes later sees a different number and ends. The
 * cards are held as object ids, which files() turns into live pointers. Opening takes the input
 * through Global and disables the menu item; close_list() undoes both.
 */
#include "game/UI/Load_Game_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/View.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Game_UI/File_UI.h"
#include "game/UI/MainMenu.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Load_Game_UI)

namespace {
constexpr Color BACKDROP_COLOR = Color::from_rgba8(8, 10, 20, 215);
constexpr Color PANEL_COLOR = Color::from_rgba8(30, 36, 52, 245);
constexpr Color HINT_COLOR = Color::from_rgba8(170, 182, 206);
// The row comes to rest here; with ROW_SLIDE it starts 40 lower, at y 260, and rises to 220.
constexpr Rect2 ROW_RECT{{60, 220}, {1160, 250}};
constexpr Vector2 ROW_SLIDE{0, 40};
constexpr Rect2 ASK_RECT{{340, 210}, {600, 300}};
// The menu's parts that step back while the cards are up.
constexpr const char* MENU_PARTS[] = {"Menu_List", "Menu_Panel", "Title", "Subtitle"};

void play_sound(uint32_t id) {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(id);
}

Label* add_caption(Control& parent, const char* name, const char* key, Rect2 rect, int size, Color color) {
    auto* label = parent.add_new<Label>(name);
    label->set_text(key);
    label->set_rect(rect);
    label->set_align(Label::ALIGN_CENTER);
    label->add_font_size_override("font_size", size);
    label->add_color_override("font_color", color);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

// The button is positioned first and then handed to the parent; nothing is added when make gives
// none.
void add_button(Control& parent, const char* name, const char* key, Vector2 at) {
    if (Button_Normal* button = Button_Normal::make(name, key)) {
        button->set_position(at);
        parent.add_child(button);
    }
}

ColorRect* add_backdrop(Control& parent, Color color) {
    auto* back = parent.add_new<ColorRect>("Backdrop", "Backdrop", color);
    back->set_rect(Rect2({0, 0}, logical_size()));
    return back;
}

// The confirmation of a deletion, over the cards.
void build_delete_panel(Control& screen) {
    auto* panel = screen.add_new<Control>("Delete_Game_UI");
    panel->set_rect(Rect2({0, 0}, logical_size()));
    add_backdrop(*panel, Color::from_rgba8(0, 0, 0, 120));
    auto* body = panel->add_new<ColorRect>("Body", "Body", PANEL_COLOR);
    body->set_rect(ASK_RECT);
    add_caption(*body, "Ask", "K_Delete_Save_Ask", Rect2({20, 24}, {ASK_RECT.size.x - 40, 60}), 24, Color(1, 1, 1, 1))
        ->set_autowrap(true);
    // Centres both buttons in the panel, which is 600 wide.
    const double x = (ASK_RECT.size.x - Button_Normal::SIZE.x) / 2;
    add_button(*body, "Confirm_Button", "K_Delete_Save_Yes", {x, 120});
    add_button(*body, "Cancel_Button", "K_Delete_Save_No", {x, 196});
    panel->hide();
}

void build_screen(Load_Game_UI& item, Vector2 at) {
    auto* screen = item.add_new<Control>("Load_Screen");
    // The whole screen, whichever row of the menu the item stands in.
    screen->set_rect(Rect2(-at, logical_size()));
    add_backdrop(*screen, BACKDROP_COLOR);
    add_caption(*screen, "Title", "K_Load_Game", Rect2({0, 120}, {logical_size().x, 60}), 44, Color(1, 1, 1, 1));
    auto* scroll = screen->add_new<ScrollContainer>("File_Scroll");
    scroll->set_rect(ROW_RECT);
    scroll->set_enable_v_scroll(false);
    auto* row = scroll->add_new<HBoxContainer>("File_Row");
    row->add_constant_override("separation", 20);
    // Stays hidden until the opening animation has ended; enter_load_task shows it.
    add_caption(*screen, "Load_Control", "K_Load_Control", Rect2({0, 500}, {logical_size().x, 40}), 22, HINT_COLOR)
        ->hide();
    add_button(*screen, "Back_Button", "K_Close", {(logical_size().x - Button_Normal::SIZE.x) / 2, 580});
    // Added after the row and the Back button, so that the question lies over them.
    build_delete_panel(*screen);
    auto anim = fade_animation(".", Load_Game_UI::ENTER_SECONDS, 0, 1);
    const int slide = anim->add_value_track("File_Scroll", "position");
    anim->insert_value_key(slide, 0, Variant(ROW_RECT.position + ROW_SLIDE));
    // Keyed at the fade's own length, so slide and fade end together.
    anim->insert_value_key(slide, anim->length, Variant(ROW_RECT.position));
    screen->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Enter_Load_UI", anim);
    screen->hide();
}
}  // namespace

void Load_Game_UI::bind(ClassInfo& c) {
    c.property("Current_Select_File_Num", &Load_Game_UI::Current_Select_File_Num);
    c.property("has_Selected_File", &Load_Game_UI::has_Selected_File);
    c.method("enter_load_UI", &Load_Game_UI::enter_load_UI, CALL_SCRIPT);
    c.method("left_file", &Load_Game_UI::left_file, CALL_SCRIPT);
    c.method("right_file", &Load_Game_UI::right_file, CALL_SCRIPT);
    c.method("controller_pressed", &Load_Game_UI::controller_pressed, CALL_SCRIPT);
    c.method("quit", &Load_Game_UI::quit, CALL_SCRIPT);
    c.method("open_delete_game_UI", &Load_Game_UI::open_delete_game_UI, CALL_SCRIPT);
    c.method("delete_save_game", &Load_Game_UI::delete_save_game, CALL_SCRIPT);
}

Load_Game_UI* Load_Game_UI::build(Vector2 at) {
    auto* item = new Load_Game_UI();
    MainMenu_Item::build_into(*item, "K_Load_Game");
    item->set_position(at);
    build_screen(*item, at);
    return item;
}

// Fades the menu's own parts out. play_menu_animation plays it forward to open and backwards to
// bring them back, under the name "Enter_Load_UI" on the menu's player.
AnimationRef Load_Game_UI::menu_animation() { return fade_animation(MENU_PARTS, ENTER_SECONDS, 1, 0); }

Load_Game_UI::Load_Game_UI() { set_name("Load_Game_UI"); }

void Load_Game_UI::_ready() {
    MainMenu_Item::_ready();
    Load_Screen = get_node_as<Control>("Load_Screen");
    Load_Control = get_node_as<Control>("Load_Screen/Load_Control");
    File_Row = get_node_as<HBoxContainer>("Load_Screen/File_Scroll/File_Row");
    Enter_Animation = get_node_as<AnimationPlayer>("Load_Screen/AnimationPlayer");
    Delete_Game_UI = get_node_as<Control>("Load_Screen/Delete_Game_UI");
    if (auto* back = get_node_as<Button_Normal>("Load_Screen/Back_Button"))
        back->signal_pressed.connect(this, &Load_Game_UI::quit);
    const std::vector<Button_Normal*> answers = ask_buttons();
    // Both buttons or neither are wired. The order comes from ask_buttons: 0 confirms, 1 cancels.
    if (answers.size() == 2) {
        answers[0]->signal_pressed.connect(this, &Load_Game_UI::confirm_delete);
        answers[1]->signal_pressed.connect(this, &Load_Game_UI::cancel_delete);
    }
    if (Global* global = Global::get()) {
        global->signal_action_left.connect(this, &Load_Game_UI::left_file);
        global->signal_action_right.connect(this, &Load_Game_UI::right_file);
    }
}

void Load_Game_UI::_input(const InputEvent& event) {
    // Only a fully open list with a selected card may ask; during the opening and closing
    // animations the action has no effect here. The event still goes on to the base class.
    if (event.is_action_pressed("use_prop") && state_ == State::OPEN && has_Selected_File) open_delete_game_UI();
    MainMenu_Item::_input(event);
}

// A card's load frees the menu with the list still open: the game it starts
// must not find the input still held by a screen that is gone.
void Load_Game_UI::_exit_tree() {
    Global* global = Global::get();
    // in_UI is released only while this screen is the one recorded as holding it; another screen's
    // hold is left alone.
    if (state_ != State::CLOSED && global && global->Current_UI == get_instance_id()) global->in_UI = false;
    MainMenu_Item::_exit_tree();
}

// True from open_list, while the animation still plays, until quit. The wait before open_list does
// not count, so quit does nothing during it.
bool Load_Game_UI::is_list_open() const {
    const MainMenu* menu = get_menu();
    return menu && menu->in_Load_UI && state_ != State::CLOSING;
}

// Ids whose card is gone are skipped, so the result can be shorter than File_List and its
// positions need not match.
std::vector<File_UI*> Load_Game_UI::files() const {
    std::vector<File_UI*> out;
    for (ObjectId id : File_List)
        if (auto* card = object_cast<File_UI>(id)) out.push_back(card);
    return out;
}

File_UI* Load_Game_UI::current_file() const { return object_cast<File_UI>(Current_File); }

void Load_Game_UI::play_menu_animation(bool forward) {
    MainMenu* menu = get_menu();
    auto* player = menu ? menu->get_node_as<AnimationPlayer>("AnimationPlayer") : nullptr;
    if (!player || !player->has_animation("Enter_Load_UI")) return;
    if (forward) player->play("Enter_Load_UI");
    else player->play_backwards("Enter_Load_UI");
}

// ---- opening ----

void Load_Game_UI::enter_load_UI() {
    MainMenu* menu = get_menu();
    if (!menu || !menu->has_Save_Game) {
        log_info("没有存档");
        return;
    }
    // Ignores a second press while the list is opening, open or closing.
    if (state_ != State::CLOSED) return;
    state_ = State::OPENING;
    play_sound(ENTER_SOUND);
    // The item stays disabled for as long as the list is up; close_list enables it again.
    set_disabled(true);
    hover_off();
    spawn(enter_load_task(++generation_));
}

// Waits out the item's hover animation, opens the list, waits for the entrance and only then lets
// the cards be pressed. After each wait it compares its own number with generation_: if opening
// took 1 and a quit has since made it 2, this task ends without touching the state.
Task Load_Game_UI::enter_load_task(uint64_t generation) {
    if (Hover_Animation && Hover_Animation->is_playing()) co_await animation_finished(*Hover_Animation);
    if (generation != generation_) co_return;
    open_list();
    if (Enter_Animation) {
        Enter_Animation->play("Enter_Load_UI");
        co_await animation_finished(*Enter_Animation);
    }
    // Closed meanwhile: the close has put everything away.
    if (generation != generation_) co_return;
    state_ = State::OPEN;
    if (Load_Control) Load_Control->show();
    for (File_UI* card : files()) card->set_face_enabled(true);
    const Global* global = Global::get();
    // With a controller the last card starts out selected, so there is something to move from;
    // with three cards the index is 2.
    if (global && global->Joy_Connected && !File_List.empty()) {
        Current_Select_File_Num = int(File_List.size()) - 1;
        if (File_UI* last = files().back()) last->hover();
    }
}

// Takes the input, fades the menu out and makes one card per save, in the order of the menu's
// array.
void Load_Game_UI::open_list() {
    MainMenu* menu = get_menu();
    if (menu) menu->in_Load_UI = true;
    if (Global* global = Global::get()) global->open_UI(this);
    // Nothing is selected yet, even if an earlier visit left a card chosen.
    has_Selected_File = false;
    play_menu_animation(true);
    if (Load_Screen) Load_Screen->show();
    const Array saves = menu ? menu->Save_Game_Array : Array();
    for (const Variant& save : saves) {
        const Dictionary* record = save.get_if<Dictionary>();
        auto* card = record ? SceneRegistry::get().instance_as<File_UI>("UI/Game_UI/File_UI") : nullptr;
        if (!card || !File_Row) {
            // A card made while there is no row to hold it has no parent to free it; for a save
            // that is not a dictionary the pointer is null and the delete does nothing.
            delete card;
            continue;
        }
        File_Row->add_child(card);
        card->set_file(*record);
        // The card gets this screen's id rather than a pointer, so it can find out whether the
        // screen still exists.
        card->Load_UI = get_instance_id();
        File_List.push_back(card->get_instance_id());
    }
    // The last card in the row has a width of its own, so this waits until all of them are in.
    if (!File_List.empty()) files().back()->set_last_file(File_UI::LAST_WIDTH);
}

// ---- the controller ----

void Load_Game_UI::move_file(int step) {
    File_UI* current = current_file();
    if (!is_list_open() || !current || File_List.empty()) return;
    // The old card is left before the new one is hovered, so the two are never lit together. At an
    // end of the row both are the same card and it is hovered again.
    current->hover_off();
    Current_Select_File_Num = std::clamp(Current_Select_File_Num + step, 0, int(File_List.size()) - 1);
    auto* next = object_cast<File_UI>(File_List[size_t(Current_Select_File_Num)]);
    if (!next) return;
    next->hover();
    // Scrolls the row when the chosen card lies outside the visible part.
    if (auto* scroll = get_node_as<ScrollContainer>("Load_Screen/File_Scroll")) scroll->ensure_control_visible(*next);
}

void Load_Game_UI::left_file() {
    // While the deletion question is up, left and right choose its answer and the cards stay put.
    if (is_asking()) move_ask(-1);
    else move_file(-1);
}

void Load_Game_UI::right_file() {
    if (is_asking()) move_ask(1);
    else move_file(1);
}

void Load_Game_UI::controller_pressed() {
    // While the panel asks, the press answers it and never loads the card behind.
    if (is_asking()) {
        const std::vector<Button_Normal*> buttons = ask_buttons();
        // The range is checked because the button list can be empty or shorter than the selection
        // expects.
        if (ask_selection_ >= 0 && ask_selection_ < int(buttons.size())) buttons[size_t(ask_selection_)]->joypad_pressed();
        return;
    }
    File_UI* card = current_file();
    if (!is_list_open() || !card) return;
    // A press does what a click does, and nothing on a face still asleep.
    if (card->File_Button && card->File_Button->is_disabled()) return;
    log_info("手柄载入存档");
    card->load_game();
}

// ---- closing ----

void Load_Game_UI::quit() {
    // The CLOSING state makes this false at once, so a second quit cannot restart the closing
    // animation.
    if (!is_list_open()) return;
    state_ = State::CLOSING;
    // A click on a card going away would still load its game.
    for (File_UI* card : files()) card->set_face_enabled(false);
    play_sound(QUIT_SOUND);
    play_menu_animation(false);
    if (Enter_Animation) Enter_Animation->play_backwards("Enter_Load_UI");
    // The new generation also ends an enter_load_task that is still waiting, which would otherwise
    // set OPEN on a list going away.
    spawn(quit_task(++generation_));
}

// Puts the list away once the entrance has played backwards, or straight away when there is no
// player.
Task Load_Game_UI::quit_task(uint64_t generation) {
    if (Enter_Animation && Enter_Animation->is_playing()) co_await animation_finished(*Enter_Animation);
    if (generation == generation_) close_list();
}

// Undoes everything open_list and enter_load_UI set up. CLOSED comes last, when nothing of the old
// list is left for a new opening to meet.
void Load_Game_UI::close_list() {
    if (Load_Screen) Load_Screen->hide();
    // is_asking reads this panel's visibility; left shown, it would send the controller to the
    // question at the next opening.
    if (Delete_Game_UI) Delete_Game_UI->hide();
    if (Load_Control) Load_Control->hide();
    for (File_UI* card : files()) card->queue_free();
    File_List.clear();
    Current_File = ObjectId{};
    has_Selected_File = false;
    Current_Select_File_Num = 0;
    if (MainMenu* menu = get_menu()) menu->in_Load_UI = false;
    if (Global* global = Global::get()) global->in_UI = false;
    set_disabled(false);
    state_ = State::CLOSED;
}

// ---- deleting ----

void Load_Game_UI::open_delete_game_UI() {
    if (!Delete_Game_UI) return;
    Delete_Game_UI->show();
    // Starts on index 1, Cancel, so a hasty press deletes nothing. The move by 0 only refreshes
    // which button is lit.
    ask_selection_ = 1;
    move_ask(0);
}

bool Load_Game_UI::is_asking() const { return Delete_Game_UI && Delete_Game_UI->is_visible(); }

// The order of the names is the meaning of the index for _ready and move_ask. A missing button is
// left out, which shifts the ones after it.
std::vector<Button_Normal*> Load_Game_UI::ask_buttons() const {
    std::vector<Button_Normal*> out;
    for (const char* name : {"Confirm_Button", "Cancel_Button"})
        if (auto* b = Delete_Game_UI ? Delete_Game_UI->get_node_as<Button_Normal>(cat("Body/", name)) : nullptr)
            out.push_back(b);
    return out;
}

void Load_Game_UI::move_ask(int step) {
    const std::vector<Button_Normal*> buttons = ask_buttons();
    if (buttons.empty()) return;
    // Two buttons allow 0 and 1; a further step right from Cancel stays on Cancel.
    ask_selection_ = std::clamp(ask_selection_ + step, 0, int(buttons.size()) - 1);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (int(i) == ask_selection_) buttons[i]->hover();
        else buttons[i]->hover_off();
}

// With no current card the press has no effect and the question stays open.
void Load_Game_UI::confirm_delete() {
    if (File_UI* card = current_file()) delete_save_game(card->File_Name);
}

void Load_Game_UI::cancel_delete() {
    if (Delete_Game_UI) Delete_Game_UI->hide();
}

// Removes the file first and only then the card and the list entries, so a failed removal leaves
// the save visible and the question open.
void Load_Game_UI::delete_save_game(const String& save_name) {
    GameData* data = GameData::get();
    // The name is resolved inside the save folder. A name that gives no valid path, or that leads
    // to a folder, is refused before anything is deleted.
    const Result<fs::path> file =
        data ? user_file(data->Save_Dir, save_name) : Result<fs::path>::failure("没有 GameData");
    if (!file.ok() || dir_exists(file.value)) {
        log_warning(cat("找不到存档文件：", save_name));
        return;
    }
    // A file already gone still takes its card and its entry with it.
    if (file_exists(file.value))
        if (Status removed = remove_file(file.value); !removed.ok()) {
            log_error(cat("删除存档失败：", save_name, "：", removed.error));
            return;
        }
    if (Delete_Game_UI) Delete_Game_UI->hide();
    // files() returns its own vector, so a card dropping out of File_List during the loop does not
    // disturb it.
    for (File_UI* card : files())
        if (card->File_Name == save_name) card->delete_();
    if (MainMenu* menu = get_menu()) {
        // Keeps everything but the records with this name: deleting B from A, B, C leaves A, C.
        // Entries that are not dictionaries are kept as well.
        Array kept;
        for (const Variant& save : menu->Save_Game_Array) {
            const Dictionary* record = save.get_if<Dictionary>();
            if (!record || record->get("Name", Variant()) != Variant(save_name)) kept.push_back(save);
        }
        menu->Save_Game_Array = kept;
        // GameData holds the same list and must match the menu's, or the deleted save would still
        // be listed there.
        if (data) data->SaveData_List = kept;
    }
    log_info(cat("已删除存档", save_name));
    // Another card may now be the last one, so the end width is set anew.
    if (!File_List.empty()) files().back()->set_last_file(File_UI::LAST_AFTER_DELETE_WIDTH);
}

// Takes one card out of the list by its id. The selection is cleared only if it was this card;
// another selected card stays selected. Current_Select_File_Num is left alone, and the next
// move_file clamps it to the shorter list.
void Load_Game_UI::forget_file(const File_UI& card) {
    const ObjectId id = card.get_instance_id();
    File_List.erase(std::remove(File_List.begin(), File_List.end(), id), File_List.end());
    if (Current_File == id) {
        Current_File = ObjectId{};
        has_Selected_File = false;
    }
}

}  // namespace ff::game
