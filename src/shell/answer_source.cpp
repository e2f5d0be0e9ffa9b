#include "shell/answer_source.h"

#include <sys/stat.h>

#include <array>

#include "shell/session.h"
#include "shell/text_cut.h"

namespace {

// Short texts for questions that ask for no name in particular (a rules master, a campaign setting).
constexpr std::array<std::string_view, 8> words = {"Vessan", "Orrel", "Tamsin", "Brask",
                                                   "Quell",  "Marrow", "Ilsa",  "Korrin"};

// Anything of that name, a dangling link too, is in the way of a fresh sheet.
bool exists(const std::string& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0;
}

// The letters and digits of a turned-down sheet name, before its extension.
std::string file_stem(std::string_view proposal) {
    std::string stem;
    for (char c : proposal.substr(0, proposal.find('.')))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) stem += c;
    return stem.empty() ? std::string("cast") : stem;
}

}  // namespace

void Offer::reset() {
    entries.clear();
    way_out.reset();
    keyword = {};
    way_out_odds = 8;
    lean = YesNoLean::Confirm;
    text = TextUse::Word;
    make_text = nullptr;
    proposal.clear();
}

Offer* offer(Session& s) {
    if (!s.answers_from->listens()) return nullptr;
    s.offer_made.reset();
    s.offer_given = true;
    return &s.offer_made;
}

std::optional<std::string> KeyboardAnswers::answer(Session& s, const Question&) { return s.console.read_line(); }

RandomAnswers::RandomAnswers(std::uint32_t run_seed, int count)
    // Its own engine, apart from the dice: the same seed gives the same rolls whether or not it chooses.
    : engine_(run_seed ^ 0x5bd1e995u), count_(count) {}

void RandomAnswers::character_begins() {
    ++characters_begun_;
    answers_this_character_ = 0;
}

int RandomAnswers::below(int n) { return uniform_below(engine_, n); }

std::optional<std::string> RandomAnswers::answer(Session& s, const Question& question) {
    if (answers_this_character_ >= give_up_after) {
        if (answers_this_character_++ == give_up_after)
            s.console.report_error("korvessan: no random answer brought the character to its end; giving up.");
        return std::nullopt;
    }
    std::string line = choose(s, question);
    ++answers_this_character_;
    s.console.write_line(line);  // as a terminal echoes a typed answer
    return line;
}

std::string RandomAnswers::choose(Session&, const Question& q) {
    switch (q.kind) {
    case QuestionKind::Menu:
        if (!q.offer) ++menus_without_offer_;
        return choose_menu(q.offer);
    case QuestionKind::Yes_no: return choose_yes_no(q.offer);
    case QuestionKind::Text: return choose_text(q);
    case QuestionKind::Pause:
    case QuestionKind::Line: break;
    }
    return {};
}

std::string RandomAnswers::choose_menu(const Offer* o) {
    // A menu whose stage said nothing gets a small number; the dialogue asks again until one fits.
    if (!o) return std::to_string(below(10));
    const bool hurry = answers_this_character_ >= hurry_after;
    if (o->way_out && (hurry || o->entries.empty() || below(o->way_out_odds) == 0)) return std::to_string(*o->way_out);
    if (o->entries.empty()) return o->keyword.empty() ? std::to_string(below(10)) : std::string(o->keyword);
    if (!o->keyword.empty() && below(3) == 0) return std::string(o->keyword);
    return std::to_string(o->entries[static_cast<std::size_t>(below(static_cast<int>(o->entries.size())))]);
}

std::string RandomAnswers::choose_yes_no(const Offer* o) {
    const YesNoLean lean = o ? o->lean : YesNoLean::Confirm;
    const bool hurry = answers_this_character_ >= hurry_after;
    switch (lean) {
    case YesNoLean::Refuse: return "n";
    case YesNoLean::Accept: return "y";
    case YesNoLean::Another: return characters_begun_ < count_ ? "y" : "n";
    case YesNoLean::Either: return hurry || below(2) == 0 ? "y" : "n";
    case YesNoLean::Confirm: break;
    }
    return hurry || below(10) != 0 ? "y" : "n";
}

std::string RandomAnswers::choose_text(const Question& q) {
    std::string text;
    const TextUse use = q.offer ? q.offer->text : TextUse::Word;
    switch (use) {
    case TextUse::Empty: break;
    case TextUse::Made: text = q.offer->make_text ? q.offer->make_text(engine_) : std::string(); break;
    case TextUse::File_name: text = fresh_file_name(q.offer->proposal); break;
    case TextUse::Word: text = words[static_cast<std::size_t>(below(static_cast<int>(words.size())))]; break;
    }
    return cut_utf8(text, q.length);
}

std::string RandomAnswers::fresh_file_name(const std::string& proposal) {
    // The turned-down name's letters and a number, within the 8 characters before ".txt".
    const std::string stem = file_stem(proposal);
    for (;;) {
        const std::string number = std::to_string(file_number_++);
        const std::string name = stem.substr(0, 8 - std::min<std::size_t>(number.size(), 8)) + number + ".txt";
        if (!exists(name)) return name;
    }
}

ReplayedAnswers::ReplayedAnswers(std::deque<std::string> lines, AnswerSource& then, bool restart_each_character)
    : lines_(std::move(lines)), then_(then), restart_each_character_(restart_each_character) {}

std::optional<std::string> ReplayedAnswers::answer(Session& s, const Question& question) {
    // In a crowd the count answers "Do another?", whatever the file holds there.
    const bool another = question.offer && question.offer->lean == YesNoLean::Another;
    if (lines_.empty() || (restart_each_character_ && another)) return then_.answer(s, question);
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    s.console.write_line(line);  // as the keyboard would echo it
    return line;
}

void ReplayedAnswers::character_begins() {
    if (restart_each_character_) {
        if (!character_start_) character_start_ = lines_;
        else lines_ = *character_start_;
    }
    then_.character_begins();
}
