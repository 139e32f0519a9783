#pragma once

// Memory for large tables read at random, as the host hands it out: on
// large pages where the system offers them, and fetched ahead of a read.
// A table of several megabytes on small pages makes most reads miss the
// processor's address cache as well as its data caches; fetching an entry
// while other work goes on hides the wait for it.

#include <cstddef>

namespace platform {

// A zeroed block of memory on large pages where the system offers them.
// The block only grows: a smaller reset() keeps it for the next larger one.
class LargePages {
public:
    LargePages() = default;
    LargePages(const LargePages&) = delete;
    LargePages& operator=(const LargePages&) = delete;
    ~LargePages();

    // Room for `bytes`, all zero.
    void reset(std::size_t bytes);
    // Gives the memory back.
    void release();

    unsigned char* data() { return data_; }
    const unsigned char* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }

private:
    unsigned char* data_ = nullptr;
    std::size_t capacity_ = 0;
};

// Starts fetching the cache line at `address` for a read soon. Changes
// nothing else; any address may be given.
inline void prefetch(const void* address) { __builtin_prefetch(address); }

}  // namespace platform
