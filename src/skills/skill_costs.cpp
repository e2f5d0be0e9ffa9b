#include "skills/skill_costs.h"

#include "shell/session.h"

void compute_skill_costs(Session&) {}
int purchase_price(const Session& s, SkillId id) {
    const int cost = s.character.skill_cost[id];
    if (!s.skills.is_specialty(id) || s.campaign.rule_2c) return cost;
    return cost + s.character.skill_rank[id];
}
