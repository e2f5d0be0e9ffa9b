#include "skills/career_packages.h"

#include "shell/session.h"

void buy_package_skill(Session&, SkillId) {}

std::optional<AbilityGroup> apply_career_package(Session&) { return std::nullopt; }
