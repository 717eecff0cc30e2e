/*
 * Lays out the dossier from a table and fills it from one record at a time. build() creates the
 * nodes once and leaves them hidden; show_file() then reuses them for each record, so whatever one
 * record shows has to be overwritten, cleared or hidden for the next. A record of type Sundries
 * gets the photos, title and introduction only, while other records also pass through
 * show_mission() and show_influence(). Nodes are found by path, and a path that finds nothing is
 * skipped.
 */
#include "game/UI/Intelligence_UI/Intelligence_File_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/GameData/Mission_Data.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"

#include <string_view>

namespace ff::game {

FF_IMPLEMENT_CLASS(Intelligence_File_UI)

namespace {
using F = Intelligence_File_UI;
constexpr Rect2 FILE_RECT{{650, 40}, {600, 600}};
constexpr Color CAPTION = Color::from_rgba8(165, 160, 155);
// The file pictures are pale paper; the tint keeps white writing readable on
// them and tells a mission's file from a document's.
constexpr Color MISSION_TINT = Color::from_rgba8(70, 62, 52);
constexpr Color DOCUMENT_TINT = Color::from_rgba8(52, 60, 70);
constexpr Color CLIP_TINT = Color::from_rgba8(150, 110, 60);

// One row of the layout. The sign of size picks the node: above 0 a label with that font size, 0 a
// picture, below 0 a bare block that groups others. rect is relative to the parent.
struct File_Node {
    const char* parent;  // "" for the dossier itself
    const char* name;
    Rect2 rect;
    int size;  // 0: a picture
    const char* text;
};
// Built in order, so a block must come before its children and the paper before what lies on it.
// Positions add up: Min_Threat_Level at (190, 30) in Area_Block at (280, 262) lands at (470, 292)
// in the dossier.
constexpr File_Node NODES[] = {
    {"", "File_Picture_1", {{0, 0}, {600, 600}}, 0, ""},
    {"", "File_Picture_2", {{470, 16}, {110, 110}}, 0, ""},
    {"", "Photo_1", {{20, 20}, {240, 160}}, 0, ""},
    {"", "Photo_2", {{20, 192}, {240, 160}}, 0, ""},
    {"", "Title", {{280, 20}, {190, 60}}, 22, ""},
    {"", "Introduction", {{280, 132}, {300, 120}}, 14, ""},
    {"", "Area_Block", {{280, 262}, {300, 90}}, -1, ""},
    {"Area_Block", "Area_Label", {{0, 0}, {300, 26}}, 16, ""},
    {"Area_Block", "Min_Threat_Level_Title", {{0, 30}, {180, 26}}, 16, "K_Min_Threat_Level"},
    {"Area_Block", "Min_Threat_Level", {{190, 30}, {100, 26}}, 16, ""},
    {"", "Enemy_Block", {{20, 360}, {560, 180}}, -1, ""},
    {"Enemy_Block", "Enemy_Title", {{0, 0}, {270, 26}}, 16, "K_Enemy_Intelligence"},
    {"Enemy_Block", "No_Enemy_Label", {{0, 30}, {270, 26}}, 14, "K_No_Intelligence"},
    {"Enemy_Block", "Feature_Title", {{290, 0}, {270, 26}}, 16, "K_Mission_Traits"},
    {"Enemy_Block", "No_Feature_Label", {{290, 30}, {270, 24}}, 14, "K_No_Intelligence"},
    {"", "Influence_Block", {{20, 542}, {560, 56}}, -1, ""},
    {"Influence_Block", "Influence_Title", {{0, 0}, {560, 26}}, 16, "K_Influence"},
    {"Influence_Block", "Influence_Text", {{0, 26}, {560, 30}}, 14, ""},
};

void add_node(Control& file, const File_Node& n) {
    Control* parent = *n.parent ? dynamic_cast<Control*>(file.get_node_or_null(n.parent)) : &file;
    // A row whose parent has not been built yet is dropped without a message.
    if (!parent) return;
    Control* node = nullptr;
    if (n.size == 0) {
        auto* picture = parent->add_new<TextureRect>(n.name);
        picture->set_expand(true);
        node = picture;
    } else if (n.size < 0) {
        node = parent->add_new<Control>(n.name);
    } else {
        auto* label = parent->add_new<Label>(n.name);
        label->set_autowrap(true);
        label->add_font_size_override("font_size", n.size);
        // The name decides the colour: Enemy_Title is a caption, but the dossier's own Title lacks
        // the underscore and keeps the default colour.
        if (std::string_view(n.name).ends_with("_Title")) label->add_color_override("font_color", CAPTION);
        label->set_text(n.text);
        node = label;
    }
    node->set_position(n.rect.position);
    node->set_size(n.rect.size);
    // Keeps the dossier's parts from taking mouse input meant for other controls.
    node->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

// Row is the container class, HBoxContainer for entries side by side or VBoxContainer for entries
// below one another. The rows start empty and are filled for each record.
template <class Row>
void add_row(Control& block, const char* name, Rect2 rect) {
    auto* row = block.add_new<Row>(name);
    row->set_position(rect.position);
    row->set_size(rect.size);
    row->add_constant_override("separation", 6);
    row->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}
}  // namespace

void Intelligence_File_UI::bind(ClassInfo& c) {
    c.method("show_file", &F::show_file, CALL_SCRIPT);
    c.method("set_file_tex", &F::set_file_tex, CALL_SCRIPT);
}

Node* Intelligence_File_UI::build() {
    auto* file = new Intelligence_File_UI();
    file->set_position(FILE_RECT.position);
    file->set_size(FILE_RECT.size);
    for (const File_Node& n : NODES) add_node(*file, n);
    if (auto* clip = dynamic_cast<CanvasItem*>(file->get_node_or_null("File_Picture_2"))) clip->set_self_modulate(CLIP_TINT);
    if (auto* enemies = dynamic_cast<Control*>(file->get_node_or_null("Enemy_Block"))) {
        // Shares its place with No_Enemy_Label, also at (0, 30); show_mission() shows just one of
        // them.
        add_row<HBoxContainer>(*enemies, "Enemy_List", {{0, 30}, {270, 48}});
        // Below the no-feature line, so the other traits never cover it.
        add_row<VBoxContainer>(*enemies, "Trait_List", {{290, 56}, {270, 124}});
    }
    if (auto* influence = dynamic_cast<Control*>(file->get_node_or_null("Influence_Block")))
        add_row<HBoxContainer>(*influence, "Progress_Marks", {{0, 28}, {560, 28}});
    // The path "." fades the dossier itself, and its contents with it.
    file->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation(".", SHOW_SECONDS, 0, 1));
    file->hide();
    return file;
}

Intelligence_File_UI::Intelligence_File_UI() : Control("Intelligence_File_UI") {}

void Intelligence_File_UI::set_text(const char* path, const String& text) {
    if (auto* label = dynamic_cast<Label*>(get_node_or_null(path))) label->set_text(text);
}

// Hiding a block hides its children too, so show_file() can switch off a whole section with one
// call.
void Intelligence_File_UI::set_shown(const char* path, bool shown) {
    if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(path))) item->set_visible(shown);
}

// An empty path removes the picture, so a record without a photo does not keep the previous
// record's.
void Intelligence_File_UI::set_picture(const char* path, const String& file) {
    if (auto* picture = dynamic_cast<TextureRect*>(get_node_or_null(path)))
        picture->set_texture(file.empty() ? TextureRef() : load_texture(file));
}

// Both pictures are swapped as a pair, but only the paper is tinted anew; the clip keeps the tint
// from build().
void Intelligence_File_UI::set_file_tex(bool is_file01) {
    set_picture("File_Picture_1", is_file01 ? FILE01_2 : FILE02_2);
    set_picture("File_Picture_2", is_file01 ? FILE01_3 : FILE02_3);
    if (auto* paper = dynamic_cast<CanvasItem*>(get_node_or_null("File_Picture_1")))
        paper->set_self_modulate(is_file01 ? MISSION_TINT : DOCUMENT_TINT);
}

void Intelligence_File_UI::show_file(const Dictionary& intelligence) {
    // Done for every record, since only a main mission fills the marks again.
    clear_children(get_node_or_null("Influence_Block/Progress_Marks"));
    const bool sundry = intelligence.get("Intelligence_Type") == Variant("Sundries");
    set_file_tex(!sundry);
    set_picture("Photo_1", intelligence.get("Intelligence_Photos_1_Path", "").as_string());
    set_picture("Photo_2", intelligence.get("Intelligence_Photos_2_Path", "").as_string());
    set_text("Title", intelligence.get("Title", "").as_string());
    set_text("Introduction", intelligence.get("Mission_Introduction", "").as_string());
    // Set in both directions each time: a mission read after a sundry has to bring the blocks
    // back.
    for (const char* block : {"Area_Block", "Influence_Block", "Enemy_Block"}) set_shown(block, !sundry);
    if (!sundry) show_mission(intelligence);
    show();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("show");
}

void Intelligence_File_UI::show_mission(const Dictionary& record) {
    set_text("Area_Block/Area_Label", area_label_key(record.get("Map_Area")));
    set_text("Area_Block/Min_Threat_Level", record.get("Min_Threat_Level", 0).as_string());
    // The result tells whether there is anything to list, and picks between the icons and the
    // no-intelligence line that occupies the same spot.
    const bool enemies = fill_enemy_icons(get_node_or_null("Enemy_Block/Enemy_List"), record.get("Enemy_List"));
    set_shown("Enemy_Block/Enemy_List", enemies);
    set_shown("Enemy_Block/No_Enemy_Label", !enemies);
    Node* traits = get_node_or_null("Enemy_Block/Trait_List");
    // The two calls below add to this list, so the previous record's labels must go first.
    clear_children(traits);
    // Depends on the feature label alone. A record with other traits but no feature shows this
    // line with the traits listed beneath it.
    set_shown("Enemy_Block/No_Feature_Label", !add_feature_label(traits, record));
    add_trait_labels(traits, record);
    show_influence(record);
}

// The text starts at y 26 and the marks at y 28 of the same block, so they would overlap; a main
// mission shows the marks and any other the text.
void Intelligence_File_UI::show_influence(const Dictionary& record) {
    const bool main = record.get("Intelligence_Type") == Variant("Main");
    set_text("Influence_Block/Influence_Title", main ? "K_Mission_Progress" : "K_Influence");
    set_shown("Influence_Block/Influence_Text", !main);
    set_shown("Influence_Block/Progress_Marks", main);
    if (main)
        fill_progress_marks(get_node_or_null("Influence_Block/Progress_Marks"), record);
    else
        set_text("Influence_Block/Influence_Text", record.get("Influence", "").as_string());
}

}  // namespace ff::game
