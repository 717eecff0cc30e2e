/*
 * Loads CSV tables into one map from key to a text per locale, and looks texts up by key for the
 * current locale. Loading adds to what is already held, so tables can come from the content folder
 * and from add_table() together. Missing texts fall back to the key, and reported_ remembers which
 * keys were logged.
 */
#include "engine/io/TranslationServer.h"

#include "engine/core/Log.h"
#include "engine/io/Csv.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <optional>

namespace ff {
namespace {

std::optional<size_t> column(const std::vector<std::string>& header, std::string_view name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return i;
    return std::nullopt;
}

}  // namespace

TranslationServer& TranslationServer::get() {
    static TranslationServer server;
    return server;
}

size_t TranslationServer::load_content_tables() {
    Result<fs::path> dir = content_path(TABLE_FOLDER);
    Result<std::vector<DirEntry>> entries = dir.ok() ? list_dir(dir.value) : Result<std::vector<DirEntry>>::failure(dir.error);
    if (!entries.ok()) {
        log_error("没有找到翻译表，界面文字将显示为键名");
        return texts_.size();
    }
    for (const DirEntry& e : entries.value) {
        if (e.is_dir || !e.name.ends_with(".csv")) continue;
        Result<std::string> text = read_file(dir.value / e.name);
        // A table that cannot be read or is refused does not stop the others.
        if (text.ok()) add_table(text.value, e.name);
    }
    log_info(cat("已加载翻译 ", texts_.size(), " 条"));
    return texts_.size();
}

Status TranslationServer::add_table(std::string_view csv, std::string_view source) {
    CsvTable table = parse_csv(csv);
    // An unclosed quote only warns; the rows that were parsed are still loaded.
    if (!table.complete) log_warning(cat("翻译表 ", source, " 有未闭合的引号，其后的内容并入最后一格"));
    if (table.rows.empty()) {
        log_warning(cat("翻译表 ", source, " 是空的"));
        return Status::failure(cat("翻译表 ", source, " 是空的"));
    }
    const std::vector<std::string>& header = table.rows[0];
    std::optional<size_t> key_col = column(header, "keys");
    std::array<std::optional<size_t>, LOCALES.size()> cols;
    for (size_t l = 0; l < LOCALES.size(); ++l) cols[l] = column(header, LOCALES[l]);
    // The loop below dereferences a column for every locale, so a locale added to LOCALES needs
    // its check here too.
    if (!key_col || !cols[0] || !cols[1]) {
        std::string message = cat("翻译表 ", source, " 缺少 keys、zh 或 en 列，未加载");
        log_error(message);
        return Status::failure(std::move(message));
    }
    for (size_t r = 1; r < table.rows.size(); ++r) {
        std::vector<std::string>& row = table.rows[r];
        // Rows too short to reach the key column, or with an empty key, are skipped.
        if (*key_col >= row.size() || row[*key_col].empty()) continue;
        Texts texts;
        for (size_t l = 0; l < LOCALES.size(); ++l)
            if (*cols[l] < row.size()) texts[l] = std::move(row[*cols[l]]);
        // Replaces the whole entry: if the later row has no en text, the earlier one is lost too.
        auto [it, inserted] = texts_.insert_or_assign(std::move(row[*key_col]), std::move(texts));
        if (!inserted) log_warning(cat("翻译键重复，以 ", source, " 为准：", it->first));
    }
    return {};
}

void TranslationServer::clear() {
    texts_.clear();
    reported_.clear();
}

void TranslationServer::set_locale(std::string_view locale) {
    size_t index = 0;
    while (index < LOCALES.size() && LOCALES[index] != locale) ++index;
    if (index == LOCALES.size()) {
        log_warning(cat("不支持的语言 ", locale, "，改用 ", LOCALES[0]));
        index = 0;
    }
    // Choosing the current locale again emits nothing.
    if (index == locale_) return;
    // Set before the signal, so listeners that call tr() already get the new language.
    locale_ = index;
    log_info(cat("切换语言：", LOCALES[index]));
    signal_locale_changed.emit(String(LOCALES[index]));
}

std::string TranslationServer::tr(std::string_view key) const {
    auto it = texts_.find(key);
    // An empty text counts as missing, although has() still returns true for its key.
    if (it != texts_.end() && !it->second[locale_].empty()) return it->second[locale_];
    // Remembered per key and not per locale: a key logged as missing in zh is not logged again for
    // en until clear().
    if (reported_.insert(std::string(key)).second)
        log_warning(cat("缺少翻译（", LOCALES[locale_], "）：", key));
    return std::string(key);
}

bool TranslationServer::has(std::string_view key) const { return texts_.contains(key); }

}  // namespace ff
