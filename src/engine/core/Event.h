#pragma once
// Events call a snapshot of their subscribers in the order they subscribed. The list is immutable and
// swapped atomically, so subscribing or unsubscribing during a raise does not change that raise, and a
// subscriber that unsubscribed (or whose subscription died) is never called again, even from the
// snapshot of a raise already under way.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SubscriberBase {
    bool alive = true;
    virtual ~SubscriberBase() = default;
};
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(const SubscriberBase* subscriber) = 0;
};
/// Subscriptions made and not yet ended, over every event of the process.
inline std::atomic<std::ptrdiff_t> liveSubscriptions{0};
}  // namespace detail

/// A subscription is owned by the subscriber; it ends when it is destroyed, reset or reassigned.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> event, std::shared_ptr<detail::SubscriberBase> subscriber)
        : event_(std::move(event)), subscriber_(std::move(subscriber)) {
        if (subscriber_) detail::liveSubscriptions.fetch_add(1, std::memory_order_relaxed);
    }
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            subscriber_ = std::move(other.subscriber_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Ends the subscription; safe to call from inside the subscriber itself.
    void Reset() {
        if (!subscriber_) return;
        detail::liveSubscriptions.fetch_sub(1, std::memory_order_relaxed);
        subscriber_->alive = false;
        if (auto event = event_.lock()) event->Remove(subscriber_.get());
        subscriber_.reset();
        event_.reset();
    }
    bool Active() const { return subscriber_ && subscriber_->alive && !event_.expired(); }

    /// How many subscriptions of any event have been made and not yet ended (one whose event is gone
    /// counts until it ends): a figure that climbs while a game runs level is a subscriber that never lets
    /// go.
    static std::size_t LiveCount() {
        return static_cast<std::size_t>(detail::liveSubscriptions.load(std::memory_order_relaxed));
    }

private:
    std::weak_ptr<detail::EventCore> event_;
    std::shared_ptr<detail::SubscriberBase> subscriber_;
};

/// Many subscriptions ended together, e.g. all of a component's.
class Subscriptions {
public:
    void Add(Subscription subscription) { list_.push_back(std::move(subscription)); }
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { list_.clear(); }

private:
    std::vector<Subscription> list_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a subscriber at the end of the list; the handler runs until the subscription ends.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto subscriber = std::make_shared<Subscriber>();
        subscriber->handler = std::move(handler);
        core_->Add(subscriber);
        return Subscription(core_, subscriber);
    }

    /// Calls every live subscriber of the list as it stands now.
    void Raise(Args... args) const {
        auto snapshot = core_->list.load();
        if (!snapshot) return;
        for (const auto& subscriber : *snapshot) {
            if (subscriber->alive) subscriber->handler(args...);
        }
    }

    bool HasSubscribers() const {
        auto snapshot = core_->list.load();
        return snapshot && !snapshot->empty();
    }
    size_t SubscriberCount() const {
        auto snapshot = core_->list.load();
        return snapshot ? snapshot->size() : 0;
    }

private:
    struct Subscriber : detail::SubscriberBase {
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<Subscriber>>;

    struct Core : detail::EventCore {
        std::atomic<std::shared_ptr<const List>> list;

        void Add(const std::shared_ptr<Subscriber>& subscriber) {
            auto old = list.load();
            std::shared_ptr<const List> next;
            do {
                auto copy = old ? std::make_shared<List>(*old) : std::make_shared<List>();
                copy->push_back(subscriber);
                next = std::move(copy);
            } while (!list.compare_exchange_weak(old, next));
        }
        void Remove(const detail::SubscriberBase* subscriber) override {
            auto old = list.load();
            std::shared_ptr<const List> next;
            do {
                if (!old) return;
                auto copy = std::make_shared<List>();
                copy->reserve(old->size());
                for (const auto& s : *old)
                    if (s.get() != subscriber) copy->push_back(s);
                next = std::move(copy);
            } while (!list.compare_exchange_weak(old, next));
        }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace engine
