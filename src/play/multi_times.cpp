// The multipliers of the multi-times games: each wild card of the final hand
// draws one, shown as a label counting up on the card, and the win is
// multiplied by each in turn.

#include "play/multi_times.h"

#include "platform/services.h"
#include "play/detail/multi_times.h"
#include "play/detail/pacing.h"
#include "play/detail/sounds.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/table_state.h"
#include "rules/count_shared.h"

namespace play {

Multiplier jokerMultiplier(int code, double r)
{
    const double j = code - 53;
    if (code == 54 && r < 0.5)
        return {1, 0};
    if (r < 0.65 - 0.05 * j)
        return {2, 1};
    if (r < 0.88 + 0.05 * j)
        return {3, 2};
    if (r < 0.93 + 0.04 * j)
        return {4, 3};
    if (r < 0.98 + 0.02 * j)
        return {5, 4};
    if (code != 53)
        return {5, 4};
    if (r < 0.995)
        return {10, 5};
    if (r < 0.999)
        return {20, 6};
    if (r < 0.99998)
        return {30, 7};
    return {50, 8};
}

}  // namespace play

namespace Module1 {

void Play_JokerMultiTimes()
{
    Table& t = table();
    using namespace play;
    using namespace play::detail;
    ports::TableDisplay& d = ports::display();

    for (int p = 1; p <= 5; ++p) {
        const int code = Module_Count::shared().D_Cards[p];
        if (code <= 52)
            continue;
        const Multiplier m = jokerMultiplier(code, platform::random().next());
        playSound(ports::Sound::Switch);
        for (int s = 0; s <= m.label; ++s) {
            d.Show_Cardi(p - 1, code);
            d.Show_JokerTimesi(p - 1, s);
            wait(2LL * s + 10);
        }
        t.N_Win = multiplyCredits(t.N_Win, m.factor);
        if (t.N_Win > 0)
            wait(30);
    }
}

}  // namespace Module1
