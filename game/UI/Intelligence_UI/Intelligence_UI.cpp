/*
 * Builds the intelligence screen and routes what happens on it. build() makes the nodes, and
 * _ready() then looks them up by name, keeps their ids and gives the opener and each showcase the
 * id of this screen. From there pressed() sends a button to the opener or to the dossier,
 * according to the column it came from, and generate_new_intelligence() files a result in GameData
 * and refreshes the column that shows it. is_Opening_Intelligence is the lock shared with the
 * opener: while it is true, pressed() does nothing and quit() refuses to close.
 */
#include "game/UI/Intelligence_UI/Intelligence_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Intelligence_UI/Intelligence_File_UI.h"
#include "game/UI/Intelligence_UI/Intelligence_Showcase.h"
#include "game/UI/Intelligence_UI/Open_Intelligence_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Intelligence_UI)

namespace {
using UI = Intelligence_UI;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 150);
constexpr Color PANEL = Color::from_rgba8(28, 32, 38, 235);
constexpr Rect2 SHOWCASE_RECT{{30, 40}, {600, 600}};
constexpr Vector2 EXIT_AT{30, 654};
constexpr Vector2 EXIT_SIZE{280, 48};
constexpr int GAP = 12;
// The path from the screen to the column, made of the names add_showcases gives its nodes; a name
// changed there must change here too, or _ready finds no showcase.
constexpr const char* SHOWCASES = "Showcase_Panel/Showcase_Scroll/Showcase_List";

// Ties a column's node name to what it lists and to the field that keeps its id. add_showcases and
// _ready walk the same table, so the names they use cannot differ.
struct Showcase_Slot {
    const char* name;
    Intelligence_Showcase::Type type;
    ObjectId UI::*member;
};
// The order here is the order in the column and also that of Showcase_List.
constexpr Showcase_Slot SLOTS[] = {
    {"Intelligence_New_Showcase", Intelligence_Showcase::New_Intelligence, &UI::Intelligence_New_Showcase},
    {"Intelligence_View_Showcase", Intelligence_Showcase::View_Intelligence, &UI::Intelligence_View_Showcase},
    {"Sundries_Showcase", Intelligence_Showcase::Sundries, &UI::Sundries_Showcase},
};

void add_showcases(Control& screen) {
    auto* panel = screen.add_new<Control>("Showcase_Panel");
    panel->set_position(SHOWCASE_RECT.position);
    panel->set_size(SHOWCASE_RECT.size);
    panel->add_new<ColorRect>("Back", "Back", PANEL)->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    // Items and cards pile up: the column scrolls rather than spill out.
    auto* scroll = panel->add_new<ScrollContainer>("Showcase_Scroll");
    scroll->set_position({GAP, GAP});
    // GAP comes off on both sides: 600 - 2 * 12 leaves 576 by 576, centred in the panel.
    scroll->set_size(SHOWCASE_RECT.size - Vector2{2 * GAP, 2 * GAP});
    scroll->set_enable_h_scroll(false);
    auto* column = scroll->add_new<VBoxContainer>("Showcase_List");
    column->add_constant_override("separation", 2 * GAP);
    for (const Showcase_Slot& slot : SLOTS) {
        Intelligence_Showcase* showcase = Intelligence_Showcase::build(slot.type);
        showcase->set_name(slot.name);
        column->add_child(showcase);
    }
}
}  // namespace

void Intelligence_UI::bind(ClassInfo& c) {
    c.property("Command_Post_UI", &UI::Command_Post_UI);
    c.property("Player", &UI::Player);
    c.property("is_Opening_Intelligence", &UI::is_Opening_Intelligence);
    c.method("pressed", &UI::pressed, CALL_SCRIPT);
    c.method("generate_new_intelligence", &UI::generate_new_intelligence, CALL_SCRIPT);
    c.method("quit", &UI::quit, CALL_SCRIPT);
}

Node* Intelligence_UI::build() {
    auto* screen = new Intelligence_UI();
    screen->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    screen->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_showcases(*screen);
    // Before `::` only namespaces, types and templates are looked up, so here and on the next line
    // the name means the class, not the ObjectId member of the same name.
    screen->add_child(Open_Intelligence_UI::build());
    screen->add_child(Intelligence_File_UI::build());
    if (Button_Normal* exit = Button_Normal::make("Exit_Button", "K_Close")) {
        exit->set_position(EXIT_AT);
        exit->set_custom_minimum_size(EXIT_SIZE);
        exit->set_size(EXIT_SIZE);
        screen->add_child(exit);
    }
    // Fades the screen out when played forwards; _ready plays it backwards to fade the screen in.
    screen->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("hide", fade_animation(".", HIDE_SECONDS, 1, 0));
    return screen;
}

Intelligence_UI::Intelligence_UI() : Control("Intelligence_UI") {}

void Intelligence_UI::_ready() {
    Control::_ready();
    Node* column = get_node_or_null(SHOWCASES);
    for (const Showcase_Slot& slot : SLOTS) {
        Node* showcase = column ? column->get_node_or_null(slot.name) : nullptr;
        // slot.member is a pointer to member, so this one line fills a different id field on each
        // pass. A showcase that is not found gets an empty id and stays out of Showcase_List.
        this->*slot.member = showcase ? showcase->get_instance_id() : ObjectId();
        if (showcase) Showcase_List.push_back(showcase->get_instance_id());
    }
    if (Node* file = get_node_or_null("Intelligence_File_UI")) Intelligence_File_UI = file->get_instance_id();
    if (Node* open = get_node_or_null("Open_Intelligence_UI")) Open_Intelligence_UI = open->get_instance_id();
    if (Button_Normal* exit = dynamic_cast<Button_Normal*>(get_node_or_null("Exit_Button"))) {
        Exit_Button = exit->get_instance_id();
        exit->signal_pressed.connect(this, &UI::quit);
    }
    // This needs the ids stored above, as file_ui(), opener() and showcases() work only from them.
    // The opener and the dossier share the right side, and the screen starts with the opener.
    if (auto* file = file_ui()) file->hide();
    if (auto* open = opener()) {
        open->Intelligence_UI = get_instance_id();
        open->show();
    }
    for (Intelligence_Showcase* showcase : showcases()) {
        // Set before the list is filled, as a press on a button there reaches the screen through
        // this id.
        showcase->Intelligence_UI = get_instance_id();
        showcase->update_intelligence();
    }
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play_backwards("hide");
    if (Global* global = Global::get()) global->open_UI(this);
}

std::vector<Intelligence_Showcase*> Intelligence_UI::showcases() const {
    std::vector<Intelligence_Showcase*> out;
    for (ObjectId id : Showcase_List)
        if (auto* s = object_cast<Intelligence_Showcase>(id)) out.push_back(s);
    return out;
}

Intelligence_Showcase* Intelligence_UI::new_showcase() const {
    return object_cast<Intelligence_Showcase>(Intelligence_New_Showcase);
}
Intelligence_Showcase* Intelligence_UI::view_showcase() const {
    return object_cast<Intelligence_Showcase>(Intelligence_View_Showcase);
}
Intelligence_Showcase* Intelligence_UI::sundries_showcase() const {
    return object_cast<Intelligence_Showcase>(Sundries_Showcase);
}
::ff::game::Open_Intelligence_UI* Intelligence_UI::opener() const {
    // Inside the class the bare name is the ObjectId member, so the type needs its full path.
    return object_cast<::ff::game::Open_Intelligence_UI>(Open_Intelligence_UI);
}
::ff::game::Intelligence_File_UI* Intelligence_UI::file_ui() const {
    return object_cast<::ff::game::Intelligence_File_UI>(Intelligence_File_UI);
}
Button_Normal* Intelligence_UI::exit_button() const { return object_cast<Button_Normal>(Exit_Button); }

void Intelligence_UI::set_showcases_available(bool available) {
    for (Intelligence_Showcase* showcase : showcases()) {
        if (available)
            showcase->set_available();
        else
            showcase->set_disabled();
    }
}

void Intelligence_UI::set_exit_enabled(bool enabled) {
    if (Button_Normal* exit = exit_button()) exit->set_disabled(!enabled);
}

// Acts only on a mission button whose Showcase id still resolves to a showcase; that showcase's
// type, not the button's, decides which panel opens.
void Intelligence_UI::pressed(Node* button) {
    if (is_Opening_Intelligence) return;
    auto* chosen = dynamic_cast<Mission_Selection_Button*>(button);
    const auto* from = chosen ? object_cast<Intelligence_Showcase>(chosen->Showcase) : nullptr;
    if (!from) {
        log_warning("情报界面：按下的不是展示栏的按钮");
        return;
    }
    // Every column is released, not just the one pressed, since the earlier selection may be in
    // another.
    for (Intelligence_Showcase* showcase : showcases()) showcase->release_all_button();
    if (from->Showcase_Type == Intelligence_Showcase::New_Intelligence) {
        if (auto* file = file_ui()) file->hide();
        if (auto* open = opener()) open->show_UI(chosen);
        return;
    }
    if (auto* open = opener()) open->hide();
    // The dossier is handed the button's record, while the opener above gets the button itself,
    // whose id it keeps until the item is opened.
    if (auto* file = file_ui()) file->show_file(chosen->Intelligence_Information);
}

// Files a record where it belongs and refreshes only the showcase that lists it. A sundry moves
// from All_Sundries to Sundries_List, and is_main plays no part in that case.
void Intelligence_UI::generate_new_intelligence(const String& aim_case, const Variant& intelligence, bool is_main) {
    GameData* data = GameData::get();
    if (!data) return;
    if (aim_case == "Sundries") {
        data->Sundries_List.push_back(intelligence);
        data->All_Sundries.erase(intelligence);
        log_info(cat("当前已解锁的杂项列表", Variant(data->Sundries_List).as_string()));
        if (Intelligence_Showcase* s = sundries_showcase()) s->update_intelligence();
        return;
    }
    // A reference, so that push_back changes GameData's own list. With is_main true the record
    // joins the entries from which the opener later offers key cards.
    Array& list = is_main ? data->Current_Unlocked_Main_Mission_List : data->Intelligence_Unlocked_List;
    list.push_back(intelligence);
    log_info(cat(is_main ? "当前已解锁的所有主要任务" : "当前已解锁的所有任务", Variant(list).as_string()));
    if (Intelligence_Showcase* s = view_showcase()) s->update_intelligence();
}

void Intelligence_UI::quit() {
    // A second call before the deferred deletion would otherwise send back_to_UI twice.
    if (is_queued_for_deletion()) return;
    Global* global = Global::get();
    if (is_Opening_Intelligence) {
        // The cancel action let go of the screen before asking it to close; it stays, so it keeps the input.
        if (global) global->in_UI = true;
        log_info("正在选择情报，情报界面不能关闭");
        return;
    }
    // Cleared before back_to_UI runs, so that whatever that call does to in_UI is not overwritten
    // here.
    if (global) global->in_UI = false;
    auto* post = object_cast<Node>(Command_Post_UI);
    // The post is known only by id and called by method name; one that is gone, outside the tree
    // or about to be deleted is passed over, and the screen still closes.
    if (post && post->is_inside_tree() && !post->is_queued_for_deletion())
        post->call("back_to_UI");
    else
        log_info("没有可以返回的指挥部界面，情报界面直接关闭");
    // Deletion is deferred because quit can be running inside the pressed signal of the exit
    // button, which is a child of this screen.
    queue_free();
}

}  // namespace ff::game
