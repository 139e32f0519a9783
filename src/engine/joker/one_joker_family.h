#pragma once

// The counter family of the one-joker models: the draws without the joker
// by the closed-form natural-card counter (from 47 natural cards, or 48 when
// the dealt joker is thrown away), the draws with it by the joker counter.
// The counting frame drives both flows, joker dealt and not dealt.

#include "engine/counter_family.h"
#include "engine/counters/closed_form_family.h"
#include "engine/joker/joker_counter.h"

namespace engine::joker {

class OneJokerFamily final : public CounterFamily {
public:
    void countRow(Module_Count::Engine& e, const HoldContext& ctx) override;

private:
    counters::ClosedFormFamily natural_{Family::OneJoker};
    JokerCounter joker_;
};

}  // namespace engine::joker
