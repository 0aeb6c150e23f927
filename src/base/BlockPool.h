#pragma once
// Blocks of one size kept for reuse. A program that makes and drops many small objects of one
// kind (the offline replay's satisfaction events, by the hundred thousand a simulated day) takes
// them from slabs instead of the general allocator, which the allocator policy keeps without fast
// bins. Freed blocks are handed out again, last freed first; slabs are added as needed (each twice
// the last, up to a cap) and kept for the pool's life. Thread-safe. Under AddressSanitizer a free
// block is poisoned, so a use after free is still caught.
#include <atomic>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace airport {

class BlockPool {
public:
    // std::invalid_argument for a zero size or an alignment that is no power of two.
    BlockPool(size_t blockSize, size_t alignment);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate();
    // A block of this pool, or nothing (null is ignored).
    void Deallocate(void* block) noexcept;

    size_t BlockSize() const { return blockSize_; }
    size_t SlabCount() const;
    // Blocks carved from the slabs so far, and those among them free now.
    size_t Capacity() const;
    size_t FreeCount() const;

private:
    // The pool's lock: a hand-out or return is a few instructions, where a mutex's lock and
    // unlock cost more than the work (the replay takes hundreds of thousands of blocks a day). A
    // thread that finds it taken yields between tries.
    class SpinLock {
    public:
        void lock() noexcept;
        void unlock() noexcept;

    private:
        std::atomic<bool> taken_{false};
    };

    void Grow();

    size_t blockSize_;
    size_t alignment_;
    mutable SpinLock lock_;
    std::vector<void*> free_;
    std::vector<std::pair<void*, size_t>> slabs_;  // start and bytes
    size_t capacity_ = 0;
    size_t nextSlabBlocks_;
};

// An allocator whose single objects come from one pool per type (never destroyed, so that an
// object freed during the program's exit still has its pool); arrays come from operator new.
// With std::allocate_shared the shared state and the object are one pooled block.
template <class T>
class PooledAllocator {
public:
    using value_type = T;
    PooledAllocator() noexcept = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n == 1) return static_cast<T*>(Pool().Allocate());
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n == 1)
            Pool().Deallocate(p);
        else
            ::operator delete(p, std::align_val_t{alignof(T)});
    }
    static BlockPool& Pool() {
        static BlockPool* pool = new BlockPool(sizeof(T), alignof(T));
        return *pool;
    }

    template <class U>
    bool operator==(const PooledAllocator<U>&) const noexcept { return true; }
};

}  // namespace airport
