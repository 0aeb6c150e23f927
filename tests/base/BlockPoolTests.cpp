#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/BlockPool.h"

namespace airport {
namespace {

TEST(BlockPool, FreedBlocksAreGivenAgainAndSlabsGrowOnlyWhenAllAreTaken) {
    BlockPool pool(24, 8);
    EXPECT_EQ(pool.BlockSize(), 24u);
    void* first = pool.Allocate();
    const size_t firstSlab = pool.Capacity();
    ASSERT_GT(firstSlab, 1u);
    EXPECT_EQ(pool.SlabCount(), 1u);
    pool.Deallocate(first);
    EXPECT_EQ(pool.Allocate(), first);  // the last freed first

    // Take every block of the first slab, then one more: a second, larger slab; all distinct.
    std::vector<void*> taken{first};
    std::set<void*> distinct{first};
    while (taken.size() < firstSlab + 1) {
        void* block = pool.Allocate();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
        taken.push_back(block);
        distinct.insert(block);
    }
    EXPECT_EQ(distinct.size(), taken.size());
    EXPECT_EQ(pool.SlabCount(), 2u);
    EXPECT_GT(pool.Capacity() - firstSlab, firstSlab);
    // Every block can be written whole without touching another.
    for (void* block : taken) std::fill_n(static_cast<unsigned char*>(block), 24, 0xAB);

    for (void* block : taken) pool.Deallocate(block);
    EXPECT_EQ(pool.FreeCount(), pool.Capacity());
    pool.Deallocate(nullptr);
    EXPECT_EQ(pool.FreeCount(), pool.Capacity());
    // Reused, not grown: as many blocks again come from the same slabs.
    for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(distinct.count(pool.Allocate()), 1u);
    EXPECT_EQ(pool.SlabCount(), 2u);
}

TEST(BlockPool, SizesAreRoundedToTheAlignmentAndBadShapesRefused) {
    BlockPool odd(5, 16);
    EXPECT_EQ(odd.BlockSize(), 16u);
    void* a = odd.Allocate();
    void* b = odd.Allocate();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
    EXPECT_NE(a, b);
    EXPECT_THROW(BlockPool(0, 8), std::invalid_argument);
    EXPECT_THROW(BlockPool(8, 0), std::invalid_argument);
    EXPECT_THROW(BlockPool(8, 12), std::invalid_argument);
}

TEST(BlockPool, ThreadsTakingAndGivingBackNeverShareABlock) {
    // Each thread marks the blocks it holds with its own number and checks the mark before giving
    // them back: a block handed to two threads at once would show the other's.
    BlockPool pool(sizeof(uint64_t), alignof(uint64_t));
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::vector<int> faults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int id = 0; id < kThreads; ++id) {
        threads.emplace_back([&pool, &faults, id] {
            std::vector<uint64_t*> held;
            for (int round = 0; round < kRounds; ++round) {
                for (int i = 0; i < 8; ++i) {
                    auto* block = static_cast<uint64_t*>(pool.Allocate());
                    *block = static_cast<uint64_t>(id);
                    held.push_back(block);
                }
                for (uint64_t* block : held) {
                    if (*block != static_cast<uint64_t>(id)) ++faults[static_cast<size_t>(id)];
                    pool.Deallocate(block);
                }
                held.clear();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(faults, std::vector<int>(kThreads, 0));
    EXPECT_EQ(pool.FreeCount(), pool.Capacity());
}

struct Tracked {
    explicit Tracked(int v, int& alive) : value(v), alive(alive) { ++alive; }
    ~Tracked() { --alive; }
    int value;
    int& alive;
};

TEST(PooledAllocator, SharedObjectsLiveInPooledBlocksAndGiveThemBack) {
    int alive = 0;
    using Alloc = PooledAllocator<Tracked>;
    std::vector<std::shared_ptr<Tracked>> objects;
    for (int i = 0; i < 300; ++i) objects.push_back(std::allocate_shared<Tracked>(Alloc(), i, alive));
    EXPECT_EQ(alive, 300);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(objects[static_cast<size_t>(i)]->value, i);
    // The shared state's type is not Tracked: its own pool, shared by every such object.
    const std::shared_ptr<Tracked> copy = objects[7];
    objects.clear();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(copy->value, 7);
    const std::shared_ptr<Tracked> again = std::allocate_shared<Tracked>(Alloc(), 1, alive);
    EXPECT_EQ(alive, 2);

    // Arrays bypass the pool.
    Alloc alloc;
    Tracked* many = alloc.allocate(3);
    ASSERT_NE(many, nullptr);
    alloc.deallocate(many, 3);
    EXPECT_EQ(Alloc::Pool().BlockSize() % alignof(Tracked), 0u);
}

}  // namespace
}  // namespace airport
