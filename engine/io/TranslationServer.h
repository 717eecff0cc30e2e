// Player-facing text by key. Tables are CSV files under content/translations/
// with the columns keys, zh, en. The locale is "zh" or "en"; switching it
// emits signal_locale_changed so whatever is shown can translate itself again.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Variant.h"
#include "engine/io/Result.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace ff {

class TranslationServer {
public:
    static constexpr std::array<std::string_view, 2> LOCALES = {"zh", "en"};
    static constexpr std::string_view TABLE_FOLDER = "translations";

    static TranslationServer& get();

    // Every *.csv in the content folder "translations", in name order; a later
    // table's key replaces an earlier one. Returns the number of keys held.
    size_t load_content_tables();
    // One table's text; `source` names it in log lines.
    Status add_table(std::string_view csv, std::string_view source);
    // Drops every table and the record of keys already reported missing.
    void clear();

    // Anything but "zh" or "en" falls back to "zh" (logged).
    void set_locale(std::string_view locale);
    std::string_view get_locale() const { return LOCALES[locale_]; }

    // The text in the current locale; a key with no text there comes back
    // as itself, and is logged the first time.
    std::string tr(std::string_view key) const;
    bool has(std::string_view key) const;

    Signal<String> signal_locale_changed;  // the new locale

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Texts = std::array<std::string, LOCALES.size()>;

    std::unordered_map<std::string, Texts, Hash, std::equal_to<>> texts_;
    mutable std::unordered_set<std::string, Hash, std::equal_to<>> reported_;
    size_t locale_ = 0;
};

}  // namespace ff
