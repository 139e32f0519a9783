#pragma once

// Worked examples of the joker draw counts: a dealt hand, the positions
// kept, and the number of the hold's draws that bring the joker, by joker
// hand column of C_Count_J. With the joker dealt, the kept positions include
// it and every draw of the hold is counted (from 48 natural cards).

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine_test {

using ColumnCounts = std::vector<std::pair<int, int>>;  // (joker hand column, draws)

struct JokerExample {
    const char* dealt;
    const char* kept;        // positions 1..5, "" for none
    ColumnCounts jokerWild;  // model 14 (four and five of a kind in columns 3 and 8)
    // Model 15, where it differs: four and five of a kind by rank group
    // (columns 11..18). Empty where no figures are given for it.
    ColumnCounts byGroup;
    bool complete;  // every joker hand column not listed is 0
};

inline const std::vector<JokerExample>& jokerExamples()
{
    // clang-format off
    static const std::vector<JokerExample> all = {
        // Nothing kept: the joker and four of 47 naturals.
        {"As 5d 9c Qh Ks", "", {{1, 11}, {2, 99}, {3, 1596}, {4, 1818}, {5, 1705}, {6, 7122}, {7, 53898}, {8, 8}, {10, 112108}},
         {{11, 44}, {12, 516}, {13, 776}, {14, 260}, {15, 0}, {16, 3}, {17, 4}, {18, 1}}, true},
        // No five left: the straights where the joker is the five count too.
        {"5s 5d 5c 5h Ks", "", {{1, 16}, {2, 77}, {3, 1936}, {4, 2178}, {5, 1722}, {6, 5859}, {7, 58080}, {8, 11}, {10, 108486}}, {}, true},
        // The dealt joker kept alone: four of 48 naturals.
        {"W As 5d 9c Qh", "1", {{1, 12}, {2, 102}, {3, 1764}, {4, 1998}, {5, 1866}, {6, 7406}, {7, 58968}, {8, 9}, {10, 122455}}, {}, true},

        // One card kept.
        {"As 5d 9c Qh Ks", "1", {{1, 1}, {2, 4}, {3, 168}, {4, 180}, {5, 160}, {6, 371}, {7, 5070}, {8, 1}, {10, 10260}},
         {{11, 132}, {12, 12}, {13, 18}, {14, 6}, {15, 1}}, true},
        {"7h 2c 8s Jd Kc", "1", {{1, 0}, {2, 16}, {3, 168}, {4, 180}, {5, 204}, {6, 824}, {7, 5070}, {8, 1}, {10, 9752}},
         {{11, 4}, {12, 9}, {13, 149}, {14, 6}, {17, 1}}, true},
        {"As 5d 9c Qh Ks", "5", {{1, 1}, {2, 3}}, {}, false},
        {"8s 8d 8c 8h 7h", "5", {{2, 7}, {3, 176}, {4, 198}, {5, 158}, {6, 441}, {7, 5280}, {8, 1}, {10, 9954}},
         {{11, 4}, {12, 12}, {13, 148}, {14, 12}, {17, 1}}, true},
        {"W As 5d 9c Qh", "12", {{1, 4}, {2, 4}, {3, 174}, {4, 189}, {5, 212}, {6, 408}, {7, 5373}, {8, 1}, {10, 10931}},
         {{11, 135}, {12, 12}, {13, 18}, {14, 9}, {15, 1}}, true},

        // Two cards kept: royal, straight flush, flush and straight.
        {"7s 7h Kd 2c 5d", "12", {{1, 0}, {2, 0}, {5, 0}, {6, 0}}, {}, false},
        {"6d 9c Ks 2h 3s", "12", {{1, 0}, {2, 0}, {5, 0}, {6, 80}}, {}, false},
        {"As Td 3c 6d Qs", "12", {{1, 0}, {2, 0}, {5, 0}, {6, 40}}, {}, false},
        {"Js Qs 9s 2d Ks", "12", {{1, 1}, {2, 1}, {5, 34}, {6, 87}}, {}, false},
        {"Ts Js 2d 3c 4h", "12", {{1, 3}, {2, 6}, {5, 46}, {6, 135}}, {}, false},
        {"5s As 2d 3c 9h", "12", {{1, 0}, {2, 3}, {5, 52}, {6, 30}}, {}, false},
        {"2s 4s 3d 9c Kh", "12", {{1, 0}, {2, 5}, {5, 50}, {6, 63}}, {}, false},
        {"W 8s 9s Kd 2c", "123", {{1, 0}, {2, 9}, {5, 46}, {6, 135}}, {}, false},
        // Two cards kept: the whole row.
        {"As Ad 5c 9h Qs", "12", {{8, 1}, {3, 90}, {4, 63}, {7, 927}, {10, 0}}, {{15, 1}, {11, 90}}, true},
        {"7s 7d 7c 2h Qs", "12", {{3, 46}, {4, 66}, {7, 969}, {10, 0}}, {{13, 46}}, true},
        {"7s 7d 3c 9h Ks", "12", {{8, 1}, {3, 90}, {4, 63}, {7, 927}}, {{17, 1}, {13, 90}}, true},
        {"Qs Qd Qc Qh 3s", "12", {{4, 69}, {7, 1012}, {10, 0}}, {}, true},
        {"Ks 4d 4c 9h Qs", "12", {{3, 4}, {4, 6}, {7, 270}, {10, 801}}, {{14, 3}, {12, 1}}, true},
        {"Ks 4d Kd Kc Kh", "12", {{3, 3}, {7, 198}, {10, 880}}, {{12, 3}}, true},
        {"8s 9s Kd 2c 5h", "12", {{2, 9}, {3, 6}, {4, 9}, {5, 46}, {6, 127}, {7, 303}, {10, 581}}, {{13, 6}}, true},
        {"Ah Th 3c 6d Qs", "12", {{1, 3}, {3, 6}, {4, 9}, {5, 52}, {6, 37}, {7, 303}, {10, 671}}, {{11, 3}, {13, 3}}, true},
        {"5s 5d W 8c Jh", "123", {{8, 1}, {3, 92}, {4, 66}, {7, 969}, {10, 0}}, {{17, 1}, {13, 92}}, true},
        {"Js 6d W 6c Jh", "123", {{3, 2}, {4, 4}, {7, 242}, {10, 880}}, {{14, 1}, {13, 1}}, true},

        // Three cards kept: royal, straight flush, flush and straight.
        {"Ts Js Qs 5h 7d", "123", {{1, 2}, {2, 2}, {5, 6}, {6, 12}}, {}, false},
        {"Ts Js Qs Ks 9h", "123", {{1, 1}, {2, 2}, {5, 6}, {6, 11}}, {}, false},
        {"As Qs Ks 2c 3c", "123", {{1, 2}, {2, 0}, {5, 8}, {6, 6}}, {}, false},
        {"5c 6d 8h Ks 2d", "123", {{1, 0}, {2, 0}, {5, 0}, {6, 12}}, {}, false},
        {"5c 6d 8h 7s 7d", "123", {{1, 0}, {2, 0}, {5, 0}, {6, 10}}, {}, false},
        {"9c 9d Ks 3h 4h", "123", {{1, 0}, {2, 0}, {5, 0}, {6, 0}}, {}, false},
        {"Ah 2h 3h 4h 9c", "123", {{1, 0}, {2, 1}, {5, 8}, {6, 6}}, {}, false},
        {"As 3s 5s 2s 9h", "123", {{1, 0}, {2, 1}, {5, 8}, {6, 6}}, {}, false},
        {"5s 6s 7s 2c 3c", "123", {{1, 0}, {2, 4}, {5, 6}, {6, 11}}, {}, false},
        {"9h Jh Kh Qh 2c", "123", {{1, 0}, {2, 1}, {5, 8}, {6, 6}}, {}, false},
        {"Jc Qd Kh Ts 2c", "123", {{1, 0}, {2, 0}, {5, 0}, {6, 11}}, {}, false},
        {"Ad Jc Kd Td 4h", "123", {{1, 0}, {2, 0}, {5, 0}, {6, 7}}, {}, false},
        {"2s 5s 7s 9d Kc", "123", {{1, 0}, {2, 0}, {5, 10}, {6, 0}}, {}, false},
        {"W Ts Js Qs 5h", "1234", {{1, 2}, {2, 2}, {5, 6}, {6, 12}}, {}, false},
        {"W 5s 6s 7s 8s", "1234", {{1, 0}, {2, 3}, {5, 6}, {6, 12}}, {}, false},
        // Three cards kept: the whole row.
        {"7s 7d 7c 2h Ks", "123", {{3, 46}, {8, 1}, {10, 0}}, {{13, 46}, {17, 1}}, true},
        {"7s 7d 7c 7h Ks", "123", {{3, 47}}, {{13, 47}}, true},
        {"As Ad Ac 2h Ks", "123", {{3, 46}, {8, 1}}, {{11, 46}, {15, 1}}, true},
        {"4s 4d Kc 9h Ks", "123", {{3, 2}, {4, 2}, {7, 43}}, {{12, 2}}, true},
        {"Qs Qd 3c 3h 8s", "123", {{3, 2}, {4, 2}, {7, 43}}, {{14, 2}}, true},
        {"5s 8d Jc 5h 2s", "123", {{7, 8}, {10, 39}}, {}, true},
        {"9s Ts Js 9h Jd", "123", {{2, 4}, {5, 6}, {6, 12}, {7, 7}, {10, 18}}, {}, true},
        {"9s 9d 9c W 4h", "1234", {{3, 47}, {8, 1}, {10, 0}}, {{13, 47}, {17, 1}}, true},
        {"Ks Kd 6c W Kh", "1234", {{3, 1}, {4, 3}, {7, 44}}, {{14, 1}}, true},

        // Four cards kept: the joker alone completes them.
        {"Js Qs Ks As 2d", "1234", {{1, 1}}, {}, true},
        {"Th Jh Qh Kh 2d", "1234", {{1, 1}}, {}, true},
        {"9h Th Jh Qh 2d", "1234", {{2, 1}}, {}, true},
        {"Ad 2d 3d 4d 9c", "1234", {{2, 1}}, {}, true},
        {"Ac 3c 4c 5c 9d", "1234", {{2, 1}}, {}, true},
        {"Ac 2c 3c 6c 9d", "1234", {{5, 1}}, {}, true},
        {"Ac Tc Jc Kc 9d", "1234", {{1, 1}}, {}, true},
        {"As Th Jd Qc 2d", "1234", {{6, 1}}, {}, true},
        {"2s 3d 4c 6h 9d", "1234", {{6, 1}}, {}, true},
        {"2s 3d 4c 7h 9d", "1234", {{10, 1}}, {}, true},
        {"5s 9d Jc Kh 2d", "1234", {{10, 1}}, {}, true},
        {"7s 7d 7c 7h 2d", "1234", {{8, 1}}, {{17, 1}}, true},
        {"Ks Kd Kc 4h 2d", "1234", {{3, 1}}, {{14, 1}}, true},
        {"As Ad Ac Kh 2d", "1234", {{3, 1}}, {{11, 1}}, true},
        {"5s 5d 9c 9h 2d", "1234", {{4, 1}}, {}, true},
        {"5s 5d 9c Kh 2d", "1234", {{7, 1}}, {}, true},
    };
    // clang-format on
    return all;
}

}  // namespace engine_test
