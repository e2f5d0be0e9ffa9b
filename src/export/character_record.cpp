#include "export/character_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "export/json_line.h"
#include "export/readable_view.h"
#include "export/record_fields.h"
#include "shell/command_line.h"
#include "shell/session.h"

using nlohmann::json;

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

std::string hex_of(const std::string& text) {
    std::string hex;
    hex.reserve(text.size() * 2);
    for (unsigned char c : text) {
        hex += hex_digits[c >> 4];
        hex += hex_digits[c & 15];
    }
    return hex;
}

// A text as a JSON string when it is valid UTF-8, else as {"hex": "..."}.
void write_text(JsonLine& out, const std::string& text) {
    if (is_valid_utf8(text)) out.value(text);
    else out.object([&] { out.field("hex", hex_of(text)); });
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
// An array of booleans, written as a set.
template <class T>
struct is_set : std::false_type {};
template <std::size_t N>
struct is_set<std::array<bool, N>> : std::true_type {};

// ---- Writing ---------------------------------------------------------------------------------------------------

// A field's value. A list of booleans is a set: the indices of its true entries, in order.
template <class T>
void write_value(JsonLine& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.value(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        write_text(out, value);
    } else if constexpr (is_set<T>::value) {
        out.list([&] {
            for (std::size_t i = 0; i < value.size(); ++i)
                if (value[i]) out.value(static_cast<std::int64_t>(i));
        });
    } else if constexpr (is_std_array<T>::value) {
        out.list([&] {
            for (const auto& element : value) write_value(out, element);
        });
    } else {
        out.value(static_cast<std::int64_t>(value));
    }
}

// A list mostly as a new character has it, as the [index, value] pairs of its other entries; a list of them, list
// by list.
template <class A>
void write_sparse(JsonLine& out, const A& list, const A* defaults) {
    using T = typename A::value_type;
    out.list([&] {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if constexpr (is_std_array<T>::value) {
                write_sparse(out, list[i], defaults != nullptr ? &(*defaults)[i] : nullptr);
            } else if (list[i] != (defaults != nullptr ? (*defaults)[i] : T{})) {
                out.list([&] {
                    out.value(static_cast<std::int64_t>(i));
                    write_value(out, list[i]);
                });
            }
        }
    });
}

class FieldWriter {
public:
    explicit FieldWriter(JsonLine& out) : out_(out) {}

    template <class T>
    void operator()(JsonKey name, const T& field) {
        write_value(out_.key(name), field);
    }
    template <class T>
    void operator()(JsonKey name, const T& field, Range) {
        write_value(out_.key(name), field);
    }
    template <class A>
    void operator()(JsonKey name, Sparse<A> field, Range = {}) {
        write_sparse(out_.key(name), field.list, field.defaults);
    }
    template <class E>
    void operator()(JsonKey name, const E& field, std::span<const std::string_view> names) {
        const auto index = static_cast<std::size_t>(field);
        if (index < names.size()) out_.field(name, names[index]);
        else out_.field(name, std::to_string(index));
    }

private:
    JsonLine& out_;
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
    template <class A>
    void operator()(const char* name, Sparse<A> field) {
        if (const json* value = find(name))
            read_sparse(*value, field.list, field.defaults, prefix_ + name, default_range<A>());
    }
    template <class A>
    void operator()(const char* name, Sparse<A> field, Range range) {
        if (const json* value = find(name)) read_sparse(*value, field.list, field.defaults, prefix_ + name, range);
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
        } else if constexpr (is_set<T>::value) {
            if (!value.is_array()) return fail(path, "is not a list");
            field.fill(false);
            for (std::size_t i = 0; i < value.size() && !problem_; ++i) {
                const std::string at = entry(path, i);
                const std::optional<std::size_t> index = read_index(value[i], at, field.size());
                if (!index) return;
                if (field[*index]) return fail(at, std::to_string(*index) + " is listed twice");
                field[*index] = true;
            }
        } else if constexpr (is_std_array<T>::value) {
            if (!holds(value, field.size(), path)) return;
            for (std::size_t i = 0; i < field.size() && !problem_; ++i) read(value[i], field[i], entry(path, i), range);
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

    static std::string entry(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

    // A list of `size` entries, else false and the problem.
    bool holds(const json& list, std::size_t size, const std::string& path) {
        if (!list.is_array()) fail(path, "is not a list");
        else if (list.size() != size)
            fail(path, "holds " + std::to_string(list.size()) + " entries instead of " + std::to_string(size));
        return !problem_;
    }

    // An index into a list of `size` entries.
    std::optional<std::size_t> read_index(const json& value, const std::string& path, std::size_t size) {
        std::int64_t index = -1;
        read(value, index, path, Range{0, static_cast<std::int64_t>(size) - 1});
        if (problem_) return std::nullopt;
        return static_cast<std::size_t>(index);
    }

    template <class A>
    void read_sparse(const json& value, A& field, const A* defaults, const std::string& path, Range range) {
        if (problem_) return;
        if (!value.is_array()) return fail(path, "is not a list");
        if constexpr (is_std_array<typename A::value_type>::value) {
            if (!holds(value, field.size(), path)) return;
            for (std::size_t i = 0; i < field.size() && !problem_; ++i)
                read_sparse(value[i], field[i], defaults != nullptr ? &(*defaults)[i] : nullptr, entry(path, i), range);
        } else {
            if (defaults != nullptr) field = *defaults;
            else field.fill({});
            std::array<bool, std::tuple_size_v<A>> seen{};
            for (std::size_t i = 0; i < value.size() && !problem_; ++i) {
                const std::string at = entry(path, i);
                const json& pair = value[i];
                if (!pair.is_array() || pair.size() != 2) return fail(at, "is not an [index, value] pair");
                const std::optional<std::size_t> index = read_index(pair[0], at + "[0]", field.size());
                if (!index) return;
                if (seen[*index]) return fail(at + "[0]", std::to_string(*index) + " is listed twice");
                seen[*index] = true;
                read(pair[1], field[*index], at + "[1]", range);
            }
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
    if (races->size() > static_cast<std::size_t>(home_made_species_slots))
        return RecordProblem{races_path, "holds " + std::to_string(races->size()) + " entries, more than " +
                                             std::to_string(home_made_species_slots)};
    std::array<bool, home_made_species_slots + 1> listed{};
    for (std::size_t i = 0; i < races->size() && !problem; ++i) {
        const std::string path = races_path + "[" + std::to_string(i) + "]";
        const json& race = (*races)[i];
        if (!race.is_object()) return RecordProblem{path, "is not an object"};
        FieldReader read(race, path + ".", problem);
        int slot = 0;
        read("slot", slot, record_range::home_made_slot);
        if (problem) return problem;
        if (listed[static_cast<std::size_t>(slot)])
            return RecordProblem{path + ".slot", std::to_string(slot) + " is listed twice"};
        listed[static_cast<std::size_t>(slot)] = true;
        walk_home_made_species_fields(campaign.slot(slot), read);
    }
    return problem;
}

namespace {

void write_fields(JsonLine& out, const Character& character, const CampaignSettings& campaign) {
    out.object([&] {
        out.key("character").object([&] { walk_character_fields(character, FieldWriter(out)); });
        out.key("campaign").object([&] {
            walk_campaign_fields(campaign, FieldWriter(out));
            // The slots in use, and the character's own: the others are never read.
            out.key("home_made_species").list([&] {
                for (int slot = 1; slot <= home_made_species_slots; ++slot) {
                    if (campaign.slot(slot).name.empty() && slot != character.home_made_slot) continue;
                    out.object([&] {
                        out.field("slot", slot);
                        walk_home_made_species_fields(campaign.slot(slot), FieldWriter(out));
                    });
                }
            });
        });
    });
}

}  // namespace

std::vector<std::string> character_record_line(const Session& s) {
    JsonLine out;
    out.object([&] {
        out.field("format", record_format)
            .field("version", record_version)
            .field("program", program_version)
            .key("sheet_file");
        write_text(out, s.run.sheet_file_name);
        out.field("seed", s.random.seed()).key("answers").list([&] {
            for (const std::string& line : s.answers.lines()) write_text(out, line);
        });
        write_readable_campaign(out.key("campaign"), s);
        write_readable_character(out.key("character"), s);
        write_fields(out.key("record"), s.character, s.campaign);
    });
    return out.finish();
}

namespace {

// Appends the line, given in pieces, in one write and returns 0, or the error. A pipe that no one reads is an error
// rather than a wait for ever. A write cut short (a full disk) is taken back when no one else has appended since, so
// that the file holds whole lines only.
int append_whole_line(const std::string& file, std::vector<std::string>& line) {
    // One writev takes at most IOV_MAX pieces; a longer line (thousands of answers) is joined into fewer.
    while (line.size() > static_cast<std::size_t>(IOV_MAX)) {
        std::string& into = line[line.size() - 2];
        into += line.back();
        line.pop_back();
    }
    std::vector<iovec> pieces(line.size());
    std::size_t size = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        pieces[i] = {line[i].data(), line[i].size()};
        size += line[i].size();
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return errno;
    int error = 0;
    struct stat before {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::fstat(fd, &before) != 0) error = errno;
    ssize_t written = -1;
    if (error == 0) {
        do written = ::writev(fd, pieces.data(), static_cast<int>(pieces.size()));
        while (written < 0 && errno == EINTR);
        if (written < 0) error = errno;
    }
    if (error == 0 && static_cast<std::size_t>(written) != size) {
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
    std::vector<std::string> line = character_record_line(s);
    line.emplace_back("\n");
    if (const int error = append_whole_line(file, line))
        s.console.report_error("korvessan: could not add " + s.character.name + "'s record to " + file + ": " +
                               std::strerror(error) + ".");
}
