/*
 * Allocates the zeroed, 2 MiB-aligned block behind LargePages, grows it only on demand, and asks
 * the kernel to back it with huge pages where it can.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace platform {

LargePages::~LargePages() { std::free(data_); }

void LargePages::reset(std::size_t bytes)
{
    if (bytes > capacity_) {
        release();
        // Whole large pages of 2 MiB, aligned to them.
        constexpr std::size_t kLarge = std::size_t{2} << 20;
        // Whole 2 MiB pages: 3 MiB asks for 4 MiB, which then serves any later reset up to 4 MiB
        // without reallocating.
        const std::size_t rounded = (bytes + kLarge - 1) / kLarge * kLarge;
        data_ = static_cast<unsigned char*>(std::aligned_alloc(kLarge, rounded));
        if (!data_)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(data_, rounded, MADV_HUGEPAGE);
#endif
        capacity_ = rounded;
    }
    // Only the requested bytes are cleared, not the whole capacity.
    if (bytes > 0)
        std::memset(data_, 0, bytes);
}

void LargePages::release()
{
    std::free(data_);
    data_ = nullptr;
    capacity_ = 0;
}

}  // namespace platform
