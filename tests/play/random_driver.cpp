#include "random_driver.h"

#include "expected_pays.h"
#include "play_fixture.h"

#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>

namespace play_test {

namespace {

using Action = RandomDriver::Action;
constexpr int kActions = static_cast<int>(Action::Count);
constexpr int kTop = std::numeric_limits<int>::max();
constexpr int kFloor = std::numeric_limits<int>::min();

// The ranges the table must keep whatever the preferences hold.
constexpr int kMostBet = 1000;
constexpr int kMostRideOrDouble = 10'000'000;

// A sequence lets a count-up or a wait run this many callbacks, then the
// player presses space.
constexpr long kPatience = 3000;

// Each action: its name, how often the player chooses it by game status
// 0..4 (mostly what the status serves, everything now and then), and how
// often a window, a timer or a key calls it while a step runs (every entry
// point, the money ones most).
struct ActionRecord {
    const char* name;
    std::array<int, 5> weight;
    int weightInside;
};

constexpr std::array<ActionRecord, kActions> kActionTable = {{
    {"Ctrl_1Bet", {6, 4, 1, 1, 1}, 1},       {"Ctrl_RepeatBet", {4, 1, 1, 4, 1}, 1},
    {"Ctrl_Deal", {1, 6, 6, 12, 1}, 2},      {"Ctrl_Collect", {1, 1, 1, 4, 1}, 2},
    {"Ctrl_Ride", {3, 1, 1, 3, 1}, 1},       {"Return_Action", {6, 4, 5, 3, 3}, 2},
    {"AutoPlay_Action", {3, 3, 6, 2, 2}, 1}, {"Play_Game", {2, 2, 2, 2, 2}, 1},
    {"B_SelectToggle", {1, 3, 8, 1, 9}, 2},  {"Play_1Game", {6, 2, 2, 4, 1}, 4},
    {"session", {2, 1, 1, 3, 1}, 1},         {"game switch", {1, 1, 1, 1, 1}, 1},
    {"Payout_Game", {2, 1, 1, 2, 1}, 3},     {"preferences", {2, 2, 2, 2, 2}, 0},
    {"limits", {2, 2, 2, 2, 2}, 1},          {"credits", {1, 1, 1, 1, 1}, 0},
    {"counters at top", {1, 1, 1, 2, 2}, 0}, {"keys", {1, 1, 1, 1, 1}, 0},
    {"Clear_Statics", {1, 1, 1, 1, 1}, 0},
}};

const char* name(Action a) { return kActionTable[static_cast<std::size_t>(a)].name; }

template <typename Weight>
Action pickBy(std::mt19937_64& random, Weight weight)
{
    int total = 0;
    for (const ActionRecord& a : kActionTable)
        total += weight(a);
    int r = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (int a = 0; a < kActions; ++a) {
        r -= weight(kActionTable[static_cast<std::size_t>(a)]);
        if (r < 0)
            return static_cast<Action>(a);
    }
    return Action::ReturnKey;
}

// What the table holds for the hand in play: the wager until the hand is
// decided, then the win until it is collected.
long long held(int status, int wager, int win)
{
    switch (status) {
    case 1:
    case 2: return wager;
    case 3:
    case 4: return win;
    default: return 0;
    }
}

Five firstFive(const std::array<int, 14>& row)
{
    Five f{};
    std::copy_n(row.begin(), 5, f.begin());
    return f;
}

}  // namespace

struct RandomDriver::State {
    int status = 0;
    int credits = 0;
    int wager = 0;
    int win = 0;
    int tryLuck = 0;
    int kind = 0;
    bool busy = false;
    Five cards{};
    std::array<int, 14> row{};
    std::array<bool, 5> holds{};
    int dealer = 0;
    int picked = 0;
    double hands = 0;

    static State now()
    {
        const Module1::Table& t = Module1::table();
        const Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
        State s;
        s.status = Module1::statusNumber(t.GameStatus);
        s.credits = t.N_Credits;
        s.wager = t.N_Wager;
        s.win = t.N_Win;
        s.tryLuck = dd.DD_TryLuck;
        s.kind = Module1::rules().gamekind;
        s.busy = t.F_Game_Busy;
        for (int p = 0; p < 5; ++p) {
            s.cards[static_cast<std::size_t>(p)] = Module_Count::shared().D_Cards[static_cast<std::size_t>(p + 1)];
            s.holds[static_cast<std::size_t>(p)] = dd.Btn_Select[static_cast<std::size_t>(p)];
        }
        s.row = Module1::rules().RowCards;
        s.dealer = dd.DD_DealerCard;
        s.picked = dd.DD_PlayerSelected;
        s.hands = std::accumulate(t.S0_FREQ.begin(), t.S0_FREQ.end(), 0.0)
                  + std::accumulate(t.S1_FREQ.begin(), t.S1_FREQ.end(), 0.0)
                  + std::accumulate(t.S2_FREQ.begin(), t.S2_FREQ.end(), 0.0);
        return s;
    }

    long long value() const { return credits + held(status, wager, win); }

    // What a call that was refused must leave as it found it.
    bool sameTable(const State& o) const
    {
        return status == o.status && credits == o.credits && wager == o.wager && win == o.win && tryLuck == o.tryLuck
               && kind == o.kind && cards == o.cards && row == o.row && hands == o.hands;
    }

    std::string text() const
    {
        return "status " + std::to_string(status) + " credits " + std::to_string(credits) + " wager "
               + std::to_string(wager) + " win " + std::to_string(win) + " try " + std::to_string(tryLuck);
    }
};

RandomDriver::RandomDriver(std::uint64_t seed) : random_(seed), platform_(seed * 7919 + 1), ports_(*this, platform_) {}

RandomDriver::~RandomDriver() { resetPlayState(); }

bool RandomDriver::chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

int RandomDriver::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

void RandomDriver::note(const std::string& line)
{
    trace_.push_back(line);
    if (trace_.size() > 40)
        trace_.pop_front();
}

void RandomDriver::fail(const std::string& what)
{
    if (!failure_.empty())
        return;
    failure_ = what + "\n  in game " + std::to_string(Module1::rules().gamekind) + " (" + State::now().text()
               + ", ledger " + std::to_string(ledger_) + "), after:";
    for (const std::string& line : trace_)
        failure_ += "\n    " + line;
}

std::string RandomDriver::play(int kind, int actions)
{
    resetPlayState();
    failure_.clear();
    trace_.clear();
    platform_.keys.commandHeld = false;
    platform_.keys.down.clear();
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    setPreferences();
    Module1::table().N_Credits = 1000;
    ledger_ = 1000;
    handsCounted_ = 0;

    for (int n = 0; n < actions && failure_.empty(); ++n) {
        const Action a = pickAction(Module1::statusNumber(Module1::table().GameStatus));
        if (a == Action::Session)
            runSession();
        else
            act(a);
    }
    return failure_;
}

RandomDriver::Action RandomDriver::pickAction(int status)
{
    const std::size_t s = static_cast<std::size_t>(std::clamp(status, 0, 4));
    return pickBy(random_, [s](const ActionRecord& a) { return a.weight[s]; });
}

RandomDriver::Action RandomDriver::pickInside()
{
    return pickBy(random_, [](const ActionRecord& a) { return a.weightInside; });
}

int RandomDriver::pickToggle() { return below(5); }

void RandomDriver::callback()
{
    if (++callbacksThisAction_ > kPatience)
        platform_.keys.down = {platform::Key::Space};
    if (quiet_ > 0 || !failure_.empty() || (callDepth_ == 0 && !sessionIdle_))
        return;

    const int status = Module1::statusNumber(Module1::table().GameStatus);
    if (status < 0 || status > 4)
        fail("status " + std::to_string(status) + " during a step");
    if (callDepth_ > 0)
        checkHandRules("during a step");

    if (nested_ >= 2 || !chance(reentry_))
        return;
    ++nested_;
    ++tally_.callbacks;
    const Action a = pickInside();
    if (callDepth_ > 0)
        actInside(a);
    else
        act(a);
    --nested_;
}

bool RandomDriver::step(bool (*entry)())
{
    ++callDepth_;
    const bool ran = entry();
    --callDepth_;
    return ran;
}

template <void (*Entry)()>
bool voidEntry()
{
    Entry();
    return false;
}

bool RandomDriver::invoke(Action a, int arg)
{
    switch (a) {
    case Action::BetOne: return step(&Module1::Ctrl_1Bet);
    case Action::RepeatBet: return step(&Module1::Ctrl_RepeatBet);
    case Action::Deal: return step(&Module1::Ctrl_Deal);
    case Action::Collect: return step(&Module1::Ctrl_Collect);
    case Action::Ride: return step(&Module1::Ctrl_Ride);
    case Action::ReturnKey: return step(&play::Return_Action);
    case Action::AutoPlayTick: return step(&play::AutoPlay_Action);
    case Action::PlayGame: return step(&Module1::Play_Game);
    case Action::AutomaticGame: return step(&Module1::Play_1Game);
    case Action::PayoutGame: return step(&voidEntry<&Module1::Payout_Game>);
    case Action::Toggle:
        // A pick is a step; a hold toggle is not, and nothing calls back
        // into the table from it.
        if (Module1::table().GameStatus == Module1::game_status::DoublePick) {
            ++callDepth_;
            Module_DoubleDown::B_SelectToggle(arg);
            --callDepth_;
        } else {
            ++quiet_;
            Module_DoubleDown::B_SelectToggle(arg);
            --quiet_;
        }
        return false;
    case Action::Session: {
        // Only a refused one: the session's own run is runSession().
        ++callDepth_;
        const bool active = static_cast<bool>(play::AutomaticSession());
        --callDepth_;
        return active;
    }
    case Action::GameSwitch: {
        const bool ready = step(&play::Prepare_GameChange);
        if (ready) {
            ++quiet_;
            Module1::rules().gamekind =
                rules::kCatalogue[static_cast<std::size_t>(below(static_cast<int>(rules::kCatalogue.size())))].kind;
            Module1::Set_Games();
            --quiet_;
        }
        return ready;
    }
    case Action::Preferences: setPreferences(); return false;
    case Action::Limits: setLimits(); return false;
    case Action::Credits: setCredits(); return false;
    case Action::CountersAtTop: countersAtTop(); return false;
    case Action::Keys:
        platform_.keys.commandHeld = chance(0.3);
        spaceHeld_ = chance(0.2);
        return false;
    case Action::ClearStatistics:
        ++quiet_;
        Module1::Clear_Statics();
        --quiet_;
        handsCounted_ = 0;
        return false;
    case Action::Count: break;
    }
    return false;
}

void RandomDriver::act(Action a)
{
    if (!failure_.empty())
        return;
    ++tally_.actions;
    const int arg = a == Action::Toggle ? pickToggle() : 0;
    const State before = State::now();
    note(std::string(nested_ > 0 ? "  between games: " : "") + name(a)
         + (a == Action::Toggle ? " " + std::to_string(arg) : "") + " from " + before.text());

    ports_.display.clearLabels();
    ports_.tutor.retried = false;
    ports_.tutor.retry = chance(0.5);
    ports_.sound.length = below(4);
    callbacksThisAction_ = 0;
    platform_.keys.down.clear();
    if (spaceHeld_)
        platform_.keys.down.push_back(platform::Key::Space);

    const bool ran = invoke(a, arg);
    if (!failure_.empty())
        return;
    const State after = State::now();
    if (sessionIdle_ && ran && a != Action::AutomaticGame)
        fail(std::string(name(a)) + " ran while a session held the table");
    account(a, arg, ran, before, after);
    check(after, std::string("after ") + name(a));
}

void RandomDriver::actInside(Action a)
{
    const int arg = a == Action::Toggle ? pickToggle() : 0;
    const State before = State::now();
    note(std::string("  inside a step: ") + name(a) + (a == Action::Toggle ? " " + std::to_string(arg) : ""));
    const bool ran = invoke(a, arg);
    const State after = State::now();
    if (ran || !before.sameTable(after))
        fail(std::string(name(a)) + " ran inside another step (" + before.text() + " -> " + after.text() + ")");
    else
        ++tally_.refusedInside;
}

void RandomDriver::runSession()
{
    if (!failure_.empty())
        return;
    ++tally_.actions;
    const State before = State::now();
    note("session from " + before.text());
    ports_.display.clearLabels();
    callbacksThisAction_ = 0;

    std::optional<play::AutomaticSession> session;
    ++callDepth_;
    session.emplace();
    --callDepth_;
    const bool active = static_cast<bool>(*session);
    if (!failure_.empty())
        return;
    const State after = State::now();
    if (!active && !before.sameTable(after))
        fail("a refused session changed the table");
    // The session collects a pending win and returns an undealt wager.
    if (active && (before.status == 1 || before.status == 3))
        ledger_ = std::min<long long>(ledger_, kTop);
    sessionOpen_ = active;
    check(after, "after a session opened");
    if (!active || !failure_.empty()) {
        sessionOpen_ = false;
        return;
    }
    ++tally_.sessions;
    Module1::Table& t = Module1::table();
    t.VeryFast = chance(0.6);
    t.AutoFast = !t.VeryFast;
    const int games = 1 + below(6);
    for (int g = 0; g < games && failure_.empty(); ++g) {
        act(Action::AutomaticGame);
        // The session's loop lets the events run between its games.
        sessionIdle_ = true;
        for (int k = below(4); k > 0 && failure_.empty(); --k)
            platform::pump().yield();
        sessionIdle_ = false;
    }
    sessionOpen_ = false;
    ++quiet_;
    session.reset();
    --quiet_;
    t.VeryFast = false;
    t.AutoFast = false;
    if (failure_.empty())
        check(State::now(), "after a session closed");
}

int RandomDriver::playedWin(bool automatic, const State& before, const State& after)
{
    PlayedHand hand;
    hand.kind = after.kind;
    hand.by = automatic ? PlayedBy::AutomaticGame : PlayedBy::Table;
    hand.wager = automatic ? 1 : before.wager;
    // Held cards stay; each discarded position takes the next replacement.
    const Five dealt = automatic ? firstFive(after.row) : before.cards;
    for (int p = 0, k = 0; p < 5; ++p)
        hand.drawn[static_cast<std::size_t>(p)] = after.holds[static_cast<std::size_t>(p)]
                                                      ? dealt[static_cast<std::size_t>(p)]
                                                      : after.row[static_cast<std::size_t>(5 + k++)];
    hand.final = after.cards;
    hand.bonusCards = {after.row[10], after.row[11], after.row[12]};
    hand.labels = ports_.display.labels;
    hand.veryFast = Module1::table().VeryFast;
    hand.duringVeryFast = Module1::settings().P_DuringVFPlay;
    std::string fault;
    const int win = expectedWin(hand, fault);
    if (!fault.empty())
        fail(fault);
    return win;
}

void RandomDriver::account(Action a, int arg, bool ran, const State& before, const State& after)
{
    // Collecting a win or returning a wager saturates at the top of the range.
    auto settled = [&] { ledger_ = std::min<long long>(ledger_, kTop); };
    const int from = before.status;
    const int to = after.status;

    if (a == Action::AutomaticGame) {
        if (!ran)
            return;
        if (from == 1 || from == 3)
            settled();
        ledger_ += playedWin(true, before, after) - 1;
        settled();
        ++handsCounted_;
        ++tally_.automatic;
        return;
    }
    if (a == Action::GameSwitch) {
        if (ran)
            settled();
        return;
    }
    if (a == Action::Credits) {
        ledger_ += static_cast<long long>(after.credits) - before.credits;
        return;
    }

    // A win collected on the way (Repeat Bet collects, then bets again).
    const bool collects = a == Action::Collect || a == Action::ReturnKey || a == Action::PlayGame
                          || a == Action::AutoPlayTick || a == Action::RepeatBet || a == Action::PayoutGame;
    if (from == 3 && collects && to != 3)
        settled();

    // The draw: the hand's win against its wager.
    if (from == 2 && to != 2) {
        if (ports_.tutor.retried)
            fail("a retry from the warning dialog did not keep the hand");
        ledger_ += playedWin(false, before, after) - before.wager;
        ++handsCounted_;
        ++tally_.hands;
        if (to == 0)
            settled();
    } else if (from == 2 && ports_.tutor.retried && after.cards != before.cards) {
        fail("a retry changed the cards");
    }

    // A double-up round: its win against its stake.
    if (from == 4 && to != 4) {
        int pick = -1;
        if (a == Action::Toggle)
            pick = arg;
        else
            for (int p = 0; p < 5; ++p)
                if (before.holds[static_cast<std::size_t>(p)])
                    pick = p;
        if (pick < 0) {
            fail("a double-up round was settled without a pick");
            return;
        }
        if (after.picked != pick)
            fail("the round was settled on card " + std::to_string(after.picked) + ", not the pick "
                 + std::to_string(pick));
        ledger_ += expectedRoundWin(after.kind, before.win, after.dealer, after.row[static_cast<std::size_t>(pick)],
                                    firstFive(after.row))
                   - before.win;
        ++tally_.rounds;
        if (to == 0)
            settled();
    }
}

void RandomDriver::checkHandRules(const std::string& where)
{
    const Module1::Rules& r = Module1::rules();
    const int status = Module1::statusNumber(Module1::table().GameStatus);
    if (status != 1 && status != 2)
        return;
    const rules::GameRecord* game = rules::findGame(r.gamekind);
    if (!game) {
        fail("no game in force " + where);
        return;
    }
    const rules::RuleFlags& flags = r;
    if (flags.mask() != game->flags.mask() || r.N_Jokers != game->jokers || r.R_DucesWild != game->deucesWild
        || r.N_HandswithReturn != game->table.rows)
        fail("a hand in play " + where + " under the rules \"" + r.Rule_Name + "\", not the game's");
}

void RandomDriver::check(const State& s, const std::string& where)
{
    if (!failure_.empty())
        return;
    if (s.status < 0 || s.status > 4) {
        fail("status " + std::to_string(s.status) + " " + where);
        return;
    }
    if (s.value() != ledger_)
        fail("credits and the hand in play come to " + std::to_string(s.value()) + " " + where + ", the ledger to "
             + std::to_string(ledger_));
    if (s.status == 1 && (s.wager < 1 || s.wager > kMostBet))
        fail("a wager of " + std::to_string(s.wager) + " placed " + where);
    if (s.status == 2 && (s.wager < 1 || s.wager > kMostRideOrDouble))
        fail("a hand dealt for a wager of " + std::to_string(s.wager) + " " + where);
    if (s.status == 2 && s.cards != firstFive(s.row))
        fail("the cards in the hold phase are not the dealt ones " + where);
    if ((s.status == 3 || s.status == 4) && s.win < 1)
        fail("a pending win of " + std::to_string(s.win) + " " + where);
    if (s.status == 4 && s.win > kMostRideOrDouble)
        fail("a double-up stake of " + std::to_string(s.win) + " " + where);
    if (callDepth_ == 0 && s.busy != sessionOpen_)
        fail(std::string("the busy flag is ") + (s.busy ? "set" : "clear") + " " + where);
    if (s.hands != handsCounted_)
        fail("the statistics count " + std::to_string(s.hands) + " hands " + where + ", not "
             + std::to_string(handsCounted_));
    checkHandRules(where);
}

void RandomDriver::setPreferences()
{
    Module1::Settings& set = Module1::settings();
    set.P_DealSpeed = below(4);
    set.P_FlipSpeed = below(4);
    set.P_PayoutSpeed = below(4);
    set.P_DuringVFPlay = below(5);
    set.SoundPlay = chance(0.7);
    set.F_PayMusic = chance(0.3);
    set.F_Pause_beforeDraw = chance(0.5);
    set.F_DealMode = chance(0.03);
    Module_Animation::options() = {chance(0.5), chance(0.5), chance(0.5)};
    Module_StatStrategy::modes() = {chance(0.5), chance(0.5), chance(0.5), chance(0.5), false};
    Module1::table().OK_AutoPlay = chance(0.3);
    Module1::table().F_ShowControlPalette = chance(0.5);
    ports_.window.tutorStop = chance(0.5);
    constexpr double reentries[] = {0.01, 0.05, 0.2};
    reentry_ = reentries[below(3)];
    setLimits();
}

void RandomDriver::setLimits()
{
    // Mostly what the preferences dialog accepts, now and then what a
    // damaged file or a careless caller might hand over.
    auto pick = [&](std::initializer_list<int> good, std::initializer_list<int> bad) {
        const auto& from = chance(0.8) ? good : bad;
        return *(from.begin() + below(static_cast<int>(from.size())));
    };
    Module1::Settings& set = Module1::settings();
    set.N_MaxBet = pick({1, 5, 10, 50, 100, 1000}, {0, -5, 1001, 5000, kFloor, kTop});
    set.N_RideMax = pick({1, 50, 500, 5000, 10'000'000}, {0, -5, 10'000'001, kFloor, kTop});
    set.N_DoubleMax = pick({1, 50, 500, 5000, 10'000'000}, {0, -5, 10'000'001, kFloor, kTop});
}

void RandomDriver::setCredits()
{
    // The credit commands are refused while a step or a session runs.
    Module1::Table& t = Module1::table();
    if (t.F_Game_Busy)
        return;
    switch (below(4)) {
    case 0: t.N_Credits = kFloor + below(6); break;
    case 1: t.N_Credits = kTop - below(6); break;
    default: t.N_Credits = below(2000) - 100; break;
    }
}

void RandomDriver::countersAtTop()
{
    // Counters that a very long session, or a resume file, leaves at the
    // top of their range, and a last wager read from a file.
    Module1::table().N_GamePlayed = kTop - below(2);
    Module_Records::records().R_Times_SeqHits = kTop - below(2);
    Module_Records::records().R_Times_SeqNonHits = kTop - below(2);
    if (Module_DoubleDown::doubleDown().DD_TryLuck > 0)
        Module_DoubleDown::doubleDown().DD_TryLuck = kTop - below(3);
    constexpr int wagers[] = {1, 5, 50, 1000, 0, -3, 5000, kFloor, kTop};
    if (chance(0.5))
        Module1::table().LastWager = wagers[below(9)];
}

}  // namespace play_test
