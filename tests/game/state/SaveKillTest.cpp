// A save cut short by the process being killed must leave the previous save whole: a writer process
// saves one complete progress after another and is killed at random moments; each time the next
// start must find exactly one of the saves it made, never a mix of two, and never an older one than
// the start before found.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "ProgressFixture.h"
#include "engine/core/Log.h"

namespace lw::test {
namespace {

class SaveKillTest : public SaveGameTest {
protected:
    /// The writer: loads what the last one left, then saves generation after generation until it
    /// is killed (or the test process is gone). It says on `ready` when its first save is done.
    [[noreturn]] static void RunWriter(pid_t parent, int ready) {
        Log::SetSink([](LogLevel, const std::string&) {});
        SaveGameController* controller = StartApp();
        for (int g = Progress::GenerationOf(Progress::Capture()) + 1; getppid() == parent; ++g) {
            Progress::Generation(g).Apply();
            controller->SaveGame();
            if (ready >= 0) {
                const char byte = 1;
                if (write(ready, &byte, 1) != 1) _exit(1);
                close(ready);
                ready = -1;
            }
        }
        _exit(0);
    }
};

TEST_F(SaveKillTest, ASaveKilledAtAnyMomentLeavesTheLastWholeSave) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 2000);
    const pid_t parent = getpid();
    constexpr int kKills = 50;
    int last = 0;

    for (int k = 0; k < kKills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeEnds[0]);
            RunWriter(parent, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Most kills count from the writer's first finished save, so they fall among the saves that
        // follow it back to back; every fifth counts from its start, so some fall while it opens the
        // store or makes its first save.
        const bool amongSaves = k % 5 != 0;
        if (amongSaves) {
            char byte = 0;
            ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1) << "the writer finished no save";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        close(pipeEnds[0]);  // only now: a writer that says it is ready must not find the pipe closed
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";

        Restart();
        const Progress loaded = Progress::Capture();
        const int g = Progress::GenerationOf(loaded);
        if (g == 0) {
            EXPECT_EQ(loaded, Progress::Initial());
        } else {
            EXPECT_EQ(loaded, Progress::Generation(g));
        }
        if (amongSaves) {
            EXPECT_GT(g, last) << "the writer's finished saves are gone";
        } else {
            EXPECT_GE(g, last) << "a save that was found before is gone";
        }
        EXPECT_TRUE(mErrors.empty()) << mErrors.front();
        EXPECT_TRUE(mWarnings.empty()) << mWarnings.front();
        if (HasFailure()) return;
        last = g;
        Engine::Reset();  // the store is closed while the next writer runs
    }
}

}  // namespace
}  // namespace lw::test
