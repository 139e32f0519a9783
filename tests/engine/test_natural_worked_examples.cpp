// The draw counts of the natural-card families on worked examples: a dealt
// hand, the positions kept, the rule flags, and the draws of that hold that
// end in each hand column of C_Count, the columns named after the hands they
// count. One table per family and number of cards held, so that a failure
// names the family and the hold; the flag mixes are the engine rule models'
// own, or a model with flags switched on or off.

#include "engine_fixture.h"
#include "hand_columns.h"

#include "engine/hold_index.h"
#include "engine/model_catalogue.h"
#include "rules/hand_rank.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

using namespace engine_test;
using namespace engine_test::column;
namespace M = Module_Count;

namespace {

// Bits for the rule flags an example can force on or off. Each is a distinct power of two, so any
// OR of them decodes back into single flags; for example kBonusQuads | kHighKicker is 3. A bit has
// an effect only through its row in the table inside applyFlags, so a new flag needs both a free
// power of two and a row there.
enum Flag : unsigned {
    // Drives F_BonusQuads. In the model 51 tables, clearing it sends every four of a kind to
    // FourOfAKind: with the ace held from "As Ks 8d 7c 2h", all 52 quads land there and the X/Y/Z
    // columns stay at zero.
    kBonusQuads = 1,
    // Drives F_HighKicker. In models 51 and 52, clearing it folds FourXorYWithTheOther into
    // FourXorY. Holding the ace of "As Ks 8d 7c 2h" gives 41 + 3 draws by default and 44 + 0 with
    // the flag off.
    kHighKicker = 2,
    // Drives F_LowKicker.
    kLowKicker = 4,
    // Drives F_AceKicker.
    kAceKicker = 8,
    // Drives F_QuadsDetail. It is cleared only in kAceAndLowKicker here.
    kQuadsDetail = 16,
    // Drives F_WheelSF. In model 52, clearing it moves the draws of StraightFlushNineOrTenHigh
    // back into StraightFlush. Holding "6h 7h 9h" gives 0 and 2 by default, and 2 and 0 with the
    // flag off.
    kWheelSF = 32,
    // Drives F_Ranked3K. With it on, trips are split out of ThreeOfAKind into the ranked trips
    // columns. For "As Ad Ac Ah 8s" with nothing held under model 51, 37840 becomes 17680 + 10080
    // + 10080.
    kRanked3K = 64,
    // Drives the engine field F_2PwJB, whose name does not match this bit's. In model 52 it moves
    // two-pair draws into TwoPairXandY: holding the six of "6s 9h 2d Kc 5s" gives 369 + 8505,
    // which is the default TwoPair of 8874.
    kTwoPairJB = 128,
    // Drives F_KingsorBetter. In the tables it narrows PayingPair and moves the difference to
    // Nothing. With nothing held from "As Kd 7c 7h 2s", PayingPair + Nothing stays 1415438, but
    // the split changes from 184944 + 1230494 to 64548 + 1350890.
    kKingsOrBetter = 256,
    // Drives F_JacksorBetter. In model 51, clearing it pays a pair of eights: holding four cards
    // of "8s 8d 5c 2h Ks" moves 39 draws from Nothing to PayingPair.
    kJacksOrBetter = 512,
};

// One example's rule setup. applyFlags installs `model` and then forces the bits in `on` to true
// and the bits in `off` to false. So the defaults (nothing in on or off, no qualified ranks) leave
// the model exactly as installed.
struct Flags {
    // Model number handed to install. It picks the engine rule model whose own flags are the
    // starting point.
    int model;
    // Bits forced to true after install. A zero value changes nothing.
    unsigned on = 0;
    // Bits forced to false after install. They are applied after `on`, so a bit present in both
    // ends false.
    unsigned off = 0;
    // Only element 0 is tested. If it is zero, all three entries are ignored and the model keeps
    // its own qualified ranks. Otherwise all three replace them, in the order X, Y, Z.
    std::array<int, 3> qualified{};  // X, Y, Z when not the model's own
};

// The flag sets the examples name.
constexpr Flags kJacks{1};           // no bonus quads
// Aggregate initialisation fills only `model`, so `on`, `off` and `qualified` stay zero and the
// set is model 4 exactly as installed. The same holds for the other one-number sets beside it.
constexpr Flags kLowKickerSet{4};    // bonus quads, low kicker
// Compared with kLowKickerSet, this one shows the same quads going to the high-kicker columns. For
// example, four aces held with a queen put 11 draws in FourAcesHighKicker and 36 in FourAces.
constexpr Flags kHighKickerSet{5};   // bonus quads, high kicker
// Model 6 adds kings-or-better to the low-kicker rules. With nothing held from "As Kd 7c 7h 2s",
// the tables expect 120396 draws to move from PayingPair to Nothing relative to model 4.
constexpr Flags kKingsLowKicker{6};  // bonus quads, low kicker, kings or better
// With model 12, each kicker column fills, and the tables show partitions. With nothing held from
// "As Kd 7c 7h 2s": 16900 + 885 + 7645 + 7645 trips equal model 4's 33075; 36372 + 37311 two pairs
// equal its 73683; 20 + 3 straight flushes equal its 23. All the columns of this set sum to
// C(47,5) = 1533939.
constexpr Flags kFullSet{12};        // every kicker flag, wheel, ranked trips, two pair split
// The same as kFullSet on model 13. The tables use it to show a pair of jacks no longer paying:
// PayingPair 0 where model 12 has 40 for the same hold.
constexpr Flags kFullSetKings{13};
// Model 12 with the high-kicker and quads-detail bits cleared, so only the ace and low-kicker
// splits remain. Holding four threes with an ace gives FourOfAKind 47 = 3 with the ace + 8 with a
// two or four + 36 others, and no high-kicker column.
constexpr Flags kAceAndLowKicker{12, 0, kHighKicker | kQuadsDetail};
// Aces and eights: X ace, Y eight, Z seven; bonus quads, high kicker, jacks or better.
constexpr Flags kAcesAndEights{51};
// Nines and sixes as the game sets it: X six, Y nine, Z ace; wheel straight
// flush, bonus quads, high kicker, ranked trips.
constexpr Flags kNinesAndSixes{52, 0, 0, {6, 9, 1}};

// Returns a copy of `f` with extra bits ORed into `on` and `off`; the argument itself is
// untouched. Because it adds to the existing bits rather than replacing them, calls can be nested
// without losing bits. As in applyFlags, a bit in both masks ends up off. Being constexpr, it can
// build the named sets at compile time.
constexpr Flags with(Flags f, unsigned on, unsigned off = 0)
{
    // OR rather than assignment keeps the bits already in `f`. For example,
    // with(with(kAcesAndEights, kRanked3K), 0, kHighKicker) keeps the ranked-trips bit.
    f.on |= on;
    f.off |= off;
    return f;
}

// One worked example: the dealt hand, the kept positions, and the expected draw counts for that
// hold. Only the columns listed in `columns` and `zeroElse` are checked; every other column of the
// row goes unexamined.
struct Example {
    // Rule setup applied fresh before this example is analysed. An earlier example's flags
    // therefore never carry over.
    Flags flags;
    // Five cards in the notation `hand` parses; position 1 is the first card.
    const char* dealt;
    // The digits are turned into a 5-bit mask, '1' into bit 0 through '5' into bit 4. The string's
    // length must equal the table's `held` count, or check stops.
    const char* kept;                                 // positions 1..5, "" for none
    // Expected draw counts. They are checked with EXPECT, so every mismatch in the list is
    // reported, not only the first.
    std::vector<std::pair<HandColumn, int>> columns;  // hand column, draws
    // Each column here that does not also appear in `columns` must read 0. This lets a table pin a
    // whole group, such as kSetColumns, while listing only the nonzero members.
    std::vector<HandColumn> zeroElse = {};            // columns that are 0 unless listed
};

// The four-of-a-kind columns of the kicker family, and with the full house.
const std::vector<HandColumn> kQuadsColumns = {FourOfAKind,
                                               FourAces,
                                               Four2sTo4s,
                                               Four5sTo10s,
                                               FourJacksToKings,
                                               FourAcesLowKicker,
                                               Four2sTo4sLowKicker,
                                               FourAcesHighKicker,
                                               FourJacksToKingsHighKicker,
                                               Four2sTo4sWithAce,
                                               Four5sTo10sWithAce,
                                               FourJacksToKingsWithAce,
                                               Four5sTo10sLowKicker,
                                               Four5sTo10sHighKicker,
                                               Four2sTo4sHighKicker,
                                               FourJacksToKingsLowKicker};
// Built by an immediately called lambda, so it is ready before any test runs. It is a copy of
// kQuadsColumns with FullHouse appended, and the kicker tables use it as `zeroElse` when a hold
// can reach nothing but the listed quads and full houses.
const std::vector<HandColumn> kSetColumns = [] {
    // Copies kQuadsColumns rather than referring to it. Both are namespace-scope objects in this
    // one file, so kQuadsColumns, defined just above, is already built when this runs.
    std::vector<HandColumn> columns = kQuadsColumns;
    columns.push_back(FullHouse);
    return columns;
}();
// Every hand column but the closing one.
const std::vector<HandColumn> kEveryColumn = [] {
    // Filled by walking HandColumn's numeric values, not by listing names. Every enumerator whose
    // value falls between RoyalFlush and FourJacksToKingsLowKicker is included, so reordering the
    // enum changes this set.
    std::vector<HandColumn> columns;
    // Inclusive range over the underlying int values; Nothing is the only value inside it that is
    // skipped. The model 51 nothing-held examples pass this as `zeroElse`.
    for (int c = RoyalFlush; c <= FourJacksToKingsLowKicker; ++c)
        if (c != Nothing)
            columns.push_back(static_cast<HandColumn>(c));
    return columns;
}();
// The four-of-a-kind, full-house and trips columns of the qualified-quads
// families.
const std::vector<HandColumn> kQualifiedSets = {FourOfAKind, FullHouse,      FourXorY,
                                                FourZ,       FullHouseXandY, FourXorYWithTheOther};
// The `zeroElse` set for the model 51 three-card table. It also covers the trips columns, so a
// hold such as "As 8d 7c" must show ThreeOfAKind 9 and zero in ThreeAces, Three2sTo4s and
// ThreeJacksToKings.
const std::vector<HandColumn> kQualifiedSetsAndTrips = {FourOfAKind, FullHouse,        ThreeOfAKind,         FourXorY,
                                                        FourZ,       FullHouseXandY,   FourXorYWithTheOther, ThreeAces,
                                                        Three2sTo4s, ThreeJacksToKings};

// Sets the engine to an example's rules. It installs the model, then forces the listed flag bits,
// then optionally replaces the qualified ranks. Install must come first, because it sets up the
// model's own flags that the overrides are then laid over.
void applyFlags(const Flags& flags)
{
    install(flags.model);
    // Pairs each Flag bit with the address of its engine boolean. The addresses are taken after
    // install, from the same eng() object that analyse will read.
    const std::pair<Flag, bool*> all[] = {
        {kBonusQuads, &eng().F_BonusQuads},       {kHighKicker, &eng().F_HighKicker},
        {kLowKicker, &eng().F_LowKicker},         {kAceKicker, &eng().F_AceKicker},
        {kQuadsDetail, &eng().F_QuadsDetail},     {kWheelSF, &eng().F_WheelSF},
        {kRanked3K, &eng().F_Ranked3K},           {kTwoPairJB, &eng().F_2PwJB},
        {kKingsOrBetter, &eng().F_KingsorBetter}, {kJacksOrBetter, &eng().F_JacksorBetter},
    };
    // For each pair, `on` is applied before `off`, so a bit named in both ends false. A bit named
    // in neither keeps the installed model's value.
    for (auto [flag, value] : all) {
        if (flags.on & flag)
            *value = true;
        if (flags.off & flag)
            *value = false;
    }
    // qualifiedquads is filled from index 1, so X, Y and Z go to slots 1, 2 and 3; kNinesAndSixes
    // writes 6, 9 and 1. The swapped set {9, 6, 1} in the model 52 tables is expected to give the
    // same counts as {6, 9, 1}.
    if (flags.qualified[0] != 0)
        for (int i = 0; i < 3; ++i)
            eng().qualifiedquads[i + 1] = flags.qualified[i];
}

// Base fixture for the per-family tables. It owns only the family, which is used to name columns
// in failure messages; each derived fixture fixes one family in its constructor.
class NaturalWorkedExamples : public EngineTest {
protected:
    // Protected, so only the family fixtures below can build it; gtest constructs them without
    // arguments.
    explicit NaturalWorkedExamples(engine::Family family) : family_(family) {}

    // The examples of one table, every one of them a hold of `held` cards.
    void check(int held, const std::vector<Example>& examples)
    {
        // Each example sets up its own rules and analyses its own hand, so the order of the
        // table's entries does not matter.
        for (const Example& e : examples) {
            // Labels every failure with the model, the numeric on and off masks, the dealt hand
            // and the hold. An empty kept string is printed as "nothing".
            SCOPED_TRACE(std::string("model ") + std::to_string(e.flags.model) + " on " + std::to_string(e.flags.on)
                         + " off " + std::to_string(e.flags.off) + ", " + e.dealt + ", kept "
                         + (*e.kept ? e.kept : "nothing"));
            // ASSERT returns from check, so one misfiled example stops the rest of its table. The
            // length counts characters, so a table of two-card holds accepts only two-digit
            // strings such as "12" or "34".
            ASSERT_EQ(static_cast<int>(std::strlen(e.kept)), held) << "an example filed with the wrong holds";
            // Must run before analyse so the counts reflect this example's flags.
            applyFlags(e.flags);
            analyse(hand(e.dealt));
            // If the engine did not finish the analysis, the counts that follow would be
            // meaningless, so this stops the example before they are read.
            ASSERT_TRUE(eng().C_Analysed);
            // One bit per kept position. For example, "124" gives 1 | 2 | 8 = 11 and "34" gives
            // 12.
            unsigned mask = 0;
            // Subtracting '1' maps position 1 to shift 0. The tables use only the digits 1 to 5,
            // so the mask stays within 0..31.
            for (const char* p = e.kept; *p; ++p)
                mask |= 1u << (*p - '1');
            // kStrategyOfMask turns the hold mask into the engine's row index. Each row holds one
            // count per hand column for that hold.
            const auto& row = eng().C_Count[engine::kStrategyOfMask[mask]];
            // The HandColumn value is used directly as the index into the row.
            for (auto [column, count] : e.columns)
                EXPECT_EQ(row[column], count) << columnName(column, family_);
            // Each zeroElse column is checked only when no pair in `columns` names it. A listed
            // column's expected value, even a nonzero one, therefore wins.
            for (HandColumn column : e.zeroElse) {
                // Linear search. The lists hold at most a few dozen entries.
                bool listed = false;
                for (auto [c, n] : e.columns)
                    listed = listed || c == column;
                if (!listed) {
                    EXPECT_EQ(row[column], 0) << columnName(column, family_);
                }
            }
        }
    }

private:
    // Used only to name columns in failure messages through columnName.
    engine::Family family_;
};

// The column names say what each model record counts in them.
TEST(HandColumnNames, FollowTheModelRecords)
{
    namespace code = rules::hand_rank;
    // Maps each rule hand code to the column its draws are counted in. Several codes share a
    // column: Three5sTo10s counts in ThreeOfAKind, while JacksOrBetter, KingsOrBetter and PairXorY
    // all count in PayingPair. That is why the tables use one PayingPair column across families.
    const std::pair<int, HandColumn> named[] = {
        {code::RoyalFlush, RoyalFlush},
        {code::StraightFlush, StraightFlush},
        {code::FourOfAKind, FourOfAKind},
        {code::FullHouse, FullHouse},
        {code::Flush, Flush},
        {code::Straight, Straight},
        {code::ThreeOfAKind, ThreeOfAKind},
        {code::Three5sTo10s, ThreeOfAKind},
        {code::TwoPair, TwoPair},
        {code::JacksOrBetter, PayingPair},
        {code::KingsOrBetter, PayingPair},
        {code::PairXorY, PayingPair},
        {code::Nothing, Nothing},
        {code::FourAces, FourAces},
        {code::Four2sTo4s, Four2sTo4s},
        {code::Four5sTo10s, Four5sTo10s},
        {code::FourJacksToKings, FourJacksToKings},
        {code::FourAcesLowKicker, FourAcesLowKicker},
        {code::Four2sTo4sLowKicker, Four2sTo4sLowKicker},
        {code::FourAcesHighKicker, FourAcesHighKicker},
        {code::FourJacksToKingsHighKicker, FourJacksToKingsHighKicker},
        {code::WheelStraightFlush, WheelStraightFlush},
        {code::Four2sTo4sWithAce, Four2sTo4sWithAce},
        {code::Four5sTo10sWithAce, Four5sTo10sWithAce},
        {code::FourJacksToKingsWithAce, FourJacksToKingsWithAce},
        {code::Four5sTo10sLowKicker, Four5sTo10sLowKicker},
        {code::Four5sTo10sHighKicker, Four5sTo10sHighKicker},
        {code::ThreeAces, ThreeAces},
        {code::Three2sTo4s, Three2sTo4s},
        {code::TwoPairJacksOrBetter, TwoPairJacksOrBetter},
        {code::ThreeJacksToKings, ThreeJacksToKings},
        {code::Four2sTo4sHighKicker, Four2sTo4sHighKicker},
        {code::FourJacksToKingsLowKicker, FourJacksToKingsLowKicker},
        {code::FourXorY, FourXorY},
        {code::FourZ, FourZ},
        {code::FullHouseXandY, FullHouseXandY},
        {code::FourXorYWithTheOther, FourXorYWithTheOther},
        {code::StraightFlushNineOrTenHigh, StraightFlushNineOrTenHigh},
        {code::ThreeX, ThreeX},
        {code::ThreeY, ThreeY},
        {code::ThreeZ, ThreeZ},
    };
    // Walks the whole model catalogue, so a new model with a code missing from `named` fails here
    // before any worked example is looked at.
    for (const engine::ModelRecord& model : engine::kModels) {
        // One-joker models are skipped; their codes are not mapped in `named`.
        if (model.oneJoker())
            continue;
        // Categories are numbered from 1 to count inclusive, so slot 0 of `of` is never read.
        for (int k = 1; k <= model.categories.count; ++k) {
            const engine::ModelCategory& category = model.categories.of[static_cast<std::size_t>(k)];
            // find_if returns end when no entry has the code. That case is caught before `name` is
            // dereferenced.
            const auto* name = std::find_if(std::begin(named), std::end(named),
                                            [&](const auto& n) { return n.first == category.code; });
            // ASSERT stops the test at the first unnamed code, because the next line would
            // otherwise dereference the end iterator.
            ASSERT_NE(name, std::end(named)) << model.label << ": code " << category.code << " has no column name";
            // EXPECT keeps scanning, so every code whose column disagrees is reported.
            EXPECT_EQ(name->second, category.column) << model.label << ": code " << category.code;
        }
    }
}

// Models 4, 5, 6, 12 and 13, and their flags one by one.
class KickerFamily : public NaturalWorkedExamples {
protected:
    // Fixes the kicker family, so failure messages use that family's column names.
    KickerFamily() : NaturalWorkedExamples(engine::Family::Kicker) {}
};

// Nothing held: all C(47,5) = 1533939 draws. In the kicker family, FourOfAKind is the total of its
// sub-columns: 44+90+44+14+14+6+15+6+55+55+22+22 = 387. For "2s 2d 3c 3h 4s", each undealt rank
// has 43 quads (four of the rank plus one of 43 other cards). Fives to tens give 6 × 43 = 258 =
// 120+24+42+72, and jacks to kings give 129. No two, three or four can make four, so those columns
// are zero.
TEST_F(KickerFamily, NothingHeld)
{
    // clang-format off
    check(0, {
        {kFullSet, "As Kd 7c 7h 2s", "",
         {{RoyalFlush, 2}, {WheelStraightFlush, 3}, {StraightFlush, 20}, {FourOfAKind, 387}, {FullHouse, 2271},
          {Flush, 2813}, {Straight, 6247}, {ThreeOfAKind, 16900}, {TwoPair, 36372}, {PayingPair, 184944},
          {Nothing, 1230494}, {Four2sTo4s, 44}, {Four5sTo10s, 90}, {FourJacksToKings, 44}, {Four2sTo4sLowKicker, 14},
          {FourJacksToKingsHighKicker, 14}, {Four2sTo4sWithAce, 6}, {Four5sTo10sWithAce, 15},
          {FourJacksToKingsWithAce, 6}, {Four5sTo10sLowKicker, 55}, {Four5sTo10sHighKicker, 55}, {ThreeAces, 885},
          {Three2sTo4s, 7645}, {TwoPairJacksOrBetter, 37311}, {ThreeJacksToKings, 7645}, {Four2sTo4sHighKicker, 22},
          {FourJacksToKingsLowKicker, 22}, {FourAces, 0}, {FourAcesLowKicker, 0}, {FourAcesHighKicker, 0}}},
        {kLowKickerSet, "As Kd 7c 7h 2s", "",
         {{RoyalFlush, 2}, {StraightFlush, 23}, {FourOfAKind, 387}, {FullHouse, 2271}, {Flush, 2813}, {Straight, 6247},
          {ThreeOfAKind, 33075}, {TwoPair, 73683}, {PayingPair, 184944}, {Nothing, 1230494}, {Four2sTo4s, 66},
          {Four5sTo10s, 215}, {FourJacksToKings, 86}, {Four2sTo4sLowKicker, 20}, {WheelStraightFlush, 0}}},
        {kKingsLowKicker, "As Kd 7c 7h 2s", "", {{PayingPair, 64548}, {Nothing, 1350890}}},
        {kFullSet, "2s 2d 3c 3h 4s", "",
         {{FourAces, 24}, {FourAcesLowKicker, 7}, {FourAcesHighKicker, 12}, {Four5sTo10s, 120},
          {Four5sTo10sWithAce, 24}, {Four5sTo10sLowKicker, 42}, {Four5sTo10sHighKicker, 72}, {FourJacksToKings, 72},
          {FourJacksToKingsHighKicker, 24}, {FourJacksToKingsWithAce, 12}, {FourJacksToKingsLowKicker, 21},
          {Four2sTo4s, 0}, {Four2sTo4sLowKicker, 0}, {Four2sTo4sWithAce, 0}, {Four2sTo4sHighKicker, 0}}},
    });
    // clang-format on
}

// One card held: C(47,4) = 178365 draws, and the kings-or-better and full-set rows each sum to
// that. Holding the seven of "7s Kd 9c 2h 3s" gives 52 quads. That is 44 four-sevens (the other
// three sevens plus one of 44 cards) and 8 quads of undealt ranks with the seven as kicker. Model
// 4 files 44 + 4 under fives to tens, and the aces, fours, jacks and queens apart.
TEST_F(KickerFamily, OneCardHeld)
{
    // clang-format off
    check(1, {
        // Royal, straight flushes, four of a kind.
        {kFullSet, "7s Kd 9c 2h 3s", "1",
         {{FourOfAKind, 52}, {FourAces, 1}, {Four2sTo4s, 1}, {Four5sTo10s, 23}, {FourJacksToKings, 2},
          {Four5sTo10sWithAce, 4}, {Four5sTo10sLowKicker, 10}, {Four5sTo10sHighKicker, 11}}},
        {kLowKickerSet, "7s Kd 9c 2h 3s", "1",
         {{FourOfAKind, 52}, {FourAces, 1}, {Four2sTo4s, 1}, {Four5sTo10s, 48}, {FourJacksToKings, 2}}},
        {kFullSet, "5s 2d 3c 9h Kd", "1", {{WheelStraightFlush, 1}, {StraightFlush, 4}}},
        {kLowKickerSet, "5s 2d 3c 9h Kd", "1", {{StraightFlush, 5}, {WheelStraightFlush, 0}}},
        {kFullSet, "As 2s 9d 9c Kh", "1", {{StraightFlush, 0}, {WheelStraightFlush, 0}}},
        {kLowKickerSet, "Js 2d 3c 4h 5d", "1", {{RoyalFlush, 1}, {StraightFlush, 3}}},
        {kLowKickerSet, "Ts 8s 2d 3c 4h", "1", {{StraightFlush, 1}}},
        {kLowKickerSet, "7s 7d 2c 9h Kd", "1", {{FourOfAKind, 9}}},  // no four sevens: only the fives of other ranks
        // Full house to high pair.
        {kFullSet, "As 4d 9h Td Qh", "1",
         {{RoyalFlush, 1}, {WheelStraightFlush, 1}, {FourOfAKind, 52}, {FullHouse, 288}, {Flush, 493}, {Straight, 334},
          {ThreeOfAKind, 722}, {ThreeAces, 2658}, {Three2sTo4s, 361}, {ThreeJacksToKings, 361}, {TwoPair, 891},
          {TwoPairJacksOrBetter, 7983}, {PayingPair, 43389}, {Nothing, 120831}}},
        {kFullSet, "As 4d 9h Td Qh", "5",
         {{FullHouse, 288}, {Flush, 329}, {Straight, 431}, {ThreeOfAKind, 722}, {ThreeAces, 41}, {Three2sTo4s, 361},
          {ThreeJacksToKings, 2978}, {TwoPair, 891}, {TwoPairJacksOrBetter, 7983}, {PayingPair, 43389},
          {Nothing, 120899}}},
        {kFullSet, "As 4d 9h Td Qh", "2",
         {{FullHouse, 288}, {Flush, 326}, {Straight, 956}, {ThreeOfAKind, 722}, {ThreeAces, 41}, {Three2sTo4s, 2978},
          {ThreeJacksToKings, 361}, {TwoPair, 5823}, {TwoPairJacksOrBetter, 3051}, {PayingPair, 13290},
          {Nothing, 150473}}},
        {kKingsLowKicker, "Ks Kd Kc 5h 2s", "1",
         {{RoyalFlush, 1}, {StraightFlush, 1}, {FourOfAKind, 10}, {FullHouse, 42}, {Flush, 328}, {Straight, 510},
          {ThreeOfAKind, 1766}, {TwoPair, 4767}, {PayingPair, 17166}, {Nothing, 153774}}},
        {kKingsLowKicker, "Ks Kd Kc 5h 2s", "4",
         {{FullHouse, 312}, {Flush, 490}, {Straight, 1147}, {ThreeOfAKind, 4290}, {TwoPair, 9369}, {PayingPair, 4338},
          {Nothing, 158360}}},
        {kFullSet, "As Ad Ac Ah 7s", "1",
         {{FullHouse, 0}, {ThreeAces, 0}, {TwoPair, 1152}, {TwoPairJacksOrBetter, 1026}, {PayingPair, 15120}}},
        {kKingsLowKicker, "Jh Js Qd Qc As", "1", {{PayingPair, 6972}}},
        {kFullSet, "Jh Js Qd Qc As", "1", {{PayingPair, 30852}}},
    });
    // clang-format on
}

// Two cards held: C(47,3) = 16215 draws. For the low cards "5s 6h" kept, PayingPair 888 is four
// ranks (J, Q, K, A) × C(4,2) pairs × 37 third cards; the 37 are the 43 others minus three fives
// and three sixes. Kings-or-better keeps two ranks, 444. Holding two kings of four discards the
// rest, so FourOfAKind is 0 and FullHouse is 45: three fives from three plus 4 for each of 11
// ranks.
TEST_F(KickerFamily, TwoCardsHeld)
{
    // The quads and full-house group used as `zeroElse`, for example by "8s 8d 3c Jh As", where
    // only the listed quads, full house and trips are nonzero.
    const auto& Z = kSetColumns;
    // clang-format off
    check(2, {
        // Royal, straight flushes, flush, straight.
        {kLowKickerSet, "9s Ts 2d 2c 5h", "12",
         {{RoyalFlush, 0}, {StraightFlush, 4}, {WheelStraightFlush, 0}, {Flush, 161}, {Straight, 252}}},
        {kLowKickerSet, "9s Ts 8s Kd 2c", "12", {{StraightFlush, 1}, {Flush, 119}, {Straight, 191}}},
        {kLowKickerSet, "As Ks 4d 7c 9h", "12",
         {{RoyalFlush, 1}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Flush, 164}, {Straight, 63}}},
        {kFullSet, "4s 5s 9d 9c Qh", "12",
         {{StraightFlush, 3}, {WheelStraightFlush, 1}, {Flush, 161}, {Straight, 252}}},
        {kLowKickerSet, "4s 5s 9d 9c Qh", "12",
         {{StraightFlush, 4}, {WheelStraightFlush, 0}, {Flush, 161}, {Straight, 252}}},
        {kFullSet, "As 2s 9d 9c Qh", "12", {{StraightFlush, 0}, {WheelStraightFlush, 1}, {Flush, 164}, {Straight, 63}}},
        {kLowKickerSet, "As 2s 9d 9c Qh", "12",
         {{StraightFlush, 1}, {WheelStraightFlush, 0}, {Flush, 164}, {Straight, 63}}},
        {kLowKickerSet, "Js Qs 3d 7c 8h", "12", {{RoyalFlush, 1}, {StraightFlush, 2}, {Flush, 162}, {Straight, 173}}},
        {kLowKickerSet, "Js Qd 3s 7c 8h", "12",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Flush, 0}, {Straight, 176}}},
        {kLowKickerSet, "As 7s 2d 3c 4h", "12",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Straight, 0}, {Flush, 165}}},
        // A pair.
        {kFullSet, "8s 8d 3c Jh As", "12",
         {{FourOfAKind, 45}, {Four5sTo10s, 20}, {Four5sTo10sWithAce, 3}, {Four5sTo10sLowKicker, 11},
          {Four5sTo10sHighKicker, 11}, {FullHouse, 165}, {ThreeOfAKind, 1854}, {TwoPair, 1848},
          {TwoPairJacksOrBetter, 744}, {PayingPair, 0}}, Z},
        {kLowKickerSet, "8s 8d 3c Jh As", "12",
         {{FourOfAKind, 45}, {Four5sTo10s, 45}, {FullHouse, 165}, {ThreeOfAKind, 1854}, {TwoPair, 2592},
          {TwoPairJacksOrBetter, 0}, {PayingPair, 0}}},
        {kFullSet, "As Ad 4c Qh 9s", "12",
         {{FourOfAKind, 45}, {FourAces, 23}, {FourAcesLowKicker, 11}, {FourAcesHighKicker, 11}, {FullHouse, 165},
          {ThreeAces, 1854}, {TwoPair, 0}, {TwoPairJacksOrBetter, 2592}, {PayingPair, 11559}}},
        {kFullSet, "2s 2d Ac Qh 9s", "12",
         {{Four2sTo4s, 23}, {Four2sTo4sLowKicker, 8}, {Four2sTo4sWithAce, 3}, {Four2sTo4sHighKicker, 11},
          {Three2sTo4s, 1854}, {TwoPair, 1848}, {TwoPairJacksOrBetter, 744}}},
        {kFullSet, "Js Jd Ac Qh 9s", "12",
         {{FourJacksToKings, 23}, {FourJacksToKingsHighKicker, 7}, {FourJacksToKingsWithAce, 3},
          {FourJacksToKingsLowKicker, 12}, {ThreeJacksToKings, 1854}, {TwoPair, 0}, {TwoPairJacksOrBetter, 2592},
          {PayingPair, 11559}}},
        {kKingsLowKicker, "Js Jd 3c Qh 9s", "12",
         {{FourJacksToKings, 45}, {ThreeOfAKind, 1854}, {TwoPair, 2592}, {PayingPair, 0}}},
        {kKingsLowKicker, "Qs Qd 3c Ah 9s", "12", {{PayingPair, 0}}},
        {kFullSet, "6s 6d 6c 9h 9s", "12",
         {{FourOfAKind, 0}, {Four5sTo10s, 0}, {FullHouse, 111}, {ThreeOfAKind, 968}, {TwoPair, 1808},
          {TwoPairJacksOrBetter, 1008}}},
        {kFullSet, "6s 6d 9c 9h 9s", "12",
         {{FourOfAKind, 45}, {Four5sTo10s, 17}, {Four5sTo10sWithAce, 4}, {Four5sTo10sLowKicker, 12},
          {Four5sTo10sHighKicker, 12}, {FullHouse, 176}, {ThreeOfAKind, 1848}, {TwoPair, 1722},
          {TwoPairJacksOrBetter, 984}}},
        {kFullSet, "Ks Kd Kc Kh 5s", "12",
         {{FourOfAKind, 0}, {FullHouse, 45}, {TwoPair, 0}, {TwoPairJacksOrBetter, 2970}, {PayingPair, 13200}}},
        {kKingsLowKicker, "Ks Kd Kc Kh 5s", "12", {{FullHouse, 45}, {TwoPair, 2970}, {PayingPair, 13200}}},
        {kFullSet, "7s 7d 7c 7h 5s", "12",
         {{FullHouse, 45}, {TwoPair, 1938}, {TwoPairJacksOrBetter, 1032}, {PayingPair, 0}}},
        {kFullSet, "5s 5d Ac Ah As", "12", {{Four5sTo10sWithAce, 1}}},
        // Four of a kind from two ranks.
        {kFullSet, "As Kd 2c 5h 9s", "12",
         {{FourOfAKind, 2}, {FourAcesHighKicker, 1}, {FourJacksToKingsWithAce, 1}, {FourAces, 0}, {FourJacksToKings, 0},
          {FourJacksToKingsHighKicker, 0}}},
        {kHighKickerSet, "As Kd 2c 5h 9s", "12",
         {{FourOfAKind, 2}, {FourAcesHighKicker, 1}, {FourJacksToKingsHighKicker, 1}}},
        {kLowKickerSet, "As Kd 2c 5h 9s", "12", {{FourOfAKind, 2}, {FourAces, 1}, {FourJacksToKings, 1}}},
        {kFullSet, "7s 3d 7c 9h Kd", "12", {{FourOfAKind, 1}, {Four2sTo4s, 1}}},
        {kHighKickerSet, "7s 3d 7c 9h Kd", "12", {{FourOfAKind, 1}, {Four2sTo4s, 1}}},
        {kLowKickerSet, "7s 3d 7c 9h Kd", "12", {{FourOfAKind, 1}, {Four2sTo4s, 1}}},
        {kFullSet, "3s 4d 8c 9h Kd", "12", {{FourOfAKind, 2}, {Four2sTo4sLowKicker, 2}, {Four2sTo4sWithAce, 0}}},
        {kFullSet, "4s 3d 8c 9h Kd", "12", {{FourOfAKind, 2}, {Four2sTo4sLowKicker, 2}, {Four2sTo4sWithAce, 0}}},
        {kFullSet, "7s 3d 8c 9h Kd", "12", {{FourOfAKind, 2}, {Four5sTo10sLowKicker, 1}, {Four2sTo4s, 1}}},
        {kFullSet, "6s Qd 8c 9h 2c", "12", {{FourOfAKind, 2}, {Four5sTo10sHighKicker, 1}, {FourJacksToKings, 1}}},
        {kLowKickerSet, "7s 3d 8c 9h Kd", "12", {{Four5sTo10s, 1}, {Four2sTo4s, 1}}},
        {kHighKickerSet, "6s Qd 8c 9h 2c", "12", {{Four5sTo10s, 1}, {FourJacksToKings, 1}}},
        {kFullSet, "7s 3d 7c 3h Kd", "12", {}, kQuadsColumns},
        // Full house, three of a kind and two pair from two ranks.
        {kFullSet, "9s Jd Kc Th 5s", "12",
         {{FullHouse, 18}, {ThreeOfAKind, 137}, {ThreeAces, 4}, {Three2sTo4s, 12}, {ThreeJacksToKings, 128},
          {TwoPairJacksOrBetter, 585}, {TwoPair, 126}}},
        {kLowKickerSet, "9s Jd Kc Th 5s", "12", {{FullHouse, 18}, {ThreeOfAKind, 281}, {TwoPair, 711}}},
        {kFullSet, "As 4d Ac Ah Ad", "12",
         {{FullHouse, 0}, {ThreeAces, 0}, {Three2sTo4s, 140}, {TwoPairJacksOrBetter, 54}, {TwoPair, 144}}},
        {kFullSet, "Qs Kd Qc Kh 3s", "12", {{FullHouse, 4}, {TwoPairJacksOrBetter, 424}, {TwoPair, 0}}},
        {kFullSet, "3s Ad 3c 3h Js", "12",
         {{FullHouse, 3}, {ThreeAces, 129}, {TwoPairJacksOrBetter, 333}, {TwoPair, 48}}},
        {kFullSet, "7s 8d 7c 2h Ks", "12", {{TwoPairJacksOrBetter, 105}, {TwoPair, 447}}},
        // High pair and no win.
        {kLowKickerSet, "As Kh 2d 7c 9s", "12", {{PayingPair, 5022}}},
        {kKingsLowKicker, "As Kh 2d 7c 9s", "12", {{PayingPair, 4578}}},
        {kLowKickerSet, "As Ks 2d 7c 9s", "12", {{PayingPair, 5022}}},
        {kKingsLowKicker, "As Ks 2d 7c 9s", "12", {{PayingPair, 4578}}},
        {kLowKickerSet, "5s 6h Ad Ac 9s", "12", {{PayingPair, 705}}},
        {kKingsLowKicker, "5s 6h Ad Ac 9s", "12", {{PayingPair, 261}}},
        {kLowKickerSet, "5s 6h 2d 7c 9s", "12", {{PayingPair, 888}, {Nothing, 14135}}},
        {kFullSet, "5s 6h 2d 7c 9s", "12", {{PayingPair, 888}, {Nothing, 14135}}},
        {kKingsLowKicker, "5s 6h 2d 7c 9s", "12", {{PayingPair, 444}, {Nothing, 14579}}},
        {kLowKickerSet, "Js 3h 2d 7c 9s", "12", {{PayingPair, 2955}}},
        {kKingsLowKicker, "Js 3h 2d 7c 9s", "12", {{PayingPair, 444}}},
        {kLowKickerSet, "Qs 4h Qd Qc Qh", "12", {{PayingPair, 720}}},
        {kKingsLowKicker, "Qs 4h Qd Qc Qh", "12", {{PayingPair, 480}}},
        {kLowKickerSet, "Ks 9h Kd Kc 8h", "12", {{PayingPair, 1542}}},
        {kKingsLowKicker, "Ks 9h Kd Kc 8h", "12", {{PayingPair, 1074}}},
        {kLowKickerSet, "As Kh Ad Kc Ah", "12", {{PayingPair, 3120}}},
        {kKingsLowKicker, "As Kh Ad Kc Ah", "12", {{PayingPair, 2640}}},
    });
    // clang-format on
}

// Three cards held: C(47,2) = 1081 draws. Three sevens with "2h Kd" discarded: quads 46 (7h plus
// any card), full houses 66 (3 + 3 for the twos and kings, 60 for ten other ranks), trips 1081 −
// 46 − 66 = 969. With both twos discarded, only one pair of twos is left, so full houses rise to
// 67 and trips fall to 968.
TEST_F(KickerFamily, ThreeCardsHeld)
{
    // Z also serves as `zeroElse` for holds such as "As Kd Qc", where every quads column and the
    // full house must stay 0.
    const auto& Z = kSetColumns;
    // clang-format off
    check(3, {
        // Royal, straight flushes, flush.
        {kLowKickerSet, "5s 6s 7s 8s 2d", "123", {{StraightFlush, 1}, {Flush, 35}}},
        {kLowKickerSet, "5s 6s 7s 8s Ks", "123", {{StraightFlush, 1}, {Flush, 27}}},
        {kFullSet, "As 2s 3s 9d Kc", "123", {{WheelStraightFlush, 1}, {StraightFlush, 0}, {Flush, 44}}},
        {kLowKickerSet, "As 2s 3s 9d Kc", "123", {{StraightFlush, 1}, {WheelStraightFlush, 0}, {Flush, 44}}},
        {kFullSet, "3s 4s 5s 9d Kc", "123", {{StraightFlush, 2}, {WheelStraightFlush, 1}, {Flush, 42}}},
        {kFullSet, "3s 4s 5s As Kc", "123", {{WheelStraightFlush, 0}, {StraightFlush, 2}, {Flush, 34}}},
        {kLowKickerSet, "Ts Js Qs 2d 3c", "123", {{RoyalFlush, 1}, {StraightFlush, 2}, {Flush, 42}}},
        {kLowKickerSet, "Ts Js Qs Ks 3c", "123", {{RoyalFlush, 0}, {StraightFlush, 1}, {Flush, 35}}},
        {kLowKickerSet, "As Js Qs 2d 3c", "123", {{RoyalFlush, 1}, {StraightFlush, 0}}},
        {kLowKickerSet, "As 3s 6s 9d Kc", "123", {{RoyalFlush, 0}, {StraightFlush, 0}, {Flush, 45}}},
        {kFullSet, "5s 5d 5c 9h Kd", "123", {{RoyalFlush, 0}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Flush, 0}}},
        // Four of a kind and full house from trips.
        {kFullSet, "7s 7d 7c 7h Kd", "123", {{FullHouse, 69}}, Z},
        {kLowKickerSet, "7s 7d 7c 7h Kd", "123", {{FullHouse, 69}}, Z},
        {kFullSet, "As Ad Ac 3h 9s", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {FourAcesHighKicker, 12}, {FourAcesLowKicker, 11}, {FourAces, 23}}, Z},
        {kLowKickerSet, "As Ad Ac 3h 9s", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {FourAcesLowKicker, 11}, {FourAces, 35}}, Z},
        {kHighKickerSet, "As Ad Ac 3h 9s", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {FourAcesHighKicker, 12}, {FourAces, 34}}, Z},
        {kJacks, "As Ad Ac 3h 9s", "123", {{FourOfAKind, 46}, {FullHouse, 66}}, Z},
        {kFullSet, "3s 3d 3c Ah 4s", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {Four2sTo4sWithAce, 3}, {Four2sTo4sLowKicker, 7},
          {Four2sTo4sHighKicker, 12}, {Four2sTo4s, 24}}, Z},
        {kLowKickerSet, "3s 3d 3c Ah 4s", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {Four2sTo4sLowKicker, 10}, {Four2sTo4s, 36}}, Z},
        {kHighKickerSet, "3s 3d 3c Ah 4s", "123", {{FourOfAKind, 46}, {FullHouse, 66}, {Four2sTo4s, 46}}, Z},
        {kFullSet, "8s 8d 8c 2h Ks", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {Four5sTo10sWithAce, 4}, {Four5sTo10sLowKicker, 11},
          {Four5sTo10sHighKicker, 11}, {Four5sTo10s, 20}}, Z},
        {kLowKickerSet, "8s 8d 8c 2h Ks", "123", {{FourOfAKind, 46}, {FullHouse, 66}, {Four5sTo10s, 46}}, Z},
        {kHighKickerSet, "8s 8d 8c 2h Ks", "123", {{FourOfAKind, 46}, {FullHouse, 66}, {Four5sTo10s, 46}}, Z},
        {kFullSet, "Qs Qd Qc Ah Ks", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {FourJacksToKingsWithAce, 3}, {FourJacksToKingsHighKicker, 7},
          {FourJacksToKingsLowKicker, 12}, {FourJacksToKings, 24}}, Z},
        {kHighKickerSet, "Qs Qd Qc Ah Ks", "123",
         {{FourOfAKind, 46}, {FullHouse, 66}, {FourJacksToKingsHighKicker, 10}, {FourJacksToKings, 36}}, Z},
        {kHighKickerSet, "Qs Qd Qc 5h 5s", "123",
         {{FourOfAKind, 46}, {FullHouse, 67}, {FourJacksToKingsHighKicker, 12}, {FourJacksToKings, 34}}, Z},
        // Four of a kind and full house from a pair.
        {kFullSet, "As Kd Qc 2h 3s", "123", {}, Z},
        {kFullSet, "7s 7d Qc 7h 2s", "123", {{FullHouse, 6}}, Z},
        {kFullSet, "7s 7d Qc 7h 7c", "123", {{FullHouse, 3}}, Z},
        {kFullSet, "7s 7d Qc Qh Qs", "123", {{FourOfAKind, 1}, {FullHouse, 2}, {Four5sTo10sHighKicker, 1}}, Z},
        {kLowKickerSet, "7s 7d Qc Qh Qs", "123", {{FourOfAKind, 1}, {FullHouse, 2}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "7s 7d Qc Qh Qs", "123", {{FourOfAKind, 1}, {FullHouse, 2}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "7s Qd Qc 7h Qs", "123", {{FullHouse, 3}}, Z},
        {kFullSet, "As Ad Kc Kh Qs", "123", {{FourOfAKind, 1}, {FullHouse, 5}, {FourAcesHighKicker, 1}}, Z},
        {kHighKickerSet, "As Ad Kc Kh Qs", "123", {{FourOfAKind, 1}, {FullHouse, 5}, {FourAcesHighKicker, 1}}, Z},
        {kLowKickerSet, "As Ad Kc Kh Qs", "123", {{FourOfAKind, 1}, {FullHouse, 5}, {FourAces, 1}}, Z},
        {kJacks, "As Ad Kc Kh Qs", "123", {{FourOfAKind, 1}, {FullHouse, 5}}, Z},
        {kFullSet, "As Kd Kc Ah Qs", "123", {{FourOfAKind, 1}, {FullHouse, 5}, {FourJacksToKingsWithAce, 1}}, Z},
        {kHighKickerSet, "As Kd Kc Ah Qs", "123",
         {{FourOfAKind, 1}, {FullHouse, 5}, {FourJacksToKingsHighKicker, 1}}, Z},
        {kLowKickerSet, "As Kd Kc Ah Qs", "123", {{FourOfAKind, 1}, {FullHouse, 5}, {FourJacksToKings, 1}}, Z},
        {kFullSet, "As 5d 5c 7h 7s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10sWithAce, 1}}, Z},
        {kLowKickerSet, "As 5d 5c 7h 7s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "As 5d 5c 7h 7s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "As 3d 3c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4sWithAce, 1}}, Z},
        {kLowKickerSet, "As 3d 3c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4sLowKicker, 1}}, Z},
        {kHighKickerSet, "As 3d 3c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4s, 1}}, Z},
        {kLowKickerSet, "2s 2d 4c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4sLowKicker, 1}}, Z},
        {kFullSet, "2s 2d 4c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4sLowKicker, 1}}, Z},
        {kHighKickerSet, "2s 2d 4c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4s, 1}}, Z},
        {kFullSet, "3s 3d Kc 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4sHighKicker, 1}}, Z},
        {kLowKickerSet, "3s 3d Kc 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4s, 1}}, Z},
        {kHighKickerSet, "3s 3d Kc 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four2sTo4s, 1}}, Z},
        {kFullSet, "3s Qd Qc 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourJacksToKingsLowKicker, 1}}, Z},
        {kLowKickerSet, "3s Qd Qc 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourJacksToKings, 1}}, Z},
        {kHighKickerSet, "3s Qd Qc 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourJacksToKings, 1}}, Z},
        {kLowKickerSet, "As Ad 3c 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourAcesLowKicker, 1}}, Z},
        {kFullSet, "As Ad 3c 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourAcesLowKicker, 1}}, Z},
        {kHighKickerSet, "As Ad 3c 9h 6s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourAces, 1}}, Z},
        {kFullSet, "3s 8d 8c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10sLowKicker, 1}}, Z},
        {kFullSet, "8s 8d Kc 9h 2s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10sHighKicker, 1}}, Z},
        {kLowKickerSet, "3s 8d 8c 9h Js", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "8s 8d Kc 9h 2s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "6s 6d 9c 2h Ks", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10s, 1}}, Z},
        {kLowKickerSet, "6s 6d 9c 2h Ks", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "6s 6d 9c 2h Ks", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "Js Jd Qc 2h 5s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourJacksToKingsHighKicker, 1}}, Z},
        {kHighKickerSet, "Js Jd Qc 2h 5s", "123",
         {{FourOfAKind, 1}, {FullHouse, 9}, {FourJacksToKingsHighKicker, 1}}, Z},
        {kLowKickerSet, "Js Jd Qc 2h 5s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {FourJacksToKings, 1}}, Z},
        // Straights and three of a kind.
        {kLowKickerSet, "5s 6d 7c Jh Kd", "123", {{Straight, 48}}},
        {kLowKickerSet, "5s 6d 7c 4h 8d", "123", {{Straight, 33}}},
        {kLowKickerSet, "5s 6s 7s Jh Kd", "123", {{Straight, 45}}},
        {kLowKickerSet, "Js Qs Ks 2h 5d", "123", {{Straight, 30}}},
        {kFullSet, "As 2s 3s Jh Kd", "123", {{Straight, 15}}},
        {kLowKickerSet, "As 2s 3s Jh Kd", "123", {{Straight, 15}}},
        {kLowKickerSet, "As Td Kc 2h 5d", "123", {{Straight, 16}}},
        {kLowKickerSet, "As 2d Kc 5h 9d", "123", {{Straight, 0}}},
        {kLowKickerSet, "2s 7d 9c Jh Kd", "123", {{Straight, 0}}},
        {kLowKickerSet, "4s 5d Tc Jh Kd", "123", {{Straight, 0}}},
        {kLowKickerSet, "7s 7d 7c 2h Kd", "123", {{ThreeOfAKind, 969}}},
        {kLowKickerSet, "7s 7d 7c 2h 2d", "123", {{ThreeOfAKind, 968}}},
        {kLowKickerSet, "7s 7d 7c 7h Kd", "123", {{ThreeOfAKind, 1012}}},
        {kLowKickerSet, "9s 9d 5c 2h Kd", "123", {{ThreeOfAKind, 84}}},
        {kLowKickerSet, "9s 9d 5c 9h Kd", "123", {{ThreeOfAKind, 43}}},
        {kLowKickerSet, "9s 9d 5c 9h 9c", "123", {{ThreeOfAKind, 0}}},
        {kLowKickerSet, "5s 9d Kc 2h 3d", "123", {{ThreeOfAKind, 9}}},
        {kFullSet, "5s 9d Kc 2h 3d", "123", {{ThreeOfAKind, 6}, {ThreeJacksToKings, 3}}},
        {kFullSet, "As Ad Ac 5h 9d", "123", {{ThreeAces, 969}, {ThreeOfAKind, 0}}},
        {kFullSet, "2s 2d 9c 5h Kd", "123", {{Three2sTo4s, 84}, {ThreeOfAKind, 0}}},
        {kFullSet, "Js Jd 3c 5h 9d", "123", {{ThreeJacksToKings, 84}, {ThreeOfAKind, 0}}},
        {kLowKickerSet, "Js Jd 3c 5h 9d", "123", {{ThreeOfAKind, 84}, {ThreeJacksToKings, 0}}},
        // Two pair and high pair.
        {kLowKickerSet, "Js Jd 5c 9h 2s", "123", {{TwoPair, 186}, {PayingPair, 801}}},
        {kFullSet, "Js Jd 5c 9h 2s", "123", {{TwoPair, 0}, {TwoPairJacksOrBetter, 186}, {PayingPair, 801}}},
        {kKingsLowKicker, "Js Jd 5c 9h 2s", "123", {{TwoPair, 186}, {PayingPair, 0}}},
        {kLowKickerSet, "As Kd 7c 7h 3s", "123", {{TwoPair, 21}, {PayingPair, 246}}},
        {kFullSet, "As Kd 7c 7h 3s", "123", {{TwoPair, 0}, {TwoPairJacksOrBetter, 21}}},
        {kKingsLowKicker, "As Kd 7c 7h 3s", "123", {{PayingPair, 234}}},
        {kFullSet, "3s 8d 8c 3h Ts", "123", {{TwoPairJacksOrBetter, 24}, {TwoPair, 125}, {PayingPair, 0}}},
        {kLowKickerSet, "Qs 9d 4c Qh 6s", "123", {{TwoPair, 21}, {PayingPair, 96}}},
        {kKingsLowKicker, "Qs 9d 4c Qh 6s", "123", {{PayingPair, 12}}},
        {kFullSet, "Qs Qd Qc 4h 6s", "123", {{TwoPair, 0}, {TwoPairJacksOrBetter, 0}, {PayingPair, 0}}},
    });
    // clang-format on
}

// Four cards held: 47 draws, one per remaining card. Four aces with a queen under model 12: 11
// high kickers (four jacks, three queens, four kings), 12 low kickers (twos to fours), and 24
// others, 47 in all. Under kAceAndLowKicker, four threes with an ace give 3 aces, 8 low kickers
// (twos and fours only, the threes being gone) and 36 others.
TEST_F(KickerFamily, FourCardsHeld)
{
    // Z lets each quads hold pin every kicker column it should not reach. For example, four eights
    // in model 4 must show 47 in Four5sTo10s and zero in every other quads column.
    const auto& Z = kSetColumns;
    // clang-format off
    check(4, {
        // Royal, straight flushes, flush.
        {kLowKickerSet, "Ts Js Qs Ks 2d", "1234", {{RoyalFlush, 1}, {StraightFlush, 1}, {Flush, 7}}},
        {kLowKickerSet, "Ts Js Qs Ks As", "1234", {{RoyalFlush, 0}, {StraightFlush, 1}, {Flush, 7}}},
        {kLowKickerSet, "As Js Qs Ks Ts", "1234",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Flush, 8}}},
        {kLowKickerSet, "2s 3s 4s 5s Kd", "1234", {{StraightFlush, 2}, {Flush, 7}}},
        {kFullSet, "2s 3s 4s 5s Kd", "1234", {{WheelStraightFlush, 1}, {StraightFlush, 1}, {Flush, 7}}},
        {kFullSet, "2s 3s 4s 5s 6s", "1234", {{WheelStraightFlush, 1}, {StraightFlush, 0}, {Flush, 7}}},
        {kLowKickerSet, "2s 3s 4s 5s 6s", "1234", {{StraightFlush, 1}}},
        {kFullSet, "As 2s 3s 4s 5s", "1234", {{WheelStraightFlush, 0}, {StraightFlush, 0}, {Flush, 8}}},
        {kLowKickerSet, "3s 4s 5s 6s 9s", "1234", {{StraightFlush, 2}, {Flush, 6}}},
        {kLowKickerSet, "5s 6s 7s 9s 8d", "1234", {{StraightFlush, 1}, {Flush, 8}}},
        {kLowKickerSet, "As 2s 3s 7s Kd", "1234",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Flush, 9}}},
        {kLowKickerSet, "Ts Js Qd Ks 2d", "1234",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Flush, 0}}},
        // Four of a kind and full house.
        {kFullSet, "As Ad Ac Ah Qs", "1234",
         {{FourOfAKind, 47}, {FourAcesHighKicker, 11}, {FourAcesLowKicker, 12}, {FourAces, 24}}, Z},
        {kLowKickerSet, "As Ad Ac Ah Qs", "1234", {{FourOfAKind, 47}, {FourAcesLowKicker, 12}, {FourAces, 35}}, Z},
        {kHighKickerSet, "As Ad Ac Ah Qs", "1234", {{FourOfAKind, 47}, {FourAcesHighKicker, 11}, {FourAces, 36}}, Z},
        {kJacks, "As Ad Ac Ah Qs", "1234", {{FourOfAKind, 47}}, Z},
        {kFullSet, "3s 3d 3c 3h As", "1234",
         {{FourOfAKind, 47}, {Four2sTo4sWithAce, 3}, {Four2sTo4sLowKicker, 8}, {Four2sTo4sHighKicker, 12},
          {Four2sTo4s, 24}}, Z},
        {kLowKickerSet, "3s 3d 3c 3h As", "1234", {{FourOfAKind, 47}, {Four2sTo4sLowKicker, 11}, {Four2sTo4s, 36}}, Z},
        {kHighKickerSet, "3s 3d 3c 3h As", "1234", {{FourOfAKind, 47}, {Four2sTo4s, 47}}, Z},
        {kAceAndLowKicker, "3s 3d 3c 3h As", "1234",
         {{FourOfAKind, 47}, {Four2sTo4sWithAce, 3}, {Four2sTo4sLowKicker, 8}, {Four2sTo4s, 36}}, Z},
        {kFullSet, "8s 8d 8c 8h Ks", "1234",
         {{FourOfAKind, 47}, {Four5sTo10sWithAce, 4}, {Four5sTo10sLowKicker, 12}, {Four5sTo10sHighKicker, 11},
          {Four5sTo10s, 20}}, Z},
        {kLowKickerSet, "8s 8d 8c 8h Ks", "1234", {{FourOfAKind, 47}, {Four5sTo10s, 47}}, Z},
        {kHighKickerSet, "8s 8d 8c 8h Ks", "1234", {{FourOfAKind, 47}, {Four5sTo10s, 47}}, Z},
        {kAceAndLowKicker, "8s 8d 8c 8h Ks", "1234",
         {{FourOfAKind, 47}, {Four5sTo10sWithAce, 4}, {Four5sTo10sLowKicker, 12}, {Four5sTo10s, 31}}, Z},
        {kFullSet, "Qs Qd Qc Qh As", "1234",
         {{FourOfAKind, 47}, {FourJacksToKingsWithAce, 3}, {FourJacksToKingsHighKicker, 8},
          {FourJacksToKingsLowKicker, 12}, {FourJacksToKings, 24}}, Z},
        {kHighKickerSet, "Qs Qd Qc Qh As", "1234",
         {{FourOfAKind, 47}, {FourJacksToKingsHighKicker, 11}, {FourJacksToKings, 36}}, Z},
        {kLowKickerSet, "Qs Qd Qc Qh As", "1234", {{FourOfAKind, 47}, {FourJacksToKings, 47}}, Z},
        {kAceAndLowKicker, "Qs Qd Qc Qh As", "1234",
         {{FourOfAKind, 47}, {FourJacksToKingsWithAce, 3}, {FourJacksToKings, 44}}, Z},
        {kFullSet, "Qs Qd Qc Qh 7s", "1234",
         {{FourOfAKind, 47}, {FourJacksToKingsWithAce, 4}, {FourJacksToKingsHighKicker, 8},
          {FourJacksToKingsLowKicker, 12}, {FourJacksToKings, 23}}, Z},
        {kHighKickerSet, "Qs Qd Qc Qh 7s", "1234",
         {{FourOfAKind, 47}, {FourJacksToKingsHighKicker, 12}, {FourJacksToKings, 35}}, Z},
        {kFullSet, "7s 7d 7c Kh 7h", "1234", {{FullHouse, 3}}, Z},
        {kFullSet, "7s 7d 7c Kh Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 2}, {Four5sTo10sHighKicker, 1}}, Z},
        {kLowKickerSet, "7s 7d 7c Kh Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 2}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "7s 7d 7c Kh Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 2}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "9s 9d 9c Kh 2s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10sHighKicker, 1}}, Z},
        {kLowKickerSet, "9s 9d 9c Kh 2s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "9s 9d 9c Kh 2s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kJacks, "9s 9d 9c Kh 2s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}}, Z},
        {kFullSet, "9s 9d 9c 2h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10sLowKicker, 1}}, Z},
        {kAceAndLowKicker, "9s 9d 9c 2h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10sLowKicker, 1}}, Z},
        {kLowKickerSet, "9s 9d 9c 2h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "9s 9d 9c 2h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "8s 8d 8c Ah Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10sWithAce, 1}}, Z},
        {kLowKickerSet, "8s 8d 8c Ah Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "8s 8d 8c Ah Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "6s 6d 6c 9h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kLowKickerSet, "6s 6d 6c 9h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kHighKickerSet, "6s 6d 6c 9h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four5sTo10s, 1}}, Z},
        {kFullSet, "3s 3d 3c Ah Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4sWithAce, 1}}, Z},
        {kLowKickerSet, "3s 3d 3c Ah Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4sLowKicker, 1}}, Z},
        {kHighKickerSet, "3s 3d 3c Ah Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4s, 1}}, Z},
        {kFullSet, "2s 2d 2c 4h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4sLowKicker, 1}}, Z},
        {kLowKickerSet, "2s 2d 2c 4h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4sLowKicker, 1}}, Z},
        {kHighKickerSet, "2s 2d 2c 4h Ks", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4s, 1}}, Z},
        {kFullSet, "3s 3d 3c Kh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4sHighKicker, 1}}, Z},
        {kLowKickerSet, "3s 3d 3c Kh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4s, 1}}, Z},
        {kHighKickerSet, "3s 3d 3c Kh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {Four2sTo4s, 1}}, Z},
        {kFullSet, "Qs Qd Qc Ah 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKingsWithAce, 1}}, Z},
        {kHighKickerSet, "Qs Qd Qc Ah 9s", "1234",
         {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKingsHighKicker, 1}}, Z},
        {kLowKickerSet, "Qs Qd Qc Ah 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKings, 1}}, Z},
        {kFullSet, "Js Jd Jc Qh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKingsHighKicker, 1}}, Z},
        {kHighKickerSet, "Js Jd Jc Qh 9s", "1234",
         {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKingsHighKicker, 1}}, Z},
        {kLowKickerSet, "Js Jd Jc Qh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKings, 1}}, Z},
        {kFullSet, "Qs Qd Qc 3h 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKingsLowKicker, 1}}, Z},
        {kLowKickerSet, "Qs Qd Qc 3h 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKings, 1}}, Z},
        {kHighKickerSet, "Qs Qd Qc 3h 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourJacksToKings, 1}}, Z},
        {kFullSet, "As Ad Ac Kh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourAcesHighKicker, 1}}, Z},
        {kHighKickerSet, "As Ad Ac Kh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourAcesHighKicker, 1}}, Z},
        {kLowKickerSet, "As Ad Ac Kh 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourAces, 1}}, Z},
        {kFullSet, "As Ad Ac 3h 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourAcesLowKicker, 1}}, Z},
        {kLowKickerSet, "As Ad Ac 3h 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourAcesLowKicker, 1}}, Z},
        {kHighKickerSet, "As Ad Ac 3h 9s", "1234", {{FourOfAKind, 1}, {FullHouse, 3}, {FourAces, 1}}, Z},
        {kFullSet, "5s 5d 9c 9h Ks", "1234", {{FullHouse, 4}}, Z},
        {kFullSet, "5s 5d 9c 9h 5h", "1234", {{FullHouse, 3}}, Z},
        {kFullSet, "As Ad Kc Qh 2s", "1234", {}, Z},
        {kFullSet, "As Kd Qc Jh 2s", "1234", {}, Z},
        // Straights and three of a kind.
        {kLowKickerSet, "As 2d 3c 4h Ks", "1234", {{Straight, 4}}},
        {kLowKickerSet, "As 2d 3c 4h 5s", "1234", {{Straight, 3}}},
        {kLowKickerSet, "2s 3d 4c 5h Ks", "1234", {{Straight, 8}}},
        {kLowKickerSet, "2s 3d 4c 5h As", "1234", {{Straight, 7}}},
        {kLowKickerSet, "Ts Jd Qc Kh 2s", "1234", {{Straight, 8}}},
        {kLowKickerSet, "Js Qd Kc Ah 2s", "1234", {{Straight, 4}}},
        {kLowKickerSet, "Ts Jd Qc Ah 2s", "1234", {{Straight, 4}}},
        {kLowKickerSet, "5s 6d 8c 9h 2s", "1234", {{Straight, 4}}},
        {kLowKickerSet, "5s 6d 8c 9h 7s", "1234", {{Straight, 3}}},
        {kLowKickerSet, "Qs Kd Ac 2h 5s", "1234", {{Straight, 0}}},
        {kLowKickerSet, "As 2d 3c 6h 9s", "1234", {{Straight, 0}}},
        {kLowKickerSet, "3s 5d 7c 9h Ks", "1234", {{Straight, 0}}},
        {kLowKickerSet, "Ts Js Qs Ks 2d", "1234", {{RoyalFlush, 1}, {StraightFlush, 1}, {Straight, 6}}},
        {kFullSet, "As 2s 3s 4s Kd", "1234", {{Straight, 3}}},
        {kLowKickerSet, "As 2s 3s 4s Kd", "1234", {{Straight, 3}}},
        {kLowKickerSet, "7s 7d 7c Kh 2s", "1234", {{ThreeOfAKind, 43}}},
        {kLowKickerSet, "7s 7d 7c Kh 7h", "1234", {{ThreeOfAKind, 44}}},
        {kLowKickerSet, "7s 7d 7c Kh Ks", "1234", {{ThreeOfAKind, 44}}},
        {kLowKickerSet, "9s 9d 3c Qh 2s", "1234", {{ThreeOfAKind, 2}}},
        {kLowKickerSet, "9s 9d 3c Qh 9h", "1234", {{ThreeOfAKind, 1}}},
        {kFullSet, "As Ad Ac 5h 2s", "1234", {{ThreeAces, 43}, {ThreeOfAKind, 0}}},
        {kFullSet, "3s 3d 3c 9h Ks", "1234", {{Three2sTo4s, 43}, {ThreeOfAKind, 0}}},
        {kFullSet, "Ts Td Tc 4h 2s", "1234", {{ThreeOfAKind, 43}}},
        {kFullSet, "Js Jd Jc 4h 2s", "1234", {{ThreeJacksToKings, 43}, {ThreeOfAKind, 0}}},
        {kFullSet, "2s 2d 9c Kh 5s", "1234", {{Three2sTo4s, 2}, {ThreeOfAKind, 0}}},
        {kLowKickerSet, "As Ad Ac 5h 2s", "1234", {{ThreeOfAKind, 43}, {ThreeAces, 0}}},
        // Two pair and high pair.
        {kLowKickerSet, "8s 8d Kc Kh 3s", "1234", {{TwoPair, 43}, {PayingPair, 0}}},
        {kFullSet, "8s 8d Kc Kh 3s", "1234", {{TwoPairJacksOrBetter, 43}, {TwoPair, 0}}},
        {kFullSet, "2s 2d Tc Th Ts", "1234", {{TwoPair, 44}, {TwoPairJacksOrBetter, 0}}},
        {kFullSet, "Js Jd 4c 9h 4s", "1234", {{TwoPairJacksOrBetter, 5}, {TwoPair, 0}, {PayingPair, 40}}},
        {kFullSetKings, "Js Jd 4c 9h 4s", "1234", {{PayingPair, 0}}},
        {kKingsLowKicker, "Ks Kd 4c 9h 4s", "1234", {{PayingPair, 40}}},
        {kFullSet, "5s 9d 9c Kh As", "1234", {{TwoPair, 3}, {TwoPairJacksOrBetter, 3}, {PayingPair, 0}}},
        {kLowKickerSet, "Qs 9d 5c 2h Qd", "1234", {{PayingPair, 2}}},
        {kKingsLowKicker, "Qs 9d 5c 2h Qd", "1234", {{PayingPair, 0}}},
        {kLowKickerSet, "As Kd 7c 3h 7s", "1234", {{PayingPair, 6}}},
        {kKingsLowKicker, "As Kd 7c 3h 7s", "1234", {{PayingPair, 6}}},
        {kFullSet, "Qs Qd Qc 4h 9s", "1234", {{TwoPair, 0}, {TwoPairJacksOrBetter, 0}, {PayingPair, 0}}},
    });
    // clang-format on
}

// Model 51: four of a kind of X and Y apart (with a kicker of X or Y), of Z,
// and full houses of X over Y.
class QualifiedQuadsFamily : public NaturalWorkedExamples {
protected:
    // Fixes the qualified-quads family for column names. kAcesAndEights sets X ace, Y eight and Z
    // seven, so the quads of those ranks leave FourOfAKind.
    QualifiedQuadsFamily() : NaturalWorkedExamples(engine::Family::QualifiedQuads) {}
};

// Nothing held: 1533939 draws. With "As Ad Ac Ah 8s" all aces are discarded, so FourXorY is empty.
// FourZ is 43: the four sevens plus one of 43 others. With ranked trips on, the 37840 trips split
// into 17680 + 10080 + 10080.
TEST_F(QualifiedQuadsFamily, NothingHeld)
{
    // A copy of the named set. The with() calls below modify only their own returned copies.
    const Flags qq = kAcesAndEights;
    // clang-format off
    check(0, {
        {qq, "As Ad Ac Ah 8s", "", {{ThreeOfAKind, 37840}, {Nothing, 1220805}}},
        {with(qq, kRanked3K), "As Ad Ac Ah 8s", "",
         {{ThreeOfAKind, 17680}, {Three2sTo4s, 10080}, {ThreeJacksToKings, 10080}, {Nothing, 1240965}}},
        {qq, "As 8d 7c 2h Ks", "",
         {{RoyalFlush, 3}, {StraightFlush, 22}, {FourOfAKind, 344}, {FullHouseXandY, 6}, {FullHouse, 2118},
          {Flush, 2813}, {Straight, 6503}, {ThreeOfAKind, 31502}, {TwoPair, 71802}, {PayingPair, 185616},
          {Nothing, 1233210}}, kEveryColumn},
        {qq, "As Ad Ac Ah 8s", "",
         {{RoyalFlush, 0}, {StraightFlush, 27}, {FourOfAKind, 430}, {FourZ, 43}, {FullHouse, 2838}, {Flush, 2811},
          {Straight, 6885}, {ThreeOfAKind, 37840}, {TwoPair, 85140}, {PayingPair, 177120}, {Nothing, 1220805}},
         kEveryColumn},
        {qq, "Ts Js Qs Ks As", "",
         {{RoyalFlush, 3}, {StraightFlush, 31}, {FourXorYWithTheOther, 3}, {FourXorY, 40}, {FourZ, 43},
          {FourOfAKind, 258}, {FullHouseXandY, 18}, {FullHouse, 2106}, {Flush, 3883}, {Straight, 7173},
          {ThreeOfAKind, 31502}, {TwoPair, 71802}, {PayingPair, 129552}, {Nothing, 1287525}}, kEveryColumn},
        {qq, "8s 8d 7c 7h 2s", "",
         {{FourXorY, 41}, {FourXorYWithTheOther, 2}, {FourZ, 0}, {FullHouseXandY, 4}, {RoyalFlush, 4}}},
    });
    // clang-format on
}

// One card held. Keeping the eight of "8s As Ad Ac 7h" gives 44 four-eights, the other three
// eights plus one of 44 cards. The only ace left is Ah, so 1 goes to FourXorYWithTheOther and 43
// to FourXorY. Keeping the seven of "7c As 8d 2h Ks" gives FourZ 44 by the same count.
TEST_F(QualifiedQuadsFamily, OneCardHeld)
{
    // Every row starts from model 51's own X, Y and Z; only flag bits vary through with().
    const Flags qq = kAcesAndEights;
    // clang-format off
    check(1, {
        {qq, "Ks As 8d 7c 2h", "1", {{RoyalFlush, 0}, {StraightFlush, 1}, {Flush, 329}, {Straight, 447}}},
        {qq, "Ah 3s 8d 7c 2d", "1", {{RoyalFlush, 1}, {StraightFlush, 1}, {Flush, 493}, {Straight, 398}}},
        {with(qq, kWheelSF), "Ah 3s 8d 7c 2d", "1",
         {{RoyalFlush, 1}, {WheelStraightFlush, 1}, {StraightFlush, 0}, {Flush, 493}, {Straight, 398}}},
        {qq, "7s 2d 3c 4h 5d", "1", {{StraightFlush, 5}, {Flush, 490}, {Straight, 951}}},
        {qq, "7s 5s 9s 2d Kc", "1", {{StraightFlush, 0}, {Flush, 210}, {Straight, 912}}},
        {qq, "Ts Jd 9c 2h 3s", "1", {{RoyalFlush, 1}, {StraightFlush, 4}, {Flush, 325}, {Straight, 811}}},
        {with(qq, kWheelSF), "4s 3h 8d 7c 2d", "1",
         {{WheelStraightFlush, 1}, {StraightFlush, 3}, {Flush, 491}, {Straight, 572}}},
        {with(qq, kWheelSF), "5s 3s 8d 7c 2d", "1", {{WheelStraightFlush, 0}, {StraightFlush, 2}, {Flush, 328}}},
        {qq, "As Ks 8d 7c 2h", "1",
         {{FourOfAKind, 8}, {FourXorY, 41}, {FourXorYWithTheOther, 3}, {FourZ, 0}, {FullHouseXandY, 12},
          {FullHouse, 276}, {ThreeOfAKind, 4102}, {TwoPair, 8874}, {PayingPair, 43389}, {Nothing, 120947},
          {StraightFlush, 1}, {Flush, 329}, {Straight, 383}}},
        {qq, "8d 2s 3c 5h Ks", "1",
         {{FourXorYWithTheOther, 5}, {FourXorY, 40}, {FourZ, 1}, {FourOfAKind, 6}, {FullHouseXandY, 30}}},
        {qq, "7c As 8d 2h Ks", "1", {{FourZ, 44}, {FourOfAKind, 8}, {FourXorY, 0}, {FullHouse, 288}}},
        {qq, "8s As Ad Ac 7h", "1", {{FourXorY, 43}, {FourXorYWithTheOther, 1}, {FullHouseXandY, 0}}},
        {qq, "As Ad Ac Ah 8s", "1",
         {{FourOfAKind, 10}, {FourZ, 1}, {FourXorY, 0}, {FourXorYWithTheOther, 0}, {FullHouseXandY, 0}, {FullHouse, 0},
          {ThreeOfAKind, 1936}, {TwoPair, 2178}, {PayingPair, 15120}}},
        {with(qq, 0, kHighKicker), "As Ks 8d 7c 2h", "1", {{FourXorY, 44}, {FourXorYWithTheOther, 0}}},
        {with(qq, 0, kBonusQuads), "As Ks 8d 7c 2h", "1",
         {{FourOfAKind, 52}, {FourXorY, 0}, {FourZ, 0}, {FourXorYWithTheOther, 0}}},
        {with(qq, kTwoPairJB), "Js 5d 9c 2h 3s", "1", {{TwoPairJacksOrBetter, 8100}, {TwoPair, 774}}},
        {with(qq, kTwoPairJB), "6s 5d 9c 2h 3s", "1", {{TwoPairJacksOrBetter, 3960}, {TwoPair, 4914}}},
    });
    // clang-format on
}

// Two cards held. Keeping the aces of "As Ad 8c 7h Ks", four aces need both remaining aces plus
// one of 45 cards: three of those are eights left after 8c, so 3 go to FourXorYWithTheOther and 42
// to FourXorY.
TEST_F(QualifiedQuadsFamily, TwoCardsHeld)
{
    // The same X, Y and Z for every row; the rows for holds "34" and "15" show that the mask, not
    // the first cards, picks the row.
    const Flags qq = kAcesAndEights;
    // clang-format off
    check(2, {
        {qq, "As Ks 2d 3c 4h", "12", {{RoyalFlush, 1}, {StraightFlush, 0}, {Flush, 164}, {Straight, 63}}},
        {qq, "Ts Js Qs 2d 3c", "12", {{RoyalFlush, 0}, {StraightFlush, 1}, {Flush, 119}, {Straight, 207}}},
        {qq, "4s 5s As 2s 3s", "12", {{StraightFlush, 1}, {Flush, 55}, {Straight, 174}}},
        {qq, "As 2s 3s 4s 5s", "12", {{StraightFlush, 0}, {Flush, 56}, {Straight, 27}}},
        {with(qq, kWheelSF), "As 3s 9d Jc Kh", "12", {{WheelStraightFlush, 1}, {StraightFlush, 0}, {Flush, 164}}},
        {qq, "As Ad 8c 7h Ks", "12",
         {{FourXorY, 42}, {FourXorYWithTheOther, 3}, {FullHouseXandY, 7}, {FullHouse, 158}, {ThreeOfAKind, 1854},
          {TwoPair, 2592}}},
        {qq, "As Ad Ac Ah Ks", "12",
         {{FullHouseXandY, 4}, {FullHouse, 41}, {TwoPair, 2970}, {FourXorY, 0}, {FourXorYWithTheOther, 0},
          {ThreeOfAKind, 0}}},
        {qq, "8s 8d 8c 8h As", "12", {{FullHouseXandY, 1}, {FullHouse, 44}}},
        {qq, "2s 2d 2c 2h Ks", "12", {{FullHouse, 45}}},
        {qq, "7s 7d Ac 8h Ks", "12", {{FourZ, 45}, {FullHouse, 165}, {ThreeOfAKind, 1854}, {TwoPair, 2592}}},
        {qq, "Ks Kd Ac 8h 2s", "12", {{FourOfAKind, 45}, {FullHouse, 165}, {ThreeOfAKind, 1854}, {TwoPair, 2592}}},
        {qq, "As Ad Ac 8h Ks", "12",
         {{FullHouseXandY, 4}, {FullHouse, 104}, {ThreeOfAKind, 969}, {TwoPair, 2778}, {FourXorY, 0},
          {FourXorYWithTheOther, 0}}},
        {qq, "As 8d 2c 3h Ks", "12",
         {{FourXorYWithTheOther, 2}, {FourXorY, 0}, {FullHouseXandY, 18}, {ThreeOfAKind, 281}, {TwoPair, 711}}},
        {with(qq, 0, kHighKicker), "As 8d 2c 3h Ks", "12", {{FourXorY, 2}, {FourXorYWithTheOther, 0}}},
        {with(qq, 0, kBonusQuads), "As 8d 2c 3h Ks", "12", {{FourOfAKind, 2}}},
        {qq, "As 8h Ad Ac Ks", "12",
         {{FourXorYWithTheOther, 1}, {FullHouseXandY, 3}, {ThreeOfAKind, 170}, {TwoPair, 381}}},
        {qq, "As 8d Ac 8h Ks", "12",
         {{FullHouseXandY, 4}, {ThreeOfAKind, 127}, {TwoPair, 424}, {FourXorY, 0}, {FourXorYWithTheOther, 0}}},
        {qq, "Ad 8c 7s 7h 7d", "12",
         {{FourXorYWithTheOther, 2}, {FullHouseXandY, 18}, {ThreeOfAKind, 286}, {TwoPair, 729}}},
        {qq, "7s 8c Ad 7h 7d", "12", {{FourXorY, 1}, {FullHouse, 3}, {ThreeOfAKind, 170}, {TwoPair, 381}}},
        {with(qq, kRanked3K), "As Kd Qc 7h 2s", "12",
         {{ThreeAces, 123}, {ThreeJacksToKings, 128}, {Three2sTo4s, 9}, {ThreeOfAKind, 21}}},
        {with(qq, kRanked3K), "3s 3d 8c 7h Js", "12", {{Three2sTo4s, 1854}}},
        {with(qq, kTwoPairJB), "As Kd Qc 7h 2s", "12", {{TwoPairJacksOrBetter, 711}, {TwoPair, 0}}},
        {with(qq, kTwoPairJB), "3s 3d 8c 7h Js", "12", {{TwoPairJacksOrBetter, 864}, {TwoPair, 1728}}},
        {with(qq, kTwoPairJB), "Ks Qc 5d Qh 2s", "12", {{TwoPairJacksOrBetter, 552}, {TwoPair, 0}}},
        {qq, "As Kd 5c 8h 2s", "12", {{PayingPair, 5022}, {Nothing, 10117}}},
        {qq, "As Kd 5c 8h 2s", "34", {{PayingPair, 672}, {Nothing, 14403}}},
        {qq, "Js Jd 4c 9h 3s", "12", {{PayingPair, 11559}, {Nothing, 0}}},
        {qq, "Qs Qd Qc 8h Ks", "12", {{PayingPair, 12360}}},
        {qq, "Js Jd Jc Jh 5s", "12", {{PayingPair, 13200}}},
        {qq, "Ks Kd Kc Kh 2s", "15", {{PayingPair, 720}}},
        {qq, "Qs Jd 5c 8h 2s", "12", {{PayingPair, 5022}}},
        {with(qq, kKingsOrBetter), "Qs Jd 5c 8h 2s", "12", {{PayingPair, 444}}},
        {with(qq, 0, kJacksOrBetter), "Ks Kd 4c 9h 3s", "12", {{PayingPair, 0}}},
    });
    // clang-format on
}

// Three cards held: 1081 draws. "As Ad Ac" with "8h Ks" discarded gives quads 46 (Ah plus any
// card) = 43 + 3 eights. Pairs give FullHouseXandY 3 (eights) and FullHouse 63 (3 kings plus 60
// for ten ranks). That leaves ThreeOfAKind 1081 − 46 − 3 − 63 = 969.
TEST_F(QualifiedQuadsFamily, ThreeCardsHeld)
{
    // Model 51's flags; the with() rows add ranked trips, two pair split and pay-table changes.
    const Flags qq = kAcesAndEights;
    // Also zeroes the trips columns for the rows that pass Z, so "As 8d 7c" must show only
    // ThreeOfAKind 9, from three ranks × C(3,2).
    const auto& Z = kQualifiedSetsAndTrips;
    // clang-format off
    check(3, {
        {qq, "Ts Js Qs 2h 3d", "123", {{RoyalFlush, 1}, {StraightFlush, 2}, {Flush, 42}, {Straight, 45}}},
        {qq, "As Ks Qs 2h 3d", "123", {{RoyalFlush, 1}, {StraightFlush, 0}, {Flush, 44}, {Straight, 15}}},
        {qq, "As Ts Ks Js 3d", "123", {{RoyalFlush, 0}, {Flush, 36}, {Straight, 12}}},
        {qq, "As 2s 3s 4h 5d", "123", {{StraightFlush, 1}, {Flush, 44}, {Straight, 8}}},
        {with(qq, kWheelSF), "As 2s 3s 4h 5d", "123",
         {{WheelStraightFlush, 1}, {StraightFlush, 0}, {Flush, 44}, {Straight, 8}}},
        {qq, "3s 4s 5s As 2s", "123", {{StraightFlush, 1}, {Flush, 27}, {Straight, 36}}},
        {qq, "9s Js Ks Ts Qd", "123", {{StraightFlush, 0}, {Flush, 36}, {Straight, 9}}},
        {qq, "Jd Qc Kh 2s 3s", "123",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {WheelStraightFlush, 0}, {Flush, 0}, {Straight, 32}}},
        {qq, "Ad 3s 5c 2d 4h", "123", {{Straight, 9}}},
        {qq, "As Ad Ac 8h Ks", "123",
         {{FourXorY, 43}, {FourXorYWithTheOther, 3}, {FullHouseXandY, 3}, {FullHouse, 63}, {ThreeOfAKind, 969}}, Z},
        {with(qq, 0, kHighKicker), "As Ad Ac 8h Ks", "123",
         {{FourXorY, 46}, {FullHouseXandY, 3}, {FullHouse, 63}, {ThreeOfAKind, 969}}, Z},
        {with(qq, 0, kBonusQuads), "As Ad Ac 8h Ks", "123",
         {{FourOfAKind, 46}, {FullHouseXandY, 3}, {FullHouse, 63}, {ThreeOfAKind, 969}}, Z},
        {qq, "As Ad Ac 8s 8d", "123",
         {{FourXorY, 44}, {FourXorYWithTheOther, 2}, {FullHouseXandY, 1}, {FullHouse, 66}, {ThreeOfAKind, 968}}, Z},
        {qq, "As 8s 8d Ad Ac", "123", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 2}, {ThreeOfAKind, 88}}, Z},
        {qq, "As Ad Ac Ah 8s", "123", {{FullHouseXandY, 3}, {FullHouse, 66}, {ThreeOfAKind, 1012}}, Z},
        {qq, "As Ad 8s Ac Ah", "123", {{FullHouseXandY, 3}}, Z},
        {qq, "7s 7d 7c Ah Ks", "123", {{FourZ, 46}, {FullHouse, 66}, {ThreeOfAKind, 969}}, Z},
        {qq, "7s 7d 7c 7h 8s", "123", {{FullHouse, 69}, {ThreeOfAKind, 1012}}, Z},
        {qq, "As Ad 8s 8d 7c", "123", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 5}, {ThreeOfAKind, 86}}, Z},
        {qq, "As Ad 7c 8s 8d", "123", {{FourXorY, 1}, {FullHouse, 9}, {ThreeOfAKind, 84}}, Z},
        {qq, "Js Jd 5c 9h 2s", "123", {{FourOfAKind, 1}, {FullHouse, 9}, {ThreeOfAKind, 84}}, Z},
        {qq, "As 8d 7c 2h Ks", "123", {{ThreeOfAKind, 9}}, Z},
        {with(qq, kRanked3K), "2c Qd As 8h 8s", "123",
         {{ThreeAces, 3}, {Three2sTo4s, 3}, {ThreeJacksToKings, 3}, {ThreeOfAKind, 0}}},
        {qq, "As 8d 7c 2h Ks", "123", {{TwoPair, 27}, {PayingPair, 129}, {Nothing, 916}}},
        {qq, "Js Jd 5c 9h 2s", "123", {{TwoPair, 186}, {PayingPair, 801}}},
        {qq, "5s 5d Jc 9h 2s", "123", {{TwoPair, 186}, {PayingPair, 0}}},
        {qq, "Ks Qd 5c 9h 2s", "123", {{TwoPair, 27}, {PayingPair, 240}}},
        {qq, "7s 7d 7c 9h 2s", "123", {{TwoPair, 0}, {PayingPair, 0}, {TwoPairJacksOrBetter, 0}, {Nothing, 0}}},
        {with(qq, kKingsOrBetter), "Ks Qd 5c 9h 2s", "123", {{PayingPair, 120}}},
        {with(qq, kKingsOrBetter), "Js Jd 5c 9h 2s", "123", {{PayingPair, 0}}},
        {with(qq, kTwoPairJB), "5s 5d Jc 9h 2s", "123", {{TwoPairJacksOrBetter, 144}, {TwoPair, 42}}},
        {with(qq, 0, kJacksOrBetter), "8s Kd 5c 9h 2s", "123", {{PayingPair, 120}}},
        {with(qq, 0, kJacksOrBetter), "Ks Kd 5c 9h 2s", "123", {{PayingPair, 0}}},
    });
    // clang-format on
}

// Four cards held: 47 draws. Four aces with the eight discarded leave three eights, so 3 draws go
// to FourXorYWithTheOther and 44 to FourXorY. With a king discarded instead, all four eights
// remain: 4 and 43.
TEST_F(QualifiedQuadsFamily, FourCardsHeld)
{
    // Only the flags vary through with(); the qualified ranks stay model 51's.
    const Flags qq = kAcesAndEights;
    // clang-format off
    check(4, {
        {qq, "Ts Js Qs Ks 2h", "1234", {{RoyalFlush, 1}, {StraightFlush, 1}, {Flush, 7}, {Straight, 6}}},
        {qq, "As 2s 3s 4s 9d", "1234", {{StraightFlush, 1}, {Flush, 8}, {Straight, 3}}},
        {with(qq, kWheelSF), "As 2s 3s 4s 9d", "1234", {{WheelStraightFlush, 1}, {StraightFlush, 0}}},
        {qq, "As Ad Ac Ah 8s", "1234", {{FourXorYWithTheOther, 3}, {FourXorY, 44}}},
        {qq, "As Ad Ac Ah Ks", "1234", {{FourXorYWithTheOther, 4}, {FourXorY, 43}}},
        {qq, "7s 7d 7c 7h 2s", "1234", {{FourZ, 47}}},
        {qq, "3s 3d 3c 3h 2s", "1234", {{FourOfAKind, 47}}},
        {qq, "8s 8d 8c As Ks", "1234", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 3}, {FourXorY, 0}, {FullHouse, 0}}},
        {with(qq, 0, kHighKicker), "8s 8d 8c As Ks", "1234", {{FourXorY, 1}, {FourXorYWithTheOther, 0}}},
        {qq, "As Ad Ac 8s 8d", "1234", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 2}}},
        {qq, "7s 7d 7c Kh 2s", "1234", {{FourZ, 1}, {FullHouse, 3}}},
        {qq, "As Ad 8c 8h Ks", "1234", {{FullHouseXandY, 4}, {FullHouse, 0}}},
        {qq, "9s Jd Qc Kh 2s", "1234", {{Straight, 4}}},
        {qq, "As Jd Qc Kh 2s", "1234", {{Straight, 4}}},
        {qq, "As 2d 3c 5h 4s", "1234", {{Straight, 3}}},
        {qq, "2s 3d 4c 5h 6s", "1234", {{Straight, 7}}},
        {qq, "As Ad 8c Kh 3s", "1234",
         {{ThreeOfAKind, 2}, {TwoPair, 6}, {PayingPair, 39}, {ThreeAces, 0}, {Three2sTo4s, 0}, {ThreeJacksToKings, 0},
          {TwoPairJacksOrBetter, 0}, {Nothing, 0}}},
        {qq, "8s 8d 8c As 8h", "1234", {{ThreeOfAKind, 44}, {FullHouseXandY, 3}, {Nothing, 0}}},
        {qq, "8s 8d 5c 2h Ks", "1234", {{PayingPair, 0}, {ThreeOfAKind, 2}, {TwoPair, 6}, {Nothing, 39}}},
        {with(qq, 0, kJacksOrBetter), "8s 8d 5c 2h Ks", "1234", {{PayingPair, 39}, {Nothing, 0}}},
        {qq, "As Jd 7c 2h Ad", "1234", {{PayingPair, 5}, {ThreeOfAKind, 0}, {TwoPair, 0}, {Nothing, 42}}},
        {qq, "Qs Qd 9c 9h 4s", "1234", {{TwoPair, 43}, {TwoPairJacksOrBetter, 0}, {FullHouse, 4}}},
        {with(qq, kTwoPairJB), "Qs Qd 9c 9h 4s", "1234", {{TwoPairJacksOrBetter, 43}, {TwoPair, 0}, {FullHouse, 4}}},
        {with(qq, kKingsOrBetter), "Js Jd 4c 9h 2s", "1234", {{PayingPair, 0}}},
        {with(qq, kRanked3K), "2s 2d 2c 9h Ks", "1234", {{Three2sTo4s, 43}, {ThreeOfAKind, 0}}},
        {qq, "3s 3d 3c 3h 2s", "1234", {{ThreeOfAKind, 0}, {TwoPair, 0}, {PayingPair, 0}, {Nothing, 0}}},
        {qq, "As Jd 7c 2h Kd", "1234", {{ThreeOfAKind, 0}, {TwoPair, 0}}},
    });
    // clang-format on
}

// Model 52: sixes and nines (X and Y) apart in four of a kind, full house,
// three of a kind and the paying pair, the aces (Z) in four of a kind, and
// the straight flushes five to nine and six to ten apart.
class NinesAndSixesFamily : public NaturalWorkedExamples {
protected:
    // Fixes the nines-and-sixes family. kNinesAndSixes sets X six, Y nine and Z ace.
    NinesAndSixesFamily() : NaturalWorkedExamples(engine::Family::NinesAndSixes) {}
};

// Nothing held: 1533939 draws per row. The two rows contrast hands that use up sixes, nines and an
// ace with one that leaves every six, nine and ace in the deck. For example, the qualified quads
// columns are all zero for the first and nonzero for the second.
TEST_F(NinesAndSixesFamily, NothingHeld)
{
    // Copy of the model 52 set; with() rows layer flag changes on it.
    const Flags ns = kNinesAndSixes;
    // clang-format off
    check(0, {
        {ns, "6s 9s 6d 9d Ah", "",
         {{RoyalFlush, 3}, {StraightFlushNineOrTenHigh, 4}, {StraightFlush, 15}, {FourXorYWithTheOther, 0},
          {FourXorY, 0}, {FourZ, 0}, {FourOfAKind, 430}, {FullHouseXandY, 0}, {FullHouse, 2422}, {Flush, 2981},
          {Straight, 5098}, {ThreeX, 0}, {ThreeY, 0}, {ThreeZ, 884}, {ThreeOfAKind, 33760}, {TwoPair, 75595},
          {PayingPair, 23040}, {Nothing, 1389707}}},
        {ns, "2c 3c 4c 5c 7h", "",
         {{RoyalFlush, 4}, {StraightFlushNineOrTenHigh, 5}, {StraightFlush, 21}, {FourXorYWithTheOther, 8},
          {FourXorY, 78}, {FourZ, 43}, {FourOfAKind, 215}, {FullHouseXandY, 48}, {FullHouse, 2076}, {Flush, 3462},
          {Straight, 6558}, {ThreeX, 3384}, {ThreeY, 3384}, {ThreeZ, 3384}, {ThreeOfAKind, 21350}, {TwoPair, 71802},
          {PayingPair, 120840}, {Nothing, 1297277}}},
    });
    // clang-format on
}

// One card held: 178365 draws. Keeping the six of "6s 9h 2d Kc 5s" gives 44 four-sixes: 41 plain
// and 3 with a nine, since 9h is gone. Clearing bonus quads, high kicker, wheel and ranked trips
// folds them into FourOfAKind 52 and the trips into ThreeOfAKind 4102.
TEST_F(NinesAndSixesFamily, OneCardHeld)
{
    const Flags ns = kNinesAndSixes;
    // Short names for the bits. `twoPair` is the jacks-or-better two-pair bit, which in these rows
    // fills TwoPairXandY; `jacks` and `kings` turn on those pay-table bits.
    const unsigned twoPair = kTwoPairJB, jacks = kJacksOrBetter, kings = kKingsOrBetter;
    // clang-format off
    check(1, {
        {ns, "6s 9h 2d Kc 5s", "1",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {StraightFlushNineOrTenHigh, 1}, {FourOfAKind, 7}, {FourXorY, 41},
          {FourXorYWithTheOther, 3}, {FourZ, 1}, {FullHouseXandY, 12}, {FullHouse, 276}, {ThreeOfAKind, 1243},
          {ThreeX, 2658}, {ThreeY, 41}, {ThreeZ, 160}, {Flush, 329}, {Straight, 863}, {TwoPair, 8874},
          {PayingPair, 34677}, {Nothing, 129179}}},
        {with(ns, 0, kHighKicker), "6s 9h 2d Kc 5s", "1",
         {{FourXorY, 44}, {FourXorYWithTheOther, 0}, {FourOfAKind, 7}, {FourZ, 1}, {FullHouseXandY, 12}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kWheelSF | kRanked3K), "6s 9h 2d Kc 5s", "1",
         {{StraightFlush, 1}, {StraightFlushNineOrTenHigh, 0}, {FourOfAKind, 52}, {FourXorY, 0},
          {FourXorYWithTheOther, 0}, {FourZ, 0}, {FullHouseXandY, 12}, {FullHouse, 276}, {ThreeOfAKind, 4102},
          {ThreeX, 0}, {ThreeY, 0}, {ThreeZ, 0}}},
        {with(ns, twoPair), "6s 9h 2d Kc 5s", "1", {{TwoPairXandY, 369}, {TwoPair, 8505}}},
        {with(ns, jacks), "6s 9h 2d Kc 5s", "1", {{PayingPair, 15357}}},
        {with(ns, jacks | kings), "6s 9h 2d Kc 5s", "1", {{PayingPair, 6645}}},
        {ns, "5s 4s 2d Kc Qh", "1",
         {{StraightFlush, 0}, {StraightFlushNineOrTenHigh, 1}, {FourOfAKind, 49}, {FourXorY, 2},
          {FourXorYWithTheOther, 0}, {FourZ, 1}, {FullHouseXandY, 0}, {FullHouse, 288}, {ThreeOfAKind, 3622},
          {ThreeX, 160}, {ThreeY, 160}, {ThreeZ, 160}}},
        {ns, "Th 6c 7d 8s 2d", "1",
         {{RoyalFlush, 1}, {StraightFlush, 3}, {StraightFlushNineOrTenHigh, 1}, {FourOfAKind, 50}, {FourXorY, 1},
          {FourXorYWithTheOther, 0}, {FourZ, 1}, {FullHouseXandY, 0}, {FullHouse, 288}, {ThreeOfAKind, 3741},
          {ThreeX, 41}, {ThreeY, 160}, {ThreeZ, 160}}},
        {ns, "9s 6d 6c Ad Ac", "1",
         {{StraightFlush, 3}, {StraightFlushNineOrTenHigh, 2}, {FourOfAKind, 10}, {FourXorY, 42},
          {FourXorYWithTheOther, 2}, {FourZ, 0}, {FullHouseXandY, 3}, {FullHouse, 303}, {ThreeOfAKind, 1600},
          {ThreeX, 0}, {ThreeY, 2652}, {ThreeZ, 0}, {Flush, 490}, {Straight, 1019}, {TwoPair, 9193},
          {PayingPair, 32960}, {Nothing, 130086}}},
        {with(ns, twoPair), "9s 6d 6c Ad Ac", "1", {{TwoPairXandY, 126}, {TwoPair, 9067}}},
        {ns, "6s 9d Ac Kh 5s", "3", {{Straight, 382}, {Flush, 493}, {TwoPair, 8874}, {PayingPair, 4578}}},
        {with(ns, jacks), "6s 9d Ac Kh 5s", "3", {{PayingPair, 43389}}},
        {with(ns, jacks | kings), "6s 9d Ac Kh 5s", "3", {{PayingPair, 34677}}},
        {ns, "6s 6h 6d 6c 2s", "1", {{Flush, 326}, {Straight, 1212}, {TwoPair, 2178}, {PayingPair, 5040}}},
        {with(ns, twoPair), "6s 6h 6d 6c 2s", "1", {{TwoPairXandY, 0}, {TwoPair, 2178}}},
    });
    // clang-format on
}

// Two cards held: 16215 draws. Keeping "6s 6d" with 9c gone: quads 45 = 42 + 3 with a nine. With
// `twoPair`, 126 two pairs are sixes and nines: 3 pairs of nines × 42 third cards, the 47 minus
// three nines and two sixes. The remaining 2466 stay in TwoPair, 2592 in all.
TEST_F(NinesAndSixesFamily, TwoCardsHeld)
{
    // Every row shares X six, Y nine and Z ace unless it lists its own.
    const Flags ns = kNinesAndSixes;
    // The same aliases as in the one-card table; `jacks | kings` turns on both pay-table bits at
    // once.
    const unsigned twoPair = kTwoPairJB, jacks = kJacksOrBetter, kings = kKingsOrBetter;
    // clang-format off
    check(2, {
        {ns, "6s 6d 7s 8s 9c", "12",
         {{FourXorY, 42}, {FourXorYWithTheOther, 3}, {FullHouseXandY, 7}, {FullHouse, 158}, {ThreeX, 1854},
          {TwoPair, 2592}, {FourOfAKind, 0}, {FourZ, 0}, {ThreeOfAKind, 0}, {ThreeY, 0}, {ThreeZ, 0}, {TwoPairXandY, 0}}
         },
        {with(ns, twoPair), "6s 6d 7s 8s 9c", "12", {{TwoPairXandY, 126}, {TwoPair, 2466}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kWheelSF | kRanked3K), "6s 6d 7s 8s 9c", "12",
         {{FourOfAKind, 45}, {ThreeOfAKind, 1854}, {FullHouseXandY, 7}, {FullHouse, 158}, {TwoPair, 2592}}},
        {ns, "6s 7s 6d 8s 9c", "12", {{StraightFlush, 1}, {StraightFlushNineOrTenHigh, 0}, {Flush, 119}}},
        {ns, "As Ks 2d 5c 9h", "12", {{RoyalFlush, 1}, {StraightFlush, 0}, {Flush, 164}}},
        {ns, "Js Qs 2d 5c 9h", "12", {{RoyalFlush, 1}, {StraightFlush, 2}, {Flush, 162}}},
        {ns, "As 5s 2d 9c Kh", "12", {{RoyalFlush, 0}, {StraightFlush, 1}, {Flush, 164}}},
        {ns, "5s 6s 2s 3s 4s", "12", {{StraightFlushNineOrTenHigh, 1}, {StraightFlush, 0}, {Flush, 55}}},
        {ns, "6s Ts 2c Kd Jh", "12", {{StraightFlushNineOrTenHigh, 1}, {StraightFlush, 0}, {Flush, 164}}},
        {ns, "6s 8s 2c Kd Jh", "12", {{StraightFlushNineOrTenHigh, 2}, {StraightFlush, 1}, {Flush, 162}}},
        {ns, "9c 9d 4h 9s 9h", "12",
         {{FullHouseXandY, 4}, {FullHouse, 41}, {TwoPair, 2970}, {FourOfAKind, 0}, {FourXorY, 0},
          {FourXorYWithTheOther, 0}, {ThreeY, 0}}},
        {with(ns, twoPair), "9s 9d 6c 2h Ks", "12",
         {{FourXorY, 42}, {FourXorYWithTheOther, 3}, {FullHouseXandY, 7}, {FullHouse, 158}, {ThreeY, 1854},
          {TwoPairXandY, 126}, {TwoPair, 2466}}},
        {ns, "As Ad 7s 8s 9c", "12", {{FourZ, 45}, {FullHouse, 165}, {ThreeZ, 1854}, {TwoPair, 2592}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kWheelSF | kRanked3K), "As Ad 7s 8s 9c", "12",
         {{FourOfAKind, 45}, {ThreeOfAKind, 1854}, {FullHouse, 165}, {TwoPair, 2592}}},
        {ns, "7s 7d 7c 8s 9c", "12", {{FourOfAKind, 0}, {FullHouse, 108}, {ThreeOfAKind, 969}, {TwoPair, 2778}}},
        {ns, "6s 9h 2d 7c Ks", "12",
         {{FourXorYWithTheOther, 2}, {FourXorY, 0}, {FullHouseXandY, 18}, {ThreeX, 123}, {ThreeY, 123}, {ThreeZ, 4},
          {ThreeOfAKind, 31}, {TwoPair, 711}, {Straight, 96}, {PayingPair, 4578}, {Nothing, 10529}}},
        {with(ns, twoPair), "6s 9h 2d 7c Ks", "12", {{TwoPairXandY, 369}, {TwoPair, 342}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kRanked3K), "6s 9h 2d 7c Ks", "12",
         {{FourOfAKind, 2}, {ThreeOfAKind, 281}, {FullHouseXandY, 18}, {TwoPair, 711}, {Straight, 96}}},
        {ns, "9h 6s 6d 2c Kh", "12",
         {{FourXorYWithTheOther, 1}, {FourXorY, 0}, {FullHouseXandY, 9}, {ThreeX, 42}, {ThreeY, 126}, {ThreeZ, 4},
          {ThreeOfAKind, 34}, {TwoPair, 552}, {Straight, 128}}},
        {ns, "As Ks Td 3c 4h", "12",
         {{FourZ, 1}, {FourOfAKind, 1}, {FullHouse, 18}, {ThreeZ, 123}, {ThreeX, 4}, {ThreeY, 4}, {ThreeOfAKind, 150},
          {TwoPair, 711}, {Straight, 47}}},
        {ns, "As Ks Ts 3c 4h", "12", {{RoyalFlush, 0}, {Straight, 48}}},
        {ns, "2s 3s 9d Jc Kh", "12", {{Straight, 126}}},
        {ns, "Ts Jd 2c 5h 5d", "12", {{Straight, 256}}},
        {ns, "As 3d 9c Jh Kd", "12", {{Straight, 64}}},
        {ns, "As 5s 9c Jh Kd", "12", {{Straight, 63}}},
        {ns, "As Td 9c Jh Kd", "12", {{Straight, 36}}},
        {ns, "7s 8d 7c 7h Kd", "12",
         {{FourOfAKind, 1}, {FullHouse, 3}, {ThreeOfAKind, 158}, {TwoPair, 381}, {Straight, 256}}},
        {ns, "6s 9d 2c 7h Ks", "34", {{PayingPair, 228}}},
        {ns, "2s 7d 4c 3h Ks", "12", {{PayingPair, 444}}},
        {ns, "6s 2d 6c 9h Ks", "12", {{PayingPair, 1719}}},
        {ns, "6s 6d 2c 7h Ks", "12", {{PayingPair, 11559}, {Nothing, 0}}},
        {ns, "6s 6d 6c 7h Ks", "12", {{PayingPair, 12360}}},
        {ns, "6s 6d 6c 6h 9s", "12",
         {{FullHouseXandY, 1}, {FullHouse, 44}, {TwoPair, 2970}, {PayingPair, 13200}, {Nothing, 0}}},
        {ns, "7s 7d 2c 3h Ks", "12", {{PayingPair, 0}}},
        {with(ns, jacks), "6s 9d 2c 7h Ks", "12", {{PayingPair, 780}}},
        {with(ns, jacks | kings), "6s 9d 2c 7h Ks", "12", {{PayingPair, 336}}},
        {with(ns, jacks), "6s 2d 6c 9h Ks", "12", {{PayingPair, 801}}},
        {with(ns, jacks | kings), "6s 2d 6c 9h Ks", "12", {{PayingPair, 345}}},
    });
    // clang-format on
}

// Three cards held: 1081 draws. Three sixes with "2h Ks" discarded give quads 46 = 42 + 4 with a
// nine, since all nines remain. Full houses come to 6 of nines plus 60 others: 3 kings, 3 twos and
// 54 for nine more ranks. The swapped {9, 6, 1} row expects the same.
TEST_F(NinesAndSixesFamily, ThreeCardsHeld)
{
    // The named set; the Flags{52, 0, 0, {9, 6, 1}} row builds its own to swap X and Y.
    const Flags ns = kNinesAndSixes;
    // Flag aliases for the rows that add two pair split or pay-table bits.
    const unsigned twoPair = kTwoPairJB, jacks = kJacksOrBetter, kings = kKingsOrBetter;
    // Zeroes the quads, full-house and qualified columns not listed. This covers holds such as "6s
    // 9d Kc", where nothing in the set can be made.
    const auto& Z = kQualifiedSets;
    // clang-format off
    check(3, {
        {ns, "5h 6h 7h 2s 3d", "123",
         {{RoyalFlush, 0}, {StraightFlush, 2}, {StraightFlushNineOrTenHigh, 1}, {Flush, 42}}},
        {ns, "5h 6h 7h 4h 3d", "123", {{StraightFlush, 0}, {StraightFlushNineOrTenHigh, 1}, {Flush, 35}}},
        {ns, "6h 7h 9h 2s 3d", "123", {{StraightFlush, 0}, {StraightFlushNineOrTenHigh, 2}, {Flush, 43}}},
        {with(ns, 0, kWheelSF), "6h 7h 9h 2s 3d", "123",
         {{StraightFlush, 2}, {StraightFlushNineOrTenHigh, 0}, {Flush, 43}}},
        {ns, "5h 8h 9h 2s 3d", "123", {{StraightFlush, 0}, {StraightFlushNineOrTenHigh, 1}, {Flush, 44}}},
        {ns, "6h 7h Th 2s 3d", "123", {{StraightFlush, 0}, {StraightFlushNineOrTenHigh, 1}, {Flush, 44}}},
        {ns, "9s Ts Js 2h 3d", "123", {{StraightFlush, 3}, {StraightFlushNineOrTenHigh, 0}, {Flush, 42}}},
        {ns, "Ts Js Qs 2h 3d", "123", {{RoyalFlush, 1}, {StraightFlush, 2}, {Flush, 42}}},
        {ns, "Js Qs Ks 2h 3d", "123", {{RoyalFlush, 1}, {StraightFlush, 1}, {Flush, 43}}},
        {ns, "Js Qs Ks As 3d", "123", {{RoyalFlush, 0}, {StraightFlush, 1}, {Flush, 35}}},
        {ns, "As Js Ks 2h 3d", "123", {{RoyalFlush, 1}, {StraightFlush, 0}, {Flush, 44}}},
        {ns, "Ad 2d 3d 7s 8c", "123", {{StraightFlush, 1}}},
        {ns, "2d 3d 4d 7s 8c", "123", {{StraightFlush, 2}}},
        {ns, "2d 5d 6d 9s Kc", "123", {{StraightFlush, 1}}},
        {ns, "2d 7d 8d 9s Kc", "123", {{StraightFlush, 0}, {Flush, 45}}},
        {ns, "6s 6d 6c 2h Ks", "123",
         {{FourXorYWithTheOther, 4}, {FourXorY, 42}, {FullHouseXandY, 6}, {FullHouse, 60}}, Z},
        {ns, "6s 6d 6c 6h 9s", "123", {{FullHouseXandY, 3}, {FullHouse, 66}}, Z},
        {ns, "6s 6d 6c 9h 9s", "123",
         {{FourXorYWithTheOther, 2}, {FourXorY, 44}, {FullHouseXandY, 1}, {FullHouse, 66}}, Z},
        {ns, "As Ad Ac 5h 7s", "123", {{FourZ, 46}, {FullHouse, 66}}, Z},
        {ns, "4s 4d 4c 2h Ks", "123", {{FourOfAKind, 46}, {FullHouse, 66}}, Z},
        {ns, "6s 6d 9c 2h Ks", "123", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 9}}, Z},
        {ns, "9s 9d 6c 2h Ks", "123", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 9}}, Z},
        {ns, "9s 9d 6c 3h 6h", "123", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 5}}, Z},
        {ns, "6s 6d Kc 2h Qs", "123", {{FourXorY, 1}, {FullHouse, 9}}, Z},
        {ns, "6s 6d Kc 6h Ks", "123", {{FullHouse, 3}}, Z},
        {ns, "6s 9d Kc 2h 3s", "123", {}, Z},
        {with(ns, 0, kHighKicker), "6s 6d 6c 2h Ks", "123", {{FourXorY, 46}, {FullHouseXandY, 6}, {FullHouse, 60}}, Z},
        {with(ns, 0, kBonusQuads), "6s 6d 6c 2h Ks", "123",
         {{FourOfAKind, 46}, {FullHouseXandY, 6}, {FullHouse, 60}}, Z},
        {Flags{52, 0, 0, {9, 6, 1}}, "6s 6d 6c 2h Ks", "123",
         {{FourXorYWithTheOther, 4}, {FourXorY, 42}, {FullHouseXandY, 6}, {FullHouse, 60}}, Z},
        {ns, "5s 6d 7h 2c 9c", "123", {{Straight, 44}}},
        {ns, "5s 6s 7s 9c Kd", "123", {{Straight, 41}}},
        {ns, "Ts Jd Qh 9c 9d", "123", {{Straight, 32}}},
        {ns, "2s 3d 6h 4c 4d", "123", {{Straight, 8}}},
        {ns, "As Ts Ks Qs 5d", "123", {{Straight, 12}}},
        {ns, "6s 6d 6c 9h As", "123", {{ThreeX, 969}}},
        {with(ns, 0, kRanked3K), "6s 6d 6c 9h As", "123", {{ThreeOfAKind, 969}, {ThreeX, 0}}},
        {ns, "9s 9d 9c 9h Ks", "123", {{ThreeY, 1012}}},
        {ns, "7s 7d 7c 2h 3s", "123", {{ThreeOfAKind, 969}}},
        {ns, "6s 6d Kc 2h 3s", "123", {{ThreeX, 84}}},
        {ns, "6s 6d Kc 6h Ks", "123", {{ThreeX, 44}}},
        {ns, "6s 6d Kc 6h 6c", "123", {{ThreeX, 0}, {ThreeY, 0}, {ThreeZ, 0}, {ThreeOfAKind, 0}}},
        {ns, "6s 9d Ac 2h 3s", "123", {{ThreeX, 3}, {ThreeY, 3}, {ThreeZ, 3}, {ThreeOfAKind, 0}}},
        {with(ns, 0, kRanked3K), "6s 9d Ac 2h 3s", "123", {{ThreeOfAKind, 9}}},
        {ns, "6s 9d Ac 6h 9s", "123", {{ThreeX, 1}, {ThreeY, 1}, {ThreeZ, 3}}},
        {ns, "6s 6d 9c Kh 2s", "123", {{TwoPair, 186}, {PayingPair, 801}}},
        {with(ns, twoPair), "6s 6d 9c Kh 2s", "123", {{TwoPairXandY, 126}, {TwoPair, 60}}},
        {ns, "6s 6d Kc 2h 4s", "123", {{TwoPair, 186}}},
        {with(ns, twoPair), "6s 6d Kc 2h 4s", "123", {{TwoPairXandY, 6}, {TwoPair, 180}}},
        {ns, "6s 9d Kc 2h 3s", "123", {{TwoPair, 27}, {PayingPair, 228}}},
        {with(ns, twoPair), "6s 9d Kc 2h 3s", "123", {{TwoPairXandY, 9}, {TwoPair, 18}}},
        {ns, "6s 9d Kc 6h 9s", "123", {{TwoPair, 16}}},
        {with(ns, twoPair), "6s 9d Kc 6h 9s", "123", {{TwoPairXandY, 4}, {TwoPair, 12}}},
        {ns, "Qs Qd 5c Qh 5s", "123", {{TwoPair, 154}}},
        {ns, "7s 7d 7c 2h 3s", "123", {{TwoPair, 0}, {TwoPairXandY, 0}}},
        {ns, "9s 9d 9c 6h 2s", "124", {{PayingPair, 840}}},
        {ns, "6s 6d 6c 9h Ks", "345", {{PayingPair, 160}}},
        {ns, "6s 6d Jc Kh Qs", "345", {{PayingPair, 7}}},
        {ns, "2s 3d 4c 5h 8s", "123", {{PayingPair, 12}}},
        {ns, "6s 6d 6c 9h Ks", "123", {{PayingPair, 0}}},
        {ns, "As Ad 6c 9h Ks", "125", {{PayingPair, 0}}},
        {with(ns, jacks), "Js Jd 4c 7h 2s", "123", {{PayingPair, 801}}},
        {with(ns, jacks | kings), "Js Jd 4c 7h 2s", "123", {{PayingPair, 0}}},
        {with(ns, jacks), "As Qd Kc 2h 3s", "123", {{PayingPair, 348}}},
        {with(ns, jacks | kings), "As Qd Kc 2h 3s", "123", {{PayingPair, 228}}},
        {with(ns, jacks), "As 4d 7c Qh 2s", "234", {{PayingPair, 129}}},
        {with(ns, jacks | kings), "As 4d 7c Qh 2s", "234", {{PayingPair, 9}}},
    });
    // clang-format on
}

// Four cards held: 47 draws. Four sixes with 9s discarded leave three nines, so 3 go to
// FourXorYWithTheOther and 44 to FourXorY. Four nines with a king discarded leave all four sixes:
// 4 and 43. Holding three sixes and 9h leaves 6h (1) and two nines (2).
TEST_F(NinesAndSixesFamily, FourCardsHeld)
{
    // Shared setup; rows differ in flags or in the swapped qualified ranks.
    const Flags ns = kNinesAndSixes;
    // Aliases as above; here `twoPair` moves the 43 two pairs of "9s 9d 6c 6h" into TwoPairXandY.
    const unsigned twoPair = kTwoPairJB, jacks = kJacksOrBetter, kings = kKingsOrBetter;
    // As in the three-card table, Z pins the quads and full-house columns of each quads or
    // full-house hold.
    const auto& Z = kQualifiedSets;
    // clang-format off
    check(4, {
        {ns, "5h 6h 7h 8h 2s", "1234", {{StraightFlush, 1}, {StraightFlushNineOrTenHigh, 1}, {Flush, 7}}},
        {ns, "6h 7h 8h 9h 2s", "1234", {{StraightFlush, 0}, {StraightFlushNineOrTenHigh, 2}, {Flush, 7}}},
        {with(ns, 0, kWheelSF), "6h 7h 8h 9h 2s", "1234", {{StraightFlush, 2}, {StraightFlushNineOrTenHigh, 0}}},
        {ns, "Tc Jc Qc Kc 2s", "1234", {{RoyalFlush, 1}, {StraightFlush, 1}, {Flush, 7}}},
        {ns, "Ac Tc Jc Qc 2s", "1234", {{RoyalFlush, 1}, {StraightFlush, 0}, {Flush, 8}}},
        {ns, "As 2s 3s 5s 4s", "1234",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {StraightFlushNineOrTenHigh, 0}, {Flush, 8}}},
        {ns, "7h 8h Th Jh 9h", "1234",
         {{RoyalFlush, 0}, {StraightFlush, 0}, {StraightFlushNineOrTenHigh, 0}, {Flush, 8}}},
        {ns, "9s 9d 9c 9h Ks", "1234", {{FourXorY, 43}, {FourXorYWithTheOther, 4}, {Nothing, 0}}},
        {ns, "6s 6d 6c 6h 9s", "1234", {{FourXorY, 44}, {FourXorYWithTheOther, 3}}, Z},
        {ns, "6s 6d 6c 6h Ks", "1234", {{FourXorY, 43}, {FourXorYWithTheOther, 4}}, Z},
        {ns, "As Ad Ac Ah 6s", "1234", {{FourZ, 47}}, Z},
        {ns, "Ks Kd Kc Kh 2s", "1234", {{FourOfAKind, 47}}, Z},
        {ns, "6s 6d 6c 9h 9s", "1234", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 2}}, Z},
        {ns, "6s 6d 6c 9h 6h", "1234", {{FullHouseXandY, 3}}, Z},
        {ns, "9s 9d 9c 6h 2s", "1234", {{FourXorYWithTheOther, 1}, {FullHouseXandY, 3}}, Z},
        {ns, "9s 9d 9c Kh Ks", "1234", {{FourXorY, 1}, {FullHouse, 2}}, Z},
        {ns, "As Ad Ac 6h 2s", "1234", {{FourZ, 1}, {FullHouse, 3}}, Z},
        {ns, "6s 6d 9c 9h Ks", "1234", {{FullHouseXandY, 4}}, Z},
        {ns, "6s 6d 9c 9h 9s", "1234", {{FullHouseXandY, 3}}, Z},
        {ns, "6s 6d Kc Kh 6h", "1234", {{FullHouse, 3}}, Z},
        {ns, "5s 5d 8c 8h 8s", "1234", {{FullHouse, 3}}, Z},
        {ns, "6s 6d 9c Kh 2s", "1234", {}, Z},
        {ns, "6s 9d Kc 2h 3s", "1234", {}, Z},
        {with(ns, 0, kHighKicker), "6s 6d 6c 6h 9s", "1234", {{FourXorY, 47}}, Z},
        {with(ns, 0, kBonusQuads), "6s 6d 6c 6h 9s", "1234", {{FourOfAKind, 47}}, Z},
        {Flags{52, 0, 0, {9, 6, 1}}, "6s 6d 6c 6h 9s", "1234", {{FourXorY, 44}, {FourXorYWithTheOther, 3}}, Z},
        {ns, "Th Jh Qh Kh 9h", "1234", {{Straight, 6}}},
        {ns, "As Jd Qc Kh Ts", "1234", {{Straight, 3}}},
        {ns, "As 2d 3c 4h 5s", "1234", {{Straight, 3}}},
        {ns, "Qs Kd Ac 2h 5s", "1234", {{Straight, 0}}},
        {ns, "6s 6d 6c Kh 2s", "1234", {{ThreeX, 43}}},
        {ns, "6s 6d 6c Kh Ks", "1234", {{ThreeX, 44}}},
        {ns, "9s 9d 5c 7h 9c", "1234", {{ThreeY, 1}}},
        {ns, "2s 5d 7c 7h Qs", "1234", {{ThreeOfAKind, 2}}},
        {ns, "6s 6d 6c 6h Ks", "1234", {{ThreeX, 0}, {ThreeY, 0}, {ThreeZ, 0}, {ThreeOfAKind, 0}}},
        {ns, "6s 6d 9c 9h Ks", "1234", {{ThreeX, 0}, {ThreeY, 0}, {ThreeZ, 0}, {ThreeOfAKind, 0}}},
        {ns, "2s 5d 7c 9h Ks", "1234", {{ThreeX, 0}, {ThreeY, 0}, {ThreeZ, 0}, {ThreeOfAKind, 0}}},
        {ns, "5s 5d 8c 8h 5h", "1234", {{TwoPair, 44}}},
        {ns, "9s 9d 6c 6h 3s", "1234", {{TwoPair, 43}}},
        {with(ns, twoPair), "9s 9d 6c 6h 3s", "1234", {{TwoPairXandY, 43}, {TwoPair, 0}}},
        {ns, "6s 6d 9c Kh 2s", "1234", {{TwoPair, 6}, {PayingPair, 39}}},
        {with(ns, twoPair), "6s 6d 9c Kh 2s", "1234", {{TwoPairXandY, 3}, {TwoPair, 3}}},
        {ns, "6s 6d 9c Kh 6h", "1234", {{PayingPair, 40}}},
        {ns, "6s 9d Kc 2h 3s", "1234", {{PayingPair, 6}}},
        {ns, "6s 9d Kc 2h 6h", "1234", {{PayingPair, 5}}},
        {ns, "9s 9d Kc Kh 3s", "1234", {{PayingPair, 0}}},
        {ns, "5s 5d 9c Kh 2s", "1234", {{PayingPair, 0}}},
        {ns, "6s 6d 6c 9h 2s", "1234", {{PayingPair, 0}}},
        {with(ns, jacks), "Js Jd 4c 7h 2s", "1234", {{PayingPair, 39}}},
        {with(ns, jacks | kings), "Js Jd 4c 7h 2s", "1234", {{PayingPair, 0}}},
    });
    // clang-format on
}

}  // namespace
