/*
 * Turns stored text into its form for the current locale, reports locale changes and gathers a
 * control's text style from its theme lookups.
 */
#include "engine/ui/UiText.h"

#include "engine/io/TranslationServer.h"
#include "engine/ui/Control.h"

namespace ff {

String shown_text(const String& text) {
    const TranslationServer& ts = TranslationServer::get();
    // A K_ key goes to tr even when no table has it; other text must be found first.
    if (text.starts_with("K_") || (!text.empty() && ts.has(text))) return ts.tr(text);
    return text;
}

Connection follow_locale(const Object* target, std::function<void()> on_change) {
    return TranslationServer::get().signal_locale_changed.connect(
        target, [f = std::move(on_change)](const String&) { f(); });
}

TextStyle control_text_style(const Control& c, const char* color) {
    TextStyle s;
    s.face = c.get_font("font");
    s.size = c.get_font_size("font_size");
    s.color = c.get_color(color);
    return s;
}

}  // namespace ff
