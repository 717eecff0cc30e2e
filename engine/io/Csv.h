// Comma-separated tables as spreadsheets write them: quoted fields may hold
// commas, doubled quotes and line breaks; CRLF or LF; an optional BOM.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct CsvTable {
    std::vector<std::vector<std::string>> rows;  // blank lines left out
    bool complete = true;  // false when a quoted field ran to the end of the text
};

CsvTable parse_csv(std::string_view text);

}  // namespace ff
