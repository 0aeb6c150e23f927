#pragma once
// The sound the game hands to an audio device: interleaved stereo float frames in a ring that one
// thread fills (the main thread, which mixes) and one thread drains (the device's callback). No
// locks: each side owns its index and reads the other's with acquire ordering, so the device
// thread never waits on the game. Header-only, so the window library (which calls nothing of the
// engine) can drain it.
#include <atomic>
#include <cstddef>
#include <cstring>
#include <vector>

namespace airport::engine {

struct AudioFormat {
    int sampleRate = 48000;
    int channels = 2;           // the ring's frames are always stereo
    int deviceBufferFrames = 1024;
};

class AudioRing {
public:
    // Holds up to `capacityFrames` frames (one slot is kept free to tell full from empty).
    explicit AudioRing(size_t capacityFrames) : samples_((capacityFrames + 1) * 2), capacity_(capacityFrames + 1) {}
    AudioRing(const AudioRing&) = delete;
    AudioRing& operator=(const AudioRing&) = delete;

    // Producer side: frames that can be written now.
    size_t Space() const {
        const size_t w = write_.load(std::memory_order_relaxed);
        const size_t r = read_.load(std::memory_order_acquire);
        return (r + capacity_ - w - 1) % capacity_;
    }
    // Producer side: writes up to `count` frames; gives how many were written.
    size_t Write(const float* frames, size_t count) {
        const size_t w = write_.load(std::memory_order_relaxed);
        const size_t r = read_.load(std::memory_order_acquire);
        const size_t space = (r + capacity_ - w - 1) % capacity_;
        if (count > space) count = space;
        const size_t first = count < capacity_ - w ? count : capacity_ - w;
        std::memcpy(&samples_[w * 2], frames, first * 2 * sizeof(float));
        if (count > first) std::memcpy(&samples_[0], frames + first * 2, (count - first) * 2 * sizeof(float));
        write_.store((w + count) % capacity_, std::memory_order_release);
        return count;
    }
    // Either side: frames waiting to be read.
    size_t Available() const {
        const size_t w = write_.load(std::memory_order_acquire);
        const size_t r = read_.load(std::memory_order_relaxed);
        return (w + capacity_ - r) % capacity_;
    }
    // Consumer side: reads up to `count` frames into `out` and fills the rest of it with silence
    // (an underrun is heard as a gap, never as stale sound); gives how many were real.
    size_t Read(float* out, size_t count) {
        const size_t r = read_.load(std::memory_order_relaxed);
        const size_t w = write_.load(std::memory_order_acquire);
        size_t n = (w + capacity_ - r) % capacity_;
        if (n > count) n = count;
        const size_t first = n < capacity_ - r ? n : capacity_ - r;
        std::memcpy(out, &samples_[r * 2], first * 2 * sizeof(float));
        if (n > first) std::memcpy(out + first * 2, &samples_[0], (n - first) * 2 * sizeof(float));
        if (n < count) std::memset(out + n * 2, 0, (count - n) * 2 * sizeof(float));
        read_.store((r + n) % capacity_, std::memory_order_release);
        underruns_.fetch_add(n < count ? 1 : 0, std::memory_order_relaxed);
        return n;
    }
    size_t Capacity() const { return capacity_ - 1; }
    // Reads that found fewer frames than asked (the device heard silence).
    size_t Underruns() const { return underruns_.load(std::memory_order_relaxed); }

private:
    std::vector<float> samples_;
    size_t capacity_;
    std::atomic<size_t> write_{0};
    std::atomic<size_t> read_{0};
    std::atomic<size_t> underruns_{0};
};

}  // namespace airport::engine
