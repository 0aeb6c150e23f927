#pragma once
// The observer list behind every hot stream (subjects, properties, collections). Delivery is
// synchronous, in subscription order. Unsubscribing during delivery only marks the entry (it gets
// nothing more, not even the value in progress); the list is compacted once no delivery runs.
// Subscribing during delivery appends, and the new observer does not get the value in progress.
// Main-thread objects: not safe to use from several threads at once.
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "rx/Disposable.h"
#include "rx/Observer.h"

namespace airport::rx::detail {

template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    struct Node {
        ObserverPtr<T> observer;
        bool active = true;
    };

    virtual ~SubjectCore() = default;

    bool IsStopped() const { return stopped_; }
    bool HasObservers() const {
        for (auto& node : nodes_)
            if (node->active) return true;
        return false;
    }

    // Adds the observer, or gives it the terminal notification at once when already stopped.
    Disposable Subscribe(const ObserverPtr<T>& observer) {
        if (stopped_) {
            Terminate(*observer);
            return Disposable::Empty;
        }
        return Add(observer);
    }

    void OnNext(const T& value) {
        if (stopped_) return;
        Delivering guard(*this);
        const std::size_t count = nodes_.size();  // later subscribers wait for the next value
        // A terminal notification sent by an observer empties the list: stop there.
        for (std::size_t i = 0; i < count && !stopped_; ++i) {
            Node* node = nodes_[i].get();  // kept alive: compaction waits for the delivery to end
            if (node->active) node->observer->OnNext(value);
        }
    }
    void OnError(std::exception_ptr error) {
        if (stopped_) return;
        stopped_ = true;
        error_ = error;
        auto nodes = std::move(nodes_);
        nodes_.clear();
        Delivering guard(*this);
        for (auto& node : nodes)
            if (node->active) {
                node->active = false;
                node->observer->OnError(error);
            }
    }
    void OnCompleted() {
        if (stopped_) return;
        stopped_ = true;
        auto nodes = std::move(nodes_);
        nodes_.clear();
        Delivering guard(*this);
        for (auto& node : nodes)
            if (node->active) {
                node->active = false;
                node->observer->OnCompleted();
            }
    }

protected:
    Disposable Add(const ObserverPtr<T>& observer) {
        auto node = std::make_shared<Node>();
        node->observer = observer;
        nodes_.push_back(node);
        return Disposable(std::make_shared<Subscription>(this->weak_from_this(), node));
    }
    std::exception_ptr Error() const { return error_; }
    void Terminate(Observer<T>& observer) const {
        if (error_) {
            observer.OnError(error_);
        } else {
            observer.OnCompleted();
        }
    }
    void Remove(Node* target) {
        target->active = false;
        if (depth_ > 0) {
            dirty_ = true;
            return;
        }
        std::shared_ptr<Node> removed;  // released after the list is consistent again
        for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
            if (it->get() == target) {
                removed = std::move(*it);
                nodes_.erase(it);
                break;
            }
        }
    }

private:
    // Holds the subject and its node weakly, so that an observer keeping its own subscription
    // makes no ownership cycle.
    class Subscription final : public IDisposable {
    public:
        Subscription(std::weak_ptr<SubjectCore> core, std::weak_ptr<Node> node)
            : core_(std::move(core)), node_(std::move(node)) {}
        void Dispose() override {
            if (disposed_.exchange(true)) return;
            auto node = node_.lock();
            if (!node) return;
            node->active = false;
            if (auto core = core_.lock()) core->Remove(node.get());
        }
        bool IsDisposed() const override { return disposed_.load(); }

    private:
        std::weak_ptr<SubjectCore> core_;
        std::weak_ptr<Node> node_;
        std::atomic<bool> disposed_{false};
    };

    struct Delivering {
        explicit Delivering(SubjectCore& c) : core(c) { ++core.depth_; }
        ~Delivering() {
            if (--core.depth_ == 0 && core.dirty_) core.Compact();
        }
        SubjectCore& core;
    };

    void Compact() {
        dirty_ = false;
        std::vector<std::shared_ptr<Node>> removed;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i]->active) {
                if (kept != i) nodes_[kept] = std::move(nodes_[i]);
                ++kept;
            } else {
                removed.push_back(std::move(nodes_[i]));
            }
        }
        nodes_.resize(kept);
    }

    std::vector<std::shared_ptr<Node>> nodes_;
    int depth_ = 0;
    bool dirty_ = false;
    bool stopped_ = false;
    std::exception_ptr error_;
};

// The observer side of a core, for handing a subject to Subscribe.
template <class T>
class CoreObserver final : public Observer<T> {
public:
    explicit CoreObserver(std::shared_ptr<SubjectCore<T>> core) : core_(std::move(core)) {}
    void OnNext(const T& value) override { core_->OnNext(value); }
    void OnError(std::exception_ptr error) override { core_->OnError(error); }
    void OnCompleted() override { core_->OnCompleted(); }

private:
    std::shared_ptr<SubjectCore<T>> core_;
};

}  // namespace airport::rx::detail
