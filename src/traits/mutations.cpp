#include "traits/mutations.h"

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/session.h"
#include "traits/trait_stages.h"

namespace {

// Longer text is cut, not refused. With "Mutant " in front, 13 characters of the species name are
// left.
constexpr std::size_t species_name_length = 20;
constexpr std::size_t mutation_text_length = 55;
constexpr int most_adaptations = 3;
using policy::mutants_human_or_special, policy::no_mutants, policy::no_psionics, policy::psionics_commonplace;
// HomeMadeSpecies.mutants
constexpr u8 race_without_mutants = 0, race_may_be_mutants = 1, race_all_mutants = 2;

// entries is also the highest entry number of the grade, because entries count from 1 in the menus
// and in the count arrays.
struct GradeInfo {
    std::string_view chooser_title;
    std::string_view sheet_heading;
    int entries;
};

// In the order of Grade.
constexpr std::array<GradeInfo, grade_count> grades{{
    {"Choose an ordinary mutation...", "Ordinary mutations:", mutation_entries},
    {"Choose a good mutation...", "Good mutations:", mutation_entries},
    {"Choose an amazing mutation...", "Amazing mutations:", mutation_entries},
    {"Choose an ordinary drawback...", "Slight drawbacks:", drawback_entries},
    {"Choose a bad drawback...", "Ordinary drawbacks:", drawback_entries},
    {"Choose an amazing drawback...", "Extreme drawbacks:", drawback_entries},
}};

// Picks and the summary go from the strongest gift down, so that a family taken at a higher grade is known
// when the lower grades are offered.
constexpr std::array<Grade, grade_count> picking_order{Grade::Amazing, Grade::Good,     Grade::Ordinary,
                                                       Grade::Extreme, Grade::Moderate, Grade::Slight};
// The sheet lists them from the ordinary mutations on.
constexpr std::array<Grade, grade_count> sheet_order{Grade::Ordinary, Grade::Good,     Grade::Amazing,
                                                     Grade::Slight,   Grade::Moderate, Grade::Extreme};

const GradeInfo& info(Grade g) { return grades[static_cast<int>(g)]; }
bool is_mutation(Grade g) { return g == Grade::Ordinary || g == Grade::Good || g == Grade::Amazing; }

// entry counts from 1 and the table from 0, hence the subtraction; entry 0 would read before the
// table. Any grade other than Ordinary and Good ends at the amazing table, so callers test
// is_mutation first.
const MutationRow& mutation_row(Grade g, int entry) {
    const auto& table = g == Grade::Ordinary ? ordinary_mutation_table
                        : g == Grade::Good   ? good_mutation_table
                                             : amazing_mutation_table;
    return table[entry - 1];
}

const DrawbackRow& drawback_row(Grade g, int entry) {
    const auto& table = g == Grade::Slight     ? slight_drawback_table
                        : g == Grade::Moderate ? moderate_drawback_table
                                               : extreme_drawback_table;
    return table[entry - 1];
}

std::string_view entry_name(Grade g, int entry) {
    return is_mutation(g) ? mutation_row(g, entry).name : drawback_row(g, entry).name;
}

// Gives a view into the character's own count array, so ++counts(c, g)[n] changes the character;
// for a const character the view is read-only. The index is the entry number itself, without the
// subtraction that the row tables need.
template <class C>
auto counts(C& c, Grade g) {
    using Span = std::conditional_t<std::is_const_v<C>, std::span<const u8>, std::span<u8>>;
    switch (g) {
    case Grade::Ordinary: return Span(c.ordinary_mutations);
    case Grade::Good: return Span(c.good_mutations);
    case Grade::Amazing: return Span(c.amazing_mutations);
    case Grade::Slight: return Span(c.slight_drawbacks);
    case Grade::Moderate: return Span(c.moderate_drawbacks);
    case Grade::Extreme: break;
    }
    return Span(c.extreme_drawbacks);
}

// Expects a drawback grade: whatever is neither Slight nor Moderate gets the severe text.
template <class C>
auto& sensitivity_text(C& c, Grade g) {
    return g == Grade::Slight     ? c.slight_sensitivity_text
           : g == Grade::Moderate ? c.moderate_sensitivity_text
                                  : c.severe_sensitivity_text;
}

template <class C>
auto& damage_text(C& c, Grade g) {
    return g == Grade::Moderate ? c.moderate_damage_text : c.severe_damage_text;
}

// The cut can fall in the middle of a name. The pick itself still counts, because the counts and
// flags are kept apart from this text.
void append_name(std::string& text, std::string_view name) {
    if (!text.empty()) text += ", ";
    text += name;
    if (text.size() > mutation_text_length) text.resize(mutation_text_length);
}

// Slots count from 1. Any value outside the range means that the species is not home-made, and
// choose_mutations then does not look up a slot.
bool is_home_made(const Character& c) { return c.home_made_slot >= 1 && c.home_made_slot <= home_made_species_slots; }

bool is_psionic_power(Grade g, int entry) { return g == Grade::Good && entry == good_mutation::Psionic_Power; }

// Decides whether an entry may stand in the chooser right now. The answer depends on the families,
// groups and counts left by earlier picks, so it has to be worked out again for each pick. A
// family that bars the entry is tested first and overrides the rules on repeats.
bool offered(const Session& s, Grade g, int entry) {
    const Character& c = s.character;
    const int taken = counts(c, g)[entry];
    if (is_mutation(g)) {
        if (holds(c, mutation_row(g, entry).family)) return false;
        // Each pick names another environment, so the entry may come back: counts 0, 1 and 2 pass,
        // 3 does not.
        if (g == Grade::Ordinary && entry == ordinary_mutation::Adaptation_Environment)
            return taken < most_adaptations;
        // Where psionics are unknown or commonplace, a psionic gift is no mutation.
        if (is_psionic_power(g, entry))
            return s.campaign.psionics_policy != no_psionics && s.campaign.psionics_policy != psionics_commonplace;
        return taken == 0;
    }
    const DrawbackRow& row = drawback_row(g, entry);
    if (holds(c, row.withheld_by)) return false;
    // Judged by the environment groups still free instead of by the count, so this drawback can be
    // taken again, also at another grade, until the sensitivity groups are used up. Groups used by
    // adaptations count as well.
    if (row.follow_up == FollowUp::Sensitivity)
        return (c.environment_groups & all_sensitivity_groups) != all_sensitivity_groups;
    return taken == 0;
}

// A short list of follow-up answers: the title and an empty line (when there is a title), the entries that
// are not empty as "n. text", an empty line and the prompt. Returns the number of the entry taken.
int choose_from_list(Session& s, std::string_view title, const std::vector<std::string>& entries,
                     std::string_view prompt) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        if (!title.empty()) {
            con.write_line(title);
            con.write_line();
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].empty()) con.write_line(std::to_string(i + 1) + ". " + entries[i]);
        con.write_line();
        con.write(prompt);
        if (Offer* o = offer(s))
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (!entries[i].empty()) o->entries.push_back(static_cast<int>(i) + 1);
        if (!read_choice(s)) continue;
        const int n = s.dialogue.choice;
        if (n >= 1 && n <= static_cast<int>(entries.size()) && !entries[n - 1].empty()) return n;
    }
}

// Offers the environments whose group is not used yet and marks the group of the one taken.
template <std::size_t N>
const EnvironmentRow& choose_environment(Session& s, std::string_view title, const std::array<EnvironmentRow, N>& list,
                                         std::string_view text_before, std::string_view prompt) {
    // Rows whose group is used become empty strings instead of being dropped, so that the number
    // returned by choose_from_list still indexes list.
    std::vector<std::string> entries;
    for (const EnvironmentRow& row : list)
        entries.push_back(holds(s.character, row.group) ? std::string()
                                                        : std::string(text_before) + std::string(row.name));
    const EnvironmentRow& taken = list[choose_from_list(s, title, entries, prompt) - 1];
    // Adaptations, gravity and sensitivities share these flags. Adapting to an environment
    // therefore also hides the rows of its group when a sensitivity is chosen later.
    s.character.environment_groups |= flag(taken.group);
    return taken;
}

// damage_types is shared by the grades, so a type taken for an extreme drawback is no longer
// offered for a moderate one. As with the environments, a used type leaves an empty entry to keep
// number and type in step.
void choose_damage_type(Session& s, Grade g) {
    Character& c = s.character;
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < damage_type_names.size(); ++i)
        entries.push_back((c.damage_types & flag(static_cast<DamageType>(i))) ? std::string()
                                                                               : std::string(damage_type_names[i]));
    const std::string_view title =
        g == Grade::Moderate ? "Sensitive to what kind of damage?" : "High sensitive to what kind of damage?";
    const int n = choose_from_list(s, title, entries, "Enter your choice: ");
    c.damage_types |= flag(static_cast<DamageType>(n - 1));
    append_name(damage_text(c, g), damage_type_names[n - 1]);
}

// Gets the detail that some entries need and stores it as text in the character, where entry_line
// finds it again. Entries without such a detail pass through without a question.
void ask_follow_up(Session& s, Grade g, int entry) {
    Character& c = s.character;
    if (g == Grade::Ordinary && entry == ordinary_mutation::Adaptation_Environment) {
        const EnvironmentRow& row =
            choose_environment(s, "Adapt to what environment?", adaptation_environments, "", "Enter your choice: ");
        append_name(c.adaptation_text, row.name);
    } else if (g == Grade::Ordinary && entry == ordinary_mutation::Adaptation_Gravity) {
        const EnvironmentRow& row =
            choose_environment(s, "", gravity_adaptations, "Adapted ", "Enter your choice (1-2): ");
        // Assigned, not appended: this adaptation is offered while its count is 0, so there is one
        // answer to keep.
        c.gravity_text = "  (" + std::string(row.name) + ")";
    } else if (!is_mutation(g)) {
        switch (drawback_row(g, entry).follow_up) {
        case FollowUp::Sensitivity: {
            const EnvironmentRow& row = choose_environment(s, "Sensitive to what environment?",
                                                           sensitivity_environments, "", "Enter your choice: ");
            append_name(sensitivity_text(c, g), row.name);
            break;
        }
        case FollowUp::Damage: choose_damage_type(s, g); break;
        case FollowUp::ReduceAbility:  // made when the summary is confirmed
        case FollowUp::None: break;
        }
    }
}

// The name with its count and the follow-up answers, as the summary and the sheet show them.
std::string entry_line(const Character& c, Grade g, int entry) {
    std::string line = "  " + std::string(entry_name(g, entry));
    const int taken = counts(c, g)[entry];
    // The count shows from two on. Two environment adaptations give one line with "x2" and both
    // environments after it, separated by a comma.
    if (taken > 1) line += " x" + std::to_string(taken);
    if (g == Grade::Ordinary && entry == ordinary_mutation::Adaptation_Environment) {
        line += " " + c.adaptation_text;
    } else if (g == Grade::Ordinary && entry == ordinary_mutation::Adaptation_Gravity) {
        line += " " + c.gravity_text;
    } else if (!is_mutation(g)) {
        const FollowUp follow_up = drawback_row(g, entry).follow_up;
        if (follow_up == FollowUp::Sensitivity) line += "  " + sensitivity_text(c, g);
        if (follow_up == FollowUp::Damage) line += "  " + damage_text(c, g);
    }
    return line;
}

// ---------------------------------------------------------------------------------------------------------
// Points and combinations

int ask_mutation_points(Session& s) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line("Mutations...");
        con.write_line();
        con.write_line("I thought you would want to decide with your referee");
        con.write_line("  whether your mutation was sporadic, engineered, or");
        con.write_line("  inherited from parents in a mutant community.");
        con.write_line();
        con.write("How many mutation points? (1-7, \"0\" lets program decide): ");
        if (Offer* o = offer(s)) o->add_range(0, 7);
        if (!read_choice(s)) continue;
        const int n = s.dialogue.choice;
        if (n == 0) return 1 + s.random.below(7);
        if (n >= 1 && n <= 7) return n;
    }
}

int ask_drawback_points(Session& s) {
    Console& con = s.console;
    const bool thuldan = s.character.nation == Nation::Thuldan;
    const DrawbackRange range = drawback_range(s.character.mutation_points, thuldan);
    std::string prompt = "How many drawback points? (" + std::to_string(range.min) + "-" + std::to_string(range.max);
    if (range.min > 0) prompt += ", \"0\" lets program decide";
    prompt += "): ";
    for (;;) {
        con.clear_screen();
        if (thuldan) write_at(con, 1, 14, "Thuldan get fewer drawback points.");
        con.move_to(1, 1);
        con.write_line("Mutations....");
        con.write_line();
        con.write(prompt);
        if (Offer* o = offer(s)) {
            o->add_range(range.min, range.max);
            if (range.min > 0) o->entries.push_back(0);
        }
        if (!read_choice(s)) continue;
        const int n = s.dialogue.choice;
        if (n >= range.min && n <= range.max) return n;
        // The program never picks the maximum itself.
        if (n == 0) return range.min + s.random.below(range.max - range.min);
    }
}

// In both tables an entry of the lowest grade costs 1 point, the middle one 2 and the highest 4,
// and the plan has to add up to points: {3, 1, 0} is 3 + 2 = 5. number is unique just within one
// point total, so a row is found by both values.
struct Combination {
    u8 points;
    u8 number;
    std::string_view text;
    std::array<u8, 3> plan;  ///< ordinary, good, amazing -- or slight, moderate, extreme
};

// In screen order.
constexpr std::array<Combination, 16> mutation_combinations{{
    {2, 1, "1. 2 ordinary", {2, 0, 0}},
    {2, 2, "2. 1 good", {0, 1, 0}},
    {3, 1, "1. 3 ordinary", {3, 0, 0}},
    {3, 2, "2. 1 good + 1 ordinary", {1, 1, 0}},
    {4, 1, "1. 2 good", {0, 2, 0}},
    {4, 2, "2. 2 ordinary + 1 good", {2, 1, 0}},
    {4, 3, "3. 1 amazing", {0, 0, 1}},
    {5, 1, "1. 2 good + 1 ordinary", {1, 2, 0}},
    {5, 2, "2. 1 good + 3 ordinary", {3, 1, 0}},
    {5, 3, "3. 1 amazing + 1 ordinary", {1, 0, 1}},
    {6, 3, "3. 1 amazing + 1 good", {0, 1, 1}},
    {6, 2, "2. 1 amazing + 2 ordinary", {2, 0, 1}},
    {6, 1, "1. 2 good + 2 ordinary", {2, 2, 0}},
    {7, 1, "1. 2 good + 3 ordinary", {3, 2, 0}},
    {7, 2, "2. 1 amazing + 3 ordinary", {3, 0, 1}},
    {7, 3, "3. 1 amazing + 1 good + 1 ordinary", {1, 1, 1}},
}};

constexpr std::array<Combination, 13> drawback_combinations{{
    {2, 1, "1. 2 slight", {2, 0, 0}},
    {2, 2, "2. 1 moderate", {0, 1, 0}},
    {3, 1, "1. 3 slight", {3, 0, 0}},
    {3, 2, "2. 1 moderate + 1 slight", {1, 1, 0}},
    {4, 1, "1. 2 moderate", {0, 2, 0}},
    {4, 2, "2. 2 slight + 1 moderate", {2, 1, 0}},
    {4, 3, "3. 1 extreme", {0, 0, 1}},
    {5, 1, "1. 2 moderate + 1 slight", {1, 2, 0}},
    {5, 2, "2. 1 moderate + 3 slight", {3, 1, 0}},
    {5, 3, "3. 1 extreme + 1 slight", {1, 0, 1}},
    {6, 1, "1. 1 extreme + 1 moderate", {0, 1, 1}},
    {6, 2, "2. 1 extreme + 2 slight", {2, 0, 1}},
    {6, 3, "3. 2 moderate + 2 slight", {2, 2, 0}},
}};

// With 0 points nothing is chosen and with 1 point there is no menu: one entry of the lowest grade.
std::array<u8, 3> choose_combination(Session& s, std::span<const Combination> table, int points,
                                     std::string_view heading, bool amazing_withheld) {
    if (points <= 0) return {0, 0, 0};
    if (points == 1) return {1, 0, 0};
    const auto shown = [&](const Combination& row) {
        return row.points == points && !(amazing_withheld && row.plan[2] > 0);
    };
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line(heading);
        con.write_line();
        for (const Combination& row : table)
            if (shown(row)) con.write_line(row.text);
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s))
            for (const Combination& row : table)
                if (shown(row)) o->entries.push_back(row.number);
        if (!read_choice(s)) continue;
        for (const Combination& row : table)
            if (shown(row) && row.number == s.dialogue.choice) return row.plan;
    }
}

void choose_plan(Session& s) {
    Character& c = s.character;
    // Only supporting cast may take amazing mutations in a Nyxhollow campaign.
    const bool amazing_withheld = s.campaign.campaign_kind == CampaignKind::Nyxhollow && !c.supporting_cast;
    const auto mutations =
        choose_combination(s, mutation_combinations, c.mutation_points, "Choose mutations: ", amazing_withheld);
    const auto drawbacks = choose_combination(s, drawback_combinations, c.drawback_points, "Choose drawbacks: ", false);
    // The first three places hold the mutations and the last three the drawbacks, from the lowest
    // grade to the highest. Later code indexes the plan with the value of Grade, so this layout
    // has to follow that enumeration.
    for (int k = 0; k < 3; ++k) {
        c.mutation_plan[k] = mutations[k];
        c.mutation_plan[k + 3] = drawbacks[k];
    }
}

// ---------------------------------------------------------------------------------------------------------
// Effects

struct AbilityMutations {
    Ability ability;
    MutationFamily family;
    int improved, enhanced, hyper;  ///< entries of the ordinary, good and amazing tables
};

// Rows must stay in the order of Ability, because reducible indexes the table with the ability
// number.
constexpr std::array<AbilityMutations, ability_count> ability_mutations{{
    {Ability::Strength, MutationFamily::Strength, ordinary_mutation::Improved_STR, good_mutation::Enhanced_STR,
     amazing_mutation::Hyper_STR},
    {Ability::Dexterity, MutationFamily::Dexterity, ordinary_mutation::Improved_DEX, good_mutation::Enhanced_DEX,
     amazing_mutation::Hyper_DEX},
    {Ability::Constitution, MutationFamily::Constitution, ordinary_mutation::Improved_CON, good_mutation::Enhanced_CON,
     amazing_mutation::Hyper_CON},
    {Ability::Intelligence, MutationFamily::Intelligence, ordinary_mutation::Improved_INT, good_mutation::Enhanced_INT,
     amazing_mutation::Hyper_INT},
    {Ability::Will, MutationFamily::Will, ordinary_mutation::Improved_WIL, good_mutation::Enhanced_WIL,
     amazing_mutation::Hyper_WIL},
    {Ability::Personality, MutationFamily::Personality, ordinary_mutation::Improved_PER, good_mutation::Enhanced_PER,
     amazing_mutation::Hyper_PER},
}};

// The printed numbers are the ability index plus 1, which reduce_ability relies on when it turns
// an answer back into an index.
constexpr std::array<std::string_view, ability_count> reduction_labels{
    "1. Strength (", "2. Dexterity (", "3. Constitution (", "4. Intelligence (", "5. Will (", "6. Personality ("};

// An ability whose mutation family the character holds cannot be reduced. Otherwise the score has
// to stay above 0: Dexterity 3 less 2 leaves 1 and passes, but with dermal plating it comes to 0
// and is refused. The calculation is done in int, so a large amount gives a negative number and
// does not wrap around as u8 would.
bool reducible(const Character& c, int ability, int amount) {
    if (holds(c, ability_mutations[ability].family)) return false;
    // Dermal plating takes a further point of Dexterity after the reductions; the score must survive both.
    int after = c.abilities[ability] - amount;
    if (ability == static_cast<int>(Ability::Dexterity) && c.amazing_mutations[amazing_mutation::Dermal_Plating] > 0)
        --after;
    return after > 0;
}

// Judges by the plan, not by the counts. choose_mutations zeroes the plan at the start of each
// pass, so a character who declines is left without one.
bool has_mutations(const Character& c) {
    for (u8 planned : c.mutation_plan)
        if (planned > 0) return true;
    return false;
}

void write_psionic_annotation(const Session& s, SheetText& out) {
    const auto& skills = s.character.psionic_mutation_skills;
    out << " (";
    if (skills[0] != 0) out << s.skills.skill_name(skills[0]);
    if (skills[1] != 0) out << ", " << s.skills.skill_name(skills[1]);
    out << " )";
}

}  // namespace

// Clears the picks and what was derived from them. The plan, the points and the ability bonuses
// are not touched here; choose_mutations clears those itself.
void reset_mutations(Character& c) {
    c.ordinary_mutations.fill(0);
    c.good_mutations.fill(0);
    c.amazing_mutations.fill(0);
    c.slight_drawbacks.fill(0);
    c.moderate_drawbacks.fill(0);
    c.extreme_drawbacks.fill(0);
    c.mutation_families = 0;
    c.damage_types = 0;
    for (std::string* text : {&c.adaptation_text, &c.gravity_text, &c.slight_sensitivity_text,
                              &c.moderate_sensitivity_text, &c.severe_sensitivity_text, &c.moderate_damage_text,
                              &c.severe_damage_text})
        text->clear();
    // Sesheyans live in low gravity already.
    c.environment_groups = c.species == Species::Sesheyan ? flag(EnvironmentGroup::Low_gravity) : 0;
}

// Few mutation points lower the maximum and many raise the minimum; being Thuldan then shifts both
// ends down by one. With 7 mutation points 3-6 becomes 2-5, and with 1 point 1-4 becomes 0-3.
DrawbackRange drawback_range(int mutation_points, bool thuldan) {
    DrawbackRange range{1, 6};
    if (mutation_points == 1) range.max = 4;
    if (mutation_points == 2) range.max = 5;
    if (mutation_points == 6) range.min = 2;
    if (mutation_points == 7) range.min = 3;
    if (thuldan) --range.min, --range.max;
    return range;
}

int times_taken(const Character& c, Grade g, int entry) { return counts(c, g)[entry]; }

void choose_mutation_entry(Session& s, Grade g) {
    Console& con = s.console;
    Character& c = s.character;
    const GradeInfo& grade = info(g);
    std::vector<bool> shown(grade.entries + 1);
    for (int i = 1; i <= grade.entries; ++i) shown[i] = offered(s, g, i);
    for (;;) {
        con.clear_screen();
        con.write_line(grade.chooser_title);
        con.write_line();
        for (int i = 1; i <= grade.entries; ++i) {
            if (!shown[i]) continue;
            std::string text(entry_name(g, i));
            if (is_psionic_power(g, i) && counts(c, g)[i] > 0) text += " (another)";
            // Mutations stand in two columns of ten rows; drawbacks in one.
            if (is_mutation(g) && i > 10) write_at(con, 41, i - 8, menu_entry(i, text));
            else write_at(con, 1, i + 2, menu_entry(i, text));
        }
        write_at(con, 1, 24, "Enter your choice: ");
        if (Offer* o = offer(s))
            for (int i = 1; i <= grade.entries; ++i)
                if (shown[i]) o->entries.push_back(i);
        if (!read_choice(s)) continue;
        const int n = s.dialogue.choice;
        if (n < 1 || n > grade.entries || !shown[n]) continue;
        ++counts(c, g)[n];
        if (is_mutation(g)) c.mutation_families |= flag(mutation_row(g, n).family);
        ask_follow_up(s, g, n);
        return;
    }
}

void reduce_ability(Session& s, int amount) {
    Character& c = s.character;
    std::array<bool, ability_count> offer{};
    bool any = false;
    for (int a = 0; a < ability_count; ++a) any |= offer[a] = reducible(c, a, amount);
    // Every ability protected by a mutation or too low: there is nothing to ask, and nothing to reduce.
    if (!any) return;
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line("Choose ability to reduce by " + std::to_string(amount) + "...");
        con.write_line();
        for (int a = 0; a < ability_count; ++a) {
            if (offer[a]) con.write_line(std::string(reduction_labels[a]) + std::to_string(c.abilities[a]) + ")");
            else con.write_line();
        }
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = ::offer(s))
            for (int a = 0; a < ability_count; ++a)
                if (offer[a]) o->entries.push_back(a + 1);
        if (!read_choice(s)) continue;
        const int n = s.dialogue.choice;
        if (n < 1 || n > ability_count || !offer[n - 1]) continue;
        c.abilities[n - 1] = static_cast<u8>(c.abilities[n - 1] - amount);
        return;
    }
}

// An unclear answer draws the summary again. False means that the player rejects the picks, and
// choose_mutations then begins a new pass.
bool show_mutation_summary(Session& s) {
    Console& con = s.console;
    const Character& c = s.character;
    for (;;) {
        con.clear_screen();
        for (Grade g : picking_order)
            for (int i = 1; i <= info(g).entries; ++i)
                if (counts(c, g)[i] > 0) con.write_line(entry_line(c, g, i));
        con.write_line();
        if (std::optional<bool> yes = read_yes_no(s, "Are these mutations okay? (Y/N) ")) return *yes;
    }
}

// Adds to the scores in place, so it has to run once for a confirmed set; a second run would add
// the bonuses again. Raises come first, then the reductions, so the reduction menu shows scores
// that already include the bonuses.
void apply_mutation_effects(Session& s) {
    Character& c = s.character;
    for (const AbilityMutations& row : ability_mutations) {
        const int a = static_cast<int>(row.ability);
        int bonus = 0;
        // The highest grade wins and the bonuses do not add up: improved together with hyper gives
        // 3, not 4.
        if (c.ordinary_mutations[row.improved] > 0) bonus = 1;
        if (c.good_mutations[row.enhanced] > 0) bonus = 2;
        if (c.amazing_mutations[row.hyper] > 0) bonus = 3;
        c.abilities[a] = static_cast<u8>(c.abilities[a] + bonus);
        c.mutation_ability_bonus[a] = static_cast<i16>(bonus);
    }
    for (Grade g : {Grade::Slight, Grade::Moderate, Grade::Extreme})
        for (int i = 1; i <= static_cast<int>(drawback_entries); ++i)
            if (counts(c, g)[i] > 0 && drawback_row(g, i).follow_up == FollowUp::ReduceAbility)
                reduce_ability(s, drawback_row(g, i).reduction);
    // Has to come after the reductions. reducible already allows for this point, so taking it off
    // earlier would count it twice.
    if (c.amazing_mutations[amazing_mutation::Dermal_Plating] > 0) --c.abilities[static_cast<int>(Ability::Dexterity)];
}

void choose_mutations(Session& s) {
    Character& c = s.character;
    const std::string name_before = c.species_name;
    const CampaignSettings& campaign = s.campaign;
    const bool home_made = is_home_made(c);
    const int race_mutants = home_made ? campaign.slot(c.home_made_slot).mutants : race_may_be_mutants;
    for (;;) {
        reset_mutations(c);
        c.mutation_plan.fill(0);
        c.mutation_ability_bonus.fill(0);
        c.mutation_points = c.drawback_points = 0;
        if (campaign.mutants_policy == no_mutants || c.is_robot() || race_mutants == race_without_mutants) return;
        if (campaign.mutants_policy == mutants_human_or_special && c.species != Species::Human && !home_made) return;

        if (race_mutants != race_all_mutants) {  // "All are mutants" asks nothing
            s.console.clear_screen();
            if (Offer* o = offer(s)) o->lean = YesNoLean::Either;
            const std::optional<bool> yes = read_yes_no(s, "Mutant? (Y/N) ");
            if (!yes) continue;
            if (!*yes) {
                // A character who declines after a rejected summary is no mutant: the first pass is undone.
                c.species_name = name_before;
                c.mutant_human = false;
                return;
            }
            if (c.species == Species::Human) c.mutant_human = true;
            if (c.species_name.substr(0, 6) != "Mutant")
                c.species_name = ("Mutant " + c.species_name).substr(0, species_name_length);
        }

        c.mutation_points = static_cast<u8>(ask_mutation_points(s));
        c.drawback_points = static_cast<u8>(ask_drawback_points(s));
        choose_plan(s);
        for (Grade g : picking_order)
            for (int k = 0; k < c.mutation_plan[static_cast<int>(g)]; ++k) choose_mutation_entry(s, g);
        if (show_mutation_summary(s)) {
            apply_mutation_effects(s);
            return;
        }
    }
}

std::vector<SheetMutationGroup> sheet_mutation_groups(const Session& s) {
    const Character& c = s.character;
    std::vector<SheetMutationGroup> groups;
    if (!has_mutations(c)) return groups;
    for (Grade g : sheet_order) {
        if (c.mutation_plan[static_cast<int>(g)] == 0) continue;
        SheetMutationGroup& group = groups.emplace_back();
        group.heading = info(g).sheet_heading;
        for (int i = 1; i <= info(g).entries; ++i) {
            if (counts(c, g)[i] == 0) continue;
            SheetText line;
            line << entry_line(c, g, i);
            if (is_psionic_power(g, i)) write_psionic_annotation(s, line);
            else if (is_mutation(g)) line << mutation_row(g, i).annotation;
            else if (drawback_row(g, i).follow_up == FollowUp::ReduceAbility) line << " (already subtracted)";
            group.lines.push_back(line.text());
        }
    }
    return groups;
}

void write_mutations_section(const Session& s, SheetText& out) {
    const Character& c = s.character;
    for (const SheetMutationGroup& group : sheet_mutation_groups(s)) {
        out << line_end << group.heading << line_end;
        for (const std::string& line : group.lines) out << line << line_end;
    }
    if (!has_mutations(c)) return;
    if (c.moderate_drawbacks[moderate_drawback::Minor_Physical_Change] > 0 ||
        c.extreme_drawbacks[extreme_drawback::Major_Physical_Change] > 0)
        out << line_end << "Work out details of your physical change with your referee." << line_end << line_end;
    if (c.slight_drawbacks[slight_drawback::Temporary_Weakness_Slight] > 0 ||
        c.moderate_drawbacks[moderate_drawback::Temporary_Weakness_Moderate] > 0 ||
        c.extreme_drawbacks[extreme_drawback::Temporary_Weakness_Severe] > 0)
        out << line_end << "Work out details of your temporary weakness with your referee." << line_end << line_end;
}
