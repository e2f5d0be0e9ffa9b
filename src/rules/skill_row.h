// One row of the skill catalogue table.
#pragma once

#include <cstdint>

// The ability printed beside a skill on the sheet. Most skills take the ability of their purchase group;
// the FX specialties name their own, and the FX broad skills have none.
enum class Gov : std::uint8_t { Group, None, Str, Dex, Con, Int, Wil, Per };

struct SkillRow {
    const char* name;              ///< name as stored, specialties with two leading blanks
    std::uint8_t base_cost;        ///< skill points for the broad skill or one specialty rank
    std::uint8_t general_fx_cost;  ///< second FX price column (SkillIds 281..453), else 0
    Gov governing;                 ///< ability printed with the skill
};
