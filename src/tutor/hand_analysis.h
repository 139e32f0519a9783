#pragma once

// The engine's results for the hand the tutor talks about, handed in
// explicitly so that nothing here reads the engine's state behind the
// caller's back. `analysed` is false whenever the engine did not analyse
// the hand on the table (a game it does not analyse, a hand it refused, a
// change of the rules since): every tutor routine then shows, grades,
// marks and records nothing, whatever the arrays still hold from an earlier
// hand.

#include <span>

namespace tutor {

struct HandAnalysis {
    bool analysed = false;
    std::span<const double> ev;   // expected return per credit, by strategy index
    std::span<const double> hit;  // chance 0..1 of a paying final hand, by strategy index
    int best = 0;                 // strategy index of the best hold

    // Analysed, with both arrays covering the 32 holds and a best hold among them.
    bool usable() const { return analysed && ev.size() >= 32 && hit.size() >= 32 && best >= 0 && best <= 31; }
};

}  // namespace tutor
