/*
 * Takes a snapshot of what a hand's analysis reads besides the cards, copied out of an Engine, and
 * compares two snapshots on the parts that decide which draws land in which hand column.
 */
#include "engine/detail/engine_inputs.h"

#include "engine/rule_models.h"

namespace engine::detail {

EngineInputs EngineInputs::of(const Engine& e)
{
    EngineInputs in;
    in.model = e.C_gamekind;
    in.installed = e.C_InstalledModel;
    in.oneJoker = Module_Count::isOneJokerModel(e.C_InstalledModel);
    // Without a model record the family falls back to Base and counters stay null, so usable() is
    // false.
    const ModelRecord* record = installedModel(e);
    in.family = record ? record->family : Family::Base;
    in.flags = e;
    in.qualified = e.qualifiedquads;
    in.categories = categoriesOf(e);
    in.jokerCategories = in.oneJoker ? e.C_N_HandswithReturn_J : 0;
    // Entries 0..categories are copied, so 8 categories copy 9 entries; when categoriesOf gives -1
    // nothing is copied and the arrays stay zero.
    const std::size_t n = in.categories >= 1 ? static_cast<std::size_t>(in.categories) + 1 : 0;
    std::memcpy(in.codes.data(), e.C_RH.data(), n * sizeof(int));
    std::memcpy(in.columns.data(), e.Inv_C.data(), n * sizeof(int));
    std::memcpy(in.pays.data(), e.C_RHO.data(), n * sizeof(double));
    if (in.oneJoker) {
        std::memcpy(in.jokerColumns.data(), e.Inv_C_J.data(), n * sizeof(int));
        std::memcpy(in.multipliers.data(), e.C_RHOM.data(), n * sizeof(double));
    }
    in.counters = record ? e.counterFamily(in.family) : nullptr;
    return in;
}

// Pays, multipliers and counters are left out, so two snapshots that differ only in what they pay
// still count alike.
bool EngineInputs::countsAlike(const EngineInputs& other) const
{
    return model == other.model && installed == other.installed && oneJoker == other.oneJoker && family == other.family
           && sameBytes(flags, other.flags) && qualified == other.qualified && categories == other.categories
           && jokerCategories == other.jokerCategories && codes == other.codes && columns == other.columns
           && jokerColumns == other.jokerColumns;
}

}  // namespace engine::detail
