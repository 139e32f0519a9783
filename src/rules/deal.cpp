#include "rules/deal.h"

#include "platform/services.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <cstddef>

namespace Module1 {

namespace {

// The code a number r of the random source (in [0, 1)) draws from codes
// 0..top: r * top rounded half up, as std::lround rounds it, without its
// call into the maths library (the whole part and the fraction of r * top
// are exact in a double).
long drawnCode(double r, int top)
{
    const double x = r * top;
    const long whole = static_cast<long>(x);
    return whole + (x - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// Draws RowCards(from..to - 1) from a fresh deck or (freshDeck false) from
// what the cards drawn before left of it.
void deal(int from, int to, bool freshDeck)
{
    Rules& state = rules();
    auto& UsedMark = state.UsedMark;
    platform::RandomSource& random = platform::random();
    // A deck never holds more than four wild cards (the deuces); clamping
    // keeps a damaged count from reaching past the marks.
    const int jokers = std::clamp(state.N_Jokers, 0, 4);
    const int top = jokers + 53;  // r * top rounds to 0..top; both ends stay marked

    // Codes 1..52 + jokers free; 0 and the codes above them marked. Cleared
    // two at a time over a fixed length, which compiles to a few vector
    // stores; a plain fill becomes a string instruction that takes longer to
    // start than the rest of the deal's bookkeeping.
    if (freshDeck) {
        for (int code = 0; code < 58; code += 2) {
            UsedMark[code] = 0;
            UsedMark[code + 1] = 0;
        }
        UsedMark[0] = 1;
        for (int code = 53 + jokers; code <= 57; ++code)
            UsedMark[code] = 1;
        if (state.R_DucesWild)
            for (int deuce : {2, 15, 28, 41})
                UsedMark[deuce] = 1;
    }

    for (int i = from; i < to; ++i) {
        int code = -1;
        // Rejection keeps the choice uniform over the free codes. A broken
        // random source that keeps hitting used codes must not hang the
        // program: after many misses take the next free code instead.
        for (int attempt = 0; attempt < 100000; ++attempt) {
            const long c = drawnCode(random.next(), top);
            if (UsedMark[static_cast<std::size_t>(c)] == 0) {
                code = static_cast<int>(c);
                break;
            }
        }
        if (code < 0)
            for (int c = 1; c < top; ++c)
                if (UsedMark[c] == 0) {
                    code = c;
                    break;
                }
        state.RowCards[i] = code;
        UsedMark[code] = 1;
    }
}

}  // namespace

void Generate_5Cards() { deal(0, 5, true); }

void Generate_10Cards() { deal(0, 10, true); }

void Generate_13Cards() { deal(0, 13, true); }

void beginDeal13() { deal(0, 5, true); }

void finishDeal13() { deal(5, 13, false); }

}  // namespace Module1
