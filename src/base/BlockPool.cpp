/*
 * Carves equal blocks out of slabs and recycles them through a free list used as a stack, under
 * one spin lock. Allocate pops a block and grows the pool when the list is empty; Deallocate
 * pushes the block back. Slabs are released only by the destructor, so no block may outlive its
 * pool.
 */
#include "base/BlockPool.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define AIRPORT_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define AIRPORT_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
// Casting the operands to void keeps them evaluated, so the calls compile without warnings when
// AddressSanitizer is off.
#define AIRPORT_POOL_POISON(p, n) ((void)(p), (void)(n))
#define AIRPORT_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace airport {
namespace {
constexpr size_t kFirstSlabBlocks = 64;
constexpr size_t kMaxSlabBlocks = 4096;
}  // namespace

void BlockPool::SpinLock::lock() noexcept {
    // Only the exchange takes the lock. The inner loop just reads, so waiting threads do not keep
    // writing to the shared cache line.
    while (taken_.exchange(true, std::memory_order_acquire))
        while (taken_.load(std::memory_order_relaxed)) std::this_thread::yield();
}

void BlockPool::SpinLock::unlock() noexcept { taken_.store(false, std::memory_order_release); }

BlockPool::BlockPool(size_t blockSize, size_t alignment) : nextSlabBlocks_(kFirstSlabBlocks) {
    if (blockSize == 0) throw std::invalid_argument("BlockPool: blocks of no size");
    if (alignment == 0 || (alignment & (alignment - 1)) != 0) throw std::invalid_argument("BlockPool: alignment is no power of two");
    alignment_ = std::max(alignment, alignof(void*));
    // Rounds the size up to a multiple of the alignment so that every block in a slab is aligned:
    // 20 bytes at alignment 8 become 24.
    blockSize_ = (blockSize + alignment_ - 1) / alignment_ * alignment_;
}

BlockPool::~BlockPool() {
    for (const auto& [slab, bytes] : slabs_) {
        // The memory goes back to the general allocator, which must not receive poisoned bytes.
        AIRPORT_POOL_UNPOISON(slab, bytes);
        ::operator delete(slab, std::align_val_t{alignment_});
    }
}

// Expects the caller to hold the lock.
void BlockPool::Grow() {
    const size_t blocks = nextSlabBlocks_;
    auto* slab = static_cast<unsigned char*>(::operator new(blocks * blockSize_, std::align_val_t{alignment_}));
    slabs_.emplace_back(slab, blocks * blockSize_);
    free_.reserve(capacity_ + blocks);
    // Handed out from the slab's start on.
    for (size_t i = blocks; i-- > 0;) free_.push_back(slab + i * blockSize_);
    AIRPORT_POOL_POISON(slab, blocks * blockSize_);
    capacity_ += blocks;
    // Slabs hold 64, 128, 256 blocks and so on, up to 4096.
    nextSlabBlocks_ = std::min(blocks * 2, kMaxSlabBlocks);
}

void* BlockPool::Allocate() {
    std::lock_guard<SpinLock> lock(lock_);
    if (free_.empty()) Grow();
    void* block = free_.back();
    free_.pop_back();
    AIRPORT_POOL_UNPOISON(block, blockSize_);
    return block;
}

void BlockPool::Deallocate(void* block) noexcept {
    if (!block) return;
    std::lock_guard<SpinLock> lock(lock_);
    AIRPORT_POOL_POISON(block, blockSize_);
    // Never beyond the capacity: the room was reserved when the block's slab was added.
    free_.push_back(block);
}

size_t BlockPool::SlabCount() const {
    std::lock_guard<SpinLock> lock(lock_);
    return slabs_.size();
}
size_t BlockPool::Capacity() const {
    std::lock_guard<SpinLock> lock(lock_);
    return capacity_;
}
size_t BlockPool::FreeCount() const {
    std::lock_guard<SpinLock> lock(lock_);
    return free_.size();
}

}  // namespace airport
