// Cost of delivering one value from a Subject through Where, Select and DistinctUntilChanged to a
// subscriber, and of a ReactiveProperty change reaching several subscribers.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace {

using namespace airport::rx;

void BM_SubjectThroughThreeOperators(benchmark::State& state) {
    Subject<int64_t> subject;
    int64_t sink = 0;
    // Of every four consecutive values one stops here: 0, 1, 2, 3 leave the chain as 0, 2, 4. The
    // input only rises, so DistinctUntilChanged compares each doubled value but finds no repeat to
    // drop.
    auto subscription = subject.Where([](int64_t v) { return (v & 3) != 3; })
                            .Select([](int64_t v) { return v * 2; })
                            .DistinctUntilChanged()
                            .Subscribe([&sink](int64_t v) { sink += v; });
    int64_t value = 0;
    for (auto _ : state) {
        subject.OnNext(value++);
    }
    benchmark::DoNotOptimize(sink);
    subscription.Dispose();
    // Items are values pushed in, including the quarter that the filter drops before the
    // subscriber.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubjectThroughThreeOperators);

void BM_PropertyChangeToEightSubscribers(benchmark::State& state) {
    ReactiveProperty<int64_t> property(0);
    int64_t sink = 0;
    for (int i = 0; i < 8; ++i) property.Subscribe([&sink](int64_t v) { sink += v; });
    int64_t value = 0;
    for (auto _ : state) {
        // Incrementing first makes the first set 1 against the initial 0, so no iteration sets an
        // equal value.
        property.SetValue(++value);
    }
    benchmark::DoNotOptimize(sink);
    // One item is one property change, not one of its eight handler calls.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PropertyChangeToEightSubscribers);

}  // namespace
