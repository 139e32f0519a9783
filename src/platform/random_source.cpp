#include "platform/random_source.h"

namespace platform {

std::uint64_t SeededRandom::entropySeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

double SeededRandom::next()
{
    // 53 random bits scaled into [0, 1): never 1.0.
    return double(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
