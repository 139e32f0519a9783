#include "engine/deal_classes.h"

namespace engine {

namespace {

// A deal is described up to suit renaming by the ranks it holds in each
// suit. Taking only deals whose suits come in falling order of those rank
// sets picks exactly one deal per class; the class has one deal per
// distinct ordering of the four rank sets. Calls add(cards, weight) for the
// chosen deal of each class of `size` natural cards, cards ascending.
template <int size, typename Add>
void naturalClasses(Add add)
{
    int c[size];
    auto visit = [&](auto&& self, int i, int from) -> void {
        if (i == size) {
            std::uint32_t ranks[4] = {};
            for (int code : c)
                ranks[(code - 1) / 13] |= 1u << ((code - 1) % 13);
            if (ranks[0] < ranks[1] || ranks[1] < ranks[2] || ranks[2] < ranks[3])
                return;
            std::uint32_t orderings = 24;
            for (int a = 0; a < 4;) {
                int b = a;
                while (b < 4 && ranks[b] == ranks[a])
                    ++b;
                for (int k = 2; k <= b - a; ++k)
                    orderings /= k;
                a = b;
            }
            add(c, orderings);
            return;
        }
        for (c[i] = from; c[i] <= 52 - (size - 1 - i); ++c[i])
            self(self, i + 1, c[i] + 1);
    };
    visit(visit, 0, 1);
}

}  // namespace

std::vector<DealClass> dealClasses()
{
    std::vector<DealClass> classes;
    classes.reserve(134459);
    naturalClasses<5>([&](const int* c, std::uint32_t weight) {
        classes.push_back({{c[0], c[1], c[2], c[3], c[4]}, weight});
    });
    return classes;
}

std::vector<DealClass> oneJokerDealClasses()
{
    std::vector<DealClass> classes = dealClasses();
    naturalClasses<4>([&](const int* c, std::uint32_t weight) {
        classes.push_back({{53, c[0], c[1], c[2], c[3]}, weight});
    });
    return classes;
}

}  // namespace engine
