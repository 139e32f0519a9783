#pragma once

// A counter family that counts every hold of a dealt hand from the whole
// deck. For a subset of the dealt hand, the deck's five-card hands that
// contain it, counted by hand column, depend only on the ranks of its
// natural cards, on whether those share one suit and on whether it holds
// the joker; they are worked out once per model, from the hand-rank code of
// one hand of each kind, into tables a few hundred kilobytes large. A
// hold's draws are the final hands that keep its cards and none of those
// it throws away: the counts of the subsets that contain the hold, taken
// with alternating signs over the thrown cards (inclusion and exclusion). A
// dealt hand then costs 31 lookups and the differences, whichever hold is
// asked for.
//
// In every column a category of the model reads it counts exactly what the
// model's own family counts (the tests prove it against that family and the
// brute-force oracle), so the decision table works classes out with it; the
// columns no category reads stay 0 (see Module_Count::analyseHolds).

#include "engine/counter_family.h"
#include "engine/detail/engine_inputs.h"
#include "engine/detail/pricing.h"
#include "engine/engine_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine::counters {

class SubsetFamily final : public CounterFamily {
public:
    SubsetFamily();
    ~SubsetFamily() override;
    SubsetFamily(const SubsetFamily&) = delete;
    SubsetFamily& operator=(const SubsetFamily&) = delete;

    // Makes the tables for the model installed in `e` (its classifier,
    // flags, qualified ranks, categories and hand columns) unless they are
    // made for them already, and prices them with the pays in force. False
    // when this family cannot count the model's hands; it must not be asked
    // to count them then. Called again whenever the engine's model or pays
    // change, before the next count or analysis.
    bool prepare(const Module_Count::Engine& e);

    // Drops the tables; the next prepare() makes them anew.
    void forget();

    void countRow(Module_Count::Engine& e, const HoldContext& ctx) override;

    // Analyses the holds of the hand in e.D_Cards as Module_Count::
    // analyseHolds(e, this) does, as far as a reader of the decision table
    // looks: the hand classified (D, E, HRank, HN_Jokers, XJoker), C_EV and
    // C_Hit of all 32 holds, the best and second hold with Hold_EVstrategy,
    // the rows of C_Count (C_Count_J, C_Count_T, C_Count_Multi) of the
    // holds whose return equals the best one, the running sums, C_Analysed.
    // The returns are summed in whole numbers from counts by subset of the
    // dealt hand, which gives the engine's figures bit for bit when every
    // pay is a whole number; otherwise, and for any hand the engine would
    // refuse, it does nothing and returns false.
    bool analyseHolds(Module_Count::Engine& e);

    // Memory the tables hold.
    std::size_t bytes() const
    {
        return (lines_.capacity() + holds_.capacity()) * sizeof(std::int32_t)
               + patternPrices_.capacity() * sizeof(PatternPrice);
    }

private:
    using Engine = Module_Count::Engine;

    static constexpr int kCodes = 128;         // hand-rank codes the tables know: 0..127
    static constexpr int kColumns = 31;        // hand columns of a row: 0..30
    static constexpr int kMaxCategories = 30;  // pay categories 1..30
    static constexpr int kSubsets = 32;        // subsets of the dealt hand, by mask 0..31
    static constexpr int kDrawingHolds = 31;   // holds 0..30 draw cards
    static constexpr int kKeepAll = 31;        // hold 31 keeps all five
    // Counts of a line, padding included: at most 29 natural and 29 joker
    // columns (1..30 but the closing one), rounded up to whole vectors.
    static constexpr int kMaxWidth = 64;
    static constexpr int kJokerPlaces = 6;  // the joker not dealt, or dealt at position 1..5

    // Making the tables (build), step by step.
    bool build(const Engine& e);
    bool assignSlots(const Engine& e, int categories, const std::array<int, kColumns>& columnOfCategory,
                     std::array<int, kCodes>& slotOfCode);
    struct FinalHandSlots;
    bool slotsOfFinalHands(const Engine& e, FinalHandSlots& hands) const;
    std::size_t layOutLines();
    template <int joker>
    void countLargestSubsets(const FinalHandSlots& hands);
    bool countFromLarger(int joker, int naturals);
    int pattern(int joker, int naturals, int rankNumber, int suited) const
    {
        return (firstRanks_[joker][naturals] + rankNumber) * 2 + suited;
    }
    std::int32_t* line(int pattern) { return lines_.data() + static_cast<std::size_t>(pattern) * width_; }
    const std::int32_t* line(int pattern) const { return lines_.data() + static_cast<std::size_t>(pattern) * width_; }

    // Pricing the tables with the pays (price), step by step.
    struct Pricing;
    struct RowWeights;
    void price(const Engine& e);
    bool columnsInRange(const Engine& e) const;
    static bool planWeights(const engine::detail::RowPlan& plan, RowWeights& rows, double& magnitude);
    static bool mergeWeights(const Engine& e, Pricing& p, double& magnitude);
    void priceSlots(Pricing& p) const;
    void priceDraws(Pricing& p) const;
    void pricePatterns(const Pricing& p);

    // Counting and pricing a dealt hand.
    int gatherSubsets(const Engine& e);
    void countHand(const Engine& e);
    void keptExactly(unsigned mask, std::int32_t* out) const;
    void fillRows(Engine& e, int h, int jokerAt) const;
    bool keepAllRows(Engine& e) const;
    struct PriceInput;
    template <class Sums, bool jokerDealt>
    static void priceHolds(const PriceInput& in, Engine& e, int& best, int& second);

    // The engine inputs the tables are made for.
    bool haveKey_ = false;
    bool ready_ = false;
    detail::EngineInputs key_{};

    // The tables.
    bool oneJoker_ = false;
    Family family_ = Family::Base;
    int slots_ = 0;
    int naturalSlots_ = 0;                       // slots 0 .. naturalSlots_ - 1 count natural columns
    int width_ = 0;                              // counts of a line: the slots rounded up to whole vectors
    std::array<int, kMaxWidth> columnOfSlot_{};  // the hand column each slot counts
    std::array<int, kCodes> naturalSlot_{};      // slot of each hand-rank code without the joker, -1 if uncounted
    std::array<int, kCodes> jokerSlot_{};        // slot of each hand-rank code with the joker, -1 if uncounted
    // The rank multisets before each group of patterns: (joker held, natural
    // cards held).
    std::array<std::array<int, 6>, 2> firstRanks_{};
    std::vector<std::int32_t> lines_;  // one line per pattern

    // Whole-number prices of the tables, made with the pays in force.
    // Per hold and joker place, what its draws add besides the counts by
    // slot: its share of the closing column, whether its plain and joker
    // rows count (all ones) and the weight of one draw.
    struct HoldPrice {
        std::int64_t value, hits, plain, joker;
        double perDraw;
    };
    // Per column, what one final hand adds to the value and hits of a row.
    struct RowWeights {
        std::array<std::int64_t, kColumns> plainValue{}, plainHits{}, jokerValue{}, jokerHits{};
    };
    struct Pricing {
        bool whole = false;  // every sum is whole and exact: the subset path may price
        // The joker multiplier every paying category shares, applied to the
        // joker lanes' sums; 1 when they differ (it is in the joker pays then).
        std::int64_t multiplier = 1;
        RowWeights rows;
        // Per slot, what one final hand adds once the closing column is
        // closed against the draws.
        std::array<std::int64_t, kMaxWidth> value{}, hits{};
        std::array<std::array<HoldPrice, kDrawingHolds>, kJokerPlaces> holds{};
    };
    Pricing pricing_;
    engine::detail::RowPlan plainPlan_, jokerPlan_;  // the frame's plans, which close the closing column
    // Per pattern, the value and hits of the hands that contain it: its
    // line priced.
    struct PatternPrice {
        std::int64_t plainValue, plainHits, jokerValue, jokerHits;
    };
    std::vector<PatternPrice> patternPrices_;  // one per pattern

    // Keeping all five, by the dealt hand's code (and kCodes on with the
    // joker): whether one category claims the hand, its value and hits.
    struct KeepAll {
        bool known = false;
        bool claimed = false;
        std::int64_t value = 0, hits = 0;
    };
    std::array<KeepAll, 2 * kCodes> keepAll_{};

    // The dealt hand's subsets as gathered last: the pattern of each
    // subset but the whole hand, and the slot of the whole hand.
    std::array<int, kSubsets> patternOf_{};
    int dealtSlot_ = -1;
    std::array<int, 5> dealt_{};  // its cards

    // The hand counted last (countRow): the final hands by slot of every
    // subset, kept exactly, a line per mask.
    bool haveHand_ = false;
    std::vector<std::int32_t> holds_;
};

}  // namespace engine::counters
