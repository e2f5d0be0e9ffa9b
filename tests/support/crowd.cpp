#include "support/crowd.h"

#include "program/run_flow.h"
#include "shell/answer_source.h"
#include "shell/random_source.h"
#include "shell/session.h"
#include "skills/skill_availability.h"

namespace {

// Draws nothing, has no keyboard, and notes what the run says.
class NotingConsole final : public Console {
public:
    explicit NotingConsole(CrowdRun& run) : run_(run) {}
    void clear_screen() override {}
    void move_to(int, int) override {}
    void write(std::string_view) override {}
    void write_line(std::string_view = {}) override {}
    std::optional<std::string> read_line() override { return std::nullopt; }
    void report_error(std::string_view message) override { run_.errors.emplace_back(message); }
    void character_finished(std::string_view line) override {
        const Character& c = session->character;
        FinishedCharacter f;
        f.line = std::string(line);
        f.sheet = session->run.sheet_file_name;
        f.species = c.species;
        f.profession = c.profession_name;
        f.supporting_cast = c.supporting_cast;
        f.robot = c.is_robot();
        f.mutant = c.mutation_points > 0;
        f.fx_user = c.has_fx_skill;
        for (SkillId discipline : psionic_disciplines) f.psionic = f.psionic || c.skill_rank[discipline] > 0;
        run_.characters.push_back(std::move(f));
    }
    const Session* session = nullptr;

private:
    CrowdRun& run_;
};

// Counts the answers each character takes, whoever gives them.
class CountingAnswers final : public AnswerSource {
public:
    CountingAnswers(AnswerSource& inner, CrowdRun& run) : inner_(inner), run_(run) {}
    std::optional<std::string> answer(Session& s, const Question& q) override {
        ++this_character_;
        if (this_character_ > run_.most_answers) run_.most_answers = this_character_;
        return inner_.answer(s, q);
    }
    void character_begins() override {
        this_character_ = 0;
        inner_.character_begins();
    }
    bool listens() const override { return inner_.listens(); }

private:
    AnswerSource& inner_;
    CrowdRun& run_;
    int this_character_ = 0;
};

}  // namespace

CrowdRun run_crowd(std::uint32_t seed, int count, const std::deque<std::string>& start) {
    CrowdRun run;
    NotingConsole console(run);
    ClockRandom random(seed);
    Session session(console, random);
    console.session = &session;
    RandomAnswers chosen(random.seed(), count);
    ReplayedAnswers replay(start, chosen, true);
    CountingAnswers counting(replay, run);
    session.answers_from = &counting;
    run.status = run_program(session);
    run.answers = session.answers.lines();
    run.menus_without_offer = chosen.menus_without_offer();
    return run;
}

int replay_without_chooser(std::uint32_t seed, const std::vector<std::string>& lines) {
    CrowdRun ignored;
    NotingConsole console(ignored);
    ClockRandom random(seed);
    Session session(console, random);
    console.session = &session;
    ReplayedAnswers replay(std::deque<std::string>(lines.begin(), lines.end()), session.keyboard, false);
    session.answers_from = &replay;
    return run_program(session);
}

std::deque<std::string> replayed_start(std::initializer_list<const char*> lines) {
    return std::deque<std::string>(lines.begin(), lines.end());
}
