// Intelligence_File_UI: the dossier of the intelligence screen. It reads one
// held mission (its photos, area, threat, enemies, traits, and the map
// pieces or the mission's effect) or one held sundry, on the file pictures
// of missions or of documents.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Intelligence_File_UI : public Control {
    FF_CLASS(Intelligence_File_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The dossier as the intelligence screen's builder places it.
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr const char* FILE01_2 = "Picture/UI/MainMenu/档案01_2.png";
    static constexpr const char* FILE01_3 = "Picture/UI/MainMenu/档案01_3.png";
    static constexpr const char* FILE02_2 = "Picture/UI/MainMenu/档案02_2.png";
    static constexpr const char* FILE02_3 = "Picture/UI/MainMenu/档案02_3.png";

    Intelligence_File_UI();

    void show_file(const Dictionary& intelligence);
    // The mission set (true) or the document set of file pictures.
    void set_file_tex(bool is_file01);

private:
    void show_mission(const Dictionary& record);
    void show_influence(const Dictionary& record);
    void set_text(const char* path, const String& text);
    void set_shown(const char* path, bool shown);
    void set_picture(const char* path, const String& file);
};

}  // namespace ff::game
