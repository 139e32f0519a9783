/*
 * Drives the play controller with seeded random actions and checks each one against its own model
 * of the table. play() resets the state, picks actions weighted by game status, and for each one
 * takes a snapshot, invokes an entry point by a chosen route, predicts the result through Model
 * and the expected-pays helpers, and compares. The fake platform's yields reach callback(), which
 * now and then makes another call inside a running step and requires that call to be refused.
 * Sessions and fast runs have runners of their own. A ledger of what the player owns must always
 * equal the credits plus what the table holds, and the first failure ends the run with the recent
 * trace.
 */
#include "random_driver.h"

#include "expected_pays.h"
#include "play_fixture.h"

#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/commands/auto_play.h"
#include "play/commands/fast_play.h"
#include "play/commands/game_switch.h"
#include "play/commands/key_commands.h"
#include "play/commands/mainwindow_state.h"
#include "play/commands/menu_commands.h"
#include "play/commands/menu_enabling.h"
#include "play/commands/table_events.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/menu_item.h"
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
#include <set>
#include <vector>

namespace play_test {

namespace {

using Action = RandomDriver::Action;
using Route = RandomDriver::Route;
// kActionTable is indexed by the cast of an Action, so every action before Count needs a row in
// the same order.
constexpr int kActions = static_cast<int>(Action::Count);
// Counters stop at kTop instead of overflowing. A bet is allowed while the credits minus the bet
// stay at or above kFloor, so credits may go negative.
constexpr int kTop = std::numeric_limits<int>::max();
constexpr int kFloor = std::numeric_limits<int>::min();

// The ranges the table must keep whatever the preferences hold.
constexpr int kMostBet = 1000;
// A ride or double-up limit above this value, or below 1, is read as the default by limit().
constexpr int kMostRideOrDouble = 10'000'000;

// A sequence lets a count-up or a wait run this many callbacks, then the
// player presses space.
constexpr long kPatience = 3000;

// Each action: its name, how often the player chooses it by game status
// 0..4 (mostly what the status serves, everything now and then), and how
// often a window, a timer or a key calls it while a step runs (every entry
// point, the money ones most).
struct ActionRecord {
    // The name is used in the trace and in failure texts.
    const char* name;
    // The weight is indexed by game status; pickAction clamps the status to 0..4 before it looks
    // one up.
    std::array<int, 5> weight;
    // A weight of 0 means the action is never chosen inside a step; pickInside can also force a
    // weight to 0.
    int weightInside;
};

// Rows follow the order of the Action enum. Weights for statuses 0..4 favour what each status
// serves: Deal gets 12 at status 3, Bet One gets 6 at status 0, card toggles get 8 and 9 at
// statuses 2 and 4.
constexpr std::array<ActionRecord, kActions> kActionTable = {{
    {"Bet One", {6, 4, 1, 1, 1}, 1},
    {"Repeat Bet", {4, 1, 1, 4, 1}, 1},
    {"Deal", {1, 6, 6, 12, 1}, 2},
    {"Collect", {1, 1, 1, 4, 1}, 2},
    {"Ride", {3, 1, 1, 3, 1}, 1},
    {"Return", {6, 4, 5, 3, 3}, 2},
    {"AutoPlay_Action", {3, 3, 6, 2, 2}, 1},
    {"Play_Game", {2, 2, 2, 2, 2}, 1},
    {"card toggle", {1, 3, 8, 1, 9}, 2},
    {"Play_1Game", {6, 2, 2, 4, 1}, 4},
    {"session", {2, 1, 1, 3, 1}, 1},
    {"game switch", {1, 1, 1, 1, 1}, 1},
    {"Payout_Game", {2, 1, 1, 2, 1}, 3},
    {"preferences", {2, 2, 2, 2, 2}, 0},
    {"limits", {2, 2, 2, 2, 2}, 0},
    {"credits", {1, 1, 1, 1, 1}, 0},
    {"counters at top", {1, 1, 1, 2, 2}, 0},
    {"keys", {1, 1, 1, 1, 1}, 0},
    {"Clear_Statics", {1, 1, 1, 1, 1}, 0},
    {"Auto Play timer", {2, 2, 3, 2, 2}, 1},
    {"fast play", {2, 1, 1, 2, 1}, 1},
    {"menu command", {3, 3, 3, 3, 3}, 2},
}};

const char* name(Action a) { return kActionTable[static_cast<std::size_t>(a)].name; }

template <typename Weight>
Action pickBy(std::mt19937_64& random, Weight weight)
{
    // The weights are summed, r is drawn in [0, total - 1], and each weight is subtracted in turn
    // until r goes negative. With weights 6, 4, 1 and r = 7: 7 - 6 = 1, then 1 - 4 = -3, so the
    // second action is chosen. The draw needs a positive total.
    int total = 0;
    for (int a = 0; a < kActions; ++a)
        total += weight(static_cast<Action>(a));
    int r = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (int a = 0; a < kActions; ++a) {
        r -= weight(static_cast<Action>(a));
        if (r < 0)
            return static_cast<Action>(a);
    }
    // This is reached only if the loop ends without r going negative, which a positive total rules
    // out.
    return Action::ReturnKey;
}

// What the table holds for the hand in play: the wager until the hand is
// decided, then the win until it is collected.
long long held(int status, int wager, int win)
{
    // Statuses 1 and 2 hold the wager, statuses 3 and 4 hold the pending win, and any other status
    // holds nothing. State::value() adds this to the credits.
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
    // The first five of the 14 entries of the row are the dealt cards. playedWin reads entries
    // 5..9 as replacements and 10..12 as the bonus-draw cards.
    std::copy_n(row.begin(), 5, f.begin());
    return f;
}

// The limits as the table must read the preferences: a value outside its
// range stands for the default.
int limit(int value, int highest, int fallback) { return value >= 1 && value <= highest ? value : fallback; }
// For example, N_MaxBet 1000 stays 1000, while 0, -5 or 1001 all read as 50.
int maxBet() { return limit(Module1::settings().N_MaxBet, kMostBet, 50); }
int rideMax() { return limit(Module1::settings().N_RideMax, kMostRideOrDouble, 500); }
int doubleMax() { return limit(Module1::settings().N_DoubleMax, kMostRideOrDouble, 5000); }

// At kTop the counter stays put: kTop gives kTop, and kTop - 1 gives kTop.
int countedUp(int counter) { return counter < kTop ? counter + 1 : counter; }
// The 64-bit value is cut to the int range, so twice a win of two billion becomes kTop.
int saturated(long long value) { return creditsOf(value); }

// The keys of the table controls and of the card toggles.
constexpr char kSelectKeys[2][5] = {{'1', '2', '3', '4', '5'}, {'A', 'S', 'D', 'F', 'G'}};

using play::MenuItem;
using M = MenuItem;

// The menu items of the Games menu that name a game, and the other items.
bool isGameItem(MenuItem item) { return play::gameKindOfItem(item) != 0; }

std::string itemName(MenuItem item) { return std::string(play::menuItemName(item)); }

// The options the menu commands switch, as the driver reads them.
enum Option {
    // The order matches the brace list in State::now, which fills the Options array by position.
    kDealMode,
    kShowEV,
    kShowEVBeforeDraw,
    kShowBestPlay,
    kShowBestPlayBeforeDraw,
    kPauseBeforeDraw,
    kStopOnMiss,
    kAnimation,
    kNotice,
    kDirection,
    kPayMusic,
    kSound,
    kControlPalette,
    kCounter,
    kOptions
};
using Options = std::array<bool, kOptions>;

// The check mark an option item must show for the options: one flag, or the
// item of a choice (a deal mode; a tutor display off, at the draw, or before
// and at the draw).
bool marked(MenuItem item, const Options& o)
{
    switch (item) {
    // Each three-way choice is read from two flags. With kShowEV and kShowEVBeforeDraw both set,
    // only Tutor_ShowEV_beforeDraw is marked.
    case M::Tutor_Deal_Random: return !o[kDealMode];
    case M::Tutor_Deal_Hardhand: return o[kDealMode];
    case M::Tutor_ShowEV_off: return !o[kShowEV] && !o[kShowEVBeforeDraw];
    case M::Tutor_ShowEV: return o[kShowEV] && !o[kShowEVBeforeDraw];
    case M::Tutor_ShowEV_beforeDraw: return o[kShowEVBeforeDraw];
    case M::Tutor_ShowBestPlay_off: return !o[kShowBestPlay] && !o[kShowBestPlayBeforeDraw];
    case M::Tutor_ShowBestPlay: return o[kShowBestPlay] && !o[kShowBestPlayBeforeDraw];
    case M::Tutor_ShowBestPlay_beforeDraw: return o[kShowBestPlayBeforeDraw];
    case M::Tutor_Pause_beforeDraw: return o[kPauseBeforeDraw];
    case M::Tutor_Stop: return o[kStopOnMiss];
    case M::Option_Animation: return o[kAnimation];
    case M::Option_Notice: return o[kNotice];
    case M::Option_Direct: return o[kDirection];
    case M::Option_PayMusic: return o[kPayMusic];
    case M::Option_sound: return o[kSound];
    default: return false;
    }
}

// The marks a command shows again: those of the option it switches, the
// whole choice for a choice. (The palettes' items change their caption.)
std::vector<MenuItem> marksMoved(MenuItem item, bool shift)
{
    using List = std::vector<MenuItem>;
    // expectCommand requires each item listed here to get a mark from the command, and any other
    // mark the command sets counts as a failure.
    switch (item) {
    case M::Tutor_Deal_Random:
    case M::Tutor_Deal_Hardhand: return List{M::Tutor_Deal_Random, M::Tutor_Deal_Hardhand};
    case M::Tutor_ShowEV_off:
    case M::Tutor_ShowEV:
    case M::Tutor_ShowEV_beforeDraw: return List{M::Tutor_ShowEV_off, M::Tutor_ShowEV, M::Tutor_ShowEV_beforeDraw};
    case M::Tutor_ShowBestPlay_off:
    case M::Tutor_ShowBestPlay:
    case M::Tutor_ShowBestPlay_beforeDraw:
        return List{M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay, M::Tutor_ShowBestPlay_beforeDraw};
    case M::Option_sound: return shift ? List{} : List{item};  // with Shift the Sound Test window instead
    case M::Tutor_Pause_beforeDraw:
    case M::Tutor_Stop:
    case M::Option_Animation:
    case M::Option_Notice:
    case M::Option_Direct:
    case M::Option_PayMusic: return List{item};
    default: return List{};
    }
}

// The table's bookkeeping the driver predicts.
struct Book {
    // The field order matches the brace list in State::now, which fills a Book by position.
    int status = 0;
    int wager = 0;
    int win = 0;
    int lastWager = 0;
    int games = 0;
    int tryLuck = 0;
    int originalWin = 0;
    int ddWager = 0;
    int nextLuckWin = 0;
    bool autoPlay = false;
};

// The table as the rules of play move it, one primitive at a time, with the
// ledger of what the player owns and the credits a bet is tested against.
struct Model {
    Book b;
    long long credits;
    long long ledger;
    // A stored last wager outside 1..maxBet() is clamped: 0 bets 1, and 5000 with a limit of 50
    // bets 50.
    int lastBet() const { return std::clamp(b.lastWager, 1, maxBet()); }
    // With credits at kFloor + 3, a bet of 3 is covered and a bet of 4 is not.
    bool covers(long long bet) const { return credits - bet >= kFloor; }
    // The ledger is capped at kTop the same way credits saturate, so the two stay equal after a
    // saturating payment.
    void settleLedger() { ledger = std::min<long long>(ledger, kTop); }

    void newGame()
    {
        // Starting a game clears the win and the double-up rounds of the last hand.
        b.games = countedUp(b.games);
        b.tryLuck = 0;
        b.win = 0;
    }
    bool wagerStep()
    {
        // The bet is taken from lastBet(). If it is not covered, nothing changes and false is
        // returned, so callers check the result before dealing.
        const int bet = lastBet();
        if (!covers(bet))
            return false;
        newGame();
        b.wager = bet;
        credits -= bet;
        b.status = 1;
        return true;
    }
    void deal() { b.status = 2; }
    void collect()
    {
        // Only the credits move, since the ledger already counted the win while it was held. The
        // cap keeps the ledger in line when the credits saturate.
        credits = std::min<long long>(credits + b.win, kTop);
        settleLedger();
        b.status = 0;
    }
    void returnWager()
    {
        // Credits saturate at the top of their range, as a collect does.
        credits = std::min<long long>(credits + b.wager, kTop);
        settleLedger();
        b.wager = 0;
        b.status = 0;
    }
    // What a game switch, a session or a fast run does first.
    void settle()
    {
        if (b.status == 3)
            collect();
        else if (b.status == 1)
            returnWager();
    }
    // A hand drawn with this win (a retry from the warning dialog keeps it
    // in the hold phase).
    void drawn(int win)
    {
        // The wager already counted as held, so the ledger moves by the difference. A wager of 5
        // and a win of 20 add 15, and a loss takes 5 off.
        ledger += static_cast<long long>(win) - b.wager;
        b.win = win;
        if (win == 0) {
            b.status = 0;
            settleLedger();
        } else if (win <= doubleMax()) {
            b.status = 3;
        } else {
            credits = std::min<long long>(credits + win, kTop);
            settleLedger();
            b.status = 0;
        }
    }
    void roundStarts()
    {
        // Only the first round of a run of double-ups records the win it started from.
        if (b.tryLuck == 0)
            b.originalWin = b.win;
        b.ddWager = b.win;
        // The stake doubled, saturated: a win of 1,500,000,000 gives kTop as the next win.
        b.nextLuckWin = saturated(2LL * b.win);
        b.tryLuck = countedUp(b.tryLuck);
        b.status = 4;
    }
    void roundSettled(int newWin)
    {
        // The held amount changes from the stake to the round's win, so the ledger moves by the
        // difference. A stake of 40 that wins 80 adds 40, and a loss takes 40 off.
        ledger += static_cast<long long>(newWin) - b.win;
        b.win = newWin;
        if (newWin == 0) {  // lost: nothing special and a lower card
            b.status = 0;
            settleLedger();
        } else if (newWin <= doubleMax()) {
            // A won round counts one more round on top of the one counted when it started.
            b.tryLuck = countedUp(b.tryLuck);
            b.nextLuckWin = saturated(2LL * newWin);
            b.status = 3;
        } else {
            credits = std::min<long long>(credits + newWin, kTop);
            settleLedger();
            b.status = 0;
        }
    }
};

}  // namespace

// Everything the driver compares, read at one moment from the table, the double-up, the rules, the
// settings, the tutor modes and the animation options.
struct RandomDriver::State {
    Book book;
    int credits = 0;
    int kind = 0;
    bool busy = false;
    Five cards{};
    std::array<int, 14> row{};
    std::array<bool, 5> holds{};
    int dealer = 0;
    int picked = 0;
    int ddCode = 0;
    // The sum over every row of all three frequency tables; check() compares it with
    // handsCounted_.
    double hands = 0;
    std::array<double, 41> freq{};  // hands counted by pay-table row
    // The options the menu commands switch, and the windows they opened.
    Options options{};
    // Counts per window slot of the windows the command seams opened; snapshot() copies them from
    // seams_.
    std::array<long, 14> opened{};

    static State now()
    {
        const Module1::Table& t = Module1::table();
        const Module1::Settings& set = Module1::settings();
        const Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
        const Module_StatStrategy::Modes& modes = Module_StatStrategy::modes();
        const Module_Animation::Options& anim = Module_Animation::options();
        State s;
        const int status = Module1::statusNumber(t.GameStatus);
        s.book = {status,        t.N_Wager,      t.N_Win,     t.LastWager,    t.N_GamePlayed,
                  dd.DD_TryLuck, dd.OriginalWin, dd.DD_Wager, dd.NextLuckWin, t.OK_AutoPlay};
        s.credits = t.N_Credits;
        s.kind = Module1::rules().gamekind;
        s.busy = t.F_Game_Busy;
        for (int p = 0; p < 5; ++p) {
            s.cards[static_cast<std::size_t>(p)] = Module_Count::shared().D_Cards[static_cast<std::size_t>(p + 1)];
            s.holds[static_cast<std::size_t>(p)] = dd.Btn_Select[static_cast<std::size_t>(p)];
        }
        s.row = Module1::rules().RowCards;
        s.dealer = dd.DD_DealerCard;
        s.picked = dd.DD_PlayerSelected;
        s.ddCode = dd.DD_HRank;
        for (std::size_t r = 0; r < s.freq.size(); ++r)
            s.freq[r] = t.S0_FREQ[r] + t.S1_FREQ[r] + t.S2_FREQ[r];
        s.hands = std::accumulate(s.freq.begin(), s.freq.end(), 0.0);
        s.options = {set.F_DealMode,
                     modes.F_ShowEV,
                     modes.F_ShowEV_beforeDraw,
                     modes.F_ShowBestPlay,
                     modes.F_ShowBestPlay_beforeDraw,
                     set.F_Pause_beforeDraw,
                     modes.F_StopOnMiss,
                     anim.Animation,
                     anim.Notice,
                     anim.Direction,
                     set.F_PayMusic,
                     set.SoundPlay,
                     t.F_ShowControlPalette,
                     t.F_ShowCounter};
        return s;
    }

    // check() requires this to equal ledger_ after every action.
    long long value() const { return credits + held(book.status, book.wager, book.win); }

    // What a call that was refused must leave as it found it.
    bool sameTable(const State& o) const
    {
        const Book& a = book;
        const Book& b = o.book;
        return a.status == b.status && credits == o.credits && a.wager == b.wager && a.win == b.win
               && a.lastWager == b.lastWager && a.games == b.games && a.tryLuck == b.tryLuck
               && a.originalWin == b.originalWin && a.ddWager == b.ddWager && a.nextLuckWin == b.nextLuckWin
               && kind == o.kind && cards == o.cards && row == o.row && hands == o.hands;
    }

    std::string text() const
    {
        return "status " + std::to_string(book.status) + " credits " + std::to_string(credits) + " wager "
               + std::to_string(book.wager) + " win " + std::to_string(book.win) + " last "
               + std::to_string(book.lastWager) + " games " + std::to_string(book.games) + " try "
               + std::to_string(book.tryLuck);
    }
};

// The platform's random source is seeded from the same seed but a different value, so its draws
// differ from the driver's. The command ports in force are saved, and the destructor puts them
// back.
RandomDriver::RandomDriver(std::uint64_t seed)
    : random_(seed), platform_(seed * 7919 + 1), ports_(*this, platform_),
      previousCommandPorts_(play::commands::commandPorts())
{
    play::commands::commandPorts() = {&seams_, nullptr, nullptr};
}

RandomDriver::~RandomDriver()
{
    resetPlayState();
    play::commands::mainwindowState() = {};
    play::commands::commandPorts() = previousCommandPorts_;
}

bool RandomDriver::chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

// n must be positive; the result lies in 0..n - 1.
int RandomDriver::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

void RandomDriver::note(const std::string& line)
{
    // Only the last 40 lines are kept; they become the tail of a failure text.
    trace_.push_back(line);
    if (trace_.size() > 40)
        trace_.pop_front();
}

void RandomDriver::fail(const std::string& what)
{
    // Only the first failure is kept. Every loop and runner stops once failure_ is set, so later
    // faults would follow from the first.
    if (!failure_.empty())
        return;
    failure_ = what + "\n  in game " + std::to_string(Module1::rules().gamekind) + " (" + snapshot().text()
               + ", ledger " + std::to_string(ledger_) + "), after:";
    for (const std::string& line : trace_)
        failure_ += "\n    " + line;
}

RandomDriver::State RandomDriver::snapshot() const
{
    // opened comes from the seams, which State::now does not read.
    State s = State::now();
    s.opened = seams_.opened;
    return s;
}

bool RandomDriver::tutorEligible() const
{
    // The engine analyses a game with fewer than two wild cards, no bonus
    // draw and an engine rule model.
    const rules::GameRecord* game = rules::findGame(Module1::rules().gamekind);
    // The same rule gates sessions, fast runs and several menu items in checkMenus, so all three
    // predictions follow the game's catalogue record.
    return game && game->jokers < 2 && !game->has(rules::BonusDraw) && !game->has(rules::KickerBonusDraw)
           && game->engineModel != rules::engine_model::None
           && game->engineModel != rules::engine_model::BonusDrawNoModel;
}

std::string RandomDriver::play(int kind, int actions)
{
    // Everything a previous play() call left is cleared, so one driver can run several sequences.
    resetPlayState();
    play::commands::mainwindowState() = {};
    failure_.clear();
    trace_.clear();
    platform_.keys.commandHeld = false;
    platform_.keys.optionHeld = false;
    platform_.keys.shiftHeld = false;
    platform_.keys.down.clear();
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    // Each window slot is present with a 3-in-4 chance for the whole sequence. Commands whose
    // window is absent must open nothing and be disabled.
    for (bool& present : seams_.present)
        present = chance(0.75);
    setPreferences();
    // The ledger starts equal to the credits, with nothing held, so the first check at status 0
    // holds.
    Module1::table().N_Credits = 1000;
    ledger_ = 1000;
    handsCounted_ = 0;
    check(snapshot(), "at the start");

    for (int n = 0; n < actions && failure_.empty(); ++n) {
        // The status is read before each action, so the weights follow the table as it stands.
        const Pick p = pickAction(Module1::statusNumber(Module1::table().GameStatus));
        if (p.action == Action::Session)
            runSession();
        else if (p.action == Action::FastPlay)
            runFastPlay();
        else
            act(p);
        // Messages are cleared after each action so they do not pile up across the sequence.
        platform_.messages.messages.clear();
    }
    return failure_;
}

RandomDriver::Pick RandomDriver::completed(Action a)
{
    Pick p{a};
    switch (a) {
    case Action::BetOne:
    case Action::Deal:
    case Action::Collect:
    case Action::Ride:
    // These actions draw one of the four routes: control, click, palette or key.
    case Action::Toggle: p.route = static_cast<Route>(below(4)); break;
    case Action::RepeatBet: {
        constexpr Route routes[] = {Route::Control, Route::Palette, Route::Key};
        p.route = routes[below(3)];
        break;
    }
    // Only the first three routes are drawn; invoke runs Return_Action as a step for both control
    // and palette.
    case Action::ReturnKey: p.route = static_cast<Route>(below(3)); break;
    case Action::GameSwitch: {
        // A game of the catalogue, now and then the game in force, or an
        // item of the Games menu without a game.
        if (chance(0.05)) {
            // The item of the Games menu without a game, which checkMenus expects to be disabled
            // and the switch must ignore.
            p.item = M::Game_18;
            break;
        }
        const rules::GameRecord& game =
            rules::kCatalogue[static_cast<std::size_t>(below(static_cast<int>(rules::kCatalogue.size())))];
        // One time in ten the game already in force is chosen, to see a switch that must change
        // nothing. Half the time it goes through the game's menu item instead of Game_Action.
        p.arg = chance(0.1) ? Module1::rules().gamekind : static_cast<int>(game.kind);
        if (chance(0.5))
            p.item = play::gameMenuItem(p.arg);
        break;
    }
    case Action::MenuCommand: {
        const play::commands::EnablingEntry& entry = play::commands::kEnablingTable[static_cast<std::size_t>(
            below(static_cast<int>(play::commands::kEnablingTable.size())))];
        p.item = entry.item;
        break;
    }
    default: break;
    }
    if (a == Action::Toggle)
        p.arg = below(5);
    // A key that is not down models a released key, which expectTable treats as a refused press
    // for the command keys.
    p.keyDown = chance(0.85);
    return p;
}

RandomDriver::Pick RandomDriver::pickAction(int status)
{
    const std::size_t s = static_cast<std::size_t>(std::clamp(status, 0, 4));
    // The clamp keeps a status outside 0..4 from indexing past the weights.
    Pick p = completed(pickBy(random_, [s](Action a) { return kActionTable[static_cast<std::size_t>(a)].weight[s]; }));
    // The game items and the fast modes have actions of their own; here their
    // items only when the menu has them disabled, to see them refused.
    while (p.action == Action::MenuCommand
           && (isGameItem(*p.item) || p.item == M::Option_AutoFast || p.item == M::Option_VeryFast)) {
        const auto it = ports_.window.enabled.find(*p.item);
        if (it != ports_.window.enabled.end() && !it->second)
            break;
        p = completed(Action::MenuCommand);
    }
    return p;
}

RandomDriver::Pick RandomDriver::pickInside()
{
    // Nothing in the program calls the automatic game from an event: only
    // the run of a session or a fast mode does, and inside an automatic
    // game a call is refused.
    const bool noAutomatic = (fastRunning_ || sessionOpen_) && !automaticNow_;
    Pick p = completed(pickBy(random_, [noAutomatic](Action a) {
        if (noAutomatic && (a == Action::AutomaticGame || a == Action::Session))
            return 0;
        return kActionTable[static_cast<std::size_t>(a)].weightInside;
    }));
    // The menu commands that a step must refuse: the game switch, the
    // automatic play, the credits and the pay editor. (The options and the
    // windows are no part of the table and may change at any time.)
    auto refusedInside = [](MenuItem item) {
        return isGameItem(item) || item == M::Option_AutoFast || item == M::Option_VeryFast || item == M::Option_Auto
               || item == M::Control_Insert || item == M::Control_Clear || item == M::Tool_ChangePay;
    };
    while (p.action == Action::MenuCommand && !refusedInside(*p.item))
        p = completed(Action::MenuCommand);
    return p;
}

void RandomDriver::callback()
{
    // After 3000 callbacks in one action, Space is held down so that a long count-up or wait ends.
    if (++callbacksThisAction_ > kPatience)
        platform_.keys.down = {platform::Key::Space};
    // During a fast run the countdown presses Ctrl when it runs out, which ends the run.
    if (fastRunning_ && --fastStopIn_ <= 0)
        platform_.keys.commandHeld = true;
    // Nothing is checked or called while quiet_ is set, after a failure, or outside a step unless
    // the session sits between its games.
    if (quiet_ > 0 || !failure_.empty() || (callDepth_ == 0 && !sessionIdle_))
        return;

    const int status = Module1::statusNumber(Module1::table().GameStatus);
    if (status < 0 || status > 4)
        fail("status " + std::to_string(status) + " during a step");
    if (callDepth_ > 0)
        checkHandRules("during a step");

    // Between the parts of an entry point that are no step (a hold toggle,
    // a menu command), nothing is inside a step to refuse a call.
    if (callDepth_ > 0 && !Module1::table().F_Game_Busy)
        return;
    // Calls nest at most two deep, and each callback makes one with the reentry_ chance chosen by
    // setPreferences.
    if (nested_ >= 2 || !chance(reentry_))
        return;
    ++nested_;
    ++tally_.callbacks;
    const Pick p = pickInside();
    // Inside a step the call must be refused. Between a session's games it is judged as an
    // ordinary action, except for another session or fast run.
    if (callDepth_ > 0)
        actInside(p);
    else if (p.action != Action::Session && p.action != Action::FastPlay)
        act(p);
    --nested_;
}

bool RandomDriver::step(bool (*entry)())
{
    // The depth counter tells callbacks that a step is running. The entry's own result is
    // returned, so account can tell whether it ran.
    ++callDepth_;
    const bool ran = entry();
    --callDepth_;
    return ran;
}

template <typename F>
bool RandomDriver::guardedCall(F f)
{
    ++callDepth_;
    f();
    --callDepth_;
    // Always false: handlers report nothing, so a refused call inside a step is judged by the
    // table alone.
    return false;
}

template <void (*Entry)()>
bool voidEntry()
{
    Entry();
    return false;
}

bool RandomDriver::invoke(const Pick& p)
{
    using play::commands::PaletteButton;
    // A key event: the key at the command's place is down or not.
    auto key = [&](char k) {
        const play::commands::KeyBinding* binding = play::commands::findKeyBinding(std::string_view(&k, 1));
        auto& down = platform_.keys.down;
        // The key's place is pushed only if the press is down and the place is not already held. A
        // key without a binding or a place is sent with nothing pushed.
        const bool press = binding && binding->place && p.keyDown
                           && std::find(down.begin(), down.end(), *binding->place) == down.end();
        if (press)
            down.push_back(*binding->place);
        guardedCall([k] { play::commands::Event_KeyDown(std::string_view(&k, 1)); });
        if (press) {
            // A long count-up may have replaced the keys held meanwhile.
            const auto it = std::find(down.begin(), down.end(), *binding->place);
            if (it != down.end())
                down.erase(it);
        }
        return false;
    };
    // The route chooses the entry point. A click route with no click handler falls back to the
    // control's step.
    auto control = [&](bool (*entry)(), void (*click)(), PaletteButton button, char k) {
        switch (p.route) {
        case Route::Control: return step(entry);
        case Route::Click: return click ? guardedCall(click) : step(entry);
        case Route::Palette: return guardedCall([button] { play::commands::PaletteButton_Action(button); });
        case Route::Key: return key(k);
        }
        return false;
    };

    switch (p.action) {
    case Action::BetOne:
        return control(&Module1::Ctrl_1Bet, &play::commands::Canvas3_MouseDown, PaletteButton::OneBet, 'C');
    case Action::RepeatBet: return control(&Module1::Ctrl_RepeatBet, nullptr, PaletteButton::Repeat, 'V');
    case Action::Deal:
        return control(&Module1::Ctrl_Deal, &play::commands::Canvas6_MouseDown, PaletteButton::Deal, ' ');
    case Action::Collect:
        return control(&Module1::Ctrl_Collect, &play::commands::Canvas5_MouseDown, PaletteButton::Collect, 'Z');
    case Action::Ride:
        return control(&Module1::Ctrl_Ride, &play::commands::Canvas4_MouseDown, PaletteButton::Ride, 'X');
    case Action::ReturnKey:
        switch (p.route) {
        case Route::Click: return guardedCall(&play::commands::Canvas2_MouseDown);
        case Route::Key: return guardedCall(&play::commands::PushButton1_Action);
        default: return step(&play::Return_Action);
        }
    case Action::AutoPlayTick: return step(&play::AutoPlay_Action);
    case Action::PlayGame: return step(&Module1::Play_Game);
    case Action::AutomaticGame: {
        // The outer value is restored so that an automatic game nested inside another leaves the
        // flag as the outer one set it.
        const bool outer = automaticNow_;
        automaticNow_ = true;
        const bool ran = step(&Module1::Play_1Game);
        automaticNow_ = outer;
        return ran;
    }
    case Action::PayoutGame: return step(&voidEntry<&Module1::Payout_Game>);
    case Action::Toggle: {
        const int i = p.arg;
        switch (p.route) {
        case Route::Click: return guardedCall([i] { play::commands::Canvas1_MouseDown(i); });
        case Route::Palette: return guardedCall([i] { play::commands::SelectButton1_Action(i); });
        case Route::Key: return key(kSelectKeys[below(2)][i]);
        default: return guardedCall([i] { Module_DoubleDown::B_SelectToggle(i); });
        }
    }
    case Action::Session: {
        // Only a refused one: the session's own run is runSession().
        ++callDepth_;
        const bool active = static_cast<bool>(play::AutomaticSession());
        --callDepth_;
        return active;
    }
    case Action::FastPlay: {
        // Only a refused one: the run itself is runFastPlay().
        ++callDepth_;
        // Very Fast with pacing 1, 1. Only a value, meaning the run happened, counts as ran.
        const bool ran = play::commands::runFastPlay(play::commands::FastMode::VeryFast, {1, 1}).has_value();
        --callDepth_;
        return ran;
    }
    case Action::GameSwitch: {
        ++callDepth_;
        // Choosing the game in force is answered true as well: whether a
        // switch was made shows in the table.
        if (p.item)
            play::commands::runCommand(*p.item);
        else
            play::commands::Game_Action(p.arg);
        --callDepth_;
        return false;
    }
    case Action::MenuCommand: {
        ++tally_.commands;
        // Auto Fast and Very Fast come here only when the menu has them
        // disabled; should one run all the same, Ctrl ends it.
        const bool fast = (p.item == M::Option_AutoFast || p.item == M::Option_VeryFast) && !fastRunning_;
        if (fast) {
            fastRunning_ = true;
            fastStopIn_ = 50;
        }
        // The checked map is cleared so expectCommand sees only the marks this command set.
        ports_.window.checked.clear();
        guardedCall([&p] { play::commands::runCommand(*p.item); });
        if (fast) {
            fastRunning_ = false;
            platform_.keys.commandHeld = false;
        }
        return false;
    }
    case Action::AutoPlayTimer: return guardedCall(&play::commands::Timer1_Action);
    case Action::Preferences: setPreferences(); return false;
    case Action::Limits: setLimits(); return false;
    case Action::Credits: setCredits(); return false;
    case Action::CountersAtTop: countersAtTop(); return false;
    case Action::Keys:
        // The held modifiers persist into later actions until the next Keys action or the next
        // play().
        platform_.keys.commandHeld = chance(0.3);
        platform_.keys.optionHeld = chance(0.05);
        platform_.keys.shiftHeld = chance(0.1);
        spaceHeld_ = chance(0.2);
        return false;
    case Action::ClearStatistics:
        // Clearing the statistics runs with callbacks muted, so no call is made inside it.
        ++quiet_;
        Module1::Clear_Statics();
        --quiet_;
        return false;
    case Action::Count: break;
    }
    return false;
}

void RandomDriver::act(Pick p)
{
    if (!failure_.empty())
        return;
    ++tally_.actions;
    const State before = snapshot();
    if (p.route == Route::Key && p.action == Action::Deal && spaceHeld_)
        p.keyDown = true;  // the space bar is held anyway
    std::string what = name(p.action);
    if (p.action == Action::Toggle)
        what += " " + std::to_string(p.arg);
    if (p.item)
        what += " " + itemName(*p.item);
    else if (p.action == Action::GameSwitch)
        what += " to " + std::to_string(p.arg);
    constexpr const char* routes[] = {"", " (click)", " (palette)", " (key)"};
    what += routes[static_cast<int>(p.route)];
    if (p.route == Route::Key && !p.keyDown)
        what += " released";
    note(std::string(nested_ > 0 ? "  between games: " : "") + what + " from " + before.text());

    // Each action starts with no labels, a fresh 50% choice of retrying from the tutor's warning,
    // a sound length of 0..3, and only Space down if it is held.
    ports_.display.clearLabels();
    ports_.tutor.retried = false;
    ports_.tutor.retry = chance(0.5);
    ports_.sound.length = below(4);
    callbacksThisAction_ = 0;
    platform_.keys.down.clear();
    if (spaceHeld_)
        platform_.keys.down.push_back(platform::Key::Space);

    const bool ran = invoke(p);
    if (!failure_.empty())
        return;
    const State after = snapshot();
    // account predicts and compares before check tests the invariants, so a wrong prediction is
    // reported first.
    account(p, ran, before, after);
    check(after, "after " + what);
}

void RandomDriver::actInside(Pick p)
{
    const State before = snapshot();
    note(std::string("  inside a step: ") + name(p.action)
         + (p.action == Action::Toggle ? " " + std::to_string(p.arg) : "") + (p.item ? " " + itemName(*p.item) : ""));
    const bool ran = invoke(p);
    const State after = snapshot();
    // A call inside a step fails if its entry reports a run, or if anything in sameTable moved.
    if (ran || !before.sameTable(after))
        fail(std::string(name(p.action)) + " ran inside another step (" + before.text() + " -> " + after.text() + ")");
    else
        ++tally_.refusedInside;
}

void RandomDriver::runSession()
{
    if (!failure_.empty())
        return;
    ++tally_.actions;
    const State before = snapshot();
    note("session from " + before.text());
    ports_.display.clearLabels();
    callbacksThisAction_ = 0;

    std::optional<play::AutomaticSession> session;
    ++callDepth_;
    // The session is built inside a step depth so its callbacks test refusals. It lives in an
    // optional so it can be destroyed later under quiet_.
    session.emplace();
    --callDepth_;
    const bool active = static_cast<bool>(*session);
    if (!failure_.empty())
        return;
    const State after = snapshot();
    const int s = before.book.status;
    // A session opens only at status 0, 1 or 3, outside a step, in a game the engine analyses;
    // fast runs follow the same rule.
    const bool mayStart = !before.busy && s != 2 && s != 4 && tutorEligible();
    if (active != mayStart)
        fail(std::string("a session ") + (active ? "opened" : "was refused") + " from " + before.text());
    if (!active && !before.sameTable(after))
        fail("a refused session changed the table");
    if (active) {
        // The session collects a pending win, returns an undealt wager and
        // leaves a double-up to the game itself.
        Model m{before.book, before.credits, ledger_};
        // Settling models the collect or the return made on opening; the double-up rounds are
        // cleared with it.
        m.settle();
        m.b.tryLuck = 0;
        ledger_ = m.ledger;
        if (after.book.status != m.b.status || after.book.tryLuck != 0 || after.book.games != m.b.games
            || after.book.lastWager != m.b.lastWager)
            fail("a session opened to " + after.text() + " from " + before.text());
    }
    sessionOpen_ = active;
    check(after, "after a session opened");
    if (!active || !failure_.empty()) {
        sessionOpen_ = false;
        return;
    }
    ++tally_.sessions;
    Module1::Table& t = Module1::table();
    // One of the two speeds is set for the session's games; both are cleared after it.
    t.VeryFast = chance(0.6);
    t.AutoFast = !t.VeryFast;
    const int games = 1 + below(6);
    for (int g = 0; g < games && failure_.empty(); ++g) {
        act(Pick{Action::AutomaticGame});
        // The session's loop lets the events run between its games.
        sessionIdle_ = true;
        // Zero to three yields between games give the events a chance to run while sessionIdle_
        // lets callbacks act.
        for (int k = below(4); k > 0 && failure_.empty(); --k)
            platform::pump().yield();
        sessionIdle_ = false;
    }
    sessionOpen_ = false;
    ++quiet_;
    // Destroying the session under quiet_ keeps callbacks from acting while it closes.
    session.reset();
    --quiet_;
    t.VeryFast = false;
    t.AutoFast = false;
    if (failure_.empty())
        check(snapshot(), "after a session closed");
}

void RandomDriver::runFastPlay()
{
    if (!failure_.empty())
        return;
    ++tally_.actions;
    const State before = snapshot();
    const play::commands::FastMode mode =
        chance(0.5) ? play::commands::FastMode::AutoFast : play::commands::FastMode::VeryFast;
    // The pacing's second value is drawn from 1..8.
    const play::EventPacing pacing{1, 1 + below(8)};
    note(std::string(mode == play::commands::FastMode::AutoFast ? "Auto Fast" : "Very Fast") + " from "
         + before.text());
    ports_.display.clearLabels();
    callbacksThisAction_ = 0;
    // Ctrl held already ends the run before its first game; else it is
    // pressed after a while, and Alt now and then pauses.
    platform_.keys.commandHeld = chance(0.05);
    platform_.keys.optionHeld = chance(0.05);
    // Ctrl comes after 1..80 callbacks.
    fastStopIn_ = 1 + below(80);

    fastRunning_ = true;
    ++callDepth_;
    const std::optional<long> played = play::commands::runFastPlay(mode, pacing);
    const bool ran = played.has_value();
    --callDepth_;
    fastRunning_ = false;
    platform_.keys.commandHeld = false;
    platform_.keys.optionHeld = false;
    if (!failure_.empty())
        return;

    const State after = snapshot();
    const int s = before.book.status;
    const bool mayStart = !before.busy && s != 2 && s != 4 && tutorEligible();
    if (ran != mayStart) {
        fail(std::string("a fast run ") + (ran ? "ran" : "was refused") + " from " + before.text());
        return;
    }
    if (!ran) {
        if (!before.sameTable(after))
            fail("a refused fast run changed the table");
        check(after, "after a refused fast run");
        return;
    }

    const long games = *played;
    Model m{before.book, before.credits, ledger_};
    m.settle();
    m.b.tryLuck = 0;
    for (long g = 0; g < games; ++g)
        m.b.games = countedUp(m.b.games);
    if (games > 0) {
        // After at least one game, the wager shows 1, the bet of each fast game.
        m.b.wager = 1;
        ++tally_.fastRuns;
        tally_.fastGames += games;
    }
    handsCounted_ += static_cast<double>(games);

    // The credits: one credit a game and the pay of each hand counted, by
    // its pay-table row. A game whose wild cards multiply the pay, or a
    // balance near the ends of the range, takes the table's figure.
    const rules::GameRecord* game = rules::findGame(after.kind);
    const bool plainPays = game && game->wildWin == rules::WildWin::PayTable && !game->has(rules::JokerMultiTimes)
                           && !game->standInMultiplier;
    long long won = 0;
    // Each row pays its count of new hands times its pay in credits. A run of 10 games with 3 new
    // hands on a row paying 2 gives -10 + 6.
    for (int r = 1; game && r <= game->table.rows; ++r) {
        const double counted = after.freq[static_cast<std::size_t>(r)] - before.freq[static_cast<std::size_t>(r)];
        won += static_cast<long long>(counted) * creditsOf(game->table.row[static_cast<std::size_t>(r)].pay);
    }
    const long long expected = m.credits - games + won;
    // Near the ends of the range saturation could bend the sum, so there the table's figure is
    // taken as the ledger.
    if (plainPays && expected > kFloor / 2 && expected < kTop / 2 && m.credits < kTop / 2 && m.credits > kFloor / 2) {
        if (after.credits != expected)
            fail("a fast run of " + std::to_string(games) + " games left " + std::to_string(after.credits)
                 + " credits, its hands " + std::to_string(expected));
        m.ledger = expected;
    } else {
        m.ledger = after.credits;
    }
    ledger_ = m.ledger;

    const Book& a = after.book;
    if (a.status != 0 || a.games != m.b.games || a.tryLuck != 0 || a.lastWager != m.b.lastWager
        || (games > 0 && a.wager != 1))
        fail("a fast run of " + std::to_string(games) + " games ended at " + after.text());
    if (Module1::table().AutoFast || Module1::table().VeryFast)
        fail("the mode of a fast run is still on after it");
    check(after, "after a fast run");
}

int RandomDriver::playedWin(bool automatic, const State& before, const State& after)
{
    PlayedHand hand;
    hand.kind = after.kind;
    hand.by = automatic ? PlayedBy::AutomaticGame : PlayedBy::Table;
    // An automatic game always bets one credit and deals the first five of the row.
    hand.wager = automatic ? 1 : before.book.wager;
    // Held cards stay; each discarded position takes the next replacement.
    const Five dealt = automatic ? firstFive(after.row) : before.cards;
    for (int p = 0, k = 0; p < 5; ++p)
        hand.drawn[static_cast<std::size_t>(p)] = after.holds[static_cast<std::size_t>(p)]
                                                      ? dealt[static_cast<std::size_t>(p)]
                                                      : after.row[static_cast<std::size_t>(5 + k++)];
    hand.final = after.cards;
    hand.bonusCards = {after.row[10], after.row[11], after.row[12]};
    // The multiplier labels shown during the action are part of the expected win, so labels
    // cleared at the start of the action hold only this hand's.
    hand.labels = ports_.display.labels;
    hand.veryFast = Module1::table().VeryFast;
    hand.duringVeryFast = Module1::settings().P_DuringVFPlay;
    std::string fault;
    const int win = expectedWin(hand, fault);
    if (!fault.empty())
        fail(fault);
    return win;
}

void RandomDriver::account(const Pick& p, bool ran, const State& before, const State& after)
{
    if (p.action == Action::MenuCommand) {
        expectCommand(p, before, after);
        return;
    }
    if (p.action == Action::Credits) {
        // Credits set from outside change what the player owns, so the ledger follows them.
        ledger_ += static_cast<long long>(after.credits) - before.credits;
        return;
    }
    if (p.action == Action::Preferences) {
        // Auto Play is one of the preferences handed over.
        if (!before.sameTable(after))
            fail("the preferences changed the table");
        return;
    }
    if (p.action == Action::CountersAtTop) {
        // Values handed to the table from outside; nothing to predict.
        return;
    }
    if (p.action == Action::ClearStatistics) {
        handsCounted_ = 0;
        // Clearing the statistics must set the game counter to zero as well.
        if (after.book.games != 0)
            fail("the game counter is " + std::to_string(after.book.games) + " after the statistics were cleared");
        return;
    }
    if (p.action == Action::AutomaticGame && ran)
        ++tally_.automatic;
    expectTable(p, before, after);
}

void RandomDriver::expectTable(const Pick& p, const State& before, const State& after)
{
    Model m{before.book, before.credits, ledger_};
    const int s = before.book.status;
    const bool busy = before.busy;
    // A command key does nothing while its key is no longer down, and no
    // command key acts while a step runs.
    const bool placeKey = p.route == Route::Key && p.action != Action::Toggle && p.action != Action::ReturnKey;
    // The toggle and Return keys are exempt from the key-down rule; a busy table refuses every
    // route.
    const bool refused = busy || (placeKey && !p.keyDown);
    bool roundStarted = false;

    auto draw = [&] {
        // A retry leaves the hand in the hold phase, so no win is drawn and no hand is counted.
        if (ports_.tutor.retried)
            return;  // back to the hold phase
        m.drawn(playedWin(false, before, after));
        ++handsCounted_;
        ++tally_.hands;
    };
    auto reveal = [&](int pick) {
        if (pick < 0)
            return;  // no card picked: the step waits for one
        // The five are read from the row before the step, since a settled round may deal new ones.
        const Five five = firstFive(before.row);
        const int picked = five[static_cast<std::size_t>(pick)];
        m.roundSettled(expectedRoundWin(after.kind, m.b.win, before.dealer, picked, five));
        ++tally_.rounds;
        if (after.picked != pick)
            fail("the round was settled on card " + std::to_string(after.picked) + ", not the pick "
                 + std::to_string(pick));
    };
    // The last held position is the pick; with none held the result is -1 and reveal waits.
    auto lastPick = [&] {
        int pick = -1;
        for (int i = 0; i < 5; ++i)
            if (before.holds[static_cast<std::size_t>(i)])
                pick = i;
        return pick;
    };
    // One step of the state machine, as the Return key, a click on the
    // message strip or Auto Play runs it.
    auto oneStep = [&] {
        switch (s) {
        case 0: m.wagerStep(); break;
        case 1: m.deal(); break;
        case 2: draw(); break;
        case 3: m.collect(); break;
        case 4: reveal(lastPick()); break;
        }
    };

    switch (p.action) {
    case Action::BetOne:
        // One credit must be covered. From status 0 a new game starts with the wager reset, so a
        // pending collect never mixes into it.
        if (refused || !m.covers(1))
            break;
        if (s == 0) {
            m.newGame();
            m.b.wager = 0;
            m.b.status = 0;
        }
        // The wager grows by one up to maxBet(). Each credit bet also becomes the last wager, so
        // Repeat Bet repeats the latest total.
        if ((m.b.status == 0 || m.b.status == 1) && m.b.wager < maxBet()) {
            ++m.b.wager;
            --m.credits;
            m.b.lastWager = m.b.wager;
            m.b.status = 1;
        }
        break;
    case Action::RepeatBet:
        if (refused)
            break;
        // From status 3 the pending win is collected first, then the last wager is bet and dealt
        // if covered.
        if (s == 3)
            m.collect();
        if (m.b.status == 0 && m.covers(m.lastBet()) && m.wagerStep())
            m.deal();
        break;
    case Action::Deal:
        if (refused)
            break;
        if (s == 1) {
            m.deal();
        } else if (s == 2) {
            draw();
        } else if (s == 3 && m.b.win <= doubleMax()) {
            m.roundStarts();
            roundStarted = true;
        }
        break;
    case Action::Collect:
    case Action::PayoutGame:
        if (!refused && s == 3)
            m.collect();
        break;
    case Action::Ride:
        if (refused)
            break;
        // Ride needs a win within rideMax(). From status 0 it bets the whole maxBet() instead, if
        // covered.
        if (s == 3 && m.b.win <= rideMax()) {
            // The win becomes the wager: no credits move.
            m.b.games = countedUp(m.b.games);
            m.b.tryLuck = 0;
            m.b.wager = m.b.win;
            m.b.win = 0;
            m.deal();
        } else if (s == 0 && m.covers(maxBet())) {
            m.newGame();
            m.b.wager = maxBet();
            m.credits -= maxBet();
            m.b.lastWager = maxBet();
            m.deal();
        }
        break;
    case Action::ReturnKey:
        if (refused)
            break;
        if (s == 0) {
            if (m.wagerStep())
                m.deal();
        } else {
            oneStep();
        }
        break;
    case Action::PlayGame:
    case Action::AutoPlayTick:
        if (!refused)
            oneStep();
        break;
    case Action::AutoPlayTimer:
        // The timer acts only with Auto Play on and no close request, and then takes one step.
        if (refused || !before.book.autoPlay || play::commands::mainwindowState().closeRequested)
            break;
        oneStep();
        // A held Ctrl turns Auto Play off after that step.
        if (platform_.keys.commandHeld)
            m.b.autoPlay = false;
        break;
    case Action::Toggle:
        // A toggle in status 4 picks its card and settles the round; in other statuses it changes
        // holds only.
        if (!busy && s == 4)
            reveal(p.arg);
        break;
    case Action::AutomaticGame: {
        // The game a session or a simulator asks for: refused inside a step
        // and with cards on the table, else the hand in play settled first.
        if ((busy && !sessionOpen_) || s == 2 || s == 4)
            break;
        m.settle();
        if (!m.covers(1))
            break;
        m.newGame();
        m.b.wager = 1;
        m.credits -= 1;
        // The win less the one-credit bet goes to the ledger at once, since nothing is held after
        // the game.
        m.ledger += playedWin(true, before, after) - 1;
        m.settleLedger();
        m.b.status = 0;
        ++handsCounted_;
        break;
    }
    case Action::GameSwitch: {
        const int kind = p.item ? play::gameKindOfItem(*p.item) : p.arg;
        // A switch needs no step running and no cards waiting for a hold or a pick.
        const bool allowed = !busy && s != 2 && s != 4;
        if (kind == 0 || kind == before.kind || !allowed) {
            if (after.kind != before.kind)
                fail("the game changed to " + std::to_string(after.kind));
            break;
        }
        const std::optional<MenuItem> gameItem = play::gameMenuItem(kind);
        if (!gameItem) {
            fail("no Games item selects game " + std::to_string(kind));
            break;
        }
        const auto item = ports_.window.enabled.find(*gameItem);
        if (item != ports_.window.enabled.end() && !item->second)
            fail("a game switch ran while its menu item was disabled");
        m.settle();
        m.b.status = 0;
        // A real switch clears the statistics, so the game counter and the hand count restart from
        // zero.
        m.b.games = 0;  // the statistics are cleared
        handsCounted_ = 0;
        if (after.kind != kind)
            fail("the game switch to " + std::to_string(kind) + " left game " + std::to_string(after.kind));
        break;
    }
    default: break;
    }
    ledger_ = m.ledger;

    // The table against the prediction.
    const Book& e = m.b;
    const Book& a = after.book;
    std::string wrong;
    auto compare = [&](const char* what, long long expected, long long actual) {
        if (expected != actual)
            wrong += std::string(wrong.empty() ? "" : ", ") + what + " " + std::to_string(actual) + " (expected "
                     + std::to_string(expected) + ")";
    };
    compare("status", e.status, a.status);
    // The wager counts only from status 1 to 4, and the win only at statuses 3 and 4, where the
    // table holds them.
    if (e.status >= 1 && e.status <= 4)
        compare("wager", e.wager, a.wager);
    if (e.status == 3 || e.status == 4)
        compare("win", e.win, a.win);
    compare("last wager", e.lastWager, a.lastWager);
    compare("game counter", e.games, a.games);
    compare("double-up rounds", e.tryLuck, a.tryLuck);
    compare("double-up's first win", e.originalWin, a.originalWin);
    compare("double-up stake", e.ddWager, a.ddWager);
    compare("next double-up win", e.nextLuckWin, a.nextLuckWin);
    compare("Auto Play", e.autoPlay, a.autoPlay);
    if (!wrong.empty())
        fail(std::string(name(p.action)) + " left " + wrong);

    if (roundStarted) {
        // The round's cards: the dealer's from the dealer's own deck, the
        // player's five classified under the double-up's rule set.
        const Five five = firstFive(after.row);
        // Only the round that Deal started is checked here. A round won later deals again, but
        // that deal is not checked.
        if (!dealerDeckHolds(after.kind, after.dealer))
            fail("the dealer drew card " + std::to_string(after.dealer) + ", which the dealer's deck does not hold");
        const int code = doubleUpCode(after.kind, five);
        if (after.ddCode != code)
            fail("the double-up classed the player's five as " + std::to_string(after.ddCode) + ", not "
                 + std::to_string(code));
    }
}

void RandomDriver::expectCommand(const Pick& p, const State& before, const State& after)
{
    const MenuItem item = *p.item;
    const bool busy = before.busy;
    const int s = before.book.status;
    // An item the enabling pass never reached counts as enabled.
    const auto wasEnabled = [&] {
        const auto it = ports_.window.enabled.find(item);
        return it == ports_.window.enabled.end() || it->second;
    }();
    Book expected = before.book;
    long long credits = before.credits;
    Options options = before.options;
    auto flip = [&](Option option) { options[option] = !options[option]; };

    if (item == M::Control_Insert) {
        // With Shift held, Insert opens its window instead of adding 100 credits, which saturate
        // at kTop.
        if (!busy && !platform_.keys.shiftHeld)
            credits = saturated(credits + 100);
    } else if (item == M::Control_Clear) {
        if (!busy)
            credits = 0;
    } else if (item == M::Option_Clearstatics) {
        expected.games = 0;
        handsCounted_ = 0;
    } else if (item == M::Option_Auto) {
        if (!busy)
            expected.autoPlay = true;
    } else if (item == M::Tutor_Deal_Random || item == M::Tutor_Deal_Hardhand) {
        options[kDealMode] = item == M::Tutor_Deal_Hardhand;
    } else if (item == M::Tutor_ShowEV_off || item == M::Tutor_ShowEV || item == M::Tutor_ShowEV_beforeDraw) {
        options[kShowEV] = item != M::Tutor_ShowEV_off;
        options[kShowEVBeforeDraw] = item == M::Tutor_ShowEV_beforeDraw;
    } else if (item == M::Tutor_ShowBestPlay_off || item == M::Tutor_ShowBestPlay
               || item == M::Tutor_ShowBestPlay_beforeDraw) {
        options[kShowBestPlay] = item != M::Tutor_ShowBestPlay_off;
        options[kShowBestPlayBeforeDraw] = item == M::Tutor_ShowBestPlay_beforeDraw;
    } else if (item == M::Tutor_Pause_beforeDraw) {
        flip(kPauseBeforeDraw);
    } else if (item == M::Option_Animation) {
        flip(kAnimation);
    } else if (item == M::Option_Notice) {
        flip(kNotice);
    } else if (item == M::Option_Direct) {
        flip(kDirection);
    } else if (item == M::Option_PayMusic) {
        flip(kPayMusic);
    } else if (item == M::Option_sound) {
        if (!platform_.keys.shiftHeld)
            flip(kSound);
    } else if (item == M::Control_Palette) {
        flip(kControlPalette);
    } else if (item == M::Option_Counter) {
        flip(kCounter);
    } else if (item == M::Tutor_Stop) {
        flip(kStopOnMiss);
    }

    // The windows the command opens, where the program has them.
    std::array<long, 14> opened = before.opened;
    // A window is counted only where its slot is present, and only when the condition allows it.
    auto opens = [&](int window, bool when = true) {
        if (when && seams_.present[static_cast<std::size_t>(window)])
            ++opened[static_cast<std::size_t>(window)];
    };
    const bool shift = platform_.keys.shiftHeld;
    if (item == M::Tutor_Detail)
        opens(0);
    else if (item == M::Option_showstatics)
        opens(1);
    else if (item == M::File_Records)
        opens(2);
    else if (item == M::File_Preferences)
        opens(3);
    else if (item == M::Tool_Background)
        opens(4);
    else if (item == M::Tool_ChangePay)
        opens(5, !busy && s != 4);  // not on a step's pays, nor in a pick
    else if (item == M::Control_Insert)
        opens(6, !busy && shift);
    else if (item == M::Tool_Short)
        opens(7);
    else if (item == M::Tool_Bankruptcy)
        opens(8);
    else if (item == M::Option_sound)
        opens(11, shift);
    else if (item == M::About)
        opens(12);
    if (after.opened != opened)
        fail(itemName(item) + " opened the wrong windows");

    if (after.options != options)
        fail(itemName(item) + " left the options it switches wrong");
    // The options live in the program's state; their menu items' marks
    // follow them, and only theirs.
    const std::vector<MenuItem> moved = marksMoved(item, shift);
    // Every mark of the switched option must be set again and agree with the predicted options.
    for (MenuItem mark : moved) {
        const auto it = ports_.window.checked.find(mark);
        if (it == ports_.window.checked.end())
            fail(itemName(item) + " left the mark of " + itemName(mark) + " as it was");
        else if (it->second != marked(mark, options))
            fail(itemName(item) + (it->second ? " marked " : " unmarked ") + itemName(mark));
    }
    // Any other mark set counts as a fault.
    for (const auto& [mark, on] : ports_.window.checked)
        if (std::find(moved.begin(), moved.end(), mark) == moved.end())
            fail(itemName(item) + " moved the mark of " + itemName(mark));
    if (after.credits != credits)
        fail(itemName(item) + " left " + std::to_string(after.credits) + " credits, not " + std::to_string(credits));
    // Credits moved by a command change what the player owns, so the ledger follows the predicted
    // amount.
    ledger_ += credits - before.credits;
    const Book& a = after.book;
    if (a.status != expected.status || a.wager != expected.wager || a.win != expected.win
        || a.lastWager != expected.lastWager || a.games != expected.games || a.tryLuck != expected.tryLuck
        || a.autoPlay != expected.autoPlay || after.kind != before.kind || after.cards != before.cards)
        fail(itemName(item) + " changed the table: " + before.text() + " -> " + after.text());

    // The commands the menu disables while a step runs are refused by their
    // handlers too.
    if (!wasEnabled && busy
        && (credits != before.credits || a.autoPlay != before.book.autoPlay || after.kind != before.kind))
        fail(itemName(item) + " acted while its menu item was disabled");
}

void RandomDriver::checkHandRules(const std::string& where)
{
    const Module1::Rules& r = Module1::rules();
    const int status = Module1::statusNumber(Module1::table().GameStatus);
    // Only a wager placed or a hand in the hold phase must be under the game's own rules; other
    // phases may use other rule sets.
    if (status != 1 && status != 2)
        return;
    const rules::GameRecord* game = rules::findGame(r.gamekind);
    if (!game) {
        fail("no game in force " + where);
        return;
    }
    const rules::RuleFlags& flags = r;
    // The flag mask, wild cards, deuces and pay-table rows are compared with the game's catalogue
    // record.
    if (flags.mask() != game->flags.mask() || r.N_Jokers != game->jokers || r.R_DucesWild != game->deucesWild
        || r.N_HandswithReturn != game->table.rows)
        fail("a hand in play " + where + " under the rules \"" + r.Rule_Name + "\", not the game's");
}

void RandomDriver::checkMenus(const State& s, const std::string& where)
{
    // The enabling pass on the facts of the moment, through the window port.
    ++quiet_;
    ports_.window.enabled.clear();
    play::commands::Event_EnableMenuItems();
    --quiet_;

    // What the menus must offer: the game switch and the fast modes only
    // while no step runs and no cards wait for a hold or a pick; Auto Play,
    // the fast modes, the tutor's settings and the simulators only in a game
    // the engine analyses; the credit commands and the pay editor not while
    // a step runs (nor the editor in a pick); a command whose window the
    // program lacks never.
    const bool eligible = tutorEligible();
    const bool free = !s.busy;
    const int st = s.book.status;
    // A hand waiting for holds or a double-up waiting for a pick blocks the game switch and the
    // fast modes.
    const bool cardsOut = st == 2 || st == 4;
    auto has = [&](int window) { return seams_.present[static_cast<std::size_t>(window)]; };
    const std::set<MenuItem> never = {M::EditUndo, M::EditCut,  M::EditCopy,      M::EditPaste,        M::EditClear,
                                      M::Game_18,  M::Game_19,  M::Game_b04,      M::Game_b05,         M::Game_b06,
                                      M::Game_b07, M::Game_u01, M::Tutor_History, M::Tool_GameAnalisys};
    std::vector<std::pair<MenuItem, bool>> expected = {
        {M::Option_AutoFast, eligible && free && !cardsOut},
        {M::Option_VeryFast, eligible && free && !cardsOut},
        {M::Option_Auto, eligible && free},
        {M::Control_Insert, free},
        {M::Control_Clear, free},
        {M::Tool_ChangePay, free && st != 4 && has(5)},
        {M::Tutor_Detail, eligible && st != 4 && !(st == 0 && s.book.tryLuck > 0) && has(0)},
        {M::Tool_Short, eligible && has(7)},
        {M::Tool_Bankruptcy, eligible && has(8)},
        {M::File_Records, has(2)},
        {M::File_Preferences, has(3)},
        {M::Tool_Background, has(4)},
        {M::Option_showstatics, has(1)},
        {M::About, has(12)},
    };
    for (MenuItem item : {M::Tutor_DealMode, M::Tutor_Deal_Random, M::Tutor_Deal_Hardhand, M::Tutor_ShowEV_off,
                          M::Tutor_ShowEV, M::Tutor_ShowEV_beforeDraw, M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay,
                          M::Tutor_ShowBestPlay_beforeDraw, M::Tutor_Pause_beforeDraw, M::Tutor_Stop})
        expected.emplace_back(item, eligible);
    for (const rules::GameRecord& game : rules::kCatalogue) {
        const int kind = static_cast<int>(game.kind);
        if (const std::optional<MenuItem> item = play::gameMenuItem(kind))
            expected.emplace_back(*item, free && !cardsOut);
        else
            fail("no Games item selects game " + std::to_string(kind));
    }
    for (MenuItem item : never)
        expected.emplace_back(item, false);

    for (const auto& [item, on] : expected) {
        const auto it = ports_.window.enabled.find(item);
        if (it == ports_.window.enabled.end())
            fail("the enabling pass " + where + " left " + itemName(item) + " alone");
        else if (it->second != on)
            fail(itemName(item) + (on ? " disabled " : " enabled ") + where);
    }
    // The map holds each item once, so a size equal to the enabling table means the pass set no
    // item outside it.
    if (ports_.window.enabled.size() != play::commands::kEnablingTable.size())
        fail("the enabling pass set " + std::to_string(ports_.window.enabled.size()) + " items " + where);
}

void RandomDriver::check(const State& s, const std::string& where)
{
    if (!failure_.empty())
        return;
    const int status = s.book.status;
    if (status < 0 || status > 4) {
        fail("status " + std::to_string(status) + " " + where);
        return;
    }
    // The ledger invariant: credits plus what the table holds must equal everything the driver
    // credited or debited so far.
    if (s.value() != ledger_)
        fail("credits and the hand in play come to " + std::to_string(s.value()) + " " + where + ", the ledger to "
             + std::to_string(ledger_));
    if (status == 1 && (s.book.wager < 1 || s.book.wager > kMostBet))
        fail("a wager of " + std::to_string(s.book.wager) + " placed " + where);
    if (status == 2 && (s.book.wager < 1 || s.book.wager > kMostRideOrDouble))
        fail("a hand dealt for a wager of " + std::to_string(s.book.wager) + " " + where);
    if (status == 2 && s.cards != firstFive(s.row))
        fail("the cards in the hold phase are not the dealt ones " + where);
    if ((status == 3 || status == 4) && s.book.win < 1)
        fail("a pending win of " + std::to_string(s.book.win) + " " + where);
    if (status == 4 && s.book.win > kMostRideOrDouble)
        fail("a double-up stake of " + std::to_string(s.book.win) + " " + where);
    // A new hand leaves the double-up of the last one; a pick belongs to one.
    if ((status == 1 || status == 2) && s.book.tryLuck != 0)
        fail("a hand in play with " + std::to_string(s.book.tryLuck) + " double-up rounds " + where);
    if (status == 4 && s.book.tryLuck < 1)
        fail("a double-up pick without a round " + where);
    // Outside a step the busy flag is set exactly while a session is open.
    if (callDepth_ == 0 && s.busy != sessionOpen_)
        fail(std::string("the busy flag is ") + (s.busy ? "set" : "clear") + " " + where);
    if (s.hands != handsCounted_)
        fail("the statistics count " + std::to_string(s.hands) + " hands " + where + ", not "
             + std::to_string(handsCounted_));
    checkHandRules(where);
    // The menus are checked only outside a step, where the enabling pass sees settled facts.
    if (callDepth_ == 0 && failure_.empty())
        checkMenus(s, where);
}

void RandomDriver::setPreferences()
{
    Module1::Settings& set = Module1::settings();
    set.P_DealSpeed = below(4);
    set.P_FlipSpeed = below(4);
    set.P_PayoutSpeed = below(4);
    // Five possible rows for Very Fast, as playedWin hands them to expectWin.
    set.P_DuringVFPlay = below(5);
    set.SoundPlay = chance(0.7);
    set.F_PayMusic = chance(0.3);
    set.F_Pause_beforeDraw = chance(0.5);
    set.F_DealMode = chance(0.03);
    Module_Animation::options() = {chance(0.5), chance(0.5), chance(0.5)};
    // The fifth tutor mode starts off; F_StopOnMiss is drawn separately below.
    Module_StatStrategy::modes() = {chance(0.5), chance(0.5), chance(0.5), chance(0.5), false};
    Module1::table().OK_AutoPlay = chance(0.3);
    Module1::table().F_ShowControlPalette = chance(0.5);
    Module_StatStrategy::modes().F_StopOnMiss = chance(0.5);
    constexpr double reentries[] = {0.01, 0.05, 0.2};
    // Each sequence keeps one reentry chance of 1%, 5% or 20% until the next preferences action.
    reentry_ = reentries[below(3)];
    setLimits();
}

void RandomDriver::setLimits()
{
    // Mostly what the preferences dialog accepts, now and then what a
    // damaged file or a careless caller might hand over.
    auto pick = [&](std::initializer_list<int> good, std::initializer_list<int> bad) {
        // Eight draws in ten come from the accepted values, the rest from values that limit() must
        // read as defaults.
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
    // Credits are placed within six of either end of the range half the time, to test saturation
    // and covers().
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
    // The round count is raised only in a running double-up, since check() requires zero rounds on
    // a hand in play.
    if (Module_DoubleDown::doubleDown().DD_TryLuck > 0)
        Module_DoubleDown::doubleDown().DD_TryLuck = kTop - below(3);
    // These include values outside 1..maxBet() that lastBet() must clamp.
    constexpr int wagers[] = {1, 5, 50, 1000, 0, -3, 5000, kFloor, kTop};
    if (chance(0.5))
        Module1::table().LastWager = wagers[below(9)];
}

RandomDriver::Tally playSequences(int kind, const std::vector<std::uint64_t>& seeds, int actions)
{
    RandomDriver::Tally reached;
    for (std::uint64_t seed : seeds) {
        RandomDriver driver(seed);
        const std::string fault = driver.play(kind, actions);
        if (!fault.empty()) {
            // The first failing seed ends the loop; later seeds are not run.
            ADD_FAILURE() << "game " << kind << ", seed " << seed << ": " << fault;
            break;
        }
        // Only sequences that passed add to the returned tally.
        reached += driver.tally();
    }
    return reached;
}

std::vector<int> allGameKinds()
{
    std::vector<int> kinds;
    for (const rules::GameRecord& game : rules::kCatalogue)
        kinds.push_back(game.kind);
    return kinds;
}

}  // namespace play_test
