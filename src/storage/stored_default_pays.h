#pragma once

// The default pays a game switch installs: the table read from
// "DefaultPay" at start and kept by the pay-schedule editor
// (Module1::defaultPays()).

#include "play/commands/default_pay_source.h"

namespace storage {

class StoredDefaultPays final : public play::commands::DefaultPaySource {
public:
    // Nothing for a kind or row outside the table.
    std::optional<double> Default_RHO(int kind, int row) override;
};

}  // namespace storage
