// The pace of the steps: waits, passes of the event loop, and the short
// flashes and pauses the reveals share.

#include "play/detail/pacing.h"

#include "platform/services.h"
#include "play/ports/ports.h"
#include "play/settings.h"

namespace play::detail {

void wait(long long ticks)
{
    if (ticks > 0)
        platform::waitTicks(ticks);
}

void yield() { platform::pump().yield(); }

bool commandHeld() { return platform::keys().command(); }

void flashNotice(int times, int notice, int back)
{
    for (int k = 0; k < times; ++k) {
        ports::display().Show_Msg(notice);
        wait(3);
        ports::display().Show_Msg(back);
        yield();
    }
}

void faceDownPause(int i)
{
    ports::TableDisplay& d = ports::display();
    d.A_iEraseCardCanvas(i);
    d.Show_Cardi(i, 0);
    wait(Module1::settings().P_DealSpeed * 10LL + 40);
    d.A_iRotateCard(i);
}

}  // namespace play::detail
