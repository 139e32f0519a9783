#include "engine/counter_family.h"

#include "engine/engine_state.h"
#include "engine/model_catalogue.h"
#include "engine/rule_models.h"

namespace engine {

namespace {

// Stands for "no counters"; an engine never hands it a row.
class NoCounters final : public CounterFamily {
public:
    void countRow(Module_Count::Engine&, const HoldContext&) override {}
};

// Made when the program is loaded: the engine asks for it with every
// decision, and a local static would test its guard each time.
constinit NoCounters none;

}  // namespace

CounterFamily* noCounters() { return &none; }

Family familyOf(int model)
{
    const ModelRecord* record = findModel(model);
    return record ? record->family : Family::Base;
}

bool hasCounters(Module_Count::Engine& e, int model)
{
    // One look into the catalogue: every deal asks.
    const ModelRecord* record = findModel(model);
    return record && e.counterFamily(record->family) != nullptr;
}

}  // namespace engine
