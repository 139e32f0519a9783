/*
 * Sends each hold's row to the joker counter when ctx.joker is set, and otherwise to the
 * natural-card counter.
 */
#include "engine/joker/one_joker_family.h"

namespace engine::joker {

void OneJokerFamily::countRow(Module_Count::Engine& e, const HoldContext& ctx)
{
    if (ctx.joker)
        joker_.countRow(ctx, engineAccess(e));
    else
        natural_.countRow(e, ctx);
}

}  // namespace engine::joker
