// The skills section of the character sheet (write_skills_section, declared with the other sections) and the
// skills whose untrained score the sheet shows as dashes.
#pragma once

#include "rules/skill_ids.h"

// Skills a character cannot use at all without training.
bool cannot_be_used_untrained(SkillId skill);
