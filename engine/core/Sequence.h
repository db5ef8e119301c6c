#pragma once
// Timed sequences: C++20 coroutines resumed by the world's scheduler.
//
//   Sequence Door::openLater() {
//       co_await waitSeconds(1.5);   // game time; stands still at time scale 0
//       co_await nextFrame();
//       co_await waitRealSeconds(2); // unscaled time
//       co_await waitUntil([this] { return ready; });
//       co_await fadeOut();          // starts another sequence on the same host and waits for it
//   }
//
// A Sequence returned by a call has not started; a host starts it (Component::startSequence),
// which runs its first step at once.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;
class Sequence;

struct WaitSeconds {
    double seconds;
};
struct WaitRealSeconds {
    double seconds;
};
struct WaitNextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

inline WaitSeconds waitSeconds(double s) {
    return {s};
}
inline WaitRealSeconds waitRealSeconds(double s) {
    return {s};
}
inline WaitNextFrame nextFrame() {
    return {};
}
inline WaitUntil waitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

// Names a started sequence; stays valid (and reads as finished) after it ends.
struct SequenceRef {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const SequenceRef&, const SequenceRef&) = default;
};

namespace detail {

enum class WaitKind { None, GameTime, RealTime, Frame, Predicate, Other };

struct SequencePromise {
    Scheduler* scheduler = nullptr;
    uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    uint64_t other = 0;
    std::exception_ptr error;

    Sequence get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(WaitNextFrame);
    std::suspend_always await_transform(WaitUntil w);

    struct ChildAwaiter {
        SequencePromise* self;
        bool done;
        bool await_ready() const noexcept { return done; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Sequence&& child);
    ChildAwaiter await_transform(SequenceRef running);
};

} // namespace detail

class Sequence {
public:
    using promise_type = detail::SequencePromise;
    using CoroHandle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(CoroHandle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    CoroHandle release() { return std::exchange(h_, {}); }

private:
    void reset() {
        if (h_) {
            h_.destroy();
            h_ = {};
        }
    }
    CoroHandle h_;
};

inline Sequence detail::SequencePromise::get_return_object() noexcept {
    return Sequence(Sequence::CoroHandle::from_promise(*this));
}

} // namespace engine
