#include "engine/joker/one_joker_family.h"

namespace engine::joker {

void OneJokerFamily::countRow(const HoldContext& ctx)
{
    if (ctx.joker) joker_.countRow(ctx, engineAccess());
    else natural_.countRow(ctx);
}

}  // namespace engine::joker
