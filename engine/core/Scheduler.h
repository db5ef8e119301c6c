#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {

class Component;
class World;

// Runs timed sequences and calls by name for one world, in start order.
class Scheduler {
public:
    explicit Scheduler(World& world);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceRef start(Component& host, Sequence sequence);
    void stop(SequenceRef ref);
    void stopAll(const Component& host);
    bool isRunning(SequenceRef ref) const;
    size_t runningCount() const;
    size_t runningCount(const Component& host) const;

    void invoke(Component& host, std::string method, double delay, double period);
    void cancelInvoke(const Component& host, std::string_view method); // empty: all
    bool isInvoking(const Component& host, std::string_view method) const;

    // One pass: resumes every sequence whose wait is over, then runs due calls.
    void resume();
    // Ends every sequence of a host (deactivated or destroyed object).
    void cancelHostedBy(const Component& host);
    void clear();

    // Used by the awaitables.
    World& world() const { return world_; }
    uint64_t startChild(uint64_t parentId, Sequence child, bool& finishedAtOnce);

private:
    struct Entry;
    struct Call;
    bool waitOver(const Entry& e) const;
    void step(Entry& e);
    Entry* findEntry(uint64_t id);
    const Entry* findEntry(uint64_t id) const;
    void reportError(const Entry& e, const std::exception_ptr& error);

    World& world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Call> calls_;
    uint64_t nextId_ = 1;
    bool resuming_ = false;
};

} // namespace engine
