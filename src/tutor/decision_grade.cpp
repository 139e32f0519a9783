/*
 * gradeDecision turns the return given up into a grade by fixed thresholds, checked from the most
 * serious down. judgeHold takes the four values from the analysis by strategy index.
 * isInferiorHold reuses judgeHold.
 */
#include "tutor/decision_grade.h"

namespace tutor {

DecisionGrade gradeDecision(double yours, double yourHit, double best, double bestHit)
{
    // An equal or better return is Best, and so is any comparison with a NaN, which is always
    // false.
    if (!(yours < best))
        return DecisionGrade::Best;
    const double loss = best - yours;
    const double hitGivenUp = bestHit - yourHit;
    if (loss >= kSeriousLoss)
        return DecisionGrade::Serious;
    if (loss >= kMajorLoss)
        return DecisionGrade::Major;
    // A small loss is allowable when the player's hold pays more often by at
    // least what it gives up.
    if (loss + hitGivenUp <= 0.0)
        return DecisionGrade::Allowable;
    return loss >= kModerateLoss ? DecisionGrade::Moderate : DecisionGrade::Minor;
}

std::optional<Decision> judgeHold(const HandAnalysis& hand, int yourHold)
{
    if (!hand.usable() || yourHold < 0 || yourHold > 31)
        return std::nullopt;
    Decision d;
    d.yourHold = yourHold;
    d.bestHold = hand.best;
    d.yourReturn = hand.ev[yourHold];
    d.yourHit = hand.hit[yourHold];
    d.bestReturn = hand.ev[hand.best];
    d.bestHit = hand.hit[hand.best];
    d.grade = gradeDecision(d.yourReturn, d.yourHit, d.bestReturn, d.bestHit);
    return d;
}

bool isInferiorHold(const HandAnalysis& hand, int yourHold)
{
    const std::optional<Decision> d = judgeHold(hand, yourHold);
    // The returns are compared directly, so an Allowable hold still counts as inferior.
    return d && d->yourReturn < d->bestReturn;
}

}  // namespace tutor
