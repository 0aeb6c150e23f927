#pragma once
// What the content tests share: a stream's outcome collected from whatever thread delivered it,
// and a frame loop run until a condition holds (10 s at most).
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineLoop.h"
#include "rx/Observable.h"

namespace Glimmerby {

// What a stream gave, collected from whatever thread delivered it.
template <class T>
struct Outcome {
    std::mutex mutex;
    std::vector<T> values;
    std::string error;
    bool completed = false;
    bool failed = false;
    bool Done() {
        std::lock_guard lock(mutex);
        return completed || failed;
    }
    airport::rx::Disposable Watch(const airport::rx::Observable<T>& stream) {
        return stream.Subscribe(
            [this](const T& value) {
                std::lock_guard lock(mutex);
                values.push_back(value);
            },
            [this](std::exception_ptr e) {
                std::lock_guard lock(mutex);
                failed = true;
                try {
                    std::rethrow_exception(e);
                } catch (const std::exception& exception) {
                    error = exception.what();
                }
            },
            [this] {
                std::lock_guard lock(mutex);
                completed = true;
            });
    }
};

inline void RunUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        airport::engine::EngineLoop::RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
}

}  // namespace Glimmerby
