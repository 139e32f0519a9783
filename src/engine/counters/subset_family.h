#pragma once

// A counter family that counts every hold of a dealt hand from the whole
// deck. For a part X of the dealt hand, the deck's five-card hands that
// contain X, counted by hand column, depend only on the ranks of X's natural
// cards, on whether those share one suit and on whether X holds the joker;
// they are worked out once per model, from the hand-rank code of one hand of
// each shape, into tables a few hundred kilobytes large. A hold's draws are
// the final hands that keep its cards and none of those it throws away:
// the counts of the parts that contain the hold, taken with alternating
// signs over the thrown cards (inclusion and exclusion). A dealt hand then
// costs 31 lookups and the differences, whichever hold is asked for.
//
// It counts exactly what the model's own family counts (the tests prove it
// against that family and the brute-force oracle), so the decision table
// works classes out with it.

#include "engine/counter_family.h"
#include "engine/detail/pricing.h"
#include "engine/engine_state.h"
#include "engine/model_flags.h"

#include <array>
#include <cstdint>
#include <memory>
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
    // The returns are summed in whole numbers from counts by part of the
    // dealt hand, which gives the engine's figures bit for bit when every
    // pay is a whole number; otherwise, and for any hand the engine would
    // refuse, it does nothing and returns false.
    bool analyseHolds(Module_Count::Engine& e);

    // Memory the tables hold.
    std::size_t bytes() const
    {
        return table_.capacity() * sizeof(std::int32_t) + partPrices_.capacity() * sizeof(PartPrice)
               + holds_.capacity() * sizeof(std::int32_t);
    }

private:
    struct Key {
        int model = 0;
        int categories = 0;
        int jokerCategories = 0;
        Module_Count::ModelFlags flags{};
        std::array<int, 5> qualified{};
        std::array<int, 71> codes{};
        std::array<int, 31> columns{};
        std::array<int, 31> jokerColumns{};
        bool operator==(const Key&) const = default;
    };
    static Key keyOf(const Module_Count::Engine& e);
    bool build(const Module_Count::Engine& e);
    void priceParts(const Module_Count::Engine& e);
    int gatherParts(const Module_Count::Engine& e);
    void countHand(const Module_Count::Engine& e);
    void holdCounts(unsigned mask, std::int32_t* out) const;
    void fillRows(Module_Count::Engine& e, int h, int jokerPosition) const;
    bool keepAllRows(Module_Count::Engine& e) const;
    const std::int32_t* entry(int joker, int naturals, int suited, int index) const
    {
        return table_.data() + static_cast<std::size_t>(((start_[joker][naturals] + index) * 2 + suited) * stride_);
    }

    bool haveKey_ = false;
    bool ready_ = false;
    Key key_{};
    bool oneJoker_ = false;
    int slots_ = 0;
    int stride_ = 0;                      // slots rounded up to whole vectors
    std::array<int, 64> columnOfSlot_{};  // hand column of each slot
    int naturalSlots_ = 0;
    std::array<std::array<int, 6>, 2> start_{};  // first entry of each (joker, naturals) level
    std::vector<std::int32_t> table_;
    std::array<int, 128> naturalSlot_{};  // slot of each natural hand-rank code, -1 if uncounted
    std::array<int, 128> jokerSlot_{};    // slot of each joker hand-rank code, -1 if uncounted

    Family family_ = Family::Base;

    // Whole-number pricing of the parts: per slot, what one hand adds to
    // the value and the hits of a hold's row once column 10 is closed
    // against its draws; per hold, what its draws add, whether its plain
    // and joker rows count (all ones) and the weight of one draw.
    struct HoldPrice {
        std::int64_t value, hits, plain, joker;
        double perDraw;
    };
    struct Pricing {
        bool whole = false;
        std::array<std::int64_t, 64> value{};
        std::array<std::int64_t, 64> hits{};
        std::array<std::array<HoldPrice, 31>, 6> holds{};  // joker nowhere, or at position 0..4
        std::int64_t multiplier = 1;
        // Weights of whole rows: plain value and hits, joker value and hits.
        std::array<std::int64_t, 31> rowPlainValue{}, rowPlainHits{}, rowJokerValue{}, rowJokerHits{};
    };
    Pricing pricing_;
    engine::detail::RowPlan plainPlan_, jokerPlan_;  // the frame's plans, which close column 10
    struct PartPrice {
        std::int64_t plainValue, plainHits, jokerValue, jokerHits;
    };
    std::vector<PartPrice> partPrices_;  // one per table entry
    struct PriceInput;
    template <class Sums, bool jokerDealt>
    static void priceHolds(const PriceInput& in, Module_Count::Engine& e, int& best, int& second);

    // Keeping all five, by the dealt hand's code (and 128 on with the
    // joker): whether one category claims the hand, its value and hits.
    struct KeepAll {
        bool known = false;
        bool claimed = false;
        std::int64_t value = 0, hits = 0;
    };
    std::array<KeepAll, 256> keepAll_{};

    // The dealt hand's parts as gathered last: table entry of each mask of
    // dealt positions (-1: the whole hand), and the slot of the hand.
    std::array<int, 32> partEntry_{};
    int dealtSlot_ = -1;

    // The hand counted last: every hold's final hands by slot, by the mask
    // of dealt positions the hold keeps.
    std::array<int, 5> dealt_{};
    bool haveHand_ = false;
    std::vector<std::int32_t> holds_;
};

}  // namespace engine::counters
