#include "campaign/campaign_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign_options.h"
#include "campaign/campaign_settings.h"
#include "rules/skill_catalogue.h"
#include "shell/session.h"
#include "shell/safe_save.h"
#include "shell/text_cut.h"

namespace {

constexpr std::size_t race_name_length = 20;
constexpr std::size_t description_line_length = 80;
// The species blocks end here; everything after is optional.
constexpr std::size_t shortest_definition_file = 272;

constexpr std::array<CampaignFileNames, 3> file_names = {{
    {"nh_name.txt", "nh.def", "NH_NAME.TXT", "NH.DEF"},
    {"ov_name.txt", "ov.def", "OV_NAME.TXT", "OV.DEF"},
    {"campname.txt", "korv.def", "CAMPNAME.TXT", "KORV.DEF"},
}};

// ---- The two layouts. Each is one walk over the fields in file order; the reader and the writer are
// visitors of the same walk, so they cannot drift. Settings is CampaignSettings or const CampaignSettings.

// The campaign-name file: one field per line, with the width a line is cut to when read.
template <class Settings, class Visit>
void walk_name_file(Settings& c, Visit&& visit) {
    visit(c.rules_master, campaign_name_length);
    visit(c.setting_name, campaign_name_length);
    for (int slot = 1; slot <= home_made_species_slots; ++slot) {
        auto& race = c.slot(slot);
        visit(race.name, race_name_length);
        for (auto& line : race.description) visit(line, description_line_length);
    }
}

// How a byte of the definition file is taken into a boolean; a boolean is always written as 0 or 1.
enum class FlagByte {
    ZeroOrOne,  ///< only 0 and 1 count; any other byte leaves the flag as it was
    OnlyOne,    ///< 1 is true, anything else false
    NonZero,    ///< any byte but 0 is true
};

// The definition file: one byte per field, no header, no gaps. Byte fields are kept as stored, in range or
// not, so that a file read and written again is the same file.
template <class Settings, class Visit>
void walk_definition_file(Settings& c, Visit& visit) {
    visit(c.progress_level);
    visit(c.mutants_policy);
    visit(c.cybergear_policy);
    visit(c.psionics_policy);
    visit(c.mindwalkers_exist, FlagByte::ZeroOrOne);
    visit(c.psionic_talents_exist, FlagByte::ZeroOrOne);
    visit(c.list_all_skills, FlagByte::ZeroOrOne);
    visit(c.unlimited_high_abilities, FlagByte::ZeroOrOne);
    for (int slot = 1; slot <= home_made_species_slots; ++slot) {
        auto& race = c.slot(slot);
        for (int a = 0; a < ability_count; ++a) {
            visit(race.ability_min[a]);
            visit(race.ability_max[a]);
        }
        visit(race.mutants);
        visit(race.cybergear);
        visit(race.psionics);
        visit(race.can_fly, FlagByte::NonZero);
        for (auto& skill : race.free_broad_skills) visit(skill);
    }
    // Files of earlier versions end after the species blocks or after any of these groups.
    visit.optional_group();
    visit(c.nyxhollow_rules, FlagByte::OnlyOne);
    visit.optional_group();
    visit(c.rules_2a_2b, FlagByte::NonZero);
    visit(c.rule_2c, FlagByte::NonZero);
    visit.optional_group();
    visit(c.mindwalking_supplement, FlagByte::NonZero);
    visit.optional_group();
    visit(c.fx_level);
    visit.optional_group();
    visit(c.guide_to_fx, FlagByte::NonZero);
}

class DefinitionWriter {
public:
    void operator()(std::uint8_t field) { bytes_.push_back(static_cast<char>(field)); }
    void operator()(bool field, FlagByte) { bytes_.push_back(field ? 1 : 0); }
    void optional_group() {}
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class DefinitionReader {
public:
    explicit DefinitionReader(std::string_view bytes) : bytes_(bytes) {}

    void operator()(std::uint8_t& field) {
        if (std::optional<std::uint8_t> byte = next()) field = *byte;
    }
    void operator()(bool& field, FlagByte rule) {
        const std::optional<std::uint8_t> byte = next();
        if (!byte) return;
        switch (rule) {
        case FlagByte::ZeroOrOne:
            if (*byte <= 1) field = *byte == 1;
            break;
        case FlagByte::OnlyOne:
            field = *byte == 1;
            break;
        case FlagByte::NonZero:
            field = *byte != 0;
            break;
        }
    }
    // A file may end before an optional group, never inside one nor before the optional part.
    void optional_group() {
        if (position_ == bytes_.size()) at_end_ = true;
    }
    bool broken_off() const { return broken_off_; }

private:
    std::optional<std::uint8_t> next() {
        if (at_end_ || broken_off_) return std::nullopt;
        if (position_ == bytes_.size()) {
            broken_off_ = true;
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool at_end_ = false;
    bool broken_off_ = false;
};

std::string encode_name_file(const CampaignSettings& c) {
    std::string text;
    walk_name_file(c, [&text](const std::string& field, std::size_t) {
        text += field;  // the stored text exactly: neither padded nor trimmed
        text += "\r\n";
    });
    return text;
}

std::string encode_definition_file(const CampaignSettings& c) {
    DefinitionWriter writer;
    walk_definition_file(c, writer);
    return writer.bytes();
}

// ---- Reading.

std::string reason(int error) { return error ? std::strerror(error) : "unknown error"; }

void show_hint(Session& s, std::string_view hint) {
    s.console.clear_screen();
    s.console.write_line("Crash here -- delete " + std::string(hint) + " from your directory.");
}

// A campaign file that exists but cannot be used: the message goes below the hint line, which stays on the
// screen, and the program stops. The file is left as it is.
[[noreturn]] void stop_on_damaged_file(Session& s, std::string_view file, const std::string& why) {
    const std::string name(file);
    const std::string message =
        name + " cannot be read: " + why + ". Delete or repair " + name + ", then start the program again.";
    s.console.write_line(message);
    end_run(s, RunEnd::Damaged_file, message);
}

// Reads a campaign file through its descriptor and shows its hint line; nullopt when there is no such file (a
// campaign kind's first run). A file that is there but cannot be opened or read is as bad as a damaged one.
// Reading stops after `limit` bytes, or once `enough` says the bytes so far are all that will be used.
template <typename Enough>
std::optional<std::string> read_campaign_file(Session& s, std::string_view file, std::string_view hint,
                                              std::size_t limit, Enough enough) {
    const std::string name(file);
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat status {};
        if (::stat(name.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
        show_hint(s, hint);
        stop_on_damaged_file(s, file, reason(error));
    }
    show_hint(s, hint);
    std::string bytes;
    std::array<char, 4096> chunk;
    while (bytes.size() < limit && !enough(bytes)) {
        const ssize_t got = ::read(fd, chunk.data(), std::min(chunk.size(), limit - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            stop_on_damaged_file(s, file, reason(error));
        }
        if (got == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void load_name_file(Session& s, const CampaignFileNames& names) {
    // The lines after the last one used are never read.
    const auto enough = [](const std::string& bytes) {
        return static_cast<std::size_t>(std::ranges::count(bytes, '\n')) >= name_file_lines;
    };
    const std::optional<std::string> bytes =
        read_campaign_file(s, names.name_file, names.name_hint, std::string::npos, enough);
    if (!bytes) return;
    std::vector<std::string> lines;
    for (std::size_t start = 0; lines.size() < name_file_lines && start < bytes->size();) {
        std::size_t end = bytes->find('\n', start);
        if (end == std::string::npos) end = bytes->size();
        std::string line = bytes->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // "\r\n" as written; a bare "\n" as well
        lines.push_back(std::move(line));
        start = end + 1;
    }

    std::size_t next = 0;
    walk_name_file(s.campaign, [&](std::string& field, std::size_t width) {
        field = next < lines.size() ? cut_utf8(lines[next], width) : std::string();  // missing lines are empty
        ++next;
    });
    // The published settings keep their names whatever the file says.
    if (s.campaign.campaign_kind == CampaignKind::Nyxhollow) s.campaign.setting_name = "Nyxhollow";
    if (s.campaign.campaign_kind == CampaignKind::Orrenvast) s.campaign.setting_name = "Orrenvast";
}

void load_definition_file(Session& s, const CampaignFileNames& names) {
    // Anything after the last optional byte is ignored.
    const std::optional<std::string> read = read_campaign_file(
        s, names.definition_file, names.definition_hint, definition_file_size, [](const std::string&) { return false; });
    if (!read) return;
    const std::string& bytes = *read;

    CampaignSettings loaded = s.campaign;
    loaded.nyxhollow_rules = false;  // absent in the oldest files
    DefinitionReader reader(bytes);
    walk_definition_file(loaded, reader);
    if (bytes.size() < shortest_definition_file)
        stop_on_damaged_file(s, names.definition_file,
                             "it is too short (" + std::to_string(bytes.size()) +
                                 " bytes; a campaign definition file has at least " +
                                 std::to_string(shortest_definition_file) + ")");
    if (reader.broken_off())
        stop_on_damaged_file(s, names.definition_file,
                             "it breaks off inside a group of options (" + std::to_string(bytes.size()) + " bytes)");

    for (int slot = 1; slot <= home_made_species_slots; ++slot) {
        auto& skills = loaded.slot(slot).free_broad_skills;
        if (std::ranges::any_of(skills, [](std::uint8_t o) { return o == 0 || o > last_free_skill_ordinal; }))
            skills = default_free_broad_skills;
    }
    s.campaign = std::move(loaded);
}

// ---- Writing.

void report_unsaved(Session& s, std::string_view file, const std::string& why) {
    s.console.clear_screen();
    s.console.write_line("Could not write " + std::string(file) + ": " + why + ".");
    pause_for_enter(s, "Press \"Enter\" to continue...");
}

}  // namespace

const CampaignFileNames& campaign_file_names(CampaignKind kind) {
    switch (kind) {
    case CampaignKind::Nyxhollow:
        return file_names[0];
    case CampaignKind::Orrenvast:
        return file_names[1];
    case CampaignKind::Individual:
        break;
    }
    return file_names[2];
}

void load_campaign_files(Session& s) {
    const CampaignFileNames& names = campaign_file_names(s.campaign.campaign_kind);
    load_name_file(s, names);
    load_definition_file(s, names);
}

void save_campaign_files(Session& s) {
    s.take_back.file_saved("Nothing to take back: the campaign files are saved.");
    const CampaignFileNames& names = campaign_file_names(s.campaign.campaign_kind);
    const std::array<std::pair<std::string, std::string>, 2> files = {{
        {std::string(names.name_file), std::string(encode_name_file(s.campaign))},
        {std::string(names.definition_file), std::string(encode_definition_file(s.campaign))},
    }};
    std::array<StagedFile, 2> staged;
    // Both new files are complete before either replaces its old one, so a failure leaves the old pair.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::optional<std::string> why = stage_file(files[i].first, files[i].second, staged[i])) {
            for (std::size_t j = 0; j < i; ++j) discard_staged_file(staged[j]);
            report_unsaved(s, files[i].first, *why);
            return;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::optional<std::string> why = commit_staged_file(staged[i])) {
            for (std::size_t j = i + 1; j < files.size(); ++j) discard_staged_file(staged[j]);
            report_unsaved(s, files[i].first, *why);
            return;
        }
    }
}
