#include "export/character_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "export/json_object.h"
#include "export/readable_view.h"
#include "export/record_fields.h"
#include "shell/command_line.h"
#include "shell/session.h"

using nlohmann::json;
using nlohmann::ordered_json;

// ---- Texts -----------------------------------------------------------------------------------------------------

bool is_valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0, lowest = 0;
        if (byte >= 0xC2 && byte <= 0xDF) length = 2, code = byte & 0x1F, lowest = 0x80;
        else if (byte >= 0xE0 && byte <= 0xEF) length = 3, code = byte & 0x0F, lowest = 0x800;
        else if (byte >= 0xF0 && byte <= 0xF4) length = 4, code = byte & 0x07, lowest = 0x10000;
        else return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

ordered_json text_to_json(const std::string& text) {
    if (is_valid_utf8(text)) return text;
    std::string hex;
    for (unsigned char c : text) {
        hex += hex_digits[c >> 4];
        hex += hex_digits[c & 15];
    }
    return JsonObject(1).add("hex", std::move(hex)).take();
}

std::optional<std::string> text_from_hex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> text_from_json(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    const auto hex = value.find("hex");
    if (hex == value.end() || !hex->is_string()) return std::nullopt;
    return text_from_hex(hex->get_ref<const std::string&>());
}

namespace {

template <class T>
constexpr Range type_range() {
    return {static_cast<std::int64_t>(std::numeric_limits<T>::min()),
            static_cast<std::int64_t>(std::numeric_limits<T>::max())};
}

template <class T>
struct is_std_array : std::false_type {};
template <class T, std::size_t N>
struct is_std_array<std::array<T, N>> : std::true_type {};

// ---- Writing ---------------------------------------------------------------------------------------------------

template <class T>
ordered_json value_to_json(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text_to_json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (is_std_array<T>::value) {
        ordered_json list = json_list(value.size());
        for (const auto& element : value) list.push_back(value_to_json(element));
        return list;
    } else {
        return static_cast<std::int64_t>(value);
    }
}

class FieldWriter {
public:
    explicit FieldWriter(JsonObject& out) : out_(out) {}

    template <class T>
    void operator()(const char* name, const T& field) {
        out_.add(name, value_to_json(field));
    }
    template <class T>
    void operator()(const char* name, const T& field, Range) {
        out_.add(name, value_to_json(field));
    }
    template <class E>
    void operator()(const char* name, const E& field, std::span<const std::string_view> names) {
        const auto index = static_cast<std::size_t>(field);
        out_.add(name, index < names.size() ? std::string(names[index]) : std::to_string(index));
    }

private:
    JsonObject& out_;
};

// ---- Reading ---------------------------------------------------------------------------------------------------

std::string range_text(Range r) { return std::to_string(r.lowest) + ".." + std::to_string(r.highest); }

class FieldReader {
public:
    FieldReader(const json& in, std::string prefix, std::optional<RecordProblem>& problem)
        : in_(in), prefix_(std::move(prefix)), problem_(problem) {}

    template <class T>
    void operator()(const char* name, T& field) {
        if (const json* value = find(name)) read(*value, field, prefix_ + name, default_range<T>());
    }
    template <class T>
    void operator()(const char* name, T& field, Range range) {
        if (const json* value = find(name)) read(*value, field, prefix_ + name, range);
    }
    template <class E>
    void operator()(const char* name, E& field, std::span<const std::string_view> names) {
        const json* value = find(name);
        if (value == nullptr) return;
        if (!value->is_string()) return fail(prefix_ + name, "is not a name");
        const std::string& text = value->get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!names[i].empty() && names[i] == text) {
                field = static_cast<E>(i);
                return;
            }
        }
        fail(prefix_ + name, "\"" + printable(text) + "\" is not a known name");
    }

private:
    template <class T>
    static constexpr Range default_range() {
        if constexpr (is_std_array<T>::value) return default_range<typename T::value_type>();
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return type_range<T>();
        else return {0, 0};
    }

    const json* find(const char* name) {
        if (problem_) return nullptr;
        const auto it = in_.find(name);
        if (it == in_.end()) {
            fail(prefix_ + name, "is missing");
            return nullptr;
        }
        return &*it;
    }

    void fail(const std::string& field, const std::string& what) {
        if (!problem_) problem_ = RecordProblem{field, what};
    }

    static std::string printable(const std::string& text) {
        std::string shown;
        for (unsigned char c : text.substr(0, 40)) shown += c >= 0x20 && c < 0x7f && c != '"' ? static_cast<char>(c) : '?';
        return shown;
    }

    template <class T>
    void read(const json& value, T& field, const std::string& path, Range range) {
        if (problem_) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) return fail(path, "is not true or false");
            field = value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            std::optional<std::string> read_text = text_from_json(value);
            if (!read_text) return fail(path, "is not a text");
            std::string& text = *read_text;
            if (text.size() > longest_record_text)
                return fail(path, "is longer than " + std::to_string(longest_record_text) + " bytes");
            field = std::move(text);
        } else if constexpr (is_std_array<T>::value) {
            if (!value.is_array()) return fail(path, "is not a list");
            if (value.size() != field.size())
                return fail(path, "holds " + std::to_string(value.size()) + " entries instead of " +
                                      std::to_string(field.size()));
            for (std::size_t i = 0; i < field.size() && !problem_; ++i)
                read(value[i], field[i], path + "[" + std::to_string(i) + "]", range);
        } else {
            if (!value.is_number_integer()) return fail(path, "is not a whole number");
            std::int64_t number = 0;
            if (value.is_number_unsigned()) {
                const auto u = value.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                    return fail(path, "is out of its range " + range_text(range));
                number = static_cast<std::int64_t>(u);
            } else {
                number = value.get<std::int64_t>();
            }
            if (number < range.lowest || number > range.highest)
                return fail(path, std::to_string(number) + " is out of its range " + range_text(range));
            field = static_cast<T>(number);
        }
    }

    const json& in_;
    std::string prefix_;
    std::optional<RecordProblem>& problem_;
};

}  // namespace

// ---- The record ------------------------------------------------------------------------------------------------

std::optional<RecordProblem> record_fields_from_json(const json& fields, Character& character,
                                                     CampaignSettings& campaign) {
    std::optional<RecordProblem> problem;
    auto object = [&](const json& parent, const char* name, const std::string& path) -> const json* {
        if (problem) return nullptr;
        const auto it = parent.find(name);
        if (it == parent.end()) problem = RecordProblem{path, "is missing"};
        else if (!it->is_object()) problem = RecordProblem{path, "is not an object"};
        else return &*it;
        return nullptr;
    };
    if (!fields.is_object()) return RecordProblem{"record", "is not an object"};
    if (const json* c = object(fields, "character", "record.character"))
        walk_character_fields(character, FieldReader(*c, "record.character.", problem));
    const json* settings = object(fields, "campaign", "record.campaign");
    if (settings == nullptr) return problem;
    walk_campaign_fields(campaign, FieldReader(*settings, "record.campaign.", problem));
    if (problem) return problem;
    const auto races = settings->find("home_made_species");
    const std::string races_path = "record.campaign.home_made_species";
    if (races == settings->end()) return RecordProblem{races_path, "is missing"};
    if (!races->is_array()) return RecordProblem{races_path, "is not a list"};
    if (races->size() != static_cast<std::size_t>(home_made_species_slots))
        return RecordProblem{races_path, "holds " + std::to_string(races->size()) + " entries instead of " +
                                             std::to_string(home_made_species_slots)};
    for (int slot = 1; slot <= home_made_species_slots && !problem; ++slot) {
        const std::string path = races_path + "[" + std::to_string(slot - 1) + "]";
        const json& race = (*races)[static_cast<std::size_t>(slot - 1)];
        if (!race.is_object()) return RecordProblem{path, "is not an object"};
        walk_home_made_species_fields(campaign.slot(slot), FieldReader(race, path + ".", problem));
    }
    return problem;
}

namespace {

ordered_json fields_to_json(const Character& character, const CampaignSettings& campaign) {
    JsonObject c(128);
    walk_character_fields(character, FieldWriter(c));
    JsonObject settings(18);
    walk_campaign_fields(campaign, FieldWriter(settings));
    ordered_json races = json_list(home_made_species_slots);
    for (int slot = 1; slot <= home_made_species_slots; ++slot) {
        JsonObject race(9);
        walk_home_made_species_fields(campaign.slot(slot), FieldWriter(race));
        races.push_back(race.take());
    }
    settings.add("home_made_species", std::move(races));
    return JsonObject(2).add("character", c.take()).add("campaign", settings.take()).take();
}

}  // namespace

std::string character_record_line(const Session& s) {
    ordered_json answers = json_list(s.answers.size());
    for (const std::string& line : s.answers.lines()) answers.push_back(text_to_json(line));
    ordered_json record = JsonObject(9)
                                    .add("format", record_format)
                                    .add("version", record_version)
                                    .add("program", program_version)
                                    .add("sheet_file", text_to_json(s.run.sheet_file_name))
                                    .add("seed", s.random.seed())
                                    .add("answers", std::move(answers))
                                    .add("campaign", readable_campaign(s))
                                    .add("character", readable_character(s))
                                    .add("record", fields_to_json(s.character, s.campaign))
                                    .take();
    // The readable view may hold 8-bit names: there they are shown with the replacement character.
    std::string line = record.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    release_from_inside(record);
    return line;
}

namespace {

// Appends the line in one write and returns 0, or the error. A pipe that no one reads is an error rather than a
// wait for ever. A write cut short (a full disk) is taken back when no one else has appended since, so that the
// file holds whole lines only.
int append_whole_line(const std::string& file, std::string_view line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return errno;
    int error = 0;
    struct stat before {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::fstat(fd, &before) != 0) error = errno;
    ssize_t written = -1;
    if (error == 0) {
        do written = ::write(fd, line.data(), line.size());
        while (written < 0 && errno == EINTR);
        if (written < 0) error = errno;
    }
    if (error == 0 && static_cast<std::size_t>(written) != line.size()) {
        error = ENOSPC;
        struct stat after {};
        if (S_ISREG(before.st_mode) && ::fstat(fd, &after) == 0 && after.st_size == before.st_size + written)
            (void)::ftruncate(fd, before.st_size);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

void export_character(Session& s) {
    const std::string& file = s.exports.json_file;
    if (file.empty()) return;
    std::string line = character_record_line(s);
    line += '\n';  // in the room the text already has, rather than in a copy of it
    if (const int error = append_whole_line(file, line))
        s.console.report_error("korvessan: could not add " + s.character.name + "'s record to " + file + ": " +
                               std::strerror(error) + ".");
}
