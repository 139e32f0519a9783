// The dealt hand as text, the hold picture of every strategy index and the
// best hold spelled out position by position.

#include "engine/hold_pictures.h"

#include "engine/hold_index.h"

namespace Module_Count {

namespace {

constexpr char kRankCharacters[] = "?A23456789TJQK";
constexpr char kSuitLetters[] = "?sdch ";

}  // namespace

void Textize_5Cards(Engine& e)
{
    std::string& Dealthand = e.Dealthand;
    std::string& Dealthand_long = e.Dealthand_long;
    Dealthand.clear();
    Dealthand_long.clear();
    for (int i = 1; i <= 5; ++i) {
        const long long code = e.D_Cards[i];
        // Suit = ceiling(code / 13), also for codes below 1.
        const long long c = code + 12;
        const long long suit = (c >= 0) ? c / 13 : -((-c + 12) / 13);
        const long long rank = code - 13 * (suit - 1);  // always 1..13
        e.E[i] = static_cast<int>(suit);
        e.D[i] = static_cast<int>(rank);
        const char character = (suit == 5) ? 'W' : kRankCharacters[rank];
        Dealthand += character;
        Dealthand_long += character;
        // A code that is no card still takes its two characters, so that the
        // long text keeps one rank and one suit place per position.
        Dealthand_long += (suit >= 1 && suit <= 5) ? kSuitLetters[suit] : '?';
    }
}

void Generate_Index(Engine& e)
{
    const std::string& Dealthand = e.Dealthand;
    char dealt[5];
    for (int p = 0; p < 5; ++p)
        dealt[p] = (p < static_cast<int>(Dealthand.size())) ? Dealthand[p] : '-';
    for (int h = 0; h <= 31; ++h) {
        std::string& picture = e.C_Hands[h];
        picture.resize(5);
        const unsigned mask = engine::kHolds[h].mask;
        for (int p = 0; p < 5; ++p)
            picture[p] = (mask & (1u << p)) ? dealt[p] : '-';
    }
}

void MaxEVstgy_2_holdcard(Engine& e, int strategy)
{
    auto& Hold_EVstrategy = e.Hold_EVstrategy;
    const unsigned mask = (strategy >= 0 && strategy <= 31) ? engine::kHolds[strategy].mask : 0u;
    Hold_EVstrategy[0] = false;
    for (int p = 1; p <= 5; ++p)
        Hold_EVstrategy[p] = (mask & (1u << (p - 1))) != 0;
}

}  // namespace Module_Count
