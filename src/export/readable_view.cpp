#include "export/readable_view.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cyber/cybergear.h"
#include "cyber/robot_parts.h"
#include "equipment/armour.h"
#include "equipment/equipment_item.h"
#include "equipment/equipment_stages.h"
#include "equipment/gear.h"
#include "equipment/weapons.h"
#include "export/json_line.h"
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

namespace {

// The values of the campaign policies by name, from value 1 on.
constexpr std::array<std::string_view, 3> mutants_policy_names{"none", "human or special races", "any race"};
constexpr std::array<std::string_view, 3> cybergear_policy_names{"none", "Mechalus and special races only",
                                                                 "standard"};
constexpr std::array<std::string_view, 4> psionics_policy_names{"none", "Fraal and special races only", "standard",
                                                                "commonplace"};
constexpr std::array<std::string_view, 5> fx_level_names{"none", "Realistic", "Heroic", "Super-heroic",
                                                         "Nyxhollow FX"};
constexpr std::array<JsonKey, ability_count> ability_names{"Strength",     "Dexterity", "Constitution",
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

// The Ordinary, Good and Amazing scores of a triple; null where the sheet shows none, and "unusable" for dashes.
void write_scores(JsonLine& out, int score) {
    if (score == score_omitted) {
        out.value(nullptr);
    } else if (score == score_not_usable) {
        out.value("unusable");
    } else {
        const ScoreTriple t = score_triple_of(score);
        out.list([&] { out.value(t.ordinary).value(t.good).value(t.amazing); });
    }
}

void write_equipment_scores(JsonLine& out, int score) {
    if (score == equipment_unusable) out.value("unusable");
    else if (score == equipment_no_skill) out.value(nullptr);
    else write_scores(out, score);
}

void write_or_null(JsonLine& out, std::optional<int> value) {
    if (value) out.value(*value);
    else out.value(nullptr);
}

template <typename Catalogue, typename Chosen>
void write_chosen_items(JsonLine& out, const Session& s, const Catalogue& catalogue, const Chosen& chosen,
                        JsonKey detail) {
    out.list([&] {
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (!chosen[i + 1]) continue;
            const EquipmentItem& item = catalogue[i];
            out.object([&] {
                out.field("name", item.name).key("scores");
                write_equipment_scores(out, equipment_skill_score(s.character, s.skills, item.skill));
                out.field(detail, item.detail);
            });
        }
    });
}

void write_abilities(JsonLine& out, const Character& c) {
    out.object([&] {
        for (int a = 0; a < ability_count; ++a) {
            const int score = c.abilities[a];
            out.key(ability_names[static_cast<std::size_t>(a)]).object([&] {
                out.field("score", score).field("untrained", untrained_score(score)).key("resistance_modifier");
                write_or_null(out, resistance_modifier(c, static_cast<Ability>(a)));
            });
        }
    });
}

void write_skills(JsonLine& out, const Session& s) {
    out.list([&] {
        for (const SheetSkillLine& line : sheet_skill_lines(s)) {
            out.object([&] {
                // Marks, like a player's name for a specialty, are there only where the sheet shows them: the
                // broad skills (the sheet's headings, whose specialties follow them) and the career skills.
                out.field("name", trimmed(line.name));
                if (line.kind == SheetSkillLine::Kind::Broad) out.field("broad", true);
                out.field("rank", line.rank).key("scores");
                write_scores(out, line.score);
                if (line.career_mark) out.field("career_mark", true);
                if (line.specialty_name) out.field("specialty_name", trimmed(*line.specialty_name));
                if (line.psionic_mutation) out.field("psionic_mutation", true);
            });
        }
    });
}

void write_perks_or_flaws(JsonLine& out, const std::vector<TakenPerkOrFlaw>& taken) {
    out.list([&] {
        for (const TakenPerkOrFlaw& entry : taken)
            out.object([&] {
                out.field("name", entry.name).field("remark", trimmed(entry.remark)).field("points", entry.points);
            });
    });
}

void write_mutations(JsonLine& out, const Session& s) {
    out.list([&] {
        for (const SheetMutationGroup& group : sheet_mutation_groups(s))
            out.object([&] {
                out.field("heading", trimmed(group.heading)).key("entries").list([&] {
                    for (const std::string& line : group.lines) out.value(trimmed(line));
                });
            });
    });
}

void write_attacks(JsonLine& out, const Session& s) {
    out.list([&] {
        for (const UnarmedAttack& attack : unarmed_attacks(s)) {
            std::string_view name = trimmed(attack.label);
            if (name.ends_with(':')) name.remove_suffix(1);
            out.object([&] {
                out.field("name", name).key("scores");
                write_scores(out, attack.score);
                out.field("damage", trimmed(attack.damage));
            });
        }
    });
}

void write_derived(JsonLine& out, const Session& s) {
    const Character& c = s.character;
    const ActionCheckScores check = action_check_scores(action_check_score(c));
    const MovementRates m = movement_rates(s);
    const DurabilityRatings d = durability_ratings(c);
    out.object([&] {
        out.field("actions_per_round", actions_per_round(s));
        out.key("action_check").object([&] {
            out.field("marginal", check.marginal)
                .field("ordinary", check.ordinary)
                .field("good", check.good)
                .field("amazing", check.amazing)
                .field("modifier", action_check_die(action_check_modifier(s)));
        });
        out.field("damage_adjustment", damage_adjustment(c));
        write_attacks(out.key("attacks"), s);
        out.field("unarmed_combat_modifier", unarmed_combat_modifier(s));
        out.key("movement").object([&] {
            out.field("sprint", m.sprint)
                .field("run", m.run)
                .field("walk", m.walk)
                .field("easy_swim", m.easy_swim)
                .field("swim", m.swim)
                .field("glide", m.glide)
                .field("fly", m.fly)
                .field("can_fly", can_fly(s));
        });
        out.key("durability").object([&] {
            out.field("stun", d.stun).field("wound", d.wound).field("mortal", d.mortal).field("fatigue", d.fatigue);
        });
    });
}

void write_gear(JsonLine& out, const Session& s) {
    out.list([&] {
        if (carries_no_gear(s)) return;
        const Character& c = s.character;
        for (const GearCategoryRow& row : gear_categories) {
            if (s.campaign.progress_level < row.heading_from) continue;
            const auto& counts = c.gear_count[static_cast<std::size_t>(row.category)];
            for (std::size_t i = 1; i <= row.items.size(); ++i)
                if (counts[i] != 0)
                    out.object([&] {
                        out.field("category", trimmed(row.sheet_heading))
                            .field("item", row.items[i - 1].name)
                            .field("count", int{counts[i]});
                    });
        }
    });
}

void write_implant(JsonLine& out, std::string_view name, std::string_view suffix, int q) {
    out.object([&] {
        if (suffix.empty()) out.field("implant", name);
        else out.field("implant", std::string(name) + std::string(suffix));
        out.field("quality", quality_word(q));
    });
}

void write_cybergear(JsonLine& out, const Character& c) {
    out.list([&] {
        for (int i = 1; i <= static_cast<int>(cybergear_entries); ++i)
            if (c.cybergear[i] != quality::None) write_implant(out, implant_row(i).name, {}, c.cybergear[i]);
        for (int p = 1; p <= static_cast<int>(enhancement_program_entries); ++p)
            if (c.enhancement_programs[p] != quality::None)
                write_implant(out, enhancement_program_names[p - 1], " Enhancement Program", c.enhancement_programs[p]);
    });
}

void write_robot_parts(JsonLine& out, const Character& c) {
    out.list([&] {
        if (!c.is_robot()) return;
        for (int i = 1; i <= part::count; ++i) {
            if (!c.robot_parts[i]) continue;
            out.object([&] {
                out.field("part", robot_part(i).name);
                if (i == part::Professional_Tools) out.field("sets", std::max(1, int{c.robot_tool_sets}));
            });
        }
    });
}

// The notes at the end of a hero's sheet, one entry per line the sheet writes (empty lines left out).
void write_notes(JsonLine& out, const Session& s) {
    SheetText notes;
    write_sheet_notes(s, notes);
    const std::string& text = notes.text();
    out.list([&] {
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            if (!trimmed(line).empty()) out.value(line);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    });
}

}  // namespace

void write_readable_campaign(JsonLine& out, const Session& s) {
    const CampaignSettings& c = s.campaign;
    out.object([&] {
        out.field("kind", name_of(campaign_kind_ids, static_cast<int>(c.campaign_kind), 0))
            .field("setting", c.setting_name)
            .field("rules_master", c.rules_master)
            .field("progress_level", int{c.progress_level})
            .field("mutants", name_of(mutants_policy_names, c.mutants_policy, 1))
            .field("cybergear", name_of(cybergear_policy_names, c.cybergear_policy, 1))
            .field("psionics", name_of(psionics_policy_names, c.psionics_policy, 1))
            .field("mindwalkers_exist", c.mindwalkers_exist)
            .field("psionic_talents_exist", c.psionic_talents_exist)
            .field("list_all_skills", c.list_all_skills)
            .field("unlimited_high_abilities", c.unlimited_high_abilities)
            .field("nyxhollow_rules", c.nyxhollow_rules)
            .field("rules_2a_2b", c.rules_2a_2b)
            .field("rule_2c", c.rule_2c)
            .field("mindwalking_supplement", c.mindwalking_supplement)
            .field("fx_level", name_of(fx_level_names, c.fx_level, 0))
            .field("guide_to_fx", c.guide_to_fx)
            .key("home_made_species")
            .list([&] {
                for (int slot = 1; slot <= home_made_species_slots; ++slot)
                    if (!c.slot(slot).name.empty()) out.value(c.slot(slot).name);
            });
    });
}

void write_readable_character(JsonLine& out, const Session& s) {
    const Character& c = s.character;
    const PersonalityNames p = personality_names(c);
    out.object([&] {
        out.field("role", c.supporting_cast ? "supporting cast" : "hero")
            .field("name", c.name)
            .field("player", c.player_name)
            .field("gender", gender_text(c));
        out.key("species").object([&] {
            if (c.home_made_slot != 0) out.field("id", "home-made");
            else out.field("id", name_of(species_ids, static_cast<int>(c.species), 0));
            out.field("name", c.species_name);
        });
        out.field("nation", nation_name(c.nation));
        out.field("profession", c.profession_name + std::string(psionic_talent_mark(s)));
        out.key("secondary_professions").list([&] {
            for (std::string_view name : secondary_professions(c)) out.value(name);
        });
        out.field("career", c.career_name).field("level", int{c.level});
        out.key("achievement_points").object([&] {
            out.field("to_level", c.achievement_points_to_level)
                .field("since_level", c.achievement_points_since_level)
                .field("total", c.achievement_points_total);
        });
        out.field("unspent_skill_points", c.skill_points);
        write_abilities(out.key("abilities"), c);
        write_skills(out.key("skills"), s);
        write_perks_or_flaws(out.key("perks"), taken_perks(c));
        write_perks_or_flaws(out.key("flaws"), taken_flaws(c));
        write_mutations(out.key("mutations"), s);
        out.key("fx_energy");
        write_or_null(out, has_fx_energy_block(s) ? std::optional<int>(fx_energy_points(s)) : std::nullopt);
        out.key("psionic_energy");
        write_or_null(out, psionic_energy_points(s));
        write_derived(out.key("derived"), s);
        write_chosen_items(out.key("weapons"), s, weapon_catalogue, c.weapons, "damage");
        write_chosen_items(out.key("armour"), s, armour_catalogue, c.armour, "protection");
        write_gear(out.key("gear"), s);
        write_cybergear(out.key("cybergear"), c);
        out.field("cyber_tolerance", c.cyber_tolerance);
        write_robot_parts(out.key("robot_parts"), c);
        out.key("personality").object([&] {
            out.field("moral_attitude", p.moral_attitude)
                .field("motivation", p.motivation)
                .field("trait_1", p.trait_1)
                .field("trait_2", p.trait_2);
        });
        write_notes(out.key("notes"), s);
    });
}
