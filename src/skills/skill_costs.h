// The character's price of every skill, and the price of one purchase.
#pragma once

#include "rules/skill_ids.h"
#include "shell/character.h"

struct Session;

using SkillCosts = OneBased<u8, skill_count>;

// The prices kept in Character.skill_cost are worked out here and only here, from the profession, species,
// class, campaign, discount skill and psionic mutation. They go stale only when one of those changes, which
// happens at two moments: the start of each purchase (everything settled before it) and the first super
// power (its discount skill); compute_skill_costs is called at just those. Between them the kept prices
// change only by closing the FX kinds no longer open (close_other_fx_types) and the psionic mutation's picks.
//
// Every price from scratch: profession prices, the psionic surcharge, the Adept rule, then the closures by
// campaign, era, class and species.
SkillCosts skill_costs_from_scratch(const Session& session);
// Fills Character.skill_cost with skill_costs_from_scratch.
void compute_skill_costs(Session& session);

// What one more rank costs now: a broad skill its price; a specialty its price under rule 2C, its price plus
// the current rank under the Player's Handbook rule.
int purchase_price(const Session& session, SkillId id);
// The same from the given price table.
int purchase_price(const Session& session, const SkillCosts& costs, SkillId id);

// When set, called with every skill and price a purchase list shows. The whole-session tests set it to hold the
// kept prices against prices worked out from scratch; the program leaves it unset.
using ShownPriceCheck = void (*)(const Session& session, SkillId id, int price);
inline ShownPriceCheck shown_price_check = nullptr;
