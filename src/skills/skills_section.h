// The skills section of the character sheet (write_skills_section, declared with the other sections) and the
// skills whose untrained score the sheet shows as dashes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rules/skill_ids.h"

struct Session;

// One line of the skills section, as values: the sheet writes it, the character's data export reads it.
struct SheetSkillLine {
    enum class Kind : unsigned char {
        Broad,                ///< a broad skill, trained (rank above 0) or untrained
        Ranked_specialty,     ///< a specialty with a rank
        Rank_0_specialty,     ///< a specialty of an owned broad skill, without a rank of its own
        Untrained_specialty,  ///< a specialty of a broad skill not owned
    };
    SkillId id;
    std::string_view name;  ///< the catalogue name; a specialty's starts with two blanks
    Kind kind;
    int rank;               ///< the rank shown (a psionic mutation's skills hold theirs at no price)
    int score;              ///< the Ordinary score of the triple, score_omitted or score_not_usable
    std::optional<std::string_view> specialty_name;  ///< the name the player gave a numbered specialty
    bool psionic_mutation;  ///< one of the two skills of a psionic mutation
    bool career_mark;       ///< a career or recommended skill
};

// The lines of the skills section in the sheet's order (without the headings).
std::vector<SheetSkillLine> sheet_skill_lines(const Session& session);

// Skills a character cannot use at all without training.
bool cannot_be_used_untrained(SkillId skill);
