#pragma once

// Helpers shared by the play controller's own files; not for other layers.

#include "play/sound_port.h"

#include <array>
#include <string_view>

namespace play::detail {

// The interactive game and the automatic game tease a little differently.
enum class Variant { Interactive, Automatic };

// --- state of the controller that no other layer reads --------------------------
// The dealt hand in play was analysed by the engine.
inline bool handAnalysed = false;
// An automatic game is running: hold toggles wait until it has ended.
inline bool automaticGameRunning = false;
// Automatic sessions open (the run of a fast mode or a simulator), and
// those of them that show no game on the table.
inline int automaticSessions = 0;
inline int quietSessions = 0;
// Bonus draws made in the hand being played.
inline int bonusDraws = 0;

// --- pacing ------------------------------------------------------------------------
// A pause of n ticks of 1/60 s during which the event loop runs; n of 0 or
// less returns at once.
void wait(long long ticks);
// One pass of the event loop.
void yield();
// The Command key (Ctrl) is held now: per-card waits are skipped.
bool commandHeld();

// --- sound -------------------------------------------------------------------------
// Plays a sound while sound is on.
void playSound(Sound sound);
bool soundPlaying(Sound sound);
void stopSound(Sound sound);
// Waits while the fanfare or the news intro plays.
void waitForBigWinSound();

// --- pays ----------------------------------------------------------------------------
// The pay-table row of a hand-rank code (the game's InvRH), and its pay per
// credit; a code outside the table reads the row without a win.
int rowOf(int code);
double payOf(int code);
// The wager times the pay of the row of the current HRank, in credits.
int priceHand();

// --- steps (run with the busy flag held) ---------------------------------------------
void runStep();          // the frame and the step of the current status
void wagerStep();        // status 0
void dealStep();         // status 1
void drawStep();         // status 2
void handAccounting();   // the end of the draw
void overLimitPayout();  // the draw's and the double-up's win above N_DoubleMax
void doubleRevealStep(); // status 4
// Counts the pending win up into the credits on the meters.
void countUp();
// Pays the pending win into the credits: at once at payout speed 0, else
// counted up, after the over-the-limit word for a win above N_DoubleMax.
void payWinIntoCredits();
void settlePendingHand();  // collect a pending win, return an undealt wager
// The bonus draws a final hand earns; the automatic game does not count the
// quads split of F_QuadsDetail.
void bonusDrawTriggers(bool quadsDetailCounts);
// Counts the final hand in the session frequencies by its wild cards.
void countFrequency();

// --- shared parts of the deal and the reveals ---------------------------------------
// Deals thirteen cards into RowCards and the first five into D_Cards and
// H_cards, evaluates them and, in a game the engine analyses, has the engine
// analyse them; in the hard-hand mode again, up to 100 deals, until the best
// hold beats the runner-up by 0.1 or less.
void dealUntilHard();
// What the first three and four cards of H_cards promise (HRank_3, HRank_4),
// leaving the wild-card count of the five cards as it was.
void classifyPartials();

// --- shared parts of the draw ---------------------------------------------------------
using Holds = std::array<bool, 5>;
// Held cards stay; each discarded position takes the next replacement
// (RowCards 5..9, left to right). H_cards gets the reveal order: the held
// cards first, then the replacements.
void replaceDiscards(const Holds& held);
// The discarded cards face down, each after `ticks` unless Ctrl is held.
void turnDownDiscards(const Holds& held, long long ticks);
// The replacements face up, left to right, with the teasers of the draw.
void revealReplacements(const Holds& held, Variant variant);

// --- shared parts of the reveals -----------------------------------------------------
// Flashes the wild-card notice `times` times between strip `notice` and strip `back`.
void flashNotice(int times, int notice, int back);
// Card i face down for a while, then a spin.
void faceDownPause(int i);

// The teasers of the deal's fourth and fifth card. `dealtRank`, `rank3` and
// `rank4` describe the dealt hand; the two flags carry from the fourth card
// to the fifth.
struct DealTeaserState {
    bool fourthTeased = false;
    bool fourthPaused = false;
};
void fourthCardTeaser(int i, std::string_view rank3, int dealtRank, DealTeaserState& state);
void fifthCardTeaser(int i, std::string_view rank4, int dealtRank, DealTeaserState& state, Variant variant);

// The teasers of the draw's last two replacement cards (remaining: cards
// still face down after this one).
void drawTeaser(int i, int remaining, Variant variant);

// The win sounds by size, as the draw, the automatic game and the double-up
// each grade them.
void drawWinSound(int win);
void automaticWinSound(int win);
void doubleWinSound(int win);

}  // namespace play::detail
