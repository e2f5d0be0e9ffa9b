#include "soak/soak_records.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "export/character_record.h"
#include "export/sheets_from.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* rebuilt_directory = "soak-rebuilt";
constexpr std::array<const char*, 6> campaign_files = {"korv.def", "nh.def", "ov.def",
                                                       "campname.txt", "nh_name.txt", "ov_name.txt"};

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A value for a field: mostly numbers about the field's range, sometimes of another type.
json random_value(std::mt19937_64& g) {
    switch (g() % 8) {
        case 0: return static_cast<std::int64_t>(g() % 3) - 1;
        case 1: return static_cast<std::int64_t>(g() % 300);
        case 2: return static_cast<std::int64_t>(g() % 70000) - 35000;
        case 3: return static_cast<std::int64_t>(g());
        case 4: return g() % 2 == 0;
        case 5: return std::string(g() % 40, static_cast<char>('a' + g() % 26));
        case 6: return nullptr;
        default: return json::array({1, 2});
    }
}

// One field of the record (or one entry of a list field) changed to a value that may be anything.
std::string with_one_field_changed(std::mt19937_64& g, const std::string& line) {
    json record = json::parse(line, nullptr, false);
    if (!record.is_object() || !record.contains("record")) return line;
    json& part = record["record"][g() % 4 ? "character" : "campaign"];
    if (!part.is_object() || part.empty()) return line;
    auto field = part.begin();
    std::advance(field, static_cast<std::ptrdiff_t>(g() % part.size()));
    json* target = &field.value();
    while (target->is_array() && !target->empty() && g() % 4) target = &(*target)[g() % target->size()];
    // In-range extremes reach the sheet writer; the rest must be refused.
    if (target->is_number_integer() && g() % 2) *target = static_cast<std::int64_t>(g() % 2 ? 0 : g() % 256);
    else *target = random_value(g);
    return record.dump();
}

// The line damaged without regard for JSON: bytes changed, cut short, made huge or nested deep.
std::string damaged(std::mt19937_64& g, std::string line) {
    switch (g() % 6) {
        case 0:
            for (std::uint64_t n = 1 + g() % 8; n > 0 && !line.empty(); --n) line[g() % line.size()] = static_cast<char>(g());
            return line;
        case 1: return line.substr(0, line.empty() ? 0 : g() % line.size());
        case 2: return line.substr(0, line.size() / 2) + std::string(longest_record_line, 'x') + line.substr(line.size() / 2);
        case 3: {
            const std::size_t depth = 1 + g() % 5000;
            return std::string(depth, g() % 2 ? '[' : '{') + line + std::string(depth, ']');
        }
        case 4: {
            std::string deep;
            for (std::size_t depth = 1 + g() % 60; depth > 0; --depth) deep += "{\"a\":[";
            return deep;
        }
        default: return with_one_field_changed(g, line);
    }
}

}  // namespace

std::vector<std::string> check_records_of_seed(std::mt19937_64& g) {
    std::vector<std::string> faults;
    std::error_code ignored;
    if (!fs::is_regular_file(soak_records_file, ignored)) return faults;
    std::vector<std::string> lines;
    {
        std::ifstream in(soak_records_file, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    if (lines.empty()) return faults;

    const fs::path home = fs::current_path();
    fs::create_directory(rebuilt_directory, ignored);
    auto sheets_from = [&](const std::vector<std::string>& input, const char* what) {
        const fs::path dir = home / rebuilt_directory;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir, ignored)) fs::remove_all(entry, ignored);
        std::ofstream(dir / "in.jsonl", std::ios::binary) << [&] {
            std::string text;
            for (const std::string& line : input) text += line + '\n';
            return text;
        }();
        fs::current_path(dir);
        std::string report, problems;
        int status = -1;
        try {
            status = write_sheets_from("in.jsonl", report, problems);
        } catch (const std::exception& error) {
            faults.push_back(std::string("--sheets-from of ") + what + " threw: " + error.what());
        }
        fs::current_path(home);
        if (status != 0 && status != 1) faults.push_back(std::string("--sheets-from of ") + what + ": status " + std::to_string(status));
        for (const fs::directory_entry& entry : fs::directory_iterator(dir, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 4 && name.front() == '.' && name.ends_with(".tmp"))
                faults.push_back(std::string("--sheets-from of ") + what + " left " + name);
        }
        return std::make_pair(status, problems);
    };

    // As written, a record makes its sheet; the last record's is the sheet the run left, unless a campaign file was
    // saved over it. (Each pass starts in an emptied directory, so an earlier record of the same name is no
    // obstacle.)
    const std::string& any = lines[g() % lines.size()];
    if (const auto [status, problems] = sheets_from({any}, "a record as written"); status != 0)
        faults.push_back("--sheets-from refused a record the program wrote: " + problems);
    const auto [status, problems] = sheets_from({lines.back()}, "the last record");
    if (status != 0) faults.push_back("--sheets-from refused the last record the program wrote: " + problems);
    const json last = json::parse(lines.back(), nullptr, false);
    if (const std::optional<std::string> sheet_file =
            text_from_json(last.is_object() ? last.value("sheet_file", json()) : json())) {
        const std::string& name = *sheet_file;
        bool campaign_file = false;
        for (const char* file : campaign_files) campaign_file = campaign_file || name == file;
        if (!campaign_file && fs::is_regular_file(name, ignored) &&
            read_all(home / rebuilt_directory / name) != read_all(name))
            faults.push_back("the sheet rebuilt from the last record differs from " + name);
    }

    // Damaged, one record at a time.
    for (int round = 0; round < 3; ++round) sheets_from({damaged(g, lines[g() % lines.size()])}, "a damaged record");
    fs::remove_all(rebuilt_directory, ignored);
    return faults;
}
