// The twelve engine rule models: rule flags, pay categories with their
// factory pays, and the hand columns the counters fill for each category.

#include "engine/engine.h"

#include <initializer_list>

namespace Module_Count {

namespace {

struct Category {
    int code;     // hand-rank code
    double pay;   // factory pay per credit
    int column;   // hand column of the joker-free draws
};

struct Flags {
    bool jacks = false, kings = false, jokerAnything = false, jokerRoyal = false,
         threeJA = false, bonusQuads = false, highKicker = false, lowKicker = false,
         aceKicker = false, wheelSF = false, ranked3K = false, quadsDetail = false,
         twoPairJB = false;
};

void install(const char* label, const Flags& f, std::initializer_list<Category> categories)
{
    C_RuleName = label;
    F_JacksorBetter = f.jacks;
    F_KingsorBetter = f.kings;
    F_JokerAnything = f.jokerAnything;
    F_JokerRoyal = f.jokerRoyal;
    F_ThreeJA = f.threeJA;
    F_BonusQuads = f.bonusQuads;
    F_HighKicker = f.highKicker;
    F_LowKicker = f.lowKicker;
    F_AceKicker = f.aceKicker;
    F_WheelSF = f.wheelSF;
    F_Ranked3K = f.ranked3K;
    F_QuadsDetail = f.quadsDetail;
    F_2PwJB = f.twoPairJB;
    R_DucesWild = false;

    int k = 0;
    for (const Category& c : categories) {
        ++k;
        C_RH[k] = c.code;
        C_RHO[k] = c.pay;
        C_RHOM[k] = 1.0;
        Inv_C[k] = c.column;
    }
    C_N_HandswithReturn = k;
}

void setJokerColumns(std::initializer_list<int> columns)
{
    int k = 0;
    for (int c : columns) Inv_C_J[++k] = c;
    // The category before "nothing" is "Joker Alone", whose joker column is
    // the closing column.
    C_N_HandswithReturn_J = C_N_HandswithReturn - 1;
}

}  // namespace

void Set_Rules_JB()
{
    install("JACKS OR BETTER", {.jacks = true},
            {{10, 1000, 1}, {8, 100, 2}, {7, 20, 3}, {6, 6, 4}, {5, 5, 5},
             {4, 4, 6}, {3, 3, 7}, {2, 2, 8}, {11, 1, 9}, {0, 0, 10}});
}

void Set_Rules_KB()
{
    install("KINGS OR BETTER", {.kings = true},
            {{10, 1000, 1}, {8, 100, 2}, {7, 20, 3}, {6, 6, 4}, {5, 5, 5},
             {4, 4, 6}, {3, 3, 7}, {2, 2, 8}, {16, 1, 9}, {0, 0, 10}});
}

void Set_Rules_DB()
{
    install("DOUBLE BONUS", {.jacks = true, .bonusQuads = true},
            {{10, 1000, 1}, {8, 50, 2}, {18, 160, 11}, {26, 80, 12}, {27, 50, 13},
             {29, 50, 14}, {6, 9, 4}, {5, 5, 5}, {4, 4, 6}, {3, 3, 7},
             {2, 1, 8}, {11, 1, 9}, {0, 0, 10}});
}

void Set_Rules_DDB()
{
    install("DOUBLE DOUBLE BONUS", {.jacks = true, .bonusQuads = true, .lowKicker = true},
            {{10, 800, 1}, {8, 50, 2}, {33, 400, 15}, {32, 160, 16}, {18, 160, 11},
             {26, 80, 12}, {27, 50, 13}, {29, 50, 14}, {6, 9, 4}, {5, 6, 5},
             {4, 4, 6}, {3, 3, 7}, {2, 1, 8}, {11, 1, 9}, {0, 0, 10}});
}

void Set_Rules_DDJ()
{
    install("DOUBLE DOUBLE JACKPOT", {.jacks = true, .bonusQuads = true, .highKicker = true},
            {{10, 1000, 1}, {8, 50, 2}, {31, 320, 17}, {30, 160, 18}, {18, 160, 11},
             {26, 40, 12}, {27, 40, 13}, {29, 80, 14}, {6, 7, 4}, {5, 6, 5},
             {4, 4, 6}, {3, 3, 7}, {2, 1, 8}, {11, 1, 9}, {0, 0, 10}});
}

void Set_Rules_TBK()
{
    install("TRIPLE DOUBLE BONUS", {.kings = true, .bonusQuads = true, .lowKicker = true},
            {{10, 800, 1}, {8, 50, 2}, {33, 800, 15}, {32, 400, 16}, {18, 160, 11},
             {26, 80, 12}, {27, 50, 13}, {29, 50, 14}, {6, 9, 4}, {5, 6, 5},
             {4, 4, 6}, {3, 3, 7}, {2, 1, 8}, {16, 1, 9}, {0, 0, 10}});
}

namespace {

// Models 12 and 13 share their categories but for the paying pair and pays.
void installRanked(bool kingsOrBetter)
{
    const bool k = kingsOrBetter;
    install(k ? "RANKED 3K DELUXE KINGS+" : "RANKED3K DELUXE JACKS+",
            {.jacks = !k, .kings = k, .bonusQuads = true, .highKicker = true,
             .lowKicker = true, .aceKicker = true, .wheelSF = true, .ranked3K = true,
             .quadsDetail = true, .twoPairJB = true},
            {{10, k ? 800.0 : 1000.0, 1},
             {20, k ? 250.0 : 100.0, 19},
             {8, k ? 50.0 : 100.0, 2},
             {33, k ? 400.0 : 160.0, 15},
             {31, k ? 160.0 : 320.0, 17},
             {18, 160, 11},
             {36, k ? 200.0 : 80.0, 20},
             {32, k ? 200.0 : 40.0, 16},
             {26, k ? 80.0 : 40.0, 12},
             {47, 80, 29},
             {38, k ? 100.0 : 160.0, 22},
             {30, k ? 50.0 : 160.0, 18},
             {29, k ? 50.0 : 80.0, 14},
             {48, k ? 50.0 : 80.0, 30},
             {37, k ? 100.0 : 80.0, 21},
             {41, k ? 50.0 : 80.0, 24},
             {42, k ? 100.0 : 40.0, 23},
             {27, k ? 50.0 : 40.0, 13},
             {6, 7, 4},
             {5, 5, 5},
             {4, 4, 6},
             {43, 3, 25},
             {44, k ? 3.0 : 2.0, 26},
             {45, 2, 7},
             {46, k ? 2.0 : 3.0, 28},
             {49, 1, 27},
             {2, 1, 8},
             {k ? 16 : 11, 1, 9},
             {0, 0, 10}});
}

}  // namespace

void Set_Rules_RXJ() { installRanked(false); }
void Set_Rules_RXK() { installRanked(true); }

void Set_Rules_JW()
{
    install("JOKER WILD", {.jokerAnything = true, .jokerRoyal = true},
            {{10, 1000, 1}, {9, 100, 0}, {13, 100, 0}, {8, 50, 2}, {7, 20, 3},
             {6, 8, 4}, {5, 6, 5}, {4, 5, 6}, {3, 2, 7}, {2, 1, 8},
             {12, 1, 0}, {0, 0, 10}});
    setJokerColumns({0, 8, 1, 2, 3, 4, 5, 6, 7, 0, 10, 0});
}

void Set_Rules_JWX()
{
    install("JOKER WILD DELUXE", {.jokerAnything = true, .jokerRoyal = true, .bonusQuads = true},
            {{10, 1000, 1}, {50, 400, 0}, {51, 200, 0}, {52, 100, 0}, {53, 100, 0},
             {13, 100, 0}, {8, 50, 2}, {18, 40, 11}, {29, 20, 14}, {27, 10, 13},
             {26, 10, 12}, {6, 8, 4}, {5, 6, 5}, {4, 5, 6}, {3, 2, 7},
             {2, 1, 8}, {12, 1, 0}, {0, 0, 10}});
    setJokerColumns({0, 15, 18, 17, 16, 1, 2, 11, 14, 13, 12, 4, 5, 6, 7, 0, 10, 0});
}

void Set_Rules_A8()
{
    install("ACES AND EIGHTS", {.jacks = true, .bonusQuads = true, .highKicker = true},
            {{10, 800, 1}, {8, 50, 2}, {54, 80, 17}, {55, 80, 11}, {58, 50, 12},
             {7, 25, 3}, {56, 8, 15}, {6, 8, 4}, {5, 5, 5}, {4, 4, 6},
             {3, 3, 7}, {2, 2, 8}, {11, 1, 9}, {0, 0, 10}});
    qualifiedquads[1] = 1;
    qualifiedquads[2] = 8;
    qualifiedquads[3] = 7;
}

void Set_Rules_96()
{
    install("9's and 6's Bonus",
            {.bonusQuads = true, .highKicker = true, .wheelSF = true, .ranked3K = true},
            {{10, 1000, 1}, {61, 96, 19}, {8, 50, 2}, {54, 396, 17}, {55, 196, 11},
             {58, 50, 12}, {7, 50, 3}, {56, 96, 15}, {6, 8, 4}, {5, 5, 5},
             {4, 4, 6}, {62, 4, 25}, {63, 4, 26}, {64, 3, 28}, {3, 3, 7},
             {2, 2, 8}, {57, 1, 9}, {0, 0, 10}});
    qualifiedquads[1] = 9;
    qualifiedquads[2] = 6;
    qualifiedquads[3] = 1;
}

bool isEngineModel(int model)
{
    switch (model) {
    case 1: case 2: case 3: case 4: case 5: case 6:
    case 12: case 13: case 14: case 15: case 51: case 52:
        return true;
    default:
        return false;
    }
}

bool isOneJokerModel(int model)
{
    return model == 14 || model == 15;
}

void Set_Rule()
{
    switch (C_gamekind) {
    case 1: Set_Rules_JB(); break;
    case 2: Set_Rules_KB(); break;
    case 3: Set_Rules_DB(); break;
    case 4: Set_Rules_DDB(); break;
    case 5: Set_Rules_DDJ(); break;
    case 6: Set_Rules_TBK(); break;
    case 12: Set_Rules_RXJ(); break;
    case 13: Set_Rules_RXK(); break;
    case 14: Set_Rules_JW(); break;
    case 15: Set_Rules_JWX(); break;
    case 51: Set_Rules_A8(); break;
    case 52: Set_Rules_96(); break;
    default: return;  // a number without a model leaves the installed one
    }
    C_InstalledModel = C_gamekind;
}

}  // namespace Module_Count
