// The sources of answers: what the random chooser answers to each kind of question, and the replayed lines that
// start every character of a crowd.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "shell/answer_source.h"
#include "support/scenario.h"
#include "traits/names.h"

namespace {

struct ChooserTest : ::testing::Test {
    TestSession test;
    Session& s = test.session;
    RandomAnswers chooser{17, 3};

    ChooserTest() { s.answers_from = &chooser; }
    Question asked(QuestionKind kind, std::size_t length = 60) {
        return Question{kind, length, s.offer_given ? &s.offer_made : nullptr};
    }
    std::string answer(QuestionKind kind, std::size_t length = 60) {
        const Question q = asked(kind, length);
        s.offer_given = false;
        return *chooser.answer(s, q);
    }
};

TEST_F(ChooserTest, MenuAnswersAreAmongTheEntriesOfferedOrTheWayOut) {
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        Offer* o = offer(s);
        ASSERT_NE(o, nullptr);
        o->entries = {3, 8, 12};
        o->way_out = 0;
        seen.insert(answer(QuestionKind::Menu));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"0", "3", "8", "12"}));
    // Nothing offered but the way out: the way out, every time.
    for (int i = 0; i < 20; ++i) {
        offer(s)->way_out = 0;
        EXPECT_EQ(answer(QuestionKind::Menu), "0");
    }
}

TEST_F(ChooserTest, YesNoFollowsTheLeanAndDoAnotherTheCount) {
    struct Case {
        YesNoLean lean;
        std::set<std::string> answers;
    };
    const Case cases[] = {
        {YesNoLean::Refuse, {"n"}},
        {YesNoLean::Accept, {"y"}},
        {YesNoLean::Either, {"y", "n"}},
        {YesNoLean::Confirm, {"y", "n"}},
    };
    for (const Case& c : cases) {
        chooser.character_begins();  // well short of the hurry bound
        std::set<std::string> seen;
        int yes = 0;
        for (int i = 0; i < 200; ++i) {
            offer(s)->lean = c.lean;
            const std::string a = answer(QuestionKind::Yes_no);
            seen.insert(a);
            yes += a == "y";
        }
        EXPECT_EQ(seen, c.answers) << static_cast<int>(c.lean);
        if (c.lean == YesNoLean::Confirm) {
            EXPECT_GT(yes, 160);  // yes most of the time
        }
    }
    // Three characters: yes after the first and the second, no after the third.
    RandomAnswers crowd{17, 3};
    std::vector<std::string> another;
    for (int k = 0; k < 3; ++k) {
        crowd.character_begins();
        offer(s)->lean = YesNoLean::Another;
        another.push_back(*crowd.answer(s, asked(QuestionKind::Yes_no)));
    }
    EXPECT_EQ(another, (std::vector<std::string>{"y", "y", "n"}));
}

TEST_F(ChooserTest, AfterTheHurryBoundEveryLoopIsLeftAndEveryConfirmationIsYes) {
    for (int i = 0; i < RandomAnswers::hurry_after; ++i) answer(QuestionKind::Pause);
    for (int i = 0; i < 50; ++i) {
        Offer* o = offer(s);
        o->add_range(1, 9);
        o->way_out = 0;
        EXPECT_EQ(answer(QuestionKind::Menu), "0");
        offer(s);
        EXPECT_EQ(answer(QuestionKind::Yes_no), "y");
    }
    chooser.character_begins();  // a new character is in no hurry
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        offer(s)->add_range(1, 9);
        seen.insert(answer(QuestionKind::Menu));
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(ChooserTest, ACharacterThatKeepsAskingGetsNoMoreAnswers) {
    for (int i = 0; i < RandomAnswers::give_up_after; ++i) ASSERT_TRUE(chooser.answer(s, asked(QuestionKind::Pause)));
    EXPECT_FALSE(chooser.answer(s, asked(QuestionKind::Pause)));
    EXPECT_FALSE(chooser.answer(s, asked(QuestionKind::Pause)));
    EXPECT_EQ(test.console.errors(),
              std::vector<std::string>{"korvessan: no random answer brought the character to its end; giving up."});
}

TEST_F(ChooserTest, AFreshFileNameIsNeverOneThatExists) {
    TempDirectory dir;
    for (const char* name : {"Kara1.txt", "Kara2.txt", "Kara4.txt"}) write_file(name, "old sheet");
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        Offer* o = offer(s);
        o->text = TextUse::File_name;
        o->proposal = "Kara.txt";
        names.push_back(answer(QuestionKind::Text, 12));
        write_file(names.back(), "new sheet");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Kara3.txt", "Kara5.txt", "Kara6.txt"}));
    // A long stem leaves room for the number within the eight characters before ".txt".
    Offer* o = offer(s);
    o->text = TextUse::File_name;
    o->proposal = "Brakka I.txt";
    EXPECT_EQ(answer(QuestionKind::Text, 12), "BrakkaI7.txt");
}

TEST_F(ChooserTest, WithoutAChooserStagesAreToldNothing) {
    s.answers_from = &s.keyboard;
    EXPECT_EQ(offer(s), nullptr);
    EXPECT_FALSE(s.offer_given);
}

TEST(MadeUpNames, FitTheirLengthAndSoundLikeTheirFamily) {
    std::mt19937 engine(5);
    std::set<std::string> weren, fraal;
    for (int i = 0; i < 200; ++i) {
        const std::string short_name = made_up_name(Species::Weren, engine, 9);
        EXPECT_LE(short_name.size(), 9u);
        EXPECT_FALSE(short_name.empty());
        weren.insert(made_up_name(Species::Weren, engine, 30));
        fraal.insert(made_up_name(Species::Fraal, engine, 30));
    }
    for (const std::string& name : weren) EXPECT_EQ(fraal.count(name), 0u) << name;
    EXPECT_GT(weren.size(), 20u);
    // Species of one family share its table; a home-made species is named like a human.
    EXPECT_EQ(&name_family(Species::Halfling), &name_family(Species::Gnome));
    EXPECT_EQ(&name_family(Species::None), &name_family(Species::Human));
}

TEST(ReplayedAnswers, TheLinesLeftAtTheFirstCharacterStartEveryCharacter) {
    TestSession test;
    RandomAnswers chooser(3, 3);
    ReplayedAnswers replay({"", "2", "2", "6"}, chooser, true);
    Session& s = test.session;
    const Question q{QuestionKind::Menu, 60, nullptr};
    EXPECT_EQ(*replay.answer(s, q), "");
    EXPECT_EQ(*replay.answer(s, q), "2");  // the setup's lines are given once
    Offer another;
    another.lean = YesNoLean::Another;
    const Question do_another{QuestionKind::Yes_no, 60, &another};
    std::vector<std::string> answers;
    for (int k = 0; k < 3; ++k) {
        replay.character_begins();
        EXPECT_EQ(*replay.answer(s, q), "2");
        // "Do another?" in the middle of the file's lines is the count's: they wait for the next question.
        answers.push_back(*replay.answer(s, do_another));
        EXPECT_EQ(*replay.answer(s, q), "6");
        replay.answer(s, q);  // then the chooser's
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"y", "y", "n"}));
    // Without the restart (a replay with no chooser) the lines run on.
    ReplayedAnswers once({"1", "2"}, test.session.keyboard, false);
    once.character_begins();
    EXPECT_EQ(*once.answer(s, q), "1");
    once.character_begins();
    EXPECT_EQ(*once.answer(s, q), "2");
}

}  // namespace
