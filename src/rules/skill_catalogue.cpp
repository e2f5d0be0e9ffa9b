#include "rules/skill_catalogue.h"

#include "campaign/campaign_settings.h"
#include "rules/skill_table.h"

namespace {

// Ability groups by SkillId range (SkillCatalogue::group_starts).
constexpr AbilityGroup group_of(SkillId id) {
    std::size_t group = std::size(SkillCatalogue::group_starts) - 1;
    while (group > 0 && id < SkillCatalogue::group_starts[group]) --group;
    return static_cast<AbilityGroup>(group);
}

constexpr std::optional<Ability> ability_of_group(AbilityGroup group) {
    if (group == AbilityGroup::FX) return std::nullopt;
    return static_cast<Ability>(group);
}

constexpr std::optional<Ability> governing(Gov gov, AbilityGroup group) {
    switch (gov) {
        case Gov::Group: return ability_of_group(group);
        case Gov::None: return std::nullopt;
        case Gov::Str: return Ability::Strength;
        case Gov::Dex: return Ability::Dexterity;
        case Gov::Con: return Ability::Constitution;
        case Gov::Int: return Ability::Intelligence;
        case Gov::Wil: return Ability::Will;
        case Gov::Per: return Ability::Personality;
    }
    return std::nullopt;
}

constexpr SkillId first_fx_priced = skill::Diabolism;
constexpr SkillId last_fx_priced = skill::Wallcrawling;

constexpr std::array robot_unusable{
    skill::Power_martial_arts, skill::Resist_pain,   skill::Survival,           skill::Defensive_martial_arts,
    skill::Prestidigitation,   skill::Ranged_Weapons_Prim, skill::Animal_Handling, skill::Intuition,
    skill::Resolve,            skill::Street_Smart,  skill::First_encounter,    skill::Musical_instrument,
    skill::Seduce,             skill::ESP,           skill::Telepathy,          skill::Psychoportation,
    skill::Biokinesis,         skill::Creativity,
};

// The catalogue as the table gives it, made while the program is compiled: every catalogue starts as a copy.
struct CatalogueStart {
    std::array<SkillEntry, skill::Last + 1> entries{};
    std::array<SkillId, broad_skill_count + 1> broad_by_ordinal{};
};

constexpr CatalogueStart catalogue_start = [] {
    CatalogueStart start;
    int ordinal = 0;
    SkillId last_broad = skill::None;
    for (SkillId id = 0; id <= skill::Last; ++id) {
        const SkillRow& row = skill_data::rows[id];
        SkillEntry& entry = start.entries[id];
        const std::string_view name = row.name;
        entry.name_length = static_cast<std::uint8_t>(name.size());
        entry.base_cost = row.base_cost;
        entry.general_fx_cost = row.general_fx_cost;
        if (id == skill::None) continue;
        entry.ability_group = group_of(id);
        entry.governing_ability = governing(row.governing, entry.ability_group);
        if (name.starts_with("  ")) {
            entry.parent = last_broad;
        } else {
            last_broad = id;
            entry.broad_ordinal = static_cast<std::uint8_t>(++ordinal);
            start.broad_by_ordinal[static_cast<std::size_t>(ordinal)] = id;
        }
    }
    return start;
}();

}  // namespace

SkillCatalogue::SkillCatalogue()
    : entries_(catalogue_start.entries), broad_by_ordinal_(catalogue_start.broad_by_ordinal) {}

std::string_view SkillCatalogue::skill_name(SkillId id) const {
    return {skill_data::rows[id].name, entries_[id].name_length};
}

SkillId SkillCatalogue::broad_skill_by_ordinal(int ordinal) const {
    if (ordinal < 1 || ordinal > broad_skill_count) return skill::None;
    return broad_by_ordinal_[ordinal];
}

void SkillCatalogue::apply_campaign_fx_costs(const CampaignSettings& campaign) {
    // Outside Nyxhollow FX every FX art takes the general price; with Nyxhollow FX the Nyxhollow price stands
    // and only the arts Nyxhollow does not price (base 0) are filled from the general column. The base column
    // is re-read from the table so that the result never depends on an earlier character.
    const bool nyxhollow_prices =
        campaign.campaign_kind == CampaignKind::Nyxhollow || campaign.fx_level == fx_level_nyxhollow;
    for (SkillId id = first_fx_priced; id <= last_fx_priced; ++id) {
        const SkillRow& row = skill_data::rows[id];
        // Tests the table row, not the entry, which may hold an earlier general price. With base 4
        // and general 6, the cost is 4 under Nyxhollow prices and 6 otherwise; with base 0 it is 6
        // either way.
        const bool take_general = !nyxhollow_prices || row.base_cost == 0;
        entries_[id].base_cost = take_general ? row.general_fx_cost : row.base_cost;
    }
}

void SkillCatalogue::init_robot_usable() {
    for (SkillEntry& entry : entries_) entry.robot_usable = true;
    // Marks exactly the listed ids; a broad skill's flag does not spread to its specialties.
    for (SkillId id : robot_unusable) entries_[id].robot_usable = false;
}
