// The character as data: one JSON object per finished character, appended to the run's JSON Lines file, and
// read back to write the character's sheet again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct Session;
struct Character;
struct CampaignSettings;

inline constexpr std::string_view record_format = "korvessan-character";
inline constexpr int record_version = 1;

// The whole record of the session's finished character, as one line of JSON without its line end, in pieces.
std::vector<std::string> character_record_line(const Session& session);

// Appends the record to the session's JSON file in one write; a failure is one line on the console naming the
// file, and the run goes on. Does nothing when the run has no JSON file.
void export_character(Session& session);

// Where a record is wrong: the field, by its path in the record, and what is wrong with it.
struct RecordProblem {
    std::string field;
    std::string problem;
};

// Fills the character and the campaign from a record's "record" part; on a problem both are left half filled.
std::optional<RecordProblem> record_fields_from_json(const nlohmann::json& fields, Character& character,
                                                     CampaignSettings& campaign);

// Texts that are valid UTF-8 are JSON strings; others (8-bit names) keep their bytes as {"hex": "..."}.
bool is_valid_utf8(std::string_view text);
// The text a record's value holds, written either way; none when the value is neither.
std::optional<std::string> text_from_json(const nlohmann::json& value);
