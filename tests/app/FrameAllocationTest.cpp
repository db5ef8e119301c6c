// The game's steady frame allocates nothing: 100 frames of the shipped "Scene", built as the game
// builds it, with the player walking to and fro in the bedroom and the enemy patrolling. This
// program's operator new and delete count the allocations made while a count is on (they forward
// to malloc and free, so every other test here is unaffected). With VEXA_ALLOCATION_TRAP set, each
// counted allocation stops in the debugger (SIGTRAP) to show where it comes from.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "tests/game/common/WakeUp.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
bool trap = false;

void* allocate(std::size_t size, std::size_t alignment = 0) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        if (trap) {
            std::raise(SIGTRAP);
        }
    }
    size = size ? size : 1;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

struct AllocationCount {
    AllocationCount() {
        allocations = 0;
        counting = true;
    }
    ~AllocationCount() { counting = false; }
    long taken() const { return allocations.load(); }
};

} // namespace

TEST(FrameAllocations, TheSteadyFrameOfTheHouseWithThePlayerWalkingAllocatesNothing) {
    trap = std::getenv("VEXA_ALLOCATION_TRAP") != nullptr;
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    std::vector<std::string> errors;
    ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
    ASSERT_TRUE(game_test::wakeUp(*world, 1.0 / 60.0));
    engine::GameObject* player = world->find("Player");
    engine::GameObject* enemy = world->find("VexaParent");
    ASSERT_TRUE(player && enemy);
    engine::LogCapture log(world->log());

    // To and fro: the stick forward for two seconds, then back, from the day-1 wake-up on (its
    // caption fades and first sounds are the game's start rather than its steady frame). Settling
    // in covers both ways twice, so every buffer has met its steady size. The frames measured hold
    // no event of the house: a door that the chasing figure opens then starts its clip and its
    // timed sequences, which allocate (in the house as it is, one opens from about 24 s on).
    auto& input = world->service<engine::Input>();
    int frame = 0;
    auto step = [&] {
        if (frame % 120 == 0) {
            input.setAxis("Vertical", "test", (frame / 120) % 2 ? -1.0f : 1.0f);
        }
        ++frame;
        world->frame(1.0 / 60.0);
    };
    for (int i = 0; i < 22 * 60; ++i) {
        step();
    }
    const engine::Vec3 playerWas = player->transform().position();
    const engine::Vec3 enemyWas = enemy->transform().position();
    long taken = 0;
    {
        AllocationCount count;
        for (int i = 0; i < 100; ++i) {
            step();
        }
        taken = count.taken();
    }
    EXPECT_EQ(taken, 0) << "heap allocations in 100 steady frames";
    // The frames measured were the game's: the player walked and the enemy went on its round.
    EXPECT_GT(glm::distance(player->transform().position(), playerWas), 1.0f);
    EXPECT_GT(glm::distance(enemy->transform().position(), enemyWas), 1.0f);
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}
