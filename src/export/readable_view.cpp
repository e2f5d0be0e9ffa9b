#include "export/readable_view.h"

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cyber/cybergear.h"
#include "cyber/robot_parts.h"
#include "equipment/armour.h"
#include "equipment/equipment_item.h"
#include "equipment/equipment_stages.h"
#include "equipment/gear.h"
#include "equipment/weapons.h"
#include "export/json_object.h"
#include "export/record_fields.h"
#include "rules/species_tables.h"
#include "sheet/derived_stats.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "sheet/sheet_values.h"
#include "shell/session.h"
#include "skills/skills_section.h"
#include "traits/mutations.h"
#include "traits/perks_flaws.h"

using nlohmann::ordered_json;

namespace {

// The values of the campaign policies by name, from value 1 on.
constexpr std::array<std::string_view, 3> mutants_policy_names{"none", "human or special races", "any race"};
constexpr std::array<std::string_view, 3> cybergear_policy_names{"none", "Mechalus and special races only",
                                                                 "standard"};
constexpr std::array<std::string_view, 4> psionics_policy_names{"none", "Fraal and special races only", "standard",
                                                                "commonplace"};
constexpr std::array<std::string_view, 5> fx_level_names{"none", "Realistic", "Heroic", "Super-heroic",
                                                         "Nyxhollow FX"};
constexpr std::array<std::string_view, ability_count> ability_names{"Strength",     "Dexterity", "Constitution",
                                                                    "Intelligence", "Will",      "Personality"};

template <std::size_t N>
std::string name_of(const std::array<std::string_view, N>& names, int value, int first) {
    const int index = value - first;
    return index >= 0 && index < static_cast<int>(N) ? std::string(names[static_cast<std::size_t>(index)])
                                                     : std::to_string(value);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string text(std::string_view s) { return std::string(s); }

// The Ordinary, Good and Amazing scores of a triple; null where the sheet shows none, and "unusable" for dashes.
ordered_json scores(int score) {
    if (score == score_omitted) return nullptr;
    if (score == score_not_usable) return "unusable";
    const ScoreTriple t = score_triple_of(score);
    ordered_json triple = json_list(3);
    triple.push_back(t.ordinary);
    triple.push_back(t.good);
    triple.push_back(t.amazing);
    return triple;
}

ordered_json equipment_scores(int score) {
    if (score == equipment_unusable) return "unusable";
    if (score == equipment_no_skill) return nullptr;
    return scores(score);
}

template <typename Catalogue, typename Chosen>
ordered_json chosen_items(const Session& s, const Catalogue& catalogue, const Chosen& chosen, const char* detail) {
    ordered_json list = ordered_json::array();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (!chosen[i + 1]) continue;
        const EquipmentItem& item = catalogue[i];
        list.push_back(JsonObject(3)
                           .add("name", text(item.name))
                           .add("scores", equipment_scores(equipment_skill_score(s.character, s.skills, item.skill)))
                           .add(detail, text(item.detail))
                           .take());
    }
    return list;
}

ordered_json abilities(const Character& c) {
    JsonObject all(ability_count);
    for (int a = 0; a < ability_count; ++a) {
        const int score = c.abilities[a];
        const std::optional<int> modifier = resistance_modifier(c, static_cast<Ability>(a));
        all.add(ability_names[static_cast<std::size_t>(a)].data(),
                JsonObject(3)
                    .add("score", score)
                    .add("untrained", untrained_score(score))
                    .add("resistance_modifier", modifier ? ordered_json(*modifier) : ordered_json(nullptr))
                    .take());
    }
    return all.take();
}

ordered_json skills(const Session& s) {
    const std::vector<SheetSkillLine> lines = sheet_skill_lines(s);
    ordered_json list = json_list(lines.size());
    for (const SheetSkillLine& line : lines) {
        JsonObject skill(7);
        skill.add("name", text(trimmed(line.name)))
            .add("specialty", line.kind != SheetSkillLine::Kind::Broad)
            .add("rank", line.rank)
            .add("scores", scores(line.score))
            .add("career_mark", line.career_mark);
        if (line.specialty_name) skill.add("specialty_name", text(trimmed(*line.specialty_name)));
        if (line.psionic_mutation) skill.add("psionic_mutation", true);
        list.push_back(skill.take());
    }
    return list;
}

ordered_json perks_or_flaws(const std::vector<TakenPerkOrFlaw>& taken) {
    ordered_json list = json_list(taken.size());
    for (const TakenPerkOrFlaw& entry : taken)
        list.push_back(JsonObject(3)
                           .add("name", entry.name)
                           .add("remark", text(trimmed(entry.remark)))
                           .add("points", entry.points)
                           .take());
    return list;
}

ordered_json mutations(const Session& s) {
    ordered_json list = ordered_json::array();
    for (const SheetMutationGroup& group : sheet_mutation_groups(s)) {
        ordered_json entries = json_list(group.lines.size());
        for (const std::string& line : group.lines) entries.push_back(text(trimmed(line)));
        list.push_back(JsonObject(2).add("heading", text(trimmed(group.heading))).add("entries", std::move(entries)).take());
    }
    return list;
}

ordered_json attacks(const Session& s) {
    ordered_json list = ordered_json::array();
    for (const UnarmedAttack& attack : unarmed_attacks(s)) {
        std::string_view name = trimmed(attack.label);
        if (name.ends_with(':')) name.remove_suffix(1);
        list.push_back(JsonObject(3)
                           .add("name", text(name))
                           .add("scores", scores(attack.score))
                           .add("damage", text(trimmed(attack.damage)))
                           .take());
    }
    return list;
}

ordered_json derived(const Session& s) {
    const Character& c = s.character;
    const ActionCheckScores check = action_check_scores(action_check_score(c));
    const MovementRates m = movement_rates(s);
    const DurabilityRatings d = durability_ratings(c);
    return JsonObject(7)
        .add("actions_per_round", actions_per_round(s))
        .add("action_check", JsonObject(5)
                                 .add("marginal", check.marginal)
                                 .add("ordinary", check.ordinary)
                                 .add("good", check.good)
                                 .add("amazing", check.amazing)
                                 .add("modifier", action_check_die(action_check_modifier(s)))
                                 .take())
        .add("damage_adjustment", damage_adjustment(c))
        .add("attacks", attacks(s))
        .add("unarmed_combat_modifier", unarmed_combat_modifier(s))
        .add("movement", JsonObject(8)
                             .add("sprint", m.sprint)
                             .add("run", m.run)
                             .add("walk", m.walk)
                             .add("easy_swim", m.easy_swim)
                             .add("swim", m.swim)
                             .add("glide", m.glide)
                             .add("fly", m.fly)
                             .add("can_fly", can_fly(s))
                             .take())
        .add("durability",
             JsonObject(4).add("stun", d.stun).add("wound", d.wound).add("mortal", d.mortal).add("fatigue", d.fatigue).take())
        .take();
}

ordered_json gear(const Session& s) {
    ordered_json list = ordered_json::array();
    if (carries_no_gear(s)) return list;
    const Character& c = s.character;
    for (const GearCategoryRow& row : gear_categories) {
        if (s.campaign.progress_level < row.heading_from) continue;
        const auto& counts = c.gear_count[static_cast<std::size_t>(row.category)];
        for (std::size_t i = 1; i <= row.items.size(); ++i)
            if (counts[i] != 0)
                list.push_back(JsonObject(3)
                                   .add("category", text(trimmed(row.sheet_heading)))
                                   .add("item", text(row.items[i - 1].name))
                                   .add("count", int{counts[i]})
                                   .take());
    }
    return list;
}

ordered_json implant(std::string name, int q) {
    return JsonObject(2).add("implant", std::move(name)).add("quality", text(quality_word(q))).take();
}

ordered_json cybergear(const Character& c) {
    ordered_json list = ordered_json::array();
    for (int i = 1; i <= static_cast<int>(cybergear_entries); ++i)
        if (c.cybergear[i] != quality::None) list.push_back(implant(text(implant_row(i).name), c.cybergear[i]));
    for (int p = 1; p <= static_cast<int>(enhancement_program_entries); ++p)
        if (c.enhancement_programs[p] != quality::None)
            list.push_back(implant(text(enhancement_program_names[p - 1]) + " Enhancement Program", c.enhancement_programs[p]));
    return list;
}

ordered_json robot_parts(const Character& c) {
    ordered_json list = ordered_json::array();
    if (!c.is_robot()) return list;
    for (int i = 1; i <= part::count; ++i) {
        if (!c.robot_parts[i]) continue;
        JsonObject entry(2);
        entry.add("part", text(robot_part(i).name));
        if (i == part::Professional_Tools) entry.add("sets", std::max(1, int{c.robot_tool_sets}));
        list.push_back(entry.take());
    }
    return list;
}

// The notes at the end of a hero's sheet, one entry per line the sheet writes (empty lines left out).
ordered_json notes(const Session& s) {
    SheetText out;
    write_sheet_notes(s, out);
    ordered_json list = ordered_json::array();
    std::string_view rest = out.text();
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!trimmed(line).empty()) list.push_back(std::string(line));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return list;
}

ordered_json or_null(std::optional<int> value) { return value ? ordered_json(*value) : ordered_json(nullptr); }

}  // namespace

ordered_json readable_campaign(const Session& s) {
    const CampaignSettings& c = s.campaign;
    ordered_json races = ordered_json::array();
    for (int slot = 1; slot <= home_made_species_slots; ++slot)
        if (!c.slot(slot).name.empty()) races.push_back(c.slot(slot).name);
    return JsonObject(18)
        .add("kind", name_of(campaign_kind_ids, static_cast<int>(c.campaign_kind), 0))
        .add("setting", c.setting_name)
        .add("rules_master", c.rules_master)
        .add("progress_level", int{c.progress_level})
        .add("mutants", name_of(mutants_policy_names, c.mutants_policy, 1))
        .add("cybergear", name_of(cybergear_policy_names, c.cybergear_policy, 1))
        .add("psionics", name_of(psionics_policy_names, c.psionics_policy, 1))
        .add("mindwalkers_exist", c.mindwalkers_exist)
        .add("psionic_talents_exist", c.psionic_talents_exist)
        .add("list_all_skills", c.list_all_skills)
        .add("unlimited_high_abilities", c.unlimited_high_abilities)
        .add("nyxhollow_rules", c.nyxhollow_rules)
        .add("rules_2a_2b", c.rules_2a_2b)
        .add("rule_2c", c.rule_2c)
        .add("mindwalking_supplement", c.mindwalking_supplement)
        .add("fx_level", name_of(fx_level_names, c.fx_level, 0))
        .add("guide_to_fx", c.guide_to_fx)
        .add("home_made_species", std::move(races))
        .take();
}

ordered_json readable_character(const Session& s) {
    const Character& c = s.character;
    const PersonalityNames p = personality_names(c);
    ordered_json secondaries = ordered_json::array();
    for (std::string_view name : secondary_professions(c)) secondaries.push_back(text(name));
    return JsonObject(28)
        .add("role", c.supporting_cast ? "supporting cast" : "hero")
        .add("name", c.name)
        .add("player", c.player_name)
        .add("gender", text(gender_text(c)))
        .add("species", JsonObject(2)
                            .add("id", c.home_made_slot != 0
                                           ? std::string("home-made")
                                           : name_of(species_ids, static_cast<int>(c.species), 0))
                            .add("name", c.species_name)
                            .take())
        .add("nation", text(nation_name(c.nation)))
        .add("profession", c.profession_name + text(psionic_talent_mark(s)))
        .add("secondary_professions", std::move(secondaries))
        .add("career", c.career_name)
        .add("level", int{c.level})
        .add("achievement_points", JsonObject(3)
                                       .add("to_level", c.achievement_points_to_level)
                                       .add("since_level", c.achievement_points_since_level)
                                       .add("total", c.achievement_points_total)
                                       .take())
        .add("unspent_skill_points", c.skill_points)
        .add("abilities", abilities(c))
        .add("skills", skills(s))
        .add("perks", perks_or_flaws(taken_perks(c)))
        .add("flaws", perks_or_flaws(taken_flaws(c)))
        .add("mutations", mutations(s))
        .add("fx_energy", has_fx_energy_block(s) ? ordered_json(fx_energy_points(s)) : ordered_json(nullptr))
        .add("psionic_energy", or_null(psionic_energy_points(s)))
        .add("derived", derived(s))
        .add("weapons", chosen_items(s, weapon_catalogue, c.weapons, "damage"))
        .add("armour", chosen_items(s, armour_catalogue, c.armour, "protection"))
        .add("gear", gear(s))
        .add("cybergear", cybergear(c))
        .add("cyber_tolerance", c.cyber_tolerance)
        .add("robot_parts", robot_parts(c))
        .add("personality", JsonObject(4)
                                .add("moral_attitude", text(p.moral_attitude))
                                .add("motivation", text(p.motivation))
                                .add("trait_1", text(p.trait_1))
                                .add("trait_2", text(p.trait_2))
                                .take())
        .add("notes", notes(s))
        .take();
}
