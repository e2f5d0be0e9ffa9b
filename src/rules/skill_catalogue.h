// The skill catalogue: the fixed skill table plus the two columns that change during a run (the FX prices,
// chosen again for the campaign before each character, and robot usability, marked once at start).
#pragma once

#include <array>
#include <iterator>
#include <optional>
#include <string_view>

#include "rules/skill_ids.h"
#include "rules/types.h"

struct CampaignSettings;

enum class AbilityGroup : std::uint8_t { Strength, Dexterity, Constitution, Intelligence, Will, Personality, FX };

inline constexpr int broad_skill_count = 72;
// The home-made species' free-skill menu offers the broad skills up to Telepathy.
inline constexpr int last_free_skill_ordinal = 47;

// The SkillIds of one ability group: the groups follow each other in SkillId order.
struct SkillRange {
    SkillId first = 1, last = 0;  ///< empty by default
};

struct SkillEntry {
    std::uint8_t name_length = 0;     ///< the name itself stands in the skill table (skill_name)
    SkillId parent = 0;               ///< nearest broad skill before a specialty; 0 for a broad skill
    std::uint8_t base_cost = 0;
    std::uint8_t general_fx_cost = 0;
    AbilityGroup ability_group = AbilityGroup::Strength;
    std::optional<Ability> governing_ability;
    bool robot_usable = true;
    std::uint8_t broad_ordinal = 0;   ///< 1..72 for a broad skill, 0 for a specialty
};

class SkillCatalogue {
public:
    SkillCatalogue();

    const SkillEntry& operator[](SkillId id) const { return entries_[id]; }
    // The name as the table stores it, specialties with two leading blanks.
    std::string_view skill_name(SkillId id) const;
    bool is_specialty(SkillId id) const { return entries_[id].parent != skill::None; }
    AbilityGroup ability_group(SkillId id) const { return entries_[id].ability_group; }
    // Each group starts at the broad skill named here.
    static constexpr SkillId group_starts[] = {skill::Armor_Operation, skill::Acrobatics, skill::Movement,
                                               skill::Business,        skill::Administration, skill::Culture,
                                               skill::Diabolism};
    static constexpr SkillRange group_skills(AbilityGroup group) {
        const auto g = static_cast<std::size_t>(group);
        constexpr std::size_t groups = std::size(group_starts);
        if (g >= groups) return {};
        return {group_starts[g], g + 1 < groups ? static_cast<SkillId>(group_starts[g + 1] - 1) : skill::Last};
    }
    std::optional<Ability> governing_ability(SkillId id) const { return entries_[id].governing_ability; }
    int broad_ordinal(SkillId id) const { return entries_[id].broad_ordinal; }
    // Argument 1..72; anything else gives skill::None.
    SkillId broad_skill_by_ordinal(int ordinal) const;

    // Chooses the FX price column of SkillIds 281..453 for the campaign.
    void apply_campaign_fx_costs(const CampaignSettings& campaign);
    // Marks the 18 skills a robot may never buy.
    void init_robot_usable();

private:
    std::array<SkillEntry, skill::Last + 1> entries_{};
    std::array<SkillId, broad_skill_count + 1> broad_by_ordinal_{};
};
