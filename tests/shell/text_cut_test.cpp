#include "shell/text_cut.h"

#include <gtest/gtest.h>

#include "shell/dialogue.h"
#include "program/run_flow.h"
#include "support/scenario.h"
#include "scenarios/answers.h"

#include <algorithm>

namespace {

TEST(Utf8Cut, NeverEndsInHalfACharacter) {
    struct Case {
        std::string_view text;
        std::size_t length;
        std::string_view cut;
    };
    const Case cases[] = {
        {"Zorn", 20, "Zorn"},
        {"Alexander the Great", 8, "Alexande"},
        {"Ærøskøbing", 2, "\xc3\x86"},        // Æ is two bytes: it fits exactly
        {"Ærøskøbing", 1, ""},                // half of Æ is dropped
        {"Ærøskøbing", 4, "\xc3\x86r"},       // Æ, r, half of ø dropped
        {"日本語", 5, "日"},                  // three bytes each
        {"日本語", 6, "日本"},
        {"a\xf0\x9f\x98\x80z", 4, "a"},       // a four-byte character cut anywhere inside
        {"a\xf0\x9f\x98\x80z", 5, "a\xf0\x9f\x98\x80"},
        {"", 3, ""},
        // 8-bit text (Latin-1 and the like) is no UTF-8: it is cut at the byte length.
        {"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBC\xb0", 30, "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBC"},  // a stray continuation byte
        {"\xb0\xb0\xb0\xb0\xb0\xb0", 4, "\xb0\xb0\xb0\xb0"},                  // nothing but such bytes
        {"K\xf6\xb0ln", 2, "K\xf6"},    // ö in Latin-1 before °: 0xF6 leads no UTF-8 sequence
        {"K\xe9\xb0\x41", 2, "K\xe9"}, // é in Latin-1, then °, then A: no well-formed sequence
        {"\xc0\x80\x80", 1, "\xc0"},   // an overlong lead byte starts nothing
    };
    for (const Case& k : cases) EXPECT_EQ(utf8_prefix(k.text, k.length), k.cut) << k.text << " / " << k.length;
}

TEST(Utf8Cut, TypedNamesAndProposedFileNamesKeepWholeCharacters) {
    // The twentieth byte is the first half of "é": the cut keeps the nineteen before it.
    TestSession t({"Vaerenhoffer-Kjarsté of the Nine Isles"});
    EXPECT_EQ(read_text(t.session, 20), "Vaerenhoffer-Kjarst");
    EXPECT_EQ(propose_sheet_file_name("Ñuñoa Ñandú"), "Ñuñoa.txt");
    EXPECT_EQ(propose_sheet_file_name("Ægir Ødegård"), "ÆgirØ.txt");  // 8 bytes: Æ g i r blank Ø
    EXPECT_EQ(propose_sheet_file_name("Ångström"), "Ångstr.txt");     // the eighth byte is half of ö
}

// A hero's name in an 8-bit set keeps its first 30 bytes; before, it was cut short, or cut to nothing and
// asked again, so that every later answer fell out of step.
TEST(Utf8Cut, AnEightBitHeroNameKeepsThirtyBytesOnTheSheet) {
    struct Case {
        std::string typed;
        std::string on_sheet;
    };
    const Case cases[] = {
        {std::string(29, 'B') + "C\xb0", std::string(29, 'B') + "C"},
        {std::string(40, '\xb0'), std::string(30, '\xb0')},
    };
    for (const Case& k : cases) {
        TempDirectory dir;
        const ProcessRun run = run_executable(
            join({answers::title, answers::individual_campaign, answers::human_soldier_hero,
                  answers::soldier_assigns_60_points, answers::hero_answers({.identity = {k.typed, "Mira", "1"}}),
                  answers::accept_proposed_file, answers::no_more}));
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> sheet = read_lines(propose_sheet_file_name(k.on_sheet));
        ASSERT_GT(sheet.size(), 3u);
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), "Hero's Name:     " + k.on_sheet), sheet.end());
    }
}

}  // namespace
