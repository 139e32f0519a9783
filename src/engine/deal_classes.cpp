#include "engine/deal_classes.h"

namespace engine {

std::vector<DealClass> dealClasses()
{
    // A deal is described up to suit renaming by the ranks it holds in each
    // suit. Taking only deals whose suits come in falling order of those rank
    // sets picks exactly one deal per class; the class has one deal per
    // distinct ordering of the four rank sets.
    std::vector<DealClass> classes;
    classes.reserve(134459);
    int c[5];
    for (c[0] = 1; c[0] <= 48; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 49; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 50; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 51; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) {
                        std::uint32_t ranks[4] = {};
                        for (int code : c)
                            ranks[(code - 1) / 13] |= 1u << ((code - 1) % 13);
                        if (ranks[0] < ranks[1] || ranks[1] < ranks[2] || ranks[2] < ranks[3])
                            continue;
                        std::uint32_t orderings = 24;
                        for (int i = 0; i < 4;) {
                            int j = i;
                            while (j < 4 && ranks[j] == ranks[i])
                                ++j;
                            for (int k = 2; k <= j - i; ++k)
                                orderings /= k;
                            i = j;
                        }
                        classes.push_back({{c[0], c[1], c[2], c[3], c[4]}, orderings});
                    }
    return classes;
}

}  // namespace engine
