// Cost of placing the moving aircraft on their routes for one frame: 100 aircraft on 30-point
// routes, each placed by Pathfinding::GetObjectPositionInPath over the lengths GetTotalDistance
// measured when the route was made (kept with the route), against the same placement written
// inline over those lengths, in the same run. Reports the ratio (target at most 1.2) and the
// allocations a frame (target none). BM_PlaceAircraftOnRoutesMeasuringEachCall is the form
// without kept lengths, which measures every segment each call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/Pathfinding.h"

// Every allocation of the program is counted: the frames are to make none. GCC takes the replaced
// operators' malloc and free for a mismatch once they are inlined; they are a matching pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<int64_t> gAllocations{0};
}  // namespace

namespace {
void* Counted(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* CountedAligned(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t alignment = static_cast<std::size_t>(align);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
}  // namespace

// Every form the library and the game may use, so that each allocation is counted and freed alike.
void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = CountedAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = CountedAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return CountedAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return CountedAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using airport::engine::Vector3;

constexpr int kAircraft = 100;
constexpr int kPoints = 30;
constexpr int64_t kStart = 1'000'000;
constexpr int64_t kDuration = 600;

struct Route {
    std::vector<Vector3> points;
    std::pair<std::vector<float>, float> measured;  // GetTotalDistance of the points, kept with them
    std::vector<float> lengths;  // the inline form's precomputed lengths
    float total = 0.0f;
    int64_t offset = 0;          // how far into its route this aircraft is, in seconds
};

std::vector<Route> MakeRoutes() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(5.0f, 60.0f);
    std::vector<Route> routes(kAircraft);
    for (int a = 0; a < kAircraft; ++a) {
        Route& route = routes[static_cast<size_t>(a)];
        Vector3 at{0, 0, 0};
        for (int p = 0; p < kPoints; ++p) {
            route.points.push_back(at);
            at = at + Vector3{step(random), 0, (p % 2 ? 1.0f : -1.0f) * step(random)};
        }
        route.measured = airport::Pathfinding::GetTotalDistance(route.points);
        route.lengths = route.measured.first;
        route.total = route.measured.second;
        route.offset = (a * 37) % kDuration;
    }
    return routes;
}

// The same placement as GetObjectPositionInPath, over the lengths computed beforehand.
Vector3 InlinePlacement(const Route& route, int64_t now) {
    const float travelled = route.total * static_cast<float>(now - kStart) / static_cast<float>(kDuration);
    float passed = 0.0f;
    const size_t segments = route.lengths.size();
    for (size_t i = 0; i < segments; ++i) {
        const float length = route.lengths[i];
        if (travelled <= passed + length || i + 1 == segments) {
            const float t = length > 0.0f ? std::clamp((travelled - passed) / length, 0.0f, 1.0f) : 0.0f;
            return Vector3::Lerp(route.points[i], route.points[i + 1], t);
        }
        passed += length;
    }
    return route.points.back();
}

// The inline run's mean frame, in nanoseconds, for the ratio (0 until it ran).
double& InlineFrameNanoseconds() {
    static double ns = 0;
    return ns;
}

template <class Place>
double RunFrames(benchmark::State& state, Place place) {
    const std::vector<Route> routes = MakeRoutes();
    int64_t frame = 0;
    const int64_t before = gAllocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int64_t now = kStart + (frame++ % kDuration);
        for (const Route& route : routes) {
            const int64_t t = kStart + (now - kStart + route.offset) % kDuration;
            benchmark::DoNotOptimize(place(route, t));
        }
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double iterations = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["allocations_per_frame"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before) / iterations);
    return spent.count() / iterations;
}

void Ratio(benchmark::State& state, double ns) {
    if (InlineFrameNanoseconds() > 0) state.counters["ratio_to_inline"] = ns / InlineFrameNanoseconds();
}

void BM_PlaceAircraftOnRoutesInline(benchmark::State& state) {
    InlineFrameNanoseconds() = RunFrames(state, [](const Route& route, int64_t t) { return InlinePlacement(route, t); });
}

void BM_PlaceAircraftOnRoutes(benchmark::State& state) {
    Ratio(state, RunFrames(state, [](const Route& route, int64_t t) {
              return airport::Pathfinding::GetObjectPositionInPath(t, kStart, kDuration, route.points, route.measured);
          }));
}

void BM_PlaceAircraftOnRoutesMeasuringEachCall(benchmark::State& state) {
    Ratio(state, RunFrames(state, [](const Route& route, int64_t t) {
              return airport::Pathfinding::GetObjectPositionInPath(t, kStart, kDuration, route.points);
          }));
}

}  // namespace

// In this order: the inline run first, for the others' ratios.
BENCHMARK(BM_PlaceAircraftOnRoutesInline);
BENCHMARK(BM_PlaceAircraftOnRoutes);
BENCHMARK(BM_PlaceAircraftOnRoutesMeasuringEachCall);
