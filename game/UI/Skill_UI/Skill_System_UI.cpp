#include "game/UI/Skill_UI/Skill_System_UI.h"

#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Skill_System_UI)

namespace {
// Right of the backpack inside the device screen's page.
constexpr Rect2 PAGES_RECT{600, 40, 360, 480};
constexpr double BUTTON_GAP = 16;
constexpr Color FAILURE_BACK = Color::from_rgba8(60, 16, 16, 230);
// The category buttons' scene names, in page order.
constexpr const char* CATEGORY_NODES[Skill_System_UI::CATEGORY_COUNT] = {"Skill_Button_I", "Skill_Button_I2",
                                                                          "Skill_Button_I3", "Skill_Button_I4"};
// Which online airdrop turn each category answers to.
constexpr int ONLINE_INDEX[Skill_System_UI::CATEGORY_COUNT] = {0, 2, 1, 3};
constexpr const char* CATEGORY_KEYS[Skill_System_UI::CATEGORY_COUNT] = {"K_Skill_WeaponShop", "K_Skill_Victor_Prop",
                                                                         "K_Skill_Ed_Pharmacy", "K_Skill_Chick"};

Control* add_page(Control* pages, const char* name) {
    auto* page = pages->add_new<Control>(name);
    page->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    page->add_new<Control>("Skill_List")->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    return page;
}
}  // namespace

void Skill_System_UI::bind(ClassInfo& c) {
    using S = Skill_System_UI;
    c.property("DeviceUI", &S::DeviceUI);
    c.property("in_Skill_Page_I", &S::in_Skill_Page_I);
    c.property("Euipment_Failure", &S::Euipment_Failure);
    c.method("update_skill_unlock_state", &S::update_skill_unlock_state, CALL_SCRIPT);
    c.method("show_skill_I", &S::show_skill_I, CALL_SCRIPT);
    c.method("hide_skill_UI", &S::hide_skill_UI, CALL_SCRIPT);
    c.method("back_to_skill_I", &S::back_to_skill_I, CALL_SCRIPT);
    c.method("make_euipment_failure", &S::make_euipment_failure, CALL_SCRIPT);
    c.method("make_equipment_available", &S::make_equipment_available, CALL_SCRIPT);
    c.signal("open_skill_II", &S::signal_open_skill_II);
    c.signal("quit_skill_II", &S::signal_quit_skill_II);
}

Skill_System_UI* Skill_System_UI::build() {
    auto* pages = new Skill_System_UI();
    pages->set_rect(PAGES_RECT);
    Control* first = add_page(pages, "Skill_Page_I");
    Node* list = first->get_node("Skill_List");
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        Button_Normal* button = Button_Normal::make(CATEGORY_NODES[n], CATEGORY_KEYS[n]);
        if (!button) continue;
        button->set_position({(PAGES_RECT.size.x - Button_Normal::SIZE.x) / 2, n * (Button_Normal::SIZE.y + BUTTON_GAP)});
        list->add_child(button);
    }
    add_page(pages, "Skill_Page_II")->hide();
    auto* failure = pages->add_new<ColorRect>("Euipment_Failure_UI", "Euipment_Failure_UI", FAILURE_BACK);
    failure->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    auto* text = failure->add_new<Label>("Label");
    text->set_rect(Rect2(Vector2(), PAGES_RECT.size));
    text->set_text("K_Equipment_Failure");
    failure->hide();
    return pages;
}

Skill_System_UI::Skill_System_UI() { set_name("Skill_System_UI"); }

void Skill_System_UI::_ready() {
    Control::_ready();
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        auto* button = dynamic_cast<Button_Normal*>(get_node_or_null(cat("Skill_Page_I/Skill_List/", CATEGORY_NODES[n])));
        if (!button) continue;
        Skill_I_List.push_back(button);
        button->signal_pressed.connect(this, [this, n] { open_category(n); });
    }
}

void Skill_System_UI::show_page(const char* name, bool on) {
    if (auto* page = dynamic_cast<CanvasItem*>(get_node_or_null(name))) page->set_visible(on && !Euipment_Failure);
}

void Skill_System_UI::show_failure() {
    if (auto* panel = dynamic_cast<CanvasItem*>(get_node_or_null("Euipment_Failure_UI"))) panel->set_visible(Euipment_Failure);
}

void Skill_System_UI::update_skill_unlock_state() {
    const GameData* data = GameData::get();
    const NetWorkManager* net = NetWorkManager::get();
    const bool online = net && net->In_Online_Game;
    const bool offline_on[CATEGORY_COUNT] = {data && data->PigSally_Unlocked, data && data->Victor_Unlocked,
                                             data && data->Ed_Unlocked, true};
    for (size_t n = 0; n < Skill_I_List.size() && n < size_t(CATEGORY_COUNT); ++n)
        Skill_I_List[n]->set_disabled(online ? net->Current_Airdrop_Index != ONLINE_INDEX[n] : !offline_on[n]);
}

void Skill_System_UI::show_skill_I() {
    update_skill_unlock_state();
    show();
    in_Skill_Page_I = true;
    show_page("Skill_Page_I", true);
    show_page("Skill_Page_II", false);
    show_failure();
}

void Skill_System_UI::hide_skill_UI() {
    hide();
    if (!in_Skill_Page_I) back_to_skill_I();
}

// The category's own buttons are its page's to make; the page opens either way.
void Skill_System_UI::open_category(int n) {
    if (n < 0 || n >= CATEGORY_COUNT || Euipment_Failure) return;
    in_Skill_Page_I = false;
    show_page("Skill_Page_I", false);
    show_page("Skill_Page_II", true);
    signal_open_skill_II.emit();
}

void Skill_System_UI::back_to_skill_I() {
    for (Control* button : Skill_II_List)
        if (button && button->has_method("hover_off")) button->call("hover_off");
    const bool was_open = !in_Skill_Page_I;
    in_Skill_Page_I = true;
    show_page("Skill_Page_I", true);
    show_page("Skill_Page_II", false);
    if (was_open) signal_quit_skill_II.emit();
}

void Skill_System_UI::make_euipment_failure() {
    Euipment_Failure = true;
    back_to_skill_I();
    show_failure();
}

void Skill_System_UI::make_equipment_available() {
    Euipment_Failure = false;
    show_page("Skill_Page_I", in_Skill_Page_I);
    show_failure();
}

}  // namespace ff::game
