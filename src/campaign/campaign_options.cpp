#include "campaign/campaign_options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "campaign/campaign_settings.h"
#include "shell/session.h"

namespace {

// What the option screen shows for a value that no text belongs to (it came from a damaged file).
constexpr std::string_view unnamed_value = "?";

// The position is the stored level, from 0 for the Stone Age to 8 for the Energy Age. The sub-menu
// numbers its lines the same way, so reordering the names would change the meaning of saved
// campaigns.
constexpr std::array<std::string_view, highest_progress_level + 1> progress_level_names = {
    "Stone Age",       "Bronze/Iron Age", "Middle Ages", "Age of Reason", "Industrial Age",
    "Information Age", "Fusion Age",      "Gravity Age", "Energy Age",
};

// Policies count from 1, the FX level from 0; each table is both the option row's text and its sub-menu.
constexpr std::array<std::string_view, 3> mutants_texts = {
    "No mutants",
    "Mutants must be human or non-standard race",
    "Mutants of any race",
};
constexpr std::array<std::string_view, 3> individual_cybergear_texts = {
    "No cybergear, no Mechalus characters",
    "Cybergear for Mechalus and special races only",
    "Cybergear as per standard rules",
};
// Same length and order as the table for individual campaigns: a stored policy of 2 picks the
// second line in both, and either table can be bound to the same reference type.
constexpr std::array<std::string_view, 3> nyxhollow_cybergear_texts = {
    "No cybergear",
    "Cybergear for special races only",
    "Cybergear as per standard Korvessan rules",
};
constexpr std::array<std::string_view, 4> psionics_texts = {
    "No psionics, no Fraal characters",
    "Psionics for Fraal and non-standard races only",
    "Psionics available as per standard rules",
    "Psionic abilities are commonplace",
};
// Only a sub-menu, with no stored value of its own: the answer is turned into two flags by
// choose_psionic_people, which relies on this order.
constexpr std::array<std::string_view, 3> psionic_people_texts = {
    "Both mindwalkers and psionic talents",
    "Mindwalkers only",
    "Psionic talents only",
};
constexpr std::array<std::string_view, 5> fx_texts = {
    "No FX", "\"Realistic\" FX", "Heroic FX", "Super-heroic FX", "Nyxhollow FX",
};

// The position of "Heroic FX" in the table above, which counts from 0.
constexpr std::uint8_t fx_level_heroic = 2;

template <std::size_t N>
std::string_view named(const std::array<std::string_view, N>& texts, int value, int first) {
    // Computed as a signed int, so that a value below the first becomes negative and is caught.
    // With three texts counted from 1, value 3 gives index 2, the last text; values 0 and 4 give
    // -1 and 3, and both show "?".
    const int index = value - first;
    return index >= 0 && index < static_cast<int>(N) ? texts[index] : unnamed_value;
}

std::string_view cybergear_text(const CampaignSettings& c) {
    const auto& texts =
        c.campaign_kind == CampaignKind::Nyxhollow ? nyxhollow_cybergear_texts : individual_cybergear_texts;
    return named(texts, c.cybergear_policy, 1);
}

// Without psionics, or with psionics everywhere, the two kinds of psionic people are not a choice.
bool psionic_people_fixed(const CampaignSettings& c) { return c.psionics_policy == policy::no_psionics || c.psionics_policy == policy::psionics_commonplace; }

bool individual(const CampaignSettings& c) { return c.campaign_kind == CampaignKind::Individual; }

// One row of the option screen: where it stands, when it is drawn, its label and its state text.
struct OptionRow {
    // Screen column where the label starts; the state text follows the label directly.
    int column;
    int row;
    // Plain function pointers: lambdas without captures convert to them, which lets the whole
    // table be constexpr. A row can therefore depend on nothing but the settings passed in.
    bool (*shown)(const CampaignSettings&);
    std::string_view label;
    // The view may point into the settings' own strings, as it does for the two names, so it has
    // to be used before those settings change.
    std::string_view (*state)(const CampaignSettings&);
};

using C = const CampaignSettings&;

// The number a user types is matched nowhere against this table; it stands in the label as text
// only. Labels carry their own padding so that one-digit and two-digit numbers line up, and rows 7
// and 8 start at column 4, indented below the psionics policy they depend on.
constexpr std::array<OptionRow, 16> option_rows = {{
    {1, 1, [](C) { return true; }, " 1. Rules Master: ", [](C c) -> std::string_view { return c.rules_master; }},
    {1, 2, [](C) { return true; }, " 2. Setting: ", [](C c) -> std::string_view { return c.setting_name; }},
    {3, 3, individual, " 3. ", [](C c) { return progress_level_name(c.progress_level); }},
    {1, 4, [](C) { return true; }, " 4. ", [](C c) { return named(mutants_texts, c.mutants_policy, 1); }},
    {1, 5, [](C c) { return c.campaign_kind != CampaignKind::Orrenvast; }, " 5. ", cybergear_text},
    {1, 6, individual, " 6. ", [](C c) { return named(psionics_texts, c.psionics_policy, 1); }},
    {4, 7, individual, "7. ",
     [](C c) -> std::string_view {
         // The dash marks a flag that follows from the psionics policy, whatever is stored in it.
         if (psionic_people_fixed(c)) return "-";
         return c.mindwalkers_exist ? "Mindwalkers exist" : "No mindwalkers";
     }},
    {4, 8, individual, "8. ",
     [](C c) -> std::string_view {
         if (psionic_people_fixed(c)) return "-";
         return c.psionic_talents_exist ? "Psionic talents exist" : "No psionic talents";
     }},
    {1, 9, [](C) { return true; }, " 9. ",
     [](C c) -> std::string_view {
         return c.list_all_skills ? "List all available skills for heroes" : "List only trained skills for heroes";
     }},
    {1, 10, [](C) { return true; }, "10. ",
     [](C c) -> std::string_view {
         return c.unlimited_high_abilities ? "Do not limit high ability scores"
                                           : "Limit hero high abilites as per pre-release rules";
     }},
    {1, 11, individual, "11. ",
     [](C c) -> std::string_view {
         return c.nyxhollow_rules ? "Use Nyxhollow skills, perks, flaws & FX"
                                  : "Do not use Nyxhollow skills, perks, flaws & FX";
     }},
    {1, 12, [](C) { return true; }, "12. Initial skills as per ",
     [](C c) -> std::string_view {
         return c.rules_2a_2b ? "KVP Optional Rules 2A & 2B, recommended" : "Player's Handbook";
     }},
    {1, 13, [](C) { return true; }, "13. Buy skill ranks at ",
     [](C c) -> std::string_view {
         return c.rule_2c ? "constant cost (KVP Optional Rule 2C, recommended)"
                          : "increasing cost as per \"Player's Handbook\"";
     }},
    {1, 14, [](C c) { return c.psionics_policy != policy::no_psionics; }, "14. ",
     [](C c) -> std::string_view {
         return c.mindwalking_supplement ? "Use \"Mindwalking\" supplement" : "Do not use \"Mindwalking\" supplement";
     }},
    {1, 15, individual, "15. ", [](C c) { return named(fx_texts, c.fx_level, 0); }},
    {1, 16, [](C c) { return c.fx_level > 0; }, "   16. ",
     [](C c) -> std::string_view { return c.guide_to_fx ? "Use \"Guide to FX\"" : "Do Not Use \"Guide to FX\""; }},
}};

// The options a campaign of the two published settings may not change.
constexpr std::array<int, 8> orrenvast_fixed_choices = {2, 3, 5, 6, 7, 8, 11, 15};
// Unlike the Orrenvast list, this one leaves out 5, because Nyxhollow has its own cybergear texts
// and may choose among them. Choice 2 is in both lists although its row is drawn: the setting's
// name is shown but cannot be typed over.
constexpr std::array<int, 7> nyxhollow_fixed_choices = {2, 3, 6, 7, 8, 11, 15};

bool blocked(CampaignKind kind, int choice) {
    // A generic lambda, since the two lists are arrays of different lengths and so of different
    // types.
    auto among = [choice](const auto& fixed) { return std::ranges::find(fixed, choice) != fixed.end(); };
    if (kind == CampaignKind::Orrenvast) return among(orrenvast_fixed_choices);
    if (kind == CampaignKind::Nyxhollow) return among(nyxhollow_fixed_choices);
    return false;
}

void draw_option_screen(Session& s) {
    Console& con = s.console;
    con.clear_screen();
    for (const OptionRow& row : option_rows) {
        if (!row.shown(s.campaign)) continue;
        // The label is placed by position and the state written where the cursor then stands. Rows
        // that are not shown leave their line empty, so the others keep their places in every kind
        // of campaign.
        write_at(con, row.column, row.row, row.label);
        con.write(row.state(s.campaign));
    }
    // Written last, so that the cursor waits behind the prompt while the choice is read.
    write_at(con, 1, 20, "Enter your choice, type \"0\" when done... ");
}

// A sub-menu: one line per entry, numbered from `first`, an empty line and the prompt; shown again until
// one of its numbers is typed, which it returns.
template <std::size_t N>
int choose_entry(Session& s, const std::array<std::string_view, N>& entries, int first, std::string_view prompt) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        for (std::size_t i = 0; i < N; ++i)
            con.write_line(std::to_string(first + static_cast<int>(i)) + ". " + std::string(entries[i]));
        con.write_line();
        con.write(prompt);
        if (Offer* o = offer(s)) o->add_range(first, first + static_cast<int>(N) - 1);
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice >= first && choice < first + static_cast<int>(N)) return choice;
    }
}

void type_name(Session& s, std::string_view prompt, std::string& name) {
    s.console.clear_screen();
    s.console.write(prompt);
    // The limit is the one to which the campaign-name file's lines are cut when they are read, so
    // a name typed here survives saving and loading.
    name = read_text(s, campaign_name_length);
}

// A policy that a home-made race can go against: the race's own flag and the campaign's policy.
struct RacePolicy {
    std::string_view races;  ///< how the races are called in the warning
    // Pointers to members name the race's field and the campaign's field without tying them to an
    // object, so one interlock serves mutants, cybergear and psionics alike.
    std::uint8_t HomeMadeSpecies::*flag;
    std::uint8_t CampaignSettings::*policy;
};

constexpr RacePolicy mutants_rule{"mutating", &HomeMadeSpecies::mutants, &CampaignSettings::mutants_policy};
constexpr RacePolicy cybergear_rule{"cybergear-using", &HomeMadeSpecies::cybergear,
                                    &CampaignSettings::cybergear_policy};
constexpr RacePolicy psionics_rule{"psionic", &HomeMadeSpecies::psionics, &CampaignSettings::psionics_policy};

// The interlock before a policy becomes 1 ("none"): races that use what the policy forbids are listed and,
// with the user's consent, deleted. Returns whether the policy was set to 1.
bool forbid_for_every_race(Session& s, const RacePolicy& rule) {
    CampaignSettings& c = s.campaign;
    Console& con = s.console;
    con.clear_screen();
    bool listed = false;
    for (int slot = 1; slot <= home_made_species_slots; ++slot) {
        const HomeMadeSpecies& race = c.slot(slot);
        // An empty name marks a free slot, which has no race to list or delete. A flag of 0 means
        // the race does not use what is about to be forbidden; any other value conflicts.
        if (race.name.empty() || race.*rule.flag == 0) continue;
        con.write_line("  " + race.name);
        listed = true;
    }
    // Nyxhollow's special races keep their flags; the campaign's own rules overrule them.
    if (listed && c.campaign_kind != CampaignKind::Nyxhollow) {
        con.write_line();
        con.write_line("You must eliminate these " + std::string(rule.races) + " races first.");
        // Only a clear yes goes on; a missing answer counts as no. Nothing has been changed up to
        // this point, so a refusal leaves both the races and the old policy as they were.
        if (!read_yes_no(s, "  Do this now? (Y/N) ").value_or(false)) return false;
        // This second walk applies the same test as the first, so the races deleted are exactly
        // those that were listed.
        for (int slot = 1; slot <= home_made_species_slots; ++slot) {
            HomeMadeSpecies& race = c.slot(slot);
            if (!race.name.empty() && race.*rule.flag > 0) reset_home_made_species(c, slot);
            // A free slot, also one just freed, must not claim what the campaign is about to forbid.
            if (race.name.empty()) race.*rule.flag = 0;
        }
    }
    c.*rule.policy = policy::none;
    return true;
}

// Brings the two flags into line with the psionics policy, so it has to run after the policy was
// set. A switch from "Mindwalkers only" under policy 2 to policy 3 keeps that split, but going
// through policy 1 clears both flags, and a later 3 then turns both on.
void adjust_psionic_people(CampaignSettings& c) {
    switch (c.psionics_policy) {
    case 1:
        c.mindwalkers_exist = c.psionic_talents_exist = false;
        break;
    case 2:
    case 3:
        // Psionics come back: with neither kind left, both return; otherwise the user's split stays.
        if (!c.mindwalkers_exist && !c.psionic_talents_exist) c.mindwalkers_exist = c.psionic_talents_exist = true;
        break;
    case 4:
        c.mindwalkers_exist = c.psionic_talents_exist = true;
        break;
    default:
        break;
    }
}

// Answer 1 goes through the interlock, which sets the policy itself. If the user declines there,
// the result is not looked at: the old policy stands and the option screen comes back.
void choose_mutants_policy(Session& s) {
    const int answer = choose_entry(s, mutants_texts, 1, "Your choice: ");
    if (answer == 1)
        forbid_for_every_race(s, mutants_rule);
    else
        s.campaign.mutants_policy = static_cast<std::uint8_t>(answer);
}

void choose_cybergear_policy(Session& s) {
    const auto& texts = s.campaign.campaign_kind == CampaignKind::Nyxhollow ? nyxhollow_cybergear_texts
                                                                            : individual_cybergear_texts;
    const int answer = choose_entry(s, texts, 1, "Your choice: ");
    if (answer == 1)
        forbid_for_every_race(s, cybergear_rule);
    else
        s.campaign.cybergear_policy = static_cast<std::uint8_t>(answer);
}

void choose_psionics_policy(Session& s) {
    for (;;) {
        const int answer = choose_entry(s, psionics_texts, 1, "Your choice: ");
        if (answer == 1) {
            if (!forbid_for_every_race(s, psionics_rule)) continue;  // declined: the psionics sub-menu again
        } else {
            s.campaign.psionics_policy = static_cast<std::uint8_t>(answer);
        }
        // Reached only when a policy was really set, by either branch; a refusal goes back to the
        // sub-menu before this and leaves the two flags untouched.
        adjust_psionic_people(s.campaign);
        return;
    }
}

void choose_psionic_people(Session& s) {
    CampaignSettings& c = s.campaign;
    const int answer = choose_entry(s, psionic_people_texts, 1, "Enter your choice: ");
    // Each flag is switched off by the one answer that names only the other kind: 1 gives both, 2
    // mindwalkers alone, 3 talents alone. No answer leaves both off.
    c.mindwalkers_exist = answer != 3;
    c.psionic_talents_exist = answer != 2;
}

// The rule screens of options 12 and 13: the rule's text, then a question that insists on an answer.
template <std::size_t N>
bool ask_about_rule(Session& s, const std::array<std::string_view, N>& lines, std::string_view question) {
    for (;;) {
        s.console.clear_screen();
        for (std::string_view line : lines) s.console.write_line(line);
        // Without a yes or no the text is shown again. This differs from the interlock, where a
        // missing answer counts as no.
        if (std::optional<bool> yes = read_yes_no(s, question)) return *yes;
    }
}

// The empty strings at the end keep blank lines between the rule and the question, which is
// written right after the last line.
constexpr std::array<std::string_view, 10> rules_2a_2b_screen = {
    "Rules 2A and 2B give each new character a number of skill points",
    "  equal to 30 + 3 times his intelligence.",
    "  Non-mutant humans get five additional.",
    "",
    "During initial skill purchase, after racial broad",
    "  skills are assigned, a character cannot purchase more",
    "  than six additional broad skills.  This number is",
    "  modified by the intelligence resistance modifier.",
    "",
    "",
};

constexpr std::array<std::string_view, 6> rule_2c_screen = {
    "Rule 2C leaves the cost in skill points to",
    "  increase a skill level equal to the initial cost.",
    "",
    "You may increase a skill only once per level.",
    "",
    "",
};

// Outside Nyxhollow only the flag changes. In Nyxhollow the FX level follows it, heroic when the
// guide is on and the setting's own level when it is off, so the two must be changed together.
void toggle_guide_to_fx(CampaignSettings& c) {
    c.guide_to_fx = !c.guide_to_fx;
    // In Nyxhollow the guide replaces the setting's own FX by the guide's heroic level.
    if (c.campaign_kind == CampaignKind::Nyxhollow) c.fx_level = c.guide_to_fx ? fx_level_heroic : fx_level_nyxhollow;
}

// Acts on one choice of the option screen; returns false for "0" (done).
bool act_on_option(Session& s, int choice) {
    CampaignSettings& c = s.campaign;
    // A fixed option is ignored without a message: true means "go on", and the screen is simply
    // drawn again. 0 is in neither list, so leaving the screen works in every kind of campaign.
    if (blocked(c.campaign_kind, choice)) return true;
    switch (choice) {
    case 0:
        return false;
    case 1:
        type_name(s, "Type in rulemaster's name: ", c.rules_master);
        break;
    case 2:
        type_name(s, "Type in campaign setting name: ", c.setting_name);
        break;
    case 3:
        // Levels count from 0 like the menu, so the answer is the level and needs no offset.
        c.progress_level = static_cast<ProgressLevel>(choose_entry(s, progress_level_names, 0, "Enter your choice: "));
        break;
    case 4:
        choose_mutants_policy(s);
        break;
    case 5:
        choose_cybergear_policy(s);
        break;
    case 6:
        choose_psionics_policy(s);
        break;
    // Both numbers lead to the same sub-menu, since the two flags are chosen together.
    case 7:
    case 8:
        choose_psionic_people(s);
        break;
    case 9:
        c.list_all_skills = !c.list_all_skills;
        break;
    case 10:
        c.unlimited_high_abilities = !c.unlimited_high_abilities;
        break;
    case 11:
        c.nyxhollow_rules = !c.nyxhollow_rules;
        break;
    case 12:
        c.rules_2a_2b = ask_about_rule(s, rules_2a_2b_screen, "Use Rules 2A and 2B? (Y/N) ");
        break;
    case 13:
        c.rule_2c = ask_about_rule(s, rule_2c_screen, "Use Rule 2C? (Y/N) ");
        break;
    case 14:
        c.mindwalking_supplement = !c.mindwalking_supplement;
        break;
    case 15:
        if (c.campaign_kind != CampaignKind::Individual) break;
        c.fx_level = static_cast<std::uint8_t>(choose_entry(s, fx_texts, 0, "Your choice: "));
        // Row 16 is not drawn at level 0, so the guide is switched off here and cannot stay on
        // unseen.
        if (c.fx_level == 0) c.guide_to_fx = false;
        break;
    case 16:
        // Elsewhere the guide needs some FX level to apply to. Nyxhollow is let through at any
        // level, because the toggle sets the level itself.
        if (c.campaign_kind == CampaignKind::Nyxhollow || c.fx_level > 0) toggle_guide_to_fx(c);
        break;
    default:
        break;
    }
    return true;
}

}  // namespace

std::string_view progress_level_name(ProgressLevel level) {
    // The level may be a byte kept from a file as it was stored, so it is checked before it is
    // used as an index.
    return level < progress_level_names.size() ? progress_level_names[level] : unnamed_value;
}

void run_option_screen(Session& s) {
    for (;;) {
        draw_option_screen(s);
        // A chooser keeps the campaign's options (a game master fixes them in a replayed start).
        if (Offer* o = offer(s)) o->way_out = 0;
        if (read_choice(s) && !act_on_option(s, s.dialogue.choice)) return;
    }
}
