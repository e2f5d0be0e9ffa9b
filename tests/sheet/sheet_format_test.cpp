// The shared number forms of the sheet and the personality names it prints.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "sheet/sheet_format.h"
#include "traits/personality_tables.h"

namespace {

TEST(ScoreTriple, WritesScoreGoodAndAmazingInTwoColumnsEach) {
    struct Case {
        int score;
        const char* text;
    };
    const Case cases[]{
        {12, "  12/ 6/ 3"}, {7, "   7/ 3/ 1"}, {0, "   0/ 0/ 0"}, {19, "  19/ 9/ 4"}, {99, "  99/49/24"},
        {-1, "  --------"}, {-2, ""},
        {150, "  150/75/37"},  // above the two columns: written plainly, never read out of a table
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.score);
        SheetText out;
        write_score_triple(out, k.score);
        EXPECT_EQ(out.text(), k.text);
    }
}

// The sheet text takes every piece the way the sheet's writers give it, as an output stream would: a character
// type as a character, every other integer as its digits.
TEST(SheetText, WritesEachKindOfPieceAsAStreamWould) {
    SheetText out;
    const std::string name = "Ash";
    out << "a" << std::string_view("b") << name << 'c' << static_cast<unsigned char>('d') << static_cast<std::int16_t>(-7)
        << 42 << std::size_t{1234567890123} << static_cast<std::uint16_t>(65535) << true << false << -2147483647 - 1;
    EXPECT_EQ(out.text(), "abAshcd-7421234567890123655351" "0-2147483648");
}

// Each table is read at its last entry and one past it. The flag of motivation_name swaps the text
// of entry 12, and 11 and 13 are read with it set to pin their names too.
TEST(PersonalityNames, TablesEndWhereTheGameEndsThemAndOutsideIsEmpty) {
    EXPECT_EQ(moral_attitude_name(0), "--");
    EXPECT_EQ(moral_attitude_name(13), "Worldly");
    EXPECT_EQ(moral_attitude_name(14), "");
    EXPECT_EQ(moral_attitude_name(-1), "");
    EXPECT_EQ(character_trait_name(48), "Trusting");
    EXPECT_EQ(character_trait_name(49), "");
    EXPECT_EQ(motivation_name(15, false), "Yearn to Learn");
    EXPECT_EQ(motivation_name(16, false), "");
    EXPECT_EQ(motivation_name(11, true), "Staying Alive");
    EXPECT_EQ(motivation_name(12, false), "Trust in a Higher Power");
    EXPECT_EQ(motivation_name(12, true), "Trust in a Lower Power");
    EXPECT_EQ(motivation_name(13, true), "Vengeance");
}

}  // namespace
