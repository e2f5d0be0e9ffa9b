// The ten chains of numbered specialties whose members the player names: where each chain starts in the skill
// catalogue, how many members it has, and the heading and prompt of its naming dialogue. Rows stand in the order
// of SpecialtyChain, which is also the order in which the dialogues run.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "rules/skill_ids.h"
#include "shell/character.h"

struct SpecialtyChainRow {
    SpecialtyChain chain;
    SkillId first;             ///< the first member; the others follow it in the catalogue
    std::size_t members;
    std::string_view heading;  ///< followed by the member's number
    std::string_view prompt;
};

inline constexpr std::array<SpecialtyChainRow, specialty_chain_count> specialty_chains{{
    {SpecialtyChain::Extra_language,        skill::Extra_language_1,        11, "Extra language ",           "Type a language name here: "},
    {SpecialtyChain::Athletics_special,     skill::Athletics_special_1,      3, "Extra athletic skill ",     "Type a sport or training method here: "},
    {SpecialtyChain::Acrobatics_special,    skill::Acrobatics_special_1,     3, "Extra acrobatic skill ",    "Type a style here: "},
    {SpecialtyChain::Knowledge_special,     skill::Knowledge_special_1,      5, "Extra knowledge skill ",    "Type a field of special knowledge here: "},
    {SpecialtyChain::Law_special,           skill::Law_special_1,            3, "Extra law skill ",          "Type a juristiction or legal specialty here: "},
    {SpecialtyChain::Creativity_special,    skill::Creativity_special_1,     3, "Extra creativity skill ",   "Type a creative expression type: "},
    {SpecialtyChain::Teach_special,         skill::Teach_special_1,          3, "Extra teach skill ",        "Type a subject to teach: "},
    {SpecialtyChain::Etiquette_special,     skill::Etiquette_special_1,      3, "Extra etiquette skill ",    "Which culture? : "},
    {SpecialtyChain::Xenomedicine_specific, skill::Xenomedicine_specific_1,  5, "Extra xenomedicine skill ", "Type a species to diagnose and treat here: "},
    {SpecialtyChain::Survival_training,     skill::Survival_training_1,      5, "Enhanced survival skill ",  "Type a terrain type here: "},
}};

constexpr const SpecialtyChainRow& specialty_chain_row(SpecialtyChain chain) {
    return specialty_chains[static_cast<std::size_t>(chain)];
}

// A skill's place in a chain: the chain and the member's number (1-based).
struct ChainMember {
    SpecialtyChain chain;
    std::size_t member;
};

// Each skill's place in its chain, looked up for the sheet's every line: member 0 for a skill of no chain.
inline constexpr std::array<ChainMember, skill::Last + 1> chain_members = [] {
    std::array<ChainMember, skill::Last + 1> members{};
    for (const SpecialtyChainRow& row : specialty_chains)
        for (std::size_t member = 1; member <= row.members; ++member)
            members[row.first + member - 1] = ChainMember{row.chain, member};
    return members;
}();

constexpr std::optional<ChainMember> chain_member(SkillId id) {
    if (id > skill::Last || chain_members[id].member == 0) return std::nullopt;
    return chain_members[id];
}
