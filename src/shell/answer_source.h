// Where the answers to the dialogue's questions come from: the keyboard (the console), the lines of a replayed
// file, or the program's own random chooser. Every question is put to one source, told what the question
// accepts: the entries a menu offers now, a yes or a no, a pause, a text of a length. Stages that know more (the
// way out of a purchase loop, what the character can pay for) say so through `offer`, which costs nothing unless
// a chooser listens.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct Session;

// How a stage would like a yes/no question answered by a chooser.
enum class YesNoLean : std::uint8_t {
    Confirm,  ///< a confirmation: yes most of the time
    Accept,   ///< always yes (the character's foundation, the proposed sheet name)
    Either,   ///< a real choice: yes or no alike
    Refuse,   ///< never yes (overwriting a file)
    Another,  ///< "Do another?": yes until the run has made its characters
};

// What a free text is for, so that a chooser gives a fitting one.
enum class TextUse : std::uint8_t {
    Word,       ///< any short text (a campaign's name)
    Empty,      ///< an empty line is the sensible answer (a description ended at once)
    Made,       ///< the stage makes the text with `make_text` from the chooser's engine (a character's name)
    File_name,  ///< a sheet file name not yet in the directory; `proposal` is the name turned down
};

// What the stage tells the chooser about the question it is about to put.
struct Offer {
    std::vector<int> entries;    ///< menu: the numbers that do something now
    std::optional<int> way_out;  ///< menu: the number that ends the stage's loop (DONE, Cancel)
    std::string_view keyword;    ///< menu: a word it accepts too (another catalogue), chosen a third of the time
    int way_out_odds = 8;        ///< menu: the way out is taken about once in this many answers
    YesNoLean lean = YesNoLean::Confirm;
    TextUse text = TextUse::Word;
    std::function<std::string(std::mt19937&)> make_text;
    std::string proposal;

    // Back to saying nothing, keeping the room the entries took.
    void reset();
    void add_range(int first, int last) {
        for (int n = first; n <= last; ++n) entries.push_back(n);
    }
};

enum class QuestionKind : std::uint8_t { Line, Menu, Yes_no, Pause, Text };

// One question as the dialogue primitive puts it: its kind, the longest text it keeps, and the stage's offer
// (none when no chooser listens or the stage said nothing).
struct Question {
    QuestionKind kind = QuestionKind::Line;
    std::size_t length = 60;
    const Offer* offer = nullptr;
};

class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // The answer line to the question now put; nullopt when this source has no more (the input has ended).
    virtual std::optional<std::string> answer(Session& session, const Question& question) = 0;
    // A character begins: after the campaign setup, and after every "Do another?" answered yes.
    virtual void character_begins() {}
    // Whether the source chooses its answers, so that stages should tell it what their questions offer.
    virtual bool listens() const { return false; }
};

// The keyboard: whatever the console reads (a terminal echoes what is typed).
class KeyboardAnswers final : public AnswerSource {
public:
    std::optional<std::string> answer(Session& session, const Question& question) override;
};

// The answers the program chooses itself, with an engine of its own seeded from the run's seed (so that the
// dice the character rolls are the same whoever answers). `count` characters are made: "Do another?" is yes
// until the last. Each answer is echoed on the screen as the keyboard's would be.
class RandomAnswers final : public AnswerSource {
public:
    RandomAnswers(std::uint32_t run_seed, int count);
    std::optional<std::string> answer(Session& session, const Question& question) override;
    void character_begins() override;
    bool listens() const override { return true; }
    // Answers given to this character so far (taken-back answers are not given again).
    int answers_this_character() const { return answers_this_character_; }
    // Menu questions whose stage said nothing of what they offer (answered with a small number).
    int menus_without_offer() const { return menus_without_offer_; }

    // After this many answers to one character every loop is left by its way out and every confirmation is
    // yes, so that no character can run away.
    static constexpr int hurry_after = 400;
    // A character that still asks after this many (a sheet that cannot be written however often it is tried)
    // gets no more answers: the run ends as at the end of input, with a message that says why.
    static constexpr int give_up_after = 1000;

private:
    std::string choose(Session& session, const Question& question);
    std::string choose_menu(const Offer* offer);
    std::string choose_yes_no(const Offer* offer);
    std::string choose_text(const Question& question);
    std::string fresh_file_name(const std::string& proposal);
    int below(int n);

    std::mt19937 engine_;
    int count_;
    int characters_begun_ = 0;
    int answers_this_character_ = 0;
    int file_number_ = 1;
    int menus_without_offer_ = 0;  ///< the next number tried for a fresh sheet file name
};

// The lines of a replayed file come first, then the source behind it. With `restart_each_character`, the lines
// left when the first character begins start every character again (the role, species and profession a game
// master fixes for a crowd), and "Do another?" is always the source behind's (the count's) to answer.
class ReplayedAnswers final : public AnswerSource {
public:
    ReplayedAnswers(std::deque<std::string> lines, AnswerSource& then, bool restart_each_character);
    std::optional<std::string> answer(Session& session, const Question& question) override;
    void character_begins() override;
    bool listens() const override { return then_.listens(); }

private:
    std::deque<std::string> lines_;
    AnswerSource& then_;
    bool restart_each_character_;
    std::optional<std::deque<std::string>> character_start_;
};

// The offer a stage fills for the question it is about to put, or nullptr when no chooser listens (then the
// stage skips the work). The offer holds for the next question only.
Offer* offer(Session& session);
