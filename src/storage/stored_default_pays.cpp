/*
 * Looks up one default pay in Module1's table, after checking both kind and row against the
 * table's bounds.
 */
#include "storage/stored_default_pays.h"

#include "storage/default_rho.h"

namespace storage {

std::optional<double> StoredDefaultPays::Default_RHO(int kind, int row)
{
    if (kind < 0 || kind > kHighestKind || row < 0 || row > kDefaultPayRows)
        return std::nullopt;
    return Module1::defaultPays().Default_RHO[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)];
}

}  // namespace storage
