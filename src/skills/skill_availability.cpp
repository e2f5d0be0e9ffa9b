#include "skills/skill_availability.h"

#include "shell/session.h"

std::optional<int> psionic_discipline_index(SkillId id) {
    for (int d = 0; d < 5; ++d)
        if (psionic_disciplines[d] == id) return d;
    return std::nullopt;
}

bool is_mindwalker(const Session& s) {
    return s.character.profession == Profession::Mindwalker || s.character.has_discount(Profession::Mindwalker);
}

bool skill_listed_in_group(const Session&, SkillId) { return false; }
bool specialty_buyable(const Session&, SkillId) { return false; }
void close_other_fx_types(Session&) {}
void mark_career_skills(Session&) {}
