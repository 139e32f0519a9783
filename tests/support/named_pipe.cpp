/*
 * Runs the read on the calling thread while a watcher thread waits up to the limit for it to
 * finish. If the read is still running at the limit, the watcher keeps opening and closing the
 * pipe's write end until the read returns. The shared mutex guards done and letGo.
 */
#include "support/named_pipe.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

bool returnsWithoutWaitingOn(const std::filesystem::path& pipe, const std::function<void()>& read,
                             std::chrono::seconds limit)
{
    struct stat info {};
    // EXPECT rather than ASSERT, so a path that is no pipe still gets its read run.
    EXPECT_TRUE(::stat(pipe.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) << pipe << " is no named pipe";
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool letGo = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, limit, [&] { return done; }))
            return;
        letGo = true;
        // Each open the read makes is let go in turn, until it returns.
        while (!done) {
            // O_NONBLOCK makes this open fail at once when no reader is waiting, rather than block
            // the watcher; it is retried every 20 ms.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
        }
    });
    read();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    changed.notify_all();
    watch.join();
    // letGo is read only after join, so no lock is needed here.
    return !letGo;
}

}  // namespace testing_support
