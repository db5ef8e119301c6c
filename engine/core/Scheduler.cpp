/*
 * Drives two lists for one world, coroutine sequences and calls by method name, one pass per
 * resume(). start() takes over a coroutine frame and runs its first step at once. In a step,
 * co_await goes through an await_transform below, which writes the kind of wait into the promise
 * for waitOver() to read in later passes. An ended entry is first marked done and erased later, so
 * a pass can keep walking the list by index. Waits end only if the world's frame count moves on
 * between passes.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
// Waits compare accumulated double time with a target; a hair of slack keeps a 2 s wait over
// 120 frames of 1/60 s from slipping a frame on rounding.
constexpr double kTimeSlack = 1e-9;
} // namespace

// Owns the coroutine frame through a bare handle, so code that sets done must also destroy the
// frame, exactly once. Entries sit behind unique_ptr, so a reference to one survives growth of the
// list.
struct Scheduler::Entry {
    uint64_t id;
    Sequence::CoroHandle coro;
    Component* host;
    // The pointer alone can't tell whether the component still exists; resume() and reportError()
    // ask this handle before they use it.
    HandleBase hostHandle;
    int64_t waitFrame = 0; // the frame the current wait began; never resumed in that frame
    bool running = false;
    bool cancelled = false;
    bool done = false;
};

struct Scheduler::Call {
    HandleBase host;
    Component* hostPtr;
    std::string method;
    double due;
    double period; // < 0: once
    // A pass skips the call while this is not below the current frame, however early it is due.
    int64_t frameSet;
    bool cancelled = false;
};

Scheduler::Scheduler(World& world) : world_(world) {}

Scheduler::~Scheduler() {
    clear();
}

// An Entry has no destructor that frees its coroutine, so suspended frames are destroyed by hand
// before the list is emptied.
void Scheduler::clear() {
    for (auto& e : entries_) {
        if (!e->done && e->coro && !e->running) {
            e->coro.destroy();
            e->done = true;
        }
    }
    entries_.clear();
    calls_.clear();
}

SequenceRef Scheduler::start(Component& host, Sequence sequence) {
    if (!sequence.valid()) {
        return {};
    }
    if (!host.gameObject().activeInHierarchy() || host.isDestroyed()) {
        world_.log().error("Sequence couldn't be started because the object \"" +
                           host.gameObject().path() + "\" is inactive");
        return {};
    }
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->coro = sequence.release();
    // Must be set before the first step, because the await_transform overloads reach the world and
    // the scheduler through the promise.
    e->coro.promise().scheduler = this;
    e->coro.promise().id = e->id;
    e->host = &host;
    e->hostHandle = host.handle();
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    // The entry is already in the list here, so the sequence's own code can find it by id, as
    // startChild() does for a parent.
    step(ref);
    return SequenceRef{ref.id};
}

uint64_t Scheduler::startChild(uint64_t parentId, Sequence child, bool& finishedAtOnce) {
    Entry* parent = findEntry(parentId);
    // With no parent or an empty child there is nothing to wait for, so the awaiting sequence goes
    // straight on. The same happens when start() refuses the child: its id 0 matches no entry.
    finishedAtOnce = true;
    if (!parent || !child.valid()) {
        return 0;
    }
    const SequenceRef ref = start(*parent->host, std::move(child));
    finishedAtOnce = !isRunning(ref);
    return ref.id;
}

void Scheduler::step(Entry& e) {
    auto& promise = e.coro.promise();
    promise.wait = detail::WaitKind::None;
    e.running = true;
    e.coro.resume();
    e.running = false;
    e.waitFrame = world_.time().frameCount;
    if (e.coro.done()) {
        // The promise lives inside the coroutine frame, so its error has to be reported before
        // destroy().
        if (promise.error) {
            reportError(e, promise.error);
        }
        e.coro.destroy();
        e.done = true;
    } else if (e.cancelled) {
        e.coro.destroy();
        e.done = true;
    }
}

void Scheduler::reportError(const Entry& e, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        if (e.hostHandle.raw()) {
            world_.reportError(*e.host, "sequence", ex.what());
        } else {
            world_.log().error(std::string("error in a sequence of a destroyed component: ") +
                               ex.what());
        }
    } catch (...) {
        world_.log().error("unknown error in a sequence");
    }
}

bool Scheduler::waitOver(const Entry& e) const {
    const auto& p = e.coro.promise();
    const Time& t = world_.time();
    // A wait begun in frame 10 can end in frame 11 at the earliest, even with zero seconds or a
    // condition that already holds.
    if (t.frameCount <= e.waitFrame) {
        return false;
    }
    switch (p.wait) {
    case detail::WaitKind::None:
    case detail::WaitKind::Frame:
        return true;
    case detail::WaitKind::GameTime:
        return t.time + kTimeSlack >= p.until;
    case detail::WaitKind::RealTime:
        return t.unscaledTime + kTimeSlack >= p.until;
    case detail::WaitKind::Predicate:
        return !p.predicate || p.predicate();
    case detail::WaitKind::Other:
        // A child sits behind its parent in the list. If it ends during the pass of frame 20, the
        // parent was already looked at and resumes in frame 21.
        return !isRunning(SequenceRef{p.other});
    }
    return true;
}

void Scheduler::resume() {
    resuming_ = true;
    // Sequences started during this pass are appended and looked at too; their waits began in
    // this frame, so they do not resume before the next one.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.done) {
            continue;
        }
        // An inactive host ends its sequences for good; they don't pause and continue on
        // reactivation.
        if (!e.hostHandle.raw() || !e.host->gameObject().activeInHierarchy()) {
            e.coro.destroy();
            e.done = true;
            continue;
        }
        bool over = false;
        try {
            over = waitOver(e);
        } catch (const std::exception& ex) {
            world_.reportError(*e.host, "sequence wait", ex.what());
            e.coro.destroy();
            e.done = true;
            continue;
        }
        if (over) {
            step(e);
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->done; });

    const double now = world_.time().time;
    const int64_t frame = world_.time().frameCount;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].cancelled || calls_[i].frameSet >= frame ||
            now + kTimeSlack < calls_[i].due) {
            continue;
        }
        if (!calls_[i].host.raw()) {
            calls_[i].cancelled = true;
            continue;
        }
        Component* host = calls_[i].hostPtr;
        // Copied because the method may schedule further calls, which can reallocate calls_ and
        // move the string.
        const std::string method = calls_[i].method;
        if (calls_[i].period >= 0) {
            // Counts on from the old due time, so late frames cause no drift: due 1.0, period 0.5,
            // run at 1.02 gives 1.5. After a long frame, missed runs are caught up one per pass.
            // The minimum step keeps a period of 0 moving forward.
            calls_[i].due += std::max(calls_[i].period, 1e-3);
        } else {
            calls_[i].cancelled = true;
        }
        const auto* fn = host->type().method(method);
        if (!fn) {
            world_.log().error("Trying to call method " + host->typeName() + "." + method +
                               " by name, but it is not registered");
            // Drops every call of this name on the host, so a repeating one logs the error once
            // and not at each period.
            cancelInvoke(*host, method);
            continue;
        }
        world_.guarded(*host, method.c_str(), [&] { (*fn)(*host); });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    resuming_ = false;
}

Scheduler::Entry* Scheduler::findEntry(uint64_t id) {
    for (auto& e : entries_) {
        if (e->id == id) {
            return e.get();
        }
    }
    return nullptr;
}

const Scheduler::Entry* Scheduler::findEntry(uint64_t id) const {
    for (const auto& e : entries_) {
        if (e->id == id) {
            return e.get();
        }
    }
    return nullptr;
}

void Scheduler::stop(SequenceRef ref) {
    Entry* e = findEntry(ref.id);
    if (!e || e->done) {
        return;
    }
    e->cancelled = true;
    // A coroutine can't be destroyed while it is executing. One that stops itself is only flagged,
    // and step() destroys it once it suspends. Children it started are separate entries and keep
    // running.
    if (!e->running) {
        e->coro.destroy();
        e->done = true;
    }
}

void Scheduler::stopAll(const Component& host) {
    cancelHostedBy(host);
}

void Scheduler::cancelHostedBy(const Component& host) {
    for (auto& e : entries_) {
        if (e->host == &host && !e->done) {
            e->cancelled = true;
            if (!e->running) {
                e->coro.destroy();
                e->done = true;
            }
        }
    }
    // During a pass, erasing would shift the indices resume() is walking, so the removal is left
    // to the end of that pass.
    if (!resuming_) {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->done; });
    }
}

// An id that is no longer in the list counts as finished, so refs may outlive their entries.
bool Scheduler::isRunning(SequenceRef ref) const {
    const Entry* e = findEntry(ref.id);
    return e && !e->done;
}

size_t Scheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

size_t Scheduler::runningCount(const Component& host) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->done && e->host == &host;
    }));
}

void Scheduler::invoke(Component& host, std::string method, double delay, double period) {
    calls_.push_back(Call{host.handle(), &host, std::move(method), world_.time().time + delay,
                          period, world_.time().frameCount});
    // A zero delay still waits for the next pass, like any call made during this frame.
    if (delay <= 0) {
        // Set in frame 40 before that frame's pass, the call gets 39 and can run in the same
        // frame; set from within the pass, it gets 40 and waits for frame 41.
        calls_.back().frameSet = world_.time().frameCount - (resuming_ ? 0 : 1);
    }
}

// Only flags the calls, so it may be used from a method that resume() is calling; the flagged ones
// are erased at the end of a pass.
void Scheduler::cancelInvoke(const Component& host, std::string_view method) {
    for (auto& c : calls_) {
        if (c.hostPtr == &host && c.host.raw() && (method.empty() || c.method == method)) {
            c.cancelled = true;
        }
    }
}

bool Scheduler::isInvoking(const Component& host, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.hostPtr == &host && c.host.raw() &&
               (method.empty() || c.method == method);
    });
}

// ---- awaitables -------------------------------------------------------------------------------

namespace detail {

// The target counts from the moment of the co_await: 1.5 s awaited at time 4.0 ends at 5.5.
std::suspend_always SequencePromise::await_transform(WaitSeconds w) {
    wait = WaitKind::GameTime;
    until = scheduler->world().time().time + w.seconds;
    return {};
}

std::suspend_always SequencePromise::await_transform(WaitRealSeconds w) {
    wait = WaitKind::RealTime;
    until = scheduler->world().time().unscaledTime + w.seconds;
    return {};
}

std::suspend_always SequencePromise::await_transform(WaitNextFrame) {
    wait = WaitKind::Frame;
    return {};
}

std::suspend_always SequencePromise::await_transform(WaitUntil w) {
    wait = WaitKind::Predicate;
    predicate = std::move(w.predicate);
    return {};
}

// The child's first step runs right here, nested in the parent's. If it ends without suspending,
// the awaiter reports ready and the parent carries on in the same step.
SequencePromise::ChildAwaiter SequencePromise::await_transform(Sequence&& child) {
    bool finished = true;
    const uint64_t childId = scheduler->startChild(id, std::move(child), finished);
    if (!finished) {
        wait = WaitKind::Other;
        other = childId;
    }
    return ChildAwaiter{this, finished};
}

SequencePromise::ChildAwaiter SequencePromise::await_transform(SequenceRef running) {
    const bool finished = !scheduler->isRunning(running);
    if (!finished) {
        wait = WaitKind::Other;
        other = running.id;
    }
    return ChildAwaiter{this, finished};
}

} // namespace detail

} // namespace engine
