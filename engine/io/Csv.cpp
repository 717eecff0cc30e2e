/*
 * Splits CSV text into rows of fields in one pass. parse_csv() makes a fresh Parser for each call;
 * its run() walks the text, leaves quoted stretches to quoted(), and closes fields and rows
 * through end_field() and end_row(), which move finished pieces into the table.
 */
#include "engine/io/Csv.h"

namespace ff {
namespace {

struct Parser {
    explicit Parser(std::string_view t) : text(t) {}

    std::string_view text;
    size_t i = 0;
    CsvTable table;
    std::vector<std::string> row;
    std::string field;
    // Tells an empty field from none: in "a," the comma sets it, so end_row() adds a second, empty
    // field.
    bool field_started = false;

    void end_field() {
        row.push_back(std::move(field));
        field.clear();
        field_started = false;
    }
    void end_row() {
        if (field_started || !row.empty()) end_field();
        // A line holding just "" is dropped like a blank one.
        if (!(row.size() == 1 && row[0].empty()) && !row.empty()) table.rows.push_back(std::move(row));
        row.clear();
    }
    void quoted() {
        ++i;
        while (i < text.size()) {
            const char c = text[i++];
            if (c != '"') field += c;
            else if (i < text.size() && text[i] == '"') field += '"', ++i;
            else return;
        }
        table.complete = false;
    }
    void run() {
        if (text.starts_with("\xEF\xBB\xBF")) i = 3;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"' && field.empty()) {
                field_started = true;
                quoted();
            } else if (c == ',') {
                ++i;
                end_field();
                field_started = true;  // a trailing comma still makes an empty last field
            } else if (c == '\n' || c == '\r') {
                i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
                end_row();
            } else {
                field += c;
                field_started = true;
                ++i;
            }
        }
        // Closes a last line that has no line break.
        end_row();
    }
};

}  // namespace

CsvTable parse_csv(std::string_view text) {
    Parser p(text);
    p.run();
    return std::move(p.table);
}

}  // namespace ff
