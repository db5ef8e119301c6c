#pragma once
// Generation-checked references. Game code never keeps a raw pointer to an object or component
// across frames: a destroyed target reads as null, and using a null handle throws
// NullReferenceError, which the scheduler contains around every callback and sequence step.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Readable name of a C++ type for messages ("engine::Rigidbody" -> "Rigidbody").
std::string shortTypeName(const char* mangled);

// Slots with generations; one table per world. Index 0 is never used.
class SlotTable {
public:
    SlotTable();
    uint32_t acquire(void* target);
    void release(uint32_t index);
    void* get(uint32_t index, uint32_t generation) const {
        if (index >= slots_.size()) {
            return nullptr;
        }
        const Slot& s = slots_[index];
        return s.generation == generation ? s.target : nullptr;
    }
    uint32_t generation(uint32_t index) const { return slots_[index].generation; }

private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

struct HandleBase {
    const SlotTable* table = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;

    void* raw() const { return table ? table->get(index, generation) : nullptr; }
    void reset() { *this = HandleBase{}; }
    friend bool operator==(const HandleBase& a, const HandleBase& b) {
        return a.table == b.table && a.index == b.index && a.generation == b.generation;
    }
};

// How a slot's target becomes a T. Objects and transforms share the object's slot.
template <class T> struct HandleTarget {
    static T* from(void* p) { return static_cast<T*>(static_cast<Component*>(p)); }
};
template <> struct HandleTarget<GameObject> {
    static GameObject* from(void* p) { return static_cast<GameObject*>(p); }
};
template <> struct HandleTarget<Transform> {
    static Transform* from(void* p); // GameObject.h
};

template <class T> class Handle : public HandleBase {
public:
    Handle() = default;
    explicit Handle(const HandleBase& base) : HandleBase(base) {}

    T* get() const {
        void* p = raw();
        return p ? HandleTarget<T>::from(p) : nullptr;
    }
    T& operator*() const { return deref(); }
    T* operator->() const { return &deref(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNull() const { return get() == nullptr; }

private:
    T& deref() const {
        T* p = get();
        if (!p) {
            throw NullReferenceError("missing " + shortTypeName(typeid(T).name()) +
                                     (table ? " (destroyed)" : " (never set)"));
        }
        return *p;
    }
};

} // namespace engine
