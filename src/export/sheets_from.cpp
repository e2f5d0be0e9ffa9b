#include "export/sheets_from.h"

#include <sys/stat.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "export/character_record.h"
#include "sheet/sheet_writer.h"
#include "shell/random_source.h"
#include "shell/file_lines.h"
#include "shell/safe_save.h"
#include "shell/screen_console.h"
#include "shell/session.h"

using nlohmann::json;

namespace {

// The program writes sheet names of at most 12 characters, in the current directory.
constexpr std::size_t longest_sheet_file_name = 12;

// How deep objects and lists nest in the line, counted outside strings; stops counting past `limit`.
int nesting_depth(std::string_view line, int limit) {
    int depth = 0, deepest = 0;
    bool in_string = false, escaped = false;
    for (char c : line) {
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

const char* unusable_sheet_file_name(const std::string& name) {
    if (name.empty()) return "is empty";
    if (name.find_first_of("/\\") != std::string::npos) return "holds a path separator";
    if (name.size() > longest_sheet_file_name) return "is longer than 12 bytes";
    if (name == "." || name == "..") return "is not a file name";
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "holds a control character";
    return nullptr;
}

SheetFromRecord refused(std::string field, std::string problem) {
    SheetFromRecord result;
    result.field = std::move(field);
    result.problem = std::move(problem);
    return result;
}

}  // namespace

SheetFromRecord sheet_from_record_line(std::string_view line) {
    if (line.size() > longest_record_line)
        return refused("line", "is longer than " + std::to_string(longest_record_line) + " bytes");
    if (nesting_depth(line, deepest_record_nesting) > deepest_record_nesting)
        return refused("line", "nests deeper than " + std::to_string(deepest_record_nesting) + " levels");
    const json record = json::parse(line, nullptr, false);
    if (record.is_discarded()) return refused("line", "is not JSON");
    if (!record.is_object()) return refused("line", "is not a JSON object");

    const auto format = record.find("format");
    if (format == record.end()) return refused("format", "is missing");
    if (!format->is_string() || format->get_ref<const std::string&>() != record_format)
        return refused("format", "is not \"" + std::string(record_format) + "\"");
    const auto version = record.find("version");
    if (version == record.end()) return refused("version", "is missing");
    if (!version->is_number_integer() || version->get<std::int64_t>() < 1)
        return refused("version", "is not a version number");
    if (version->get<std::int64_t>() > record_version)
        return refused("version", std::to_string(version->get<std::int64_t>()) +
                                      " is newer than this program reads (" + std::to_string(record_version) + ")");

    SheetFromRecord result;
    const auto sheet_file = record.find("sheet_file");
    if (sheet_file == record.end()) return refused("sheet_file", "is missing");
    const std::optional<std::string> name = text_from_json(*sheet_file);
    if (!name) return refused("sheet_file", "is not a text");
    if (const char* problem = unusable_sheet_file_name(*name)) return refused("sheet_file", problem);
    result.sheet_file = *name;

    const auto fields = record.find("record");
    if (fields == record.end()) return refused("record", "is missing");

    ScreenConsole screen;
    ClockRandom random(0);
    Session session(screen, random);
    if (std::optional<RecordProblem> problem = record_fields_from_json(*fields, session.character, session.campaign))
        return refused(problem->field, problem->problem);
    // The catalogue columns a run sets before the sheet: robot usability at its start, FX prices per campaign.
    session.skills.init_robot_usable();
    session.skills.apply_campaign_fx_costs(session.campaign);
    session.run.sheet_file_name = result.sheet_file;

    SheetText sheet;
    write_sheet(session, sheet);
    result.sheet = sheet.text();
    return result;
}

namespace {

// Reads one line into `line` (without its line end), keeping at most `longest` + 1 bytes of it so that a huge
// line is known as such without being held. False at the end of the input.
bool blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

int write_sheets_from(const std::string& file, std::string& report, std::string& problems) {
    struct stat found {};
    if (::stat(file.c_str(), &found) == 0 && S_ISDIR(found.st_mode)) {
        problems += "korvessan: cannot read " + file + ": it is a directory.\n";
        return 2;
    }
    FileLines in(file);
    if (!in.is_open()) {
        problems += "korvessan: cannot read " + file + ".\n";
        return 2;
    }
    int status = 0;
    std::string line;
    for (long number = 1; in.next(line, longest_record_line); ++number) {
        if (blank(line)) continue;
        const std::string where = file + " line " + std::to_string(number);
        const SheetFromRecord record = sheet_from_record_line(line);
        if (!record.field.empty()) {
            problems += "korvessan: " + where + ": " + record.field + " " + record.problem + "; no sheet written.\n";
            status = 1;
            continue;
        }
        // An existing file (or a link of that name, even a broken one) is the user's: it is never replaced.
        if (::lstat(record.sheet_file.c_str(), &found) == 0 || errno != ENOENT) {
            problems += "korvessan: " + where + ": " + record.sheet_file + " already exists; no sheet written.\n";
            status = 1;
            continue;
        }
        if (const std::optional<std::string> failure = save_file(record.sheet_file, record.sheet)) {
            problems += "korvessan: " + where + ": could not write " + record.sheet_file + ": " + *failure + ".\n";
            status = 1;
            continue;
        }
        report += record.sheet_file + " written from " + where + ".\n";
    }
    if (in.failed()) {
        problems += "korvessan: cannot read " + file + " to its end.\n";
        return 2;
    }
    return status;
}
