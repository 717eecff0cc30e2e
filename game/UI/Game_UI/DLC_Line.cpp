/*
 * Binds one check box to the flag of one content pack. build() lays out the row, _ready() connects
 * the box, and set_dlc() fills in the pack's name and present state. Each toggle looks the pack up
 * again by name, so the row keeps no reference to the entry and a pack that is gone from the list
 * costs a warning and nothing more.
 */
#include "game/UI/Game_UI/DLC_Line.h"

#include "engine/core/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "game/Maps/Global.h"
#include "game/UI/Game_UI/Option_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DLC_Line)

namespace {
constexpr double LABEL_WIDTH = 340;
}  // namespace

void DLC_Line::bind(ClassInfo& c) {
    c.property("DLC_name", &DLC_Line::DLC_name);
    c.method("set_dlc", &DLC_Line::set_dlc, CALL_SCRIPT);
}

Node* DLC_Line::build() {
    auto* line = new DLC_Line();
    auto* toggle = new CheckBox("Enable_Switch");
    toggle->set_toggle_mode(true);
    Option_UI::build_line(*line, SIZE, LABEL_WIDTH, toggle);
    return line;
}

DLC_Line::DLC_Line() : Control("DLC_Line") {}

void DLC_Line::_ready() {
    Control::_ready();
    if (CheckBox* toggle = get_switch()) toggle->signal_toggled.connect(this, &DLC_Line::on_toggled);
}

CheckBox* DLC_Line::get_switch() const { return dynamic_cast<CheckBox*>(get_node_or_null("Enable_Switch")); }

void DLC_Line::set_dlc(const String& name_text, bool flag) {
    DLC_name = name_text;
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Name_Label"))) label->set_text(name_text);
    if (CheckBox* toggle = get_switch()) toggle->set_pressed(flag);
}

void DLC_Line::on_toggled(bool on) {
    Global* global = Global::get();
    const Variant* entry = global ? global->DLC_List.find(DLC_name) : nullptr;
    if (!entry || !entry->is<Dictionary>()) {
        log_warning(cat("没有找到内容包：", DLC_name));
        return;
    }
    // The entry is shared with the list, so the draw sees the change.
    Dictionary pack = entry->get<Dictionary>();
    // A toggle that agrees with the stored flag stops here, so showing a pack's present state
    // neither rewrites its entry nor logs a change.
    if (pack.get("Enable") == Variant(on)) return;
    pack.set("Enable", on);
    log_info(cat("内容包", on ? "启用：" : "停用：", DLC_name));
}

}  // namespace ff::game
