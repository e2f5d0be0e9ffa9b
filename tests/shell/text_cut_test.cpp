#include "shell/text_cut.h"

#include <gtest/gtest.h>

#include "shell/dialogue.h"
#include "program/run_flow.h"
#include "support/scenario.h"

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

}  // namespace
