// The readable part of a character's record, for other tools: names rather than table numbers, and every number
// as the sheet prints it, taken from the same functions the sheet writer uses.
#pragma once

#include <nlohmann/json_fwd.hpp>

struct Session;

// The campaign's options by name.
nlohmann::ordered_json readable_campaign(const Session& session);
// What the sheet shows about the character.
nlohmann::ordered_json readable_character(const Session& session);
