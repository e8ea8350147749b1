// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching figure behind scripts/bench --mastery: how many exercises
// simulated pupils need until they have truly learned every rule in play,
// when the tutor sets the exercises from All and from What I Get Wrong.
//
// Each pupil knows each rule (a multiplier at a step kind) or not, as the
// knowledge tracing the learner assumes has it (Corbett and Anderson,
// 1995), but with parameters of its own drawn around the learner's, and
// two or three weak rules that start unknown and are slow to learn. The
// pupil works the exercises a Session sets, column by column, through the
// same calls the window makes: at each column a pupil who knows the rule
// slips now and then, one who does not sometimes guesses right, and a
// wrong digit is followed by the right one. Only the pupil knows whether a
// rule is learned; the tutor sees the digits, as with a real pupil.
//
// The same pupils, with the same draws, work both choices; the figure is
// the median over the pupils and never a test.
//
//   bench_mastery [--pupils N] [--digits D] [--per-day N] [--seed S]

#include "learner.h"
#include "practice.h"
#include "session.h"
#include "worksheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Cell;
using engine::Family;
using engine::MultiplierChoice;
using engine::Outcome;
using engine::Skill;
using engine::StepKind;

struct Options {
    int pupils = 500;
    int digits = 2; // the tutor's own default
    int perDay = 20; // exercises in a day's lesson; reviews fall due by days
    std::uint64_t seed = 20261213;
    int most = 5000; // a pupil who has not learned everything by then is counted at this
};

// Draws as Practice makes them: std::mt19937_64, whose output the standard
// fixes, mapped to ranges here, so the figure is the same on any machine.
class Draws {
public:
    explicit Draws(std::uint64_t seed)
        : m_random(seed)
    {
    }
    double unit() { return double(m_random() >> 11) * 0x1.0p-53; } // 0 <= unit < 1
    double between(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double p) { return unit() < p; }
    std::uint64_t raw() { return m_random(); }

private:
    std::mt19937_64 m_random;
};

struct HiddenRule {
    double guess = 0;
    double slip = 0;
    double learning = 0;
    bool learned = false;
};

// What one pupil truly knows, and the draws by which the pupil answers.
class Pupil {
public:
    Pupil(std::uint64_t seed, int digits)
        : m_draws(seed)
    {
        // The pupil's own chances, around the learner's 0.2, 0.15, 0.2, 0.1.
        const double prior = m_draws.between(0.1, 0.3);
        const double learning = m_draws.between(0.1, 0.2);
        const double guess = m_draws.between(0.1, 0.3);
        const double slip = m_draws.between(0.05, 0.15);
        std::vector<int> inPlay;
        for (int i = 0; i < engine::SkillCount; ++i) {
            HiddenRule &rule = m_rules[std::size_t(i)];
            rule.guess = guess;
            rule.slip = slip;
            rule.learning = learning * m_draws.between(0.75, 1.25);
            rule.learned = m_draws.chance(prior * m_draws.between(0.75, 1.25));
            if (engine::skillInPlay(engine::skillAt(i), digits))
                inPlay.push_back(i);
        }
        // Two or three rules that are hardly known and slow to learn.
        const int weak = m_draws.chance(0.5) ? 2 : 3;
        for (int w = 0; w < weak; ++w) {
            const std::size_t pick = std::size_t(m_draws.raw() % inPlay.size());
            HiddenRule &rule = m_rules[std::size_t(inPlay[pick])];
            rule.learning = m_draws.between(0.02, 0.05);
            rule.learned = m_draws.chance(m_draws.between(0, 0.05));
            inPlay.erase(inPlay.begin() + std::ptrdiff_t(pick));
        }
        m_inPlay = int(inPlay.size()) + weak;
    }

    // The first try at a column of the rule: right or not, and a chance to
    // learn the rule whatever came of it.
    bool firstTry(Skill skill)
    {
        HiddenRule &rule = m_rules[std::size_t(engine::skillIndex(skill))];
        const bool right = rule.learned ? !m_draws.chance(rule.slip) : m_draws.chance(rule.guess);
        if (!rule.learned)
            rule.learned = m_draws.chance(rule.learning);
        return right;
    }

    bool learnedAll(int digits) const
    {
        for (int i = 0; i < engine::SkillCount; ++i) {
            if (engine::skillInPlay(engine::skillAt(i), digits) && !m_rules[std::size_t(i)].learned)
                return false;
        }
        return true;
    }

    int rulesInPlay() const { return m_inPlay; }

private:
    Draws m_draws;
    std::array<HiddenRule, engine::SkillCount> m_rules{};
    int m_inPlay = 0;
};

// The pupil works the exercises the session sets until every rule in play
// is learned; answers how many exercises that took.
int exercisesUntilLearned(Pupil pupil, MultiplierChoice choice, std::uint64_t practiceSeed, const Options &options)
{
    engine::Session session(practiceSeed, [] { return engine::Stopwatch::Time(0); });
    session.setDigits(options.digits);
    session.setMultipliers(choice);

    const auto follow = [&](Outcome outcome) {
        if (outcome.verdict == engine::Verdict::Completed) {
            session.setToday(session.recorded() / options.perDay);
            outcome = session.next();
        }
        // A move to the cell the focus is in enters it afresh, as the
        // window does: a new exercise starts in the cell the last one ended in.
        if (outcome.focus)
            session.moveFocus(*outcome.focus, false);
    };
    follow(session.newExercise());
    while (!pupil.learnedAll(options.digits) && session.recorded() < options.most) {
        const engine::Exercise &sheet = session.exercise();
        const Cell cell = session.focus().value_or(Cell{Family::Multiplicand, 1});
        if (cell.family != Family::Product) {
            std::fprintf(stderr, "bench_mastery: the focus left the product at %d x %d\n", sheet.multiplicand(),
                         sheet.multiplier());
            std::exit(1);
        }
        const int length = engine::productLength(sheet.product());
        const int digitsInUse = engine::productLength(sheet.multiplicand());
        const Skill skill{sheet.multiplier(), engine::stepKindOf(length, digitsInUse, cell.position)};
        const std::string digit = engine::productDigitAt(sheet.product(), cell.position);
        if (!pupil.firstTry(skill))
            follow(session.edited(cell, digit == "9" ? "8" : "9"));
        follow(session.edited(cell, digit));
    }
    return session.recorded();
}

struct Summary {
    double median = 0;
    int p10 = 0;
    int p90 = 0;
    int atMost = 0; // pupils stopped at Options::most
};

Summary summarize(std::vector<int> counts, int most)
{
    std::sort(counts.begin(), counts.end());
    const std::size_t n = counts.size();
    Summary summary;
    summary.median = n % 2 ? counts[n / 2] : (counts[n / 2 - 1] + counts[n / 2]) / 2.0;
    summary.p10 = counts[n / 10];
    summary.p90 = counts[n * 9 / 10];
    summary.atMost = int(std::count(counts.begin(), counts.end(), most));
    return summary;
}

bool parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const auto number = [&](long long least, long long most, long long &into) {
            if (i + 1 >= argc)
                return false;
            char *end = nullptr;
            into = std::strtoll(argv[++i], &end, 10);
            return *end == '\0' && into >= least && into <= most;
        };
        long long value = 0;
        if (std::strcmp(argv[i], "--pupils") == 0 && number(1, 100000, value))
            options.pupils = int(value);
        else if (std::strcmp(argv[i], "--digits") == 0 && number(1, engine::MultiplicandCells, value))
            options.digits = int(value);
        else if (std::strcmp(argv[i], "--per-day") == 0 && number(1, 1000, value))
            options.perDay = int(value);
        else if (std::strcmp(argv[i], "--seed") == 0 && number(0, (1LL << 62), value))
            options.seed = std::uint64_t(value);
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_mastery [--pupils N] [--digits 1-4] [--per-day N] [--seed S]\n");
        return 2;
    }
    Draws seeds(options.seed);
    std::vector<int> all;
    std::vector<int> wrong;
    int rulesInPlay = 0;
    for (int p = 0; p < options.pupils; ++p) {
        const std::uint64_t pupilSeed = seeds.raw();
        const std::uint64_t practiceSeed = seeds.raw();
        const Pupil pupil(pupilSeed, options.digits);
        rulesInPlay = pupil.rulesInPlay();
        all.push_back(exercisesUntilLearned(pupil, MultiplierChoice::All, practiceSeed, options));
        wrong.push_back(exercisesUntilLearned(pupil, MultiplierChoice::WhatIGetWrong, practiceSeed, options));
    }
    const Summary byAll = summarize(all, options.most);
    const Summary byWrong = summarize(wrong, options.most);
    const double ratio = byWrong.median / byAll.median;

    std::printf("Brenvola teaching figure: %d simulated pupils, %d-digit multiplicands, %d exercises a day, seed %llu\n",
                options.pupils, options.digits, options.perDay, static_cast<unsigned long long>(options.seed));
    std::printf("  %d rules in play, 2 or 3 of them weak for each pupil\n\n", rulesInPlay);
    std::printf("    exercises until every rule in play is learned   median    [10th - 90th percentile]\n");
    const auto row = [&](const char *label, const Summary &summary) {
        std::printf("    %-47s %6.1f    [%d - %d]", label, summary.median, summary.p10, summary.p90);
        if (summary.atMost > 0)
            std::printf("   %d pupils stopped at %d", summary.atMost, options.most);
        std::printf("\n");
    };
    row("All", byAll);
    row("What I Get Wrong", byWrong);
    std::printf("\nmastery ratio %.2f (What I Get Wrong / All, medians; target <= 0.7 %s)\n", ratio,
                ratio <= 0.7 ? "met" : "not met");
    return 0;
}
