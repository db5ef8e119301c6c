#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace engine {

struct WorldConfig {
    std::filesystem::path assetRoot = "assets";
    uint64_t seed = 1;
};

// Everything one running game owns: objects of the current scene and the kept ones, services,
// the clock, the scheduler, the log, the random source and the type registry.
class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- services
    template <class S, class... Args> S& addService(Args&&... args) {
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *s;
        services_.push_back(std::move(s));
        serviceIndex_[std::type_index(typeid(S))] = &ref;
        return ref;
    }
    template <class S> S* findService() const {
        auto it = serviceIndex_.find(std::type_index(typeid(S)));
        return it == serviceIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }
    // Throws NullReferenceError when the service was not added.
    template <class S> S& service() const {
        if (S* s = findService<S>()) {
            return *s;
        }
        throw NullReferenceError("no " + shortTypeName(typeid(S).name()) + " service");
    }
    // Registers an existing service under another type (an interface it implements).
    template <class As, class S> void exposeServiceAs(S& s) {
        serviceIndex_[std::type_index(typeid(As))] = &s;
    }

    Log& log() { return log_; }
    const Log& log() const { return log_; }
    // Rises whenever a static object moves, changes layer, is destroyed or stops or starts being
    // static: facilities that keep static objects look at them again only when it has changed.
    uint64_t staticChanges() const { return staticChanges_; }
    void noteStaticChange() { ++staticChanges_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    TypeRegistry& types() { return types_; }
    Assets& assets() { return assets_; }
    const Assets& assets() const { return assets_; }
    Scheduler& scheduler() { return scheduler_; }
    const SlotTable& slots() const { return slots_; }

    // ---- objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Destroyed at the end of this frame, or `delay` game seconds later; look-ups skip it at once.
    void destroy(GameObject& object, double delay = 0);
    void destroy(Component& component, double delay = 0);
    void destroy(const Handle<GameObject>& object, double delay = 0);
    void destroyImmediate(GameObject& object);
    // An active copy of `original` (a template or a live object) named "<name>(Clone)"; references
    // inside the copied subtree point into the copy. Awake runs at once, start before its first
    // update.
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation);
    GameObject& instantiate(const GameObject& original);
    void keepAcrossLoads(GameObject& object);
    // Turns an object built in code into a template, as the "templates" of a scene file are: it
    // leaves the scene (no updates, no look-ups) and serves only as an original for copies.
    void makeTemplate(GameObject& object);

    // Active objects only, in creation order. A name with '/' is a path from a root.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    // A tag that up to `objects` objects will take while the game runs: its index entry is made
    // now, so that taking it costs no allocation in a running frame.
    void expectTag(std::string_view tag, size_t objects);
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Any object (inactive ones too) by absolute path; for tests, tools and scenario watches.
    GameObject* findByPath(std::string_view path) const;
    template <class T> T* findObjectOfType() const {
        for (const auto& o : objects_) {
            if (o && o->activeInHierarchy_ && !o->destroyPending_ && !o->template_) {
                if (T* t = o->getComponent<T>(); t && t->enabled()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o && o->activeInHierarchy_ && !o->destroyPending_ && !o->template_) {
                for (T* t : o->getComponents<T>()) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }
    // The live components of type T or of a type derived from it: enabled, on an active object,
    // not being destroyed, in creation order. The world keeps a list for each type asked for,
    // updated as components are enabled and disabled, so per-frame work costs what is live, not
    // how big the scene is. The range stays valid until a T is next enabled or disabled; a caller
    // whose walk runs callbacks copies it first (into a buffer it keeps, to stay allocation-free).
    template <class T> class LiveRange {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = T*;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = T*;
            iterator() = default;
            explicit iterator(Component* const* at) : at_(at) {}
            T* operator*() const { return static_cast<T*>(*at_); }
            iterator& operator++() {
                ++at_;
                return *this;
            }
            iterator operator++(int) {
                iterator was = *this;
                ++at_;
                return was;
            }
            bool operator==(const iterator&) const = default;

        private:
            Component* const* at_ = nullptr;
        };
        explicit LiveRange(const std::vector<Component*>& list) : list_(&list) {}
        iterator begin() const { return iterator(list_->data()); }
        iterator end() const { return iterator(list_->data() + list_->size()); }
        size_t size() const { return list_->size(); }
        bool empty() const { return list_->empty(); }
        T* front() const { return empty() ? nullptr : static_cast<T*>(list_->front()); }

    private:
        const std::vector<Component*>* list_;
    };
    template <class T> LiveRange<T> live() {
        static_assert(std::is_base_of_v<Component, T>);
        return LiveRange<T>(liveList(std::type_index(typeid(T)), [](const Component& c) {
            return dynamic_cast<const T*>(&c) != nullptr;
        }));
    }
    GameObject* findTemplate(std::string_view name) const;
    // Roots of the scene, active or not, templates excluded.
    std::vector<GameObject*> roots() const;
    size_t objectCount() const;

    // ---- scenes
    // Loads `assets/scenes/<name>.json` at the end of this frame.
    void loadScene(std::string name);
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Loads now; on failure nothing of the new scene starts and the old one stays.
    bool loadSceneNow(const std::string& name, std::vector<std::string>* errors = nullptr);
    const std::string& sceneName() const { return sceneName_; }

    // ---- the frame
    void frame(double realSeconds);
    // Runs a component callback, containing any error it raises. A component logs each distinct
    // error (callback and text) once: a callback that fails every frame would bury everything
    // else in the log.
    template <class F> void guarded(Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportError(c, what, e.what());
        }
    }
    void reportError(const Component& c, std::string_view what, std::string_view message);

    // Internal: object lifecycle.
    void activate(GameObject& object);
    void deactivate(GameObject& object);
    void componentEnabledChanged(Component& c);
    void attachComponent(GameObject& object, Component& c);
    void commitStaged(const std::vector<GameObject*>& staged);
    // Renames or retags an object, keeping the look-up indexes in creation order.
    void reindex(GameObject& object, std::string* newName, std::string* newTag);
    void discardStaged(const std::vector<GameObject*>& staged);

private:
    struct Delayed {
        HandleBase target;
        bool isComponent;
        double due;
    };
    void runPendingStarts();
    void runPhase(PhaseFlags phase);
    void processDestroys();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    // The live lists: a component joins the lists of its type when its on-enable is due and
    // leaves them when its on-disable is, or when it is marked for destruction.
    using LiveTest = bool (*)(const Component&);
    const std::vector<Component*>& liveList(std::type_index type, LiveTest test);
    const std::vector<uint32_t>& liveRoute(const Component& c);
    void markEnabled(Component& c);
    void markDisabled(Component& c);
    void listLive(Component& c);
    static bool liveBefore(const Component* a, const Component* b);
    void unlistLive(Component& c);
    void unloadScene();
    void setActiveInHierarchy(GameObject& o, bool active);
    void awakeObject(GameObject& o);
    GameObject* copySubtree(const GameObject& src, GameObject* parent,
                            std::unordered_map<uint64_t, HandleBase>& remap,
                            std::vector<std::pair<Component*, const Component*>>& pairs);

    Log log_;
    std::unordered_set<std::string> reportedErrors_;
    Time time_;
    Random random_;
    TypeRegistry types_;
    Assets assets_;
    SlotTable slots_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Service>> services_;
    std::unordered_map<std::type_index, Service*> serviceIndex_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Name and tag indexes, each list in creation order, for the look-ups game code makes often.
    using Index = std::unordered_map<std::string, std::vector<GameObject*>>;
    Index byName_, byTag_;
    static void indexAdd(Index& index, const std::string& key, GameObject& o);
    static void indexRemove(Index& index, const std::string& key, const GameObject& o,
                            bool keepKey = false);
    std::vector<Component*> pendingStart_;
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<Delayed> delayed_;
    struct LiveList {
        LiveTest test;
        std::vector<Component*> members; // ordered by (object serial, component serial)
    };
    std::deque<LiveList> liveLists_; // stable: ranges point into it
    std::unordered_map<std::type_index, uint32_t> liveIndex_;
    // For each component type, the live lists it belongs to; rebuilt when a list is added.
    std::unordered_map<const TypeInfo*, std::vector<uint32_t>> liveRoutes_;
    uint64_t nextSerial_ = 1;
    uint64_t nextComponentSerial_ = 1;
    uint64_t staticChanges_ = 0;
    bool listsDirty_ = false;
    int staging_ = 0; // >0 while a scene load or a copy builds objects
    friend class SceneLoader;

    std::string sceneName_;
    std::string pendingScene_;
};

template <class T, class... Args> T& GameObject::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c), world_->types().of<T>());
    return ref;
}

} // namespace engine
