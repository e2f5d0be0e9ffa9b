// The character's price of every skill, and the price of one purchase.
#pragma once

#include "rules/skill_ids.h"

struct Session;

// Fills Character.skill_cost for all 459 skills: profession prices, the psionic surcharge, the Adept rule,
// then the closures by campaign, era, FX, class and species.
void compute_skill_costs(Session& session);

// What one more rank costs now: a broad skill its price; a specialty its price under rule 2C, its price plus
// the current rank under the Player's Handbook rule.
int purchase_price(const Session& session, SkillId id);
