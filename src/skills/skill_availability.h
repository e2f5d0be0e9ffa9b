// Which skills a purchase list may show for the character at hand, the one-kind-of-FX rule, and the career
// marks ("*" before list entries, " *" on the sheet). None of these changes a price except the FX closure.
#pragma once

#include <optional>

#include "rules/skill_catalogue.h"
#include "rules/skill_ids.h"
#include "shell/character.h"

struct Session;

// The five psionic disciplines in the order of Character.psionic_specialties (psionic_discipline_index follows
// this order).
inline constexpr SkillId psionic_disciplines[5] = {skill::Biokinesis, skill::ESP, skill::Psychoportation,
                                                   skill::Telekinesis, skill::Telepathy};
// 0..4 for a psionic discipline, nullopt for every other skill.
std::optional<int> psionic_discipline_index(SkillId id);

// A Mindwalker by primary profession or by the Mindwalker discount (secondary profession).
bool is_mindwalker(const Session& session);

// May the skill appear in the list of the selected group? Broad skills and specialties alike.
bool skill_listed_in_group(const Session& session, SkillId id);
// The skills of the selected group, the only ones skill_listed_in_group may accept; empty with no group.
SkillRange selected_group_skills(const Session& session);
// May one more rank of this specialty be offered? Asked after skill_listed_in_group accepted it.
bool specialty_buyable(const Session& session, SkillId id);
// Price 150 for the FX broad skills the character may no longer open: one art, or any number of super powers.
void close_other_fx_types(Session& session);
// The same on the given price table.
void close_other_fx_types(const Character& character, OneBased<u8, skill_count>& costs);
// Clears every career mark, then marks the skills of the profession, career, class and campaign.
void mark_career_skills(Session& session);
