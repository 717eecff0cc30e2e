#include "engine/ui/UiText.h"

#include "engine/io/TranslationServer.h"
#include "engine/io/Utf8.h"
#include "engine/ui/Control.h"

namespace ff {

String shown_text(const String& text) {
    const TranslationServer& ts = TranslationServer::get();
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

size_t utf8_offset(std::string_view text, long index) {
    size_t at = 0;
    for (long i = 0; i < index && at < text.size(); ++i) {
        const size_t n = utf8_sequence_length(text, at);
        at += n ? n : 1;  // malformed bytes count one each
    }
    return at < text.size() ? at : text.size();
}

std::string_view utf8_prefix(std::string_view text, long count) {
    return text.substr(0, utf8_offset(text, count));
}

}  // namespace ff
