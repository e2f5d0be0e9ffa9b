// Profession and career choice: which professions and careers each species and campaign is offered, the
// standard, mindwalker and Nyxhollow career menus with their branches, the race careers and the Wyrmhold classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/profession_choice.h"
#include "rules/career_tables.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// The rows a numbered list should show from `first_row` on: the entries named in `offered`, in order.
template <typename Table>
std::vector<std::string> expected_entries(const Table& table, const std::vector<int>& offered) {
    // The numbers in `offered` are 1-based menu numbers, so entry n is read from index n - 1.
    // Entries keep their own numbers when others are hidden: {1, 2, 3, 6} gives four adjacent rows
    // numbered 1, 2, 3 and 6.
    std::vector<std::string> rows;
    for (int n : offered) rows.push_back(menu_entry(n, table[n - 1].name));
    // The blank row belongs to the expectation. An unexpected extra entry would land on it and
    // fail the comparison, and an empty `offered` still yields this one row.
    rows.push_back("");
    return rows;
}

// Collects consecutive rows into one vector, so that a menu is compared as a whole and a failure
// prints the full expected and actual lists.
std::vector<std::string> rows_from(const std::string& screen, int first_row, std::size_t count) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < count; ++i) rows.push_back(row_of(screen, first_row + static_cast<int>(i)));
    return rows;
}

// Builds the offered list from what is hidden, which keeps the long career cases readable.
// all_but(14, {8, 9, 13}) gives 1 to 7, 10, 11, 12 and 14; an empty `missing` gives the full list.
std::vector<int> all_but(int size, const std::vector<int>& missing) {
    std::vector<int> entries;
    for (int n = 1; n <= size; ++n)
        if (std::find(missing.begin(), missing.end(), n) == missing.end()) entries.push_back(n);
    return entries;
}

// A character of the species, in a campaign of the kind and era, about to choose a profession.
std::unique_ptr<TestSession> character(Species species, CampaignKind kind = CampaignKind::Individual,
                                       ProgressLevel level = 7, std::vector<std::string> answers = {}) {
    // The answers are the lines the console will hand out, one per read. Settings without a
    // parameter here, such as the FX level or a home-made slot, are put on the session by the test
    // before it calls choose_profession.
    auto t = std::make_unique<TestSession>(std::move(answers));
    t->session.character.species = species;
    t->session.campaign.campaign_kind = kind;
    t->session.campaign.progress_level = level;
    return t;
}

constexpr std::uint8_t standard_psionics = 3;

// Entries 1 to 3 appear in all cases. What varies is 4 (Tech Op), which Xe'reen lack, 5
// (Mindwalker), which depends on species, psionics and campaign, and 6 (Adept), which depends on
// the FX settings.
TEST(ProfessionChoice, OfferedProfessionsBySpeciesAndCampaign) {
    struct Case {
        const char* what;
        Species species;
        int home_made_psionics;  ///< -1: a built-in species
        std::uint8_t psionics_policy;
        bool mindwalkers;
        // Adept needs both this level above 0 and the Guide to FX. The cases try level 0 with the
        // guide and level 2 without it, which both hide entry 6, and level 1 with it, which shows
        // it.
        std::uint8_t fx_level;
        bool guide_to_fx;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {"no FX, no Adept", Species::Human, -1, 3, true, 0, true, {1, 2, 3, 4, 5}},
        {"FX without the Guide to FX, no Adept", Species::Human, -1, 3, true, 2, false, {1, 2, 3, 4, 5}},
        {"FX with the Guide to FX", Species::Human, -1, 3, true, 1, true, {1, 2, 3, 4, 5, 6}},
        {"Edanweir are never mindwalkers", Species::Edanweir, -1, 3, true, 0, false, {1, 2, 3, 4}},
        {"no psionics", Species::Human, -1, 1, true, 0, false, {1, 2, 3, 4}},
        {"no mindwalkers", Species::Human, -1, 3, false, 0, false, {1, 2, 3, 4}},
        {"Grey without mindwalkers", Species::Grey, -1, 3, false, 0, false, {1, 2, 3, 4, 5}},
        {"Grey under psionics for Fraal only", Species::Grey, -1, 2, true, 0, false, {1, 2, 3, 4}},
        {"Fraal under psionics for Fraal only", Species::Fraal, -1, 2, true, 0, false, {1, 2, 3, 4, 5}},
        {"Xe'reen: no Tech Op, no Mindwalker", Species::Xereen, -1, 3, true, 1, true, {1, 2, 3, 6}},
        {"special race without psionics", Species::None, 0, 3, true, 0, false, {1, 2, 3, 4}},
        {"mostly psionic special race without mindwalkers", Species::None, 2, 1, false, 0, false, {1, 2, 3, 4, 5}},
        {"special race with a few psionics keeps the campaign's rule", Species::None, 1, 2, true, 0, false,
         {1, 2, 3, 4, 5}},
        {"special race with a few psionics, no mindwalkers", Species::None, 1, 3, false, 0, false, {1, 2, 3, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh session for each case keeps the home-made slot and campaign settings of one case
        // from leaking into the next.
        auto t = character(k.species);
        Session& s = t->session;
        // The character's slot number and the campaign slot that is filled in must agree, since
        // the race's psionics are held in the campaign and the character only points to them.
        if (k.home_made_psionics >= 0) {
            s.character.home_made_slot = 4;
            s.campaign.slot(4).name = "Vorl";
            s.campaign.slot(4).psionics = static_cast<std::uint8_t>(k.home_made_psionics);
        }
        s.campaign.psionics_policy = k.psionics_policy;
        s.campaign.mindwalkers_exist = k.mindwalkers;
        s.campaign.fx_level = k.fx_level;
        s.campaign.guide_to_fx = k.guide_to_fx;
        // No answers were supplied, so the first read ends the input and throws. The menu has been
        // drawn by then and is kept as the screen of read 0.
        EXPECT_THROW(choose_profession(s), InputEnded);
        const std::string& screen = t->console.screen_at_read(0);
        EXPECT_EQ(row_of(screen, 1), "Choose your profession (pp. 30-32):");
        // The two extra rows are the blank one and the prompt. With five professions offered this
        // compares rows 3 to 9: entries on 3 to 7, the blank on 8 and the prompt on 9.
        EXPECT_EQ(rows_from(screen, 3, k.offered.size() + 2),
                  [&] {
                      std::vector<std::string> rows = expected_entries(professions, k.offered);
                      rows.push_back("Enter your choice:");
                      return rows;
                  }());
    }
}

// The first five answers are refused: 0 and 7 are outside the menu, x is no number, and 5 and 6
// are professions this Edanweir is not offered. The 2 picks Diplomat, and the last 0 answers the
// career menu that follows.
TEST(ProfessionChoice, ProfessionMenuRedrawsUntilAnOfferedProfessionIsTyped) {
    auto t = character(Species::Edanweir, CampaignKind::Individual, 7, {"0", "7", "x", "5", "6", "2", "0"});
    Session& s = t->session;
    choose_profession(s);
    EXPECT_EQ(t->console.screens().size(), 7u);
    // Reads 1 to 5 are redraws of the profession menu and must match the first drawing exactly.
    // Read 6 is left out because it shows the career list.
    for (std::size_t read = 1; read < 6; ++read) EXPECT_EQ(t->console.screen_at_read(read), t->console.screen_at_read(0));
    EXPECT_EQ(s.character.profession, Profession::Diplomat);
    EXPECT_EQ(s.character.profession_name, "Diplomat");
    EXPECT_TRUE(s.character.has_discount(Profession::Diplomat));
    // Choosing a profession must open one skill group and no more, so the other five are checked
    // as well.
    for (Profession other : {Profession::CombatSpec, Profession::FreeAgent, Profession::TechOp,
                             Profession::Mindwalker, Profession::Adept})
        EXPECT_FALSE(s.character.has_discount(other));
}

// Earlier eras hide more entries and leave the rest with their numbers. Combat Spec loses 3, 4, 5
// and 11 in the Age of Reason and also 6 in the Stone Age. A level far above the known eras, 250,
// must act like a late era and hide nothing.
TEST(ProfessionChoice, StandardCareerListsByEraAndSpecies) {
    struct Case {
        const char* what;
        Species species;
        ProgressLevel level;
        Profession profession;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {"Tech Op, Information Age", Species::Human, 5, Profession::TechOp, all_but(14, {8, 9, 13})},
        {"Diplomat, Information Age", Species::Human, 5, Profession::Diplomat, all_but(13, {11})},
        {"Free Agent, Stone Age", Species::Human, 0, Profession::FreeAgent, all_but(14, {1, 3, 11})},
        {"Tech Op, Stone Age", Species::Human, 0, Profession::TechOp, all_but(14, {3, 4, 6, 8, 9, 13})},
        {"Combat Spec, Stone Age", Species::Human, 0, Profession::CombatSpec, all_but(11, {3, 4, 5, 6, 11})},
        {"Combat Spec, Age of Reason", Species::Human, 3, Profession::CombatSpec, all_but(11, {3, 4, 5, 11})},
        {"Diplomat, Middle Ages", Species::Human, 2, Profession::Diplomat, all_but(13, {4, 6, 11})},
        {"Free Agent, Fusion Age keeps Invisible", Species::Human, 6, Profession::FreeAgent, all_but(14, {})},
        {"Tech Op, Fusion Age", Species::Human, 6, Profession::TechOp, all_but(14, {})},
        {"damaged era above the Energy Age", Species::Human, 250, Profession::TechOp, all_but(14, {})},
        {"Xe'reen Combat Spec", Species::Xereen, 7, Profession::CombatSpec, {2, 7}},
        {"Bhruu Combat Spec", Species::Bhruu, 7, Profession::CombatSpec, {}},
        {"Bhruu Free Agent", Species::Bhruu, 7, Profession::FreeAgent, all_but(14, {})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The profession's enum value is typed as its menu number, so the enum order and the menu
        // order have to stay the same. It is the one answer given, which makes the career prompt
        // the read that throws.
        auto t = character(k.species, CampaignKind::Individual, k.level,
                           {std::to_string(static_cast<int>(k.profession))});
        EXPECT_THROW(choose_profession(t->session), InputEnded);
        const std::string& screen = t->console.screen_at_read(1);
        // The result is dereferenced unchecked, so a case may name only a profession that has a
        // row in the table. The page numbers of the heading come from that same row.
        const ProfessionRow& profession = *find_profession(k.profession);
        EXPECT_EQ(row_of(screen, 1), "Choose your career (pp. " + std::string(profession.standard_pages) + "):");
        EXPECT_EQ(row_of(screen, 2), "");
        // Entry 0 stands above the list whatever is offered, which is why the careers start on row
        // 4.
        EXPECT_EQ(row_of(screen, 3), " 0. --");
        // For a Bhruu Combat Spec nothing is offered, so the expectation shrinks to the blank row
        // 4 and the prompt on row 5.
        std::vector<std::string> expected = expected_entries(standard_careers(k.profession), k.offered);
        expected.push_back("Enter your choice:");
        EXPECT_EQ(rows_from(screen, 4, expected.size()), expected);
    }
}

TEST(ProfessionChoice, StandardCareerAnswers) {
    struct Case {
        const char* what;
        Species species;
        ProgressLevel level;
        std::vector<std::string> answers;  ///< profession, then career answers
        Career career;
        const char* career_name;
        bool has_career;
    };
    // In the redraw case 4 picks Tech Op, then 8 is refused as hidden in that era, 15 as past the
    // list, -1 and x as no valid entry, and 14 is taken. For the Bhruu, 1 and 11 are refused
    // because the list is empty, and 0 still leaves the menu.
    const Case cases[] = {
        {"Tech Op Invisible", Species::Human, 7, {"4", "8"}, Career::Invisible, "Invisible", true},
        {"Free Agent Invisible is the same career", Species::Human, 7, {"3", "9"}, Career::Invisible, "Invisible",
         true},
        {"hidden, out of range and non-numbers redraw", Species::Human, 5, {"4", "8", "15", "-1", "x", "14"},
         Career::Shadow_Boxer, "Shadow_Boxer", true},
        {"0 takes no career", Species::Human, 7, {"2", "0"}, Career::None, "", false},
        {"an empty list still takes 0", Species::Bhruu, 7, {"1", "1", "11", "0"}, Career::None, "", false},
        {"Xe'reen Martial Artist", Species::Xereen, 7, {"1", "1", "7"}, Career::Martial_Artist, "Martial Artist",
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto t = character(k.species, CampaignKind::Individual, k.level, k.answers);
        choose_profession(t->session);
        const Character& c = t->session.character;
        EXPECT_EQ(c.career, k.career);
        EXPECT_EQ(c.career_name, k.career_name);
        EXPECT_EQ(c.has_career, k.has_career);
        // Leftover answers would mean that one meant to be refused was accepted, so the count must
        // reach zero. Too few answers would have thrown instead.
        EXPECT_EQ(t->console.answers_left(), 0u);
        // Read 0 is the profession menu and read 1 the first career menu, so redraws start at read
        // 2. Cases with just two answers skip the loop.
        for (std::size_t read = 2; read < k.answers.size(); ++read)
            EXPECT_EQ(t->console.screen_at_read(read), t->console.screen_at_read(1)) << "read " << read;
    }
}

// No profession is typed: both answers go to the career menu, and read 0 already shows it. The
// profession, its name and its skill group must be set all the same.
TEST(ProfessionChoice, RigliaGoesStraightToTheMindwalkerCareers) {
    auto t = character(Species::Riglia, CampaignKind::Individual, 7, {"10", "4"});
    Session& s = t->session;
    s.campaign.psionics_policy = 2;  // closes the Mindwalker menu entry, not a Riglia's nature
    choose_profession(s);
    const std::string& screen = t->console.screen_at_read(0);
    EXPECT_EQ(row_of(screen, 1), "Choose your career (pp. 236-237):");
    EXPECT_EQ(row_of(screen, 3), " 0. --");
    // Nine careers fill rows 4 to 12, which puts the blank row on 13 and the prompt on 14.
    for (int n = 1; n <= 9; ++n) {
        const CareerRow& row = mindwalker_careers[n - 1];
        const std::string entry = menu_entry(n, row.name);
        // The role is aligned by padding the entry to 29 characters. The subtraction is unsigned,
        // so the check relies on an entry being no longer than that.
        EXPECT_EQ(row_of(screen, n + 3), entry + std::string(29 - entry.size(), ' ') + "(" + std::string(row.role) + ")");
    }
    EXPECT_EQ(row_of(screen, 13), "");
    EXPECT_EQ(row_of(screen, 14), "Your choice:");
    EXPECT_EQ(t->console.screen_at_read(1), screen);  // 10 is out of range
    const Character& c = s.character;
    EXPECT_EQ(c.profession, Profession::Mindwalker);
    EXPECT_EQ(c.profession_name, "Mind Walker");
    EXPECT_TRUE(c.has_discount(Profession::Mindwalker));
    EXPECT_EQ(c.career, Career::ESPion);
    EXPECT_EQ(c.career_name, "ESPion");
    EXPECT_TRUE(c.has_career);
}

// Both end without a career, but at different points: the Adept after the profession menu, the
// Robot before any question is asked.
TEST(ProfessionChoice, AdeptsAndRobotsTakeNoCareer) {
    auto adept = character(Species::Human, CampaignKind::Individual, 7, {"6"});
    // Adept is offered only with both FX settings in place, so they must be set before the call or
    // the 6 would be refused.
    adept->session.campaign.fx_level = 1;
    adept->session.campaign.guide_to_fx = true;
    choose_profession(adept->session);
    EXPECT_EQ(adept->console.screens().size(), 1u);
    EXPECT_EQ(adept->session.character.profession, Profession::Adept);
    EXPECT_EQ(adept->session.character.profession_name, "Adept");
    EXPECT_FALSE(adept->session.character.has_career);
    EXPECT_EQ(adept->session.character.career_name, "");

    // The Robot gets no answers, so any read would throw. Zero screens confirm that nothing was
    // asked, and the name becomes a dash rather than staying empty.
    auto robot = character(Species::Robot);
    choose_profession(robot->session);
    EXPECT_EQ(robot->console.screens().size(), 0u);
    EXPECT_EQ(robot->session.character.profession, Profession::None);
    EXPECT_EQ(robot->session.character.profession_name, "-");
    EXPECT_FALSE(robot->session.character.has_career);
    // A value-initialised array is all false, so this one comparison checks that none of the six
    // skill groups is open.
    EXPECT_EQ(robot->session.character.profession_discount, (std::array<bool, 6>{}));
}

TEST(ProfessionChoice, WyrmholdClassesBySpecies) {
    struct Case {
        Species species;
        bool home_made;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {Species::Human, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {Species::HalfElf, false, {1, 3, 4, 5, 6, 7, 8}},
        {Species::Elf, false, {1, 4, 6, 7}},
        {Species::Gnome, false, {1, 4, 6, 7}},
        {Species::Dwarf, false, {1, 4, 7}},
        {Species::Halfling, false, {1, 4, 7}},
        {Species::HalfOrc, false, {1, 4, 7}},
        {Species::None, true, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& k : cases) {
        auto t = character(k.species);
        Session& s = t->session;
        // This flag is what selects the class menu. A Human without it gets the ordinary
        // profession menu, as the tests above show, so it must be set before the call.
        s.character.fantasy_race = true;
        // A home-made fantasy race has no species of its own and is offered all eight classes,
        // like a Human.
        if (k.home_made) s.character.home_made_slot = 1;
        EXPECT_THROW(choose_profession(s), InputEnded);
        const std::string& screen = t->console.screen_at_read(0);
        EXPECT_EQ(row_of(screen, 1), "Choose your profession:");
        std::vector<std::string> expected = expected_entries(fantasy_classes, k.offered);
        // The range in the prompt is fixed. A Dwarf, who sees only 1, 4 and 7, is still asked for
        // 1-8.
        expected.push_back("Enter your choice (1-8):");
        EXPECT_EQ(rows_from(screen, 3, expected.size()), expected) << species_name(k.species);
    }
}

// The class is stored in its own field and the profession stays None. The link to a profession is
// made through the skill group discount alone, so code that tests the profession would not see it.
TEST(ProfessionChoice, AWyrmholdClassCountsAsItsProfessionGroup) {
    struct Case {
        const char* answer;
        FantasyClass fantasy_class;
        const char* name;
        Profession group;
    };
    const Case cases[] = {
        {"2", FantasyClass::Paladin, "Paladin", Profession::CombatSpec},
        {"5", FantasyClass::Druid, "Druid", Profession::Diplomat},
        {"6", FantasyClass::Wizard, "Wizard", Profession::TechOp},
        {"8", FantasyClass::Bard, "Bard", Profession::FreeAgent},
    };
    for (const Case& k : cases) {
        // The first three answers are refused, which also shows that 0 is no way out of this menu,
        // unlike in the career menus.
        auto t = character(Species::Human, CampaignKind::Individual, 7, {"0", "9", "x", k.answer});
        Character& c = t->session.character;
        c.fantasy_race = true;
        choose_profession(t->session);
        EXPECT_EQ(t->console.answers_left(), 0u);
        EXPECT_EQ(c.fantasy_class, k.fantasy_class);
        EXPECT_EQ(c.profession, Profession::None);
        EXPECT_EQ(c.profession_name, k.name);
        // The career name is filled with a fixed label although no career is held, so a non-empty
        // name does not prove that has_career is true.
        EXPECT_EQ(c.career_name, "WYRM class");
        EXPECT_FALSE(c.has_career);
        // Walks the six professions by their enum values, 1 to 6, and expects the discount for the
        // class's group and for no other.
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(c.has_discount(static_cast<Profession>(p)), static_cast<Profession>(p) == k.group) << k.name;
    }
    // A class the race may not take shows the menu again.
    auto elf = character(Species::Elf, CampaignKind::Individual, 7, {"2", "3", "6"});
    elf->session.character.fantasy_race = true;
    choose_profession(elf->session);
    // Paladin (2) and class 3 are closed to an Elf, so the menu is drawn three times before 6 is
    // accepted.
    EXPECT_EQ(elf->console.screens().size(), 3u);
    EXPECT_EQ(elf->session.character.fantasy_class, FantasyClass::Wizard);
}

// The seven entries are hidden under the same numbers as in the standard lists. Tech Op in the
// Stone Age loses 3, 4, 6, 8, 9 and 13 there and 3, 4 and 6 here, as the others lie beyond the
// seventh entry.
TEST(NyxhollowCareer, ListsFollowTheStandardListsEntryByEntry) {
    struct Case {
        const char* what;
        ProgressLevel level;
        Profession profession;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {"Diplomat, Information Age", 5, Profession::Diplomat, all_but(7, {})},
        {"Combat Spec, Information Age", 5, Profession::CombatSpec, all_but(7, {})},
        {"Combat Spec, Age of Reason", 3, Profession::CombatSpec, all_but(7, {3, 4, 5})},
        {"Tech Op, Stone Age", 0, Profession::TechOp, all_but(7, {3, 4, 6})},
        {"Free Agent, Stone Age", 0, Profession::FreeAgent, all_but(7, {1, 3})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto t = character(Species::Human, CampaignKind::Nyxhollow, k.level,
                           {std::to_string(static_cast<int>(k.profession))});
        EXPECT_THROW(choose_profession(t->session), InputEnded);
        const std::string& screen = t->console.screen_at_read(1);
        const ProfessionRow& profession = *find_profession(k.profession);
        EXPECT_EQ(row_of(screen, 1), "Choose your career (pp. " + std::string(profession.nyxhollow_pages) + "):");
        EXPECT_EQ(row_of(screen, 3), " 0. --");
        std::vector<std::string> expected = expected_entries(nyxhollow_careers(k.profession), k.offered);
        expected.push_back("Enter your choice:");
        EXPECT_EQ(rows_from(screen, 4, expected.size()), expected);
    }
}

// A career with branches asks one more question, and the branch then supplies the career name
// while the career itself stays the parent, as with Nyx_Occultist named Black_Magician. Careers
// without branches finish at once with CareerBranch::None.
TEST(NyxhollowCareer, CareersAndBranches) {
    struct Case {
        std::vector<std::string> answers;  ///< profession, career, branch answers
        Career career;
        CareerBranch branch;
        const char* career_name;
        bool has_career;
    };
    // In the Visionary case 7 picks the career, then 4, x and 0 are refused by the branch menu and
    // 1 gives Houngan. Once a branching career is chosen, 0 no longer backs out.
    const Case cases[] = {
        {{"2", "5", "2"}, Career::Nyx_Occultist, CareerBranch::Black_Magician, "Black_Magician", true},
        {{"2", "7", "4", "x", "0", "1"}, Career::Nyx_Visionary, CareerBranch::Houngan, "Houngan", true},
        {{"4", "6", "3"}, Career::Nyx_Scientist, CareerBranch::Physicist, "Physicist", true},
        {{"4", "8", "x", "3"}, Career::Nyx_Forensics_Expert, CareerBranch::None, "Forensics Expert", true},
        {{"1", "2"}, Career::Nyx_Martial_Artist, CareerBranch::None, "Martial Artist", true},
        {{"3", "0"}, Career::None, CareerBranch::None, "", false},
    };
    for (const Case& k : cases) {
        auto t = character(Species::Human, CampaignKind::Nyxhollow, 5, k.answers);
        choose_profession(t->session);
        const Character& c = t->session.character;
        EXPECT_EQ(t->console.answers_left(), 0u);
        EXPECT_EQ(c.career, k.career);
        EXPECT_EQ(c.career_branch, k.branch);
        EXPECT_EQ(c.career_name, k.career_name);
        EXPECT_EQ(c.has_career, k.has_career);
    }
}

TEST(NyxhollowCareer, BranchSubMenu) {
    auto t = character(Species::Human, CampaignKind::Nyxhollow, 5, {"2", "5", "", "3"});
    choose_profession(t->session);
    // Reads 0 and 1 are the profession and career menus, so the branch menu first appears at read
    // 2. It has no heading and starts on row 1. The empty answer is refused and draws it again for
    // read 3.
    const std::string& screen = t->console.screen_at_read(2);
    const std::vector<std::string> expected{"1.  Alchemist", "2.  Black Magician", "3.  Mystic", "", "Your choice:"};
    EXPECT_EQ(rows_from(screen, 1, expected.size()), expected);
    EXPECT_EQ(t->console.screen_at_read(3), screen);
    EXPECT_EQ(t->session.character.career_branch, CareerBranch::Mystic);
    EXPECT_EQ(t->session.character.career_name, "Mystic");
    EXPECT_NE(t->session.character.career, Career::Mystic);  // the Occultist's Mystic, not the mindwalker career
}

TEST(NyxhollowCareer, MindwalkersAndAdeptsSeeOnlyTheHeading) {
    // A mostly psionic special race may be a Mindwalker in Nyxhollow, where mindwalkers do not otherwise exist.
    auto mindwalker = character(Species::None, CampaignKind::Nyxhollow, 5, {"5"});
    Session& s = mindwalker->session;
    s.campaign.mindwalkers_exist = false;
    s.character.home_made_slot = 2;
    s.campaign.slot(2).name = "Vorl";
    // The value 2 marks the race as mostly psionic, which opens entry 5 even though
    // mindwalkers_exist was just switched off.
    s.campaign.slot(2).psionics = 2;
    choose_profession(s);
    EXPECT_EQ(mindwalker->console.screens().size(), 1u);
    // The heading is drawn after the last read, so it is not among the recorded screens and is
    // taken from the console's current rows. The page range is empty because these professions
    // have no career list in this campaign.
    EXPECT_EQ(mindwalker->console.row(1), "Choose your career (pp. ):");
    EXPECT_EQ(mindwalker->console.row(3), " 0. --");
    EXPECT_EQ(s.character.profession_name, "Mind Walker");
    // A Mindwalker ends here with has_career true but Career::None and no name. Code that relies
    // on the flag must cope with an empty career; the Adept below gets false.
    EXPECT_TRUE(s.character.has_career);
    EXPECT_EQ(s.character.career, Career::None);
    EXPECT_EQ(s.character.career_name, "");

    auto adept = character(Species::Human, CampaignKind::Nyxhollow, 5, {"6"});
    adept->session.campaign.fx_level = 4;
    adept->session.campaign.guide_to_fx = true;
    choose_profession(adept->session);
    EXPECT_EQ(adept->console.screens().size(), 1u);
    EXPECT_EQ(adept->console.row(1), "Choose your career (pp. ):");
    EXPECT_FALSE(adept->session.character.has_career);
}

// These species see no numbered career list in Nyxhollow. After the profession comes at most one
// yes/no question, chosen by species and profession, and either letter case is accepted while
// other text such as "yes" asks again.
TEST(NyxhollowCareer, RaceCareerQuestions) {
    struct Case {
        const char* what;
        Species species;
        std::vector<std::string> answers;   ///< profession, then the answers to the questions
        std::vector<const char*> questions; ///< the questions asked, in order
        Career career;
        const char* career_name;
        Profession also_discount = Profession::None;  ///< a second skill group already held
    };
    const Case cases[] = {
        {"Kinori Combat Spec declines", Species::Kinori, {"1", "n"}, {"Nest Guardian? (Y/N)"}, Career::None, ""},
        {"Kinori Tech Op is asked nothing", Species::Kinori, {"4"}, {}, Career::None, ""},
        {"Kinori Free Agent, after a non-answer", Species::Kinori, {"3", "yes", "Y"},
         {"Kinori_Scout? (Y/N)", "Kinori_Scout? (Y/N)"}, Career::Kinori_Scout, "Kinori_Scout"},
        {"Grey Tech Op", Species::Grey, {"4", "y"}, {"Grey Technician? (Y/N)"}, Career::Grey_Technician,
         "Grey Technician"},
        {"Grey Mindwalker is asked nothing", Species::Grey, {"5"}, {}, Career::None, ""},
        {"Sandman Free Agent", Species::Sandman, {"3", "y"}, {"Sandman Stalker? (Y/N)"}, Career::Sandman_Stalker,
         "Sandman_Stalker"},
        {"Sasquatch Combat Spec", Species::Sasquatch, {"1", "N"}, {"Sasquatch Templar? (Y/N)"}, Career::None, ""},
        // A Diplomat holds only the Diplomat group here, so the three careers of a Diplomat with a second
        // group are not asked; they would be if the second group were already known.
        {"Grey Diplomat", Species::Grey, {"2"}, {}, Career::None, ""},
        {"Mothman Diplomat", Species::Mothman, {"2"}, {}, Career::None, ""},
        {"Sasquatch Diplomat", Species::Sasquatch, {"2"}, {}, Career::None, ""},
        {"Grey Diplomat with the Mindwalker group", Species::Grey, {"2", "y"}, {"Grey Emissary? (Y/N)"},
         Career::Grey_Emissary, "Grey Emissary", Profession::Mindwalker},
        {"Sasquatch Diplomat with the Combat Spec group", Species::Sasquatch, {"2", "n"},
         {"Sasquatch Incantor? (Y/N)"}, Career::None, "", Profession::CombatSpec},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto t = character(k.species, CampaignKind::Nyxhollow, 5, k.answers);
        Character& c = t->session.character;
        // The second group must be in place before the call, because a Diplomat's question depends
        // on it: a Grey holding the Mindwalker group is asked about Grey Emissary, and one without
        // it is asked nothing.
        c.set_discount(k.also_discount);
        choose_profession(t->session);
        EXPECT_EQ(t->console.answers_left(), 0u);
        // An ASSERT rather than an EXPECT, because the loop below reads screen q + 1 for every
        // question and needs those screens to exist. The extra one is the profession menu.
        ASSERT_EQ(t->console.screens().size(), 1 + k.questions.size());
        for (std::size_t q = 0; q < k.questions.size(); ++q)
            EXPECT_EQ(t->console.screen_at_read(q + 1), std::string(k.questions[q]) + "\n" + std::string(24, '\n'));
        EXPECT_EQ(c.career, k.career);
        EXPECT_EQ(c.career_name, k.career_name);
        // Here the flag follows the career: declining a question, or being asked none, leaves both
        // unset.
        EXPECT_EQ(c.has_career, k.career != Career::None);
        EXPECT_EQ(c.career_branch, CareerBranch::None);
    }
}

}  // namespace
