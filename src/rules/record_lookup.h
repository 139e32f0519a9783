#pragma once

// Finding a record in a constant catalogue (the games, the engine rule
// models) by the number it carries.

namespace rules {

// The first record of `records` whose `field` equals `key`, or null.
template <typename Records, typename Field, typename Key>
constexpr auto findRecord(const Records& records, Field field, Key key) -> decltype(&*records.begin())
{
    for (const auto& record : records)
        if (record.*field == key)
            return &record;
    return nullptr;
}

}  // namespace rules
