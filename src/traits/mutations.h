// The mutation stage: whether the character is a mutant, the points, the combinations, the six choosers with
// their follow-up questions, the summary and the effects applied on confirmation. The stage itself,
// choose_mutations, is declared in trait_stages.h; the sheet section in sheet/sheet_sections.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "traits/mutation_tables.h"

struct Session;

// Clears every pick, family, environment group, damage type and text; a Sesheyan starts with Low gravity used.
void reset_mutations(Character& character);

// The range of drawback points that goes with the mutation points (1 less at both ends for a Thuldan).
struct DrawbackRange {
    int min, max;
};
DrawbackRange drawback_range(int mutation_points, bool thuldan);

// One pick of the grade, with its follow-up question.
void choose_mutation_entry(Session& session, Grade grade);
inline void choose_ordinary_mutation(Session& s) { choose_mutation_entry(s, Grade::Ordinary); }
inline void choose_good_mutation(Session& s) { choose_mutation_entry(s, Grade::Good); }
inline void choose_amazing_mutation(Session& s) { choose_mutation_entry(s, Grade::Amazing); }
inline void choose_slight_drawback(Session& s) { choose_mutation_entry(s, Grade::Slight); }
inline void choose_moderate_drawback(Session& s) { choose_mutation_entry(s, Grade::Moderate); }
inline void choose_extreme_drawback(Session& s) { choose_mutation_entry(s, Grade::Extreme); }

// The ability-reduction menu. When no ability can lose the amount, nothing is reduced and nothing asked.
void reduce_ability(Session& session, int amount);

// The confirmation screen: true for yes, false for no.
bool show_mutation_summary(Session& session);

// The ability changes of the mutations and drawbacks taken, made once the summary is confirmed.
void apply_mutation_effects(Session& session);

// The times an entry of the grade was taken (entry 1..20 for mutations, 1..8 for drawbacks).
int times_taken(const Character& character, Grade grade, int entry);

// The mutations and drawbacks part of the sheet as values: per grade the plan holds, its heading and one line
// per entry taken (name, count, texts and annotation, without the leading blanks removed).
struct SheetMutationGroup {
    std::string_view heading;
    std::vector<std::string> lines;
};
std::vector<SheetMutationGroup> sheet_mutation_groups(const Session& session);
