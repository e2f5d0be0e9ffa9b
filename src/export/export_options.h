// Where the run sends its finished characters as data, besides the text sheet.
#pragma once

#include <string>

struct ExportOptions {
    std::string json_file;  ///< every finished character is appended to it as one JSON line; empty: none
};
