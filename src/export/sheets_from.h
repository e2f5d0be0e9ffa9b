// --sheets-from: every record of a JSON Lines file written by --json becomes its text sheet again, in the
// current directory, under the name the record gives.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The longest line read; a record of the program's own is a few tens of kilobytes.
inline constexpr std::size_t longest_record_line = 1 << 20;
// The deepest nesting of objects and lists a line may hold; a record of the program's own has five levels.
inline constexpr int deepest_record_nesting = 32;

// The sheet a record's line holds, with the name to write it under; or the field that is wrong and why.
struct SheetFromRecord {
    std::string sheet_file;
    std::string sheet;
    std::string field;    ///< set when the record is refused: the field, by its path in the record
    std::string problem;  ///< what is wrong with it
};
SheetFromRecord sheet_from_record_line(std::string_view line);

// Writes the sheets of every record of the file; a line added to `report` per sheet written, one to `problems` per
// record refused or sheet not written. Returns the exit status: 0 when every record made its sheet, 1 when any
// did not, 2 when the file cannot be read.
int write_sheets_from(const std::string& file, std::string& report, std::string& problems);
