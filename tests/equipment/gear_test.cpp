// The gear stage: seven category menus by progress level, counts up to 99, and the gear part of the sheet.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "equipment/equipment_stages.h"
#include "sheet/sheet_sections.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// One "0" per category walks a session through the whole stage, provided no menu gets another
// answer.
constexpr int categories = 7;

// The session holds only the answers given here; a test may append more before the stage runs. A
// read after the last answer throws InputEnded, which the tests use to stop inside a chosen menu.
std::unique_ptr<TestSession> character(Species species, int level, std::vector<std::string> answers = {}) {
    auto t = std::make_unique<TestSession>(std::move(answers));
    t->session.character.species = species;
    t->session.campaign.progress_level = static_cast<ProgressLevel>(level);
    return t;
}

std::string gear_section(const Session& s) {
    SheetText out;
    write_gear_section(s, out);
    return out.text();
}

std::vector<std::string> dones(int n) { return std::vector<std::string>(n, "0"); }

// Items are indexed by their menu number, which starts at 1: Backpack is item 1 and sits at index
// 1.
u8 count_of(const Character& c, GearCategory category, int item) {
    return c.gear_count[static_cast<std::size_t>(category)][item];
}

TEST(Gear, NoMenusAndTenEmptyLinesInTheStoneAgeAndForRigliaAndXereen) {
    struct Case {
        Species species;
        int level;
    };
    for (const Case& k : {Case{Species::Human, 0}, Case{Species::Riglia, 7}, Case{Species::Xereen, 8}}) {
        SCOPED_TRACE(static_cast<int>(k.species));
        auto t = character(k.species, k.level);
        t->session.character.gear_count[0][1] = 3;  // left over, cleared by the stage
        // The session has no answers, so a single read would throw InputEnded. Not throwing
        // therefore shows that no menu asked for input.
        EXPECT_NO_THROW(choose_gear(t->session));
        EXPECT_TRUE(t->console.screens().empty());
        EXPECT_EQ(count_of(t->session.character, GearCategory::Clothing_and_accessories, 1), 0);
        EXPECT_EQ(gear_section(t->session), std::string(10, '\n'));
    }
}

TEST(Gear, SevenMenusInOrderWithTheirTitles) {
    auto t = character(Species::Human, 7, dones(categories));
    choose_gear(t->session);
    const std::vector<std::string> titles = {"Clothing and accessories:", "Communications:", "Medical_gear:",
                                             "Professional_equipment:", "Sensors:", "Survival_gear:",
                                             "Miscellaneous_gear:"};
    // The console keeps one screen per read, and a menu closed at once by "0" reads once, so seven
    // menus leave seven screens. This must be an ASSERT, since the loop below indexes the screens
    // by title.
    ASSERT_EQ(t->console.screens().size(), titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const std::string& screen = t->console.screen_at_read(i);
        EXPECT_EQ(row_of(screen, 1), titles[i]);
        EXPECT_EQ(row_of(screen, 2), "");
        EXPECT_EQ(row_of(screen, 24), "     0. DONE                            Enter your choice:");
    }
    EXPECT_EQ(t->console.cursor_row(), 25);  // the last answer echoed on row 24, the cursor below it
}

TEST(Gear, ItemsOfLaterEraAreNeitherShownNorTaken) {
    // Level 4: Stealth cloak (level 8) is missing from its place and its number is refused.
    auto t = character(Species::Human, 4, {"18", "0"});
    EXPECT_THROW(choose_gear(t->session), InputEnded);  // stopped in the Communications menu
    const Character& c = t->session.character;
    EXPECT_EQ(count_of(c, GearCategory::Clothing_and_accessories, 18), 0);
    // Reads run 0 for Clothing, 1 for Clothing again after the refused 18, and 2 for
    // Communications. An item stands on the row of its number plus 2, so 10 is on row 12. Hidden
    // items leave their row empty and the later ones keep their numbers.
    const std::string& clothing = t->console.screen_at_read(0);
    EXPECT_EQ(row_of(clothing, 3), " 0   1. Backpack");
    EXPECT_EQ(row_of(clothing, 4), "");  // Bioholster, level 6
    EXPECT_EQ(row_of(clothing, 12), " 0  10. Glasses");
    EXPECT_EQ(row_of(clothing, 20), "");
    EXPECT_EQ(row_of(clothing, 21), " 0  19. Utility harness");
    EXPECT_EQ(t->console.screen_at_read(1), clothing);

    // The Communications menu has nothing before level 5: only DONE and the prompt.
    const std::string& communications = t->console.screen_at_read(2);
    for (int row = 3; row <= 23; ++row) EXPECT_EQ(row_of(communications, row), "") << row;
    EXPECT_EQ(row_of(communications, 24), "     0. DONE                            Enter your choice:");
}

TEST(Gear, TheTwoColumnMenus) {
    auto t = character(Species::Human, 7, dones(categories));
    choose_gear(t->session);
    // The right half starts at column 41: the 15 characters of " 0   1. Bedroll" and 25 spaces
    // make 40. Survival gear breaks after item 19, so 1 and 20 share row 3 and 19 stands alone on
    // row 21. Miscellaneous gear breaks after 11, so 11 and 22 share row 13.
    const std::string& survival = t->console.screen_at_read(5);
    EXPECT_EQ(row_of(survival, 3), std::string(" 0   1. Bedroll") + std::string(25, ' ') + " 0  20. Matches");
    EXPECT_EQ(row_of(survival, 20), std::string(" 0  18. Lighter") + std::string(25, ' ') + " 0  37. Zero-g web");
    EXPECT_EQ(row_of(survival, 21), " 0  19. Machete");
    EXPECT_EQ(row_of(survival, 22), "");
    const std::string& miscellaneous = t->console.screen_at_read(6);
    EXPECT_EQ(row_of(miscellaneous, 3).substr(40), " 0  12. Lockpick set");
    EXPECT_EQ(row_of(miscellaneous, 13), std::string(" 0  11. Instant glue") + std::string(20, ' ') +
                                             " 0  22. Weapon biokey");
    EXPECT_EQ(row_of(miscellaneous, 14), "");
}

TEST(Gear, CountsGrowByOneAndStopAtNinetyNine) {
    std::vector<std::string> answers(99, "20");  // Matches
    // After the 99 accepted answers come four that must change nothing: the full item, a word, a
    // number past the last item and a negative one. Then 1 adds a bedroll and 0 closes the menu.
    answers.insert(answers.end(), {"20", "abc", "38", "-1", "1", "0"});
    // Five menus come before Survival gear and one after it, hence five "0" answers first and one
    // last. The order of the add_answers calls is the order in which the stage reads them.
    auto t = character(Species::Human, 3, dones(5));
    t->console.add_answers(answers);
    t->console.add_answers(dones(1));
    choose_gear(t->session);
    const Character& c = t->session.character;
    EXPECT_EQ(count_of(c, GearCategory::Survival_gear, 20), 99);
    EXPECT_EQ(count_of(c, GearCategory::Survival_gear, 1), 1);
    // Reads 0 to 4 belong to the five earlier menus, so read 5 is the first Survival gear screen.
    // Read first + n shows the count after n answers of 20, as in 98 at first + 98.
    const std::size_t first = 5;
    EXPECT_EQ(row_of(t->console.screen_at_read(first), 3).substr(40), " 0  20. Matches");
    EXPECT_EQ(row_of(t->console.screen_at_read(first + 1), 3).substr(40), " 1  20. Matches");
    EXPECT_EQ(row_of(t->console.screen_at_read(first + 98), 3).substr(40), "98  20. Matches");
    // At 99 the item leaves the menu, and its number is refused.
    EXPECT_EQ(row_of(t->console.screen_at_read(first + 99), 3), " 0   1. Bedroll");
    EXPECT_EQ(t->console.screen_at_read(first + 100), t->console.screen_at_read(first + 99));
    EXPECT_NE(gear_section(t->session).find("\n   1  Bedroll\n  99  Matches\n"), std::string::npos);
}

TEST(Gear, EachMenuStartsItsCountsAtNought) {
    auto t = character(Species::Human, 7, {"1", "0"});
    Character& c = t->session.character;
    c.gear_count[0][1] = 5;
    c.gear_count[0][2] = 7;
    // The menu is called directly, without the rest of the stage, so the clearing seen here is its
    // own. Item 1 goes from 5 to 0 and then to 1, not to 6, and item 2 loses its 7 although it was
    // not chosen.
    gear_menu(t->session, GearCategory::Clothing_and_accessories);
    EXPECT_EQ(row_of(t->console.screen_at_read(0), 3), " 0   1. Backpack");
    EXPECT_EQ(count_of(c, GearCategory::Clothing_and_accessories, 1), 1);
    EXPECT_EQ(count_of(c, GearCategory::Clothing_and_accessories, 2), 0);
}

// The item lines of a sheet with two backpacks, a first aid kit and twelve flares.
void carry_some_gear(Character& c) {
    // The counts are written straight into the character, past the menus and their progress level
    // checks. That lets the level 2 case carry a first aid kit whose section the sheet leaves out.
    c.gear_count[static_cast<std::size_t>(GearCategory::Clothing_and_accessories)][1] = 2;
    c.gear_count[static_cast<std::size_t>(GearCategory::Medical_gear)][1] = 1;
    c.gear_count[static_cast<std::size_t>(GearCategory::Survival_gear)][11] = 12;
}

TEST(Gear, SheetSectionsByProgressLevelForHeroesAndSupportingCast) {
    // A hero's section ends with these five line ends and one more, which leaves six empty lines
    // below the items; supporting cast gets a single empty line.
    const std::string gap(5, '\n');
    struct Case {
        const char* what;
        int level;
        bool supporting_cast;
        std::string section;
    };
    // Level decides which sections appear: level 2 has three, level 4 adds all but Communications,
    // and level 5 has all seven. The hints in brackets stand in the level 7 case and not at level
    // 5. The space after "Survival Gear:" stays when there is no hint, so it is part of the
    // expected text.
    const Case cases[] = {
        {"a hero at level 4", 4, false,
         "Clothing and Accessories:\n   2  Backpack\n" + gap + "\n"
         "Medical Gear:\n   1  First aid kit\n" + gap + "\n"
         "Professional Equipment:\n" + gap + "\n"
         "Sensors:\n" + gap + "\n"
         "Survival Gear: \n  12  Flare\n" + gap + "\n"
         "Miscellaneous Gear:\n" + gap + "\n"},
        {"supporting cast at level 7", 7, true,
         "Clothing and Accessories: (ask about antiscan weave)\n   2  Backpack\n\n"
         "Communications:\n\n"
         "Medical Gear:\n   1  First aid kit\n\n"
         "Professional Equipment:\n\n"
         "Sensors:\n\n"
         "Survival Gear:  (ask about climate weave)\n  12  Flare\n\n"
         "Miscellaneous Gear:\n\n"},
        {"supporting cast at level 2", 2, true,
         "Clothing and Accessories:\n   2  Backpack\n\n"
         "Survival Gear: \n  12  Flare\n\n"
         "Miscellaneous Gear:\n\n"},
        {"supporting cast at level 5", 5, true,
         "Clothing and Accessories:\n   2  Backpack\n\n"
         "Communications:\n\n"
         "Medical Gear:\n   1  First aid kit\n\n"
         "Professional Equipment:\n\n"
         "Sensors:\n\n"
         "Survival Gear: \n  12  Flare\n\n"
         "Miscellaneous Gear:\n\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto t = character(Species::Human, k.level);
        t->session.character.supporting_cast = k.supporting_cast;
        carry_some_gear(t->session.character);
        EXPECT_EQ(gear_section(t->session), k.section);
    }
}

}  // namespace
