/*
 * Owns the objects and services of a game, takes objects through creation, activation, destruction
 * and scene changes, and drives them frame by frame. Staged objects hold back awake and onEnable
 * until commitStaged; activation then walks down the hierarchy and queues starts, and runPhase
 * calls components that are started, enabled and on active objects. Destruction has two steps:
 * destroy marks and queues, then processDestroys runs the callbacks, purges lists of raw pointers
 * and only then frees memory. Name, tag and live lists stay sorted by creation serial, so the
 * oldest match comes first.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <functional>

#include "engine/core/SceneLoader.h"

namespace engine {

World::World(WorldConfig config)
    : random_(config.seed), assets_(config.assetRoot), scheduler_(*this) {}

World::~World() {
    scheduler_.clear();
    // Objects go before services: components unregister from the services they use.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        // Only roots are destroyed here, because destroyNow takes the children along.
        if (*it && !(*it)->parent()) {
            destroyNow(**it);
        }
    }
    objects_.clear();
    // Popping from the back fixes the order of destruction: a service goes before those that stand
    // ahead of it in the list.
    while (!services_.empty()) {
        services_.pop_back();
    }
}

void World::reportError(const Component& c, std::string_view what, std::string_view message) {
    std::string line = std::string(shortTypeName(typeid(c).name())) + "." + std::string(what) +
                       " on \"" + c.gameObject().path() + "\": " + std::string(message);
    // Bounded: errors whose text keeps changing are logged again once the memory is full.
    constexpr size_t kRemembered = 1024;
    if (reportedErrors_.size() >= kRemembered) {
        reportedErrors_.clear();
    }
    // The component's serial is part of the key, so a component failing the same way in each frame
    // logs once, while another component with the same message still gets its own line.
    if (reportedErrors_.insert(std::to_string(c.serial_) + ":" + line).second) {
        log_.error(line);
    }
}

// ---- objects ----------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    o.slot_ = slots_.acquire(&o);
    o.serial_ = nextSerial_++;
    // While staging_ is above zero, new objects are only built, and no callback reaches them until
    // commitStaged clears the flag.
    o.staged_ = staging_ > 0;
    objects_.push_back(std::move(owned));
    indexAdd(byName_, o.name_, o);
    indexAdd(byTag_, o.tag_, o);
    if (parent) {
        // Passing false keeps the local pose, so a new child starts at its parent's origin rather
        // than at the world's.
        o.transform_.setParent(&parent->transform_, false);
    }
    // The object has no components yet, so this merely sets its active state; components attached
    // later are awoken by attachComponent.
    if (!o.staged_ && (!parent || parent->activeInHierarchy_)) {
        setActiveInHierarchy(o, true);
    }
    return o;
}

void World::attachComponent(GameObject& object, Component& c) {
    c.slot_ = slots_.acquire(&c);
    c.serial_ = nextComponentSerial_++;
    // A component joins its phase lists at once, even on an inactive or staged object. runPhase
    // checks its state at each call, so enabling and disabling never touch these lists.
    const PhaseFlags p = c.type_->phases;
    if (has(p, PhaseFlags::FixedUpdate)) {
        fixedUpdaters_.push_back(&c);
    }
    if (has(p, PhaseFlags::Update)) {
        updaters_.push_back(&c);
    }
    if (has(p, PhaseFlags::LateUpdate)) {
        lateUpdaters_.push_back(&c);
    }
    // Nothing is lost by leaving here: setActiveInHierarchy makes up the awake, onEnable and
    // queued start when the object becomes active.
    if (object.staged_ || object.template_ || !object.activeInHierarchy_) {
        return;
    }
    if (!c.awoken_) {
        // The flag is set before the call, so an awake that switches its own object off and on
        // again does not run a second time.
        c.awoken_ = true;
        guarded(c, "awake", [&] { c.awake(); });
    }
    // The conditions are tested again because awake may have disabled or destroyed the component,
    // or deactivated its object.
    if (c.enabled_ && !c.destroyPending_ && object.activeInHierarchy_) {
        markEnabled(c);
        guarded(c, "onEnable", [&] { c.onEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.push_back(&c);
        }
    }
}

void World::setActiveInHierarchy(GameObject& o, bool active) {
    // Templates and staged objects never change state here, which is what keeps their callbacks
    // from running. An unchanged state ends the walk too, so a subtree that is already inactive is
    // not visited again.
    if (o.activeInHierarchy_ == active || o.template_ || o.staged_) {
        return;
    }
    o.activeInHierarchy_ = active;
    if (active) {
        if (!o.awoken_) {
            o.awoken_ = true;
        }
        // Index loops: a callback may add components to this object.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.destroyPending_) {
                continue;
            }
            if (!c.awoken_) {
                c.awoken_ = true;
                guarded(c, "awake", [&] { c.awake(); });
            }
            // enabledCalled_ records that onEnable has had no matching onDisable yet. Testing it
            // keeps the two calls paired when an earlier callback on this object has already
            // enabled the component.
            if (c.enabled_ && o.activeInHierarchy_ && !c.enabledCalled_) {
                markEnabled(c);
                guarded(c, "onEnable", [&] { c.onEnable(); });
                if (!c.started_ && !c.startQueued_) {
                    c.startQueued_ = true;
                    pendingStart_.push_back(&c);
                }
            }
        }
        if (!o.activeInHierarchy_) {
            return; // a callback switched it off again
        }
        // The child list is copied because callbacks may attach or detach children while the loop
        // runs. Parents are switched on before their children, and a child whose own activeSelf_
        // is false stays off with all below it.
        const auto children = o.transform_.children();
        for (Transform* t : children) {
            GameObject& child = t->gameObject();
            if (child.activeSelf_ && !child.destroyPending_) {
                setActiveInHierarchy(child, true);
            }
        }
    } else {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            // Sequences hosted by the component are cancelled even if it was disabled already,
            // since they hang on the object being active.
            scheduler_.cancelHostedBy(c);
            if (c.enabledCalled_) {
                markDisabled(c);
                guarded(c, "onDisable", [&] { c.onDisable(); });
            }
        }
        const auto children = o.transform_.children();
        for (Transform* t : children) {
            setActiveInHierarchy(t->gameObject(), false);
        }
    }
}

void World::activate(GameObject& o) {
    if (o.activeSelf_) {
        return;
    }
    o.activeSelf_ = true;
    GameObject* p = o.parent();
    // Under an inactive parent only the wish is recorded in activeSelf_; the parent's own
    // activation picks it up later.
    if (!p || p->activeInHierarchy_) {
        setActiveInHierarchy(o, true);
    }
}

void World::deactivate(GameObject& o) {
    if (!o.activeSelf_) {
        return;
    }
    o.activeSelf_ = false;
    setActiveInHierarchy(o, false);
}

void World::componentEnabledChanged(Component& c) {
    GameObject& o = *c.object_;
    // On an inactive object the new enabled_ value is simply left for setActiveInHierarchy to
    // read.
    if (!o.activeInHierarchy_ || c.destroyPending_) {
        return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        markEnabled(c);
        guarded(c, "onEnable", [&] { c.onEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.push_back(&c);
        }
    } else if (!c.enabled_ && c.enabledCalled_) {
        markDisabled(c);
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
}

void World::destroy(GameObject& object, double delay) {
    if (object.destroyPending_) {
        return;
    }
    if (delay > 0) {
        // The target is kept as a handle, so one that is destroyed earlier by other means resolves
        // to null when its time comes. The delay runs on scaled time: a delay of 2 given at time
        // 10 is due at 12, and waits as long as the time scale is zero.
        delayed_.push_back({object.handle(), false, time_.time + delay});
        return;
    }
    // The whole subtree is marked at once, so look-ups and live lists drop it immediately,
    // although callbacks and freeing wait for processDestroys. Only the top object is queued,
    // because destroyNow descends by itself.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        if (o.static_) {
            noteStaticChange();
        }
        o.destroyPending_ = true;
        for (auto& c : o.components_) {
            c->destroyPending_ = true;
            unlistLive(*c);
        }
        for (Transform* t : o.transform_.children()) {
            mark(t->gameObject());
        }
    };
    mark(object);
    pendingDestroy_.push_back(&object);
}

void World::destroy(const Handle<GameObject>& object, double delay) {
    if (GameObject* o = object.get()) {
        destroy(*o, delay);
    }
}

void World::destroy(Component& component, double delay) {
    if (component.destroyPending_) {
        return;
    }
    if (delay > 0) {
        delayed_.push_back({component.handle(), true, time_.time + delay});
        return;
    }
    if (component.gameObject().isStatic()) {
        noteStaticChange();
    }
    component.destroyPending_ = true;
    unlistLive(component);
    pendingComponentDestroy_.push_back(&component);
}

void World::destroyImmediate(GameObject& object) {
    destroy(object);
    // This carries out all destroys waiting at this moment, not just the one for this object.
    processDestroys();
}

void World::destroyComponentNow(Component& c) {
    // Asks who holds the slot now. After a release that is no longer this component, even if the
    // slot has been given to something else, so a component queued on its own and also reached
    // through its object gets its callbacks once.
    if (slots_.get(c.slot_, slots_.generation(c.slot_)) != &c) {
        return; // already gone
    }
    scheduler_.cancelHostedBy(c);
    if (c.enabledCalled_) {
        markDisabled(c);
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
    // A component that was never awoken, such as one on an object that was never active, gets no
    // onDestroy either.
    if (c.awoken_) {
        guarded(c, "onDestroy", [&] { c.onDestroy(); });
    }
    // The slot is given up only after the callbacks, so the component still holds it while they
    // run.
    slots_.release(c.slot_);
    scheduler_.cancelInvoke(c, {});
}

void World::destroyNow(GameObject& object) {
    // Children first, so a child's on-destroy still sees its parent.
    const auto children = object.transform_.children();
    for (Transform* t : children) {
        destroyNow(t->gameObject());
    }
    object.destroyPending_ = true;
    for (auto& c : object.components_) {
        c->destroyPending_ = true;
        unlistLive(*c);
        destroyComponentNow(*c);
    }
    // Detaching lets the sweep in processDestroys take the object, which demands no parent and no
    // children. The memory stays until then; listsDirty_ makes sure that the sweep runs even if
    // nothing is queued.
    object.transform_.detachFromParent();
    slots_.release(object.slot_);
    listsDirty_ = true;
}

void World::processDestroys() {
    for (auto& d : delayed_) {
        // The small tolerance keeps rounding in the summed clock from pushing a due destroy into
        // the next frame.
        if (time_.time + 1e-9 >= d.due) {
            if (d.isComponent) {
                if (void* p = d.target.raw()) {
                    destroy(*static_cast<Component*>(p));
                }
            } else if (void* p = d.target.raw()) {
                destroy(*static_cast<GameObject*>(p));
            }
            // Finished entries are marked and erased after the loop, which keeps the iteration
            // valid.
            d.due = -1; // done
            d.target.reset();
        }
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.due < 0; });

    if (pendingDestroy_.empty() && pendingComponentDestroy_.empty() && !listsDirty_) {
        return;
    }
    // Callbacks may destroy more; loop until quiet.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // The queues are moved out first, so that destroys requested by callbacks land in fresh
        // queues and are handled by the next round instead of changing the lists being walked.
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : components) {
            destroyComponentNow(*c);
        }
        for (GameObject* o : objects) {
            // An object may have gone already as the child of another in this batch. Its memory is
            // still there, since freeing happens after the loop, so reading its slot is valid.
            if (slots_.get(o->slot_, slots_.generation(o->slot_)) == o) {
                destroyNow(*o);
            }
        }
        listsDirty_ = true;
    }
    // Drop dead entries before their memory goes.
    auto dead = [](Component* c) { return c->destroyPending_; };
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(pendingStart_, dead);
    for (auto& o : objects_) {
        if (o && !o->destroyPending_) {
            // Components destroyed singly are freed here; those of a destroyed object go with the
            // object below.
            std::erase_if(o->components_,
                          [](const std::unique_ptr<Component>& c) { return c->destroyPending_; });
        }
    }
    std::erase_if(objects_, [this](const std::unique_ptr<GameObject>& o) {
        const bool gone =
            o->destroyPending_ && !o->transform_.parent() && o->transform_.children().empty();
        if (gone) {
            // The indexes hold raw pointers, so the entries must leave before the object is freed.
            indexRemove(byName_, o->name_, *o);
            indexRemove(byTag_, o->tag_, *o);
        }
        return gone;
    });
    listsDirty_ = false;
}

void World::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    // The flag belongs on the root, as unloadScene tests keep_ on roots only and destroys or
    // spares whole trees.
    while (root->parent()) {
        root = root->parent();
    }
    root->keep_ = true;
}

void World::makeTemplate(GameObject& object) {
    // Deactivation has to come first: once template_ is set, setActiveInHierarchy returns at once
    // and the components would never get onDisable. activeSelf_ is left alone, so copies can
    // become active.
    setActiveInHierarchy(object, false);
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.template_ = true;
        for (Transform* t : o.transform_.children()) {
            mark(t->gameObject());
        }
    };
    mark(object);
}

// ---- copies -----------------------------------------------------------------------------------

GameObject* World::copySubtree(const GameObject& src, GameObject* parent,
                               std::unordered_map<uint64_t, HandleBase>& remap,
                               std::vector<std::pair<Component*, const Component*>>& pairs) {
    GameObject& dst = createObject(src.name_, parent);
    dst.setTag(src.tag_);
    dst.layer_ = src.layer_;
    dst.static_ = src.static_;
    // template_ is not copied, so a copy of a template is an ordinary object.
    dst.activeSelf_ = src.activeSelf_;
    dst.transform_.localPosition_ = src.transform_.localPosition_;
    dst.transform_.localRotation_ = src.transform_.localRotation_;
    dst.transform_.localScale_ = src.transform_.localScale_;
    dst.transform_.markDirty();
    auto key = [](const HandleBase& h) { return (uint64_t(h.index) << 32) | h.generation; };
    // Index and generation are packed into one key: index 3 with generation 2 gives 3 * 2^32 + 2.
    // Objects and components share the slot table, so one map serves both.
    remap[key(src.handle())] = dst.handle();
    for (const auto& c : src.components_) {
        if (c->destroyPending_) {
            continue;
        }
        Component& copy = dst.attach(c->type_->create(), *c->type_);
        copy.enabled_ = c->enabled_;
        pairs.emplace_back(&copy, c.get());
        remap[key(c->handle())] = copy.handle();
    }
    for (Transform* t : src.transform_.children()) {
        if (!t->gameObject().destroyPending_) {
            copySubtree(t->gameObject(), &dst, remap, pairs);
        }
    }
    return &dst;
}

GameObject& World::instantiate(const GameObject& original, const Vec3& position,
                               const Quat& rotation) {
    std::unordered_map<uint64_t, HandleBase> remap;
    std::vector<std::pair<Component*, const Component*>> pairs;
    // Staging holds back callbacks until poses and fields are copied, so awake sees finished
    // values. The count is lowered again before commitStaged, so that objects created by those
    // callbacks are not staged themselves.
    ++staging_;
    GameObject* root = copySubtree(original, nullptr, remap, pairs);
    --staging_;
    root->setName(original.name_ + "(Clone)");
    root->transform_.setPositionAndRotation(position, rotation);
    // Fields are copied only after the whole tree exists, since a reference may point to an object
    // that is copied later than its holder.
    for (auto& [dst, src] : pairs) {
        for (const FieldInfo& f : dst->type_->fields) {
            f.copy(*dst, *src);
            if (f.visitRefs) {
                f.visitRefs(*dst, [&](HandleBase& h) {
                    const uint64_t k = (uint64_t(h.index) << 32) | h.generation;
                    // References into the copied tree are redirected to the copies, while those to
                    // objects outside it keep their target. The table test stops a handle of
                    // another table from matching by equal numbers.
                    if (auto it = remap.find(k); it != remap.end() && h.table == &slots_) {
                        h = it->second;
                    }
                });
            }
        }
    }
    std::vector<GameObject*> staged;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        staged.push_back(&o);
        for (Transform* t : o.transform_.children()) {
            collect(t->gameObject());
        }
    };
    collect(*root);
    commitStaged(staged);
    return *root;
}

GameObject& World::instantiate(const GameObject& original) {
    return instantiate(original, original.transform_.position(), original.transform_.rotation());
}

void World::commitStaged(const std::vector<GameObject*>& staged) {
    // The flags are cleared for the whole group before anything is activated, because
    // setActiveInHierarchy skips staged children and a callback may look up others of the group.
    for (GameObject* o : staged) {
        o->staged_ = false;
    }
    // Creation order puts parents first, so an activated parent has already switched on its
    // active children when the loop reaches them.
    for (GameObject* o : staged) {
        GameObject* p = o->parent();
        if (!o->template_ && o->activeSelf_ && !o->activeInHierarchy_ &&
            (!p || p->activeInHierarchy_)) {
            setActiveInHierarchy(*o, true);
        }
    }
}

void World::discardStaged(const std::vector<GameObject*>& staged) {
    for (GameObject* o : staged) {
        // No callbacks are run: attachComponent and setActiveInHierarchy both hold back awake for
        // staged objects, so there is nothing to undo with onDisable or onDestroy.
        for (auto& c : o->components_) {
            c->destroyPending_ = true;
            slots_.release(c->slot_);
        }
        o->destroyPending_ = true;
        slots_.release(o->slot_);
    }
    for (GameObject* o : staged) {
        // The links are cut directly because the whole group goes, and this must precede the erase
        // so that no pointer to a freed neighbour is followed.
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    auto dead = [](Component* c) { return c->destroyPending_; };
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(objects_, [this](const std::unique_ptr<GameObject>& o) {
        const bool gone = o->destroyPending_ && o->staged_;
        if (gone) {
            indexRemove(byName_, o->name_, *o);
            indexRemove(byTag_, o->tag_, *o);
        }
        return gone;
    });
}

// ---- live components ---------------------------------------------------------------------------

bool World::liveBefore(const Component* a, const Component* b) {
    // The object's serial decides before the component's: component 90 on object 5 comes before
    // component 12 on object 7. Serials are unique, so the order is total and a binary search
    // finds the exact entry.
    const uint64_t ao = a->object_->serial_, bo = b->object_->serial_;
    return ao != bo ? ao < bo : a->serial_ < b->serial_;
}

void World::markEnabled(Component& c) {
    c.enabledCalled_ = true;
    // A component already marked for destruction must not return to the live lists, which
    // unlistLive has just cleared it from.
    if (!c.destroyPending_) {
        listLive(c);
    }
}

void World::markDisabled(Component& c) {
    c.enabledCalled_ = false;
    unlistLive(c);
}

const std::vector<Component*>& World::liveList(std::type_index type, LiveTest test) {
    if (auto it = liveIndex_.find(type); it != liveIndex_.end()) {
        return liveLists_[it->second].members;
    }
    // First asked for: taken from the objects once, then kept up to date.
    LiveList list{test, {}};
    for (const auto& o : objects_) {
        for (const auto& c : o->components_) {
            if (c->live_ && test(*c)) {
                list.members.push_back(c.get());
            }
        }
    }
    std::sort(list.members.begin(), list.members.end(), liveBefore);
    liveIndex_.emplace(type, static_cast<uint32_t>(liveLists_.size()));
    liveLists_.push_back(std::move(list));
    // Cached routes do not know the new list's index, so they are dropped and rebuilt at the next
    // use.
    liveRoutes_.clear();
    return liveLists_.back().members;
}

const std::vector<uint32_t>& World::liveRoute(const Component& c) {
    // A route holds the indexes of the lists that accept a component type. The tests run once per
    // type and the result is reused, which keeps enabling and disabling cheap.
    auto [it, fresh] = liveRoutes_.try_emplace(c.type_);
    if (fresh) {
        for (uint32_t i = 0; i < liveLists_.size(); ++i) {
            if (liveLists_[i].test(c)) {
                it->second.push_back(i);
            }
        }
    }
    return it->second;
}

void World::listLive(Component& c) {
    if (c.live_) {
        return;
    }
    c.live_ = true;
    for (uint32_t i : liveRoute(c)) {
        auto& members = liveLists_[i].members;
        // Inserting at the sorted place preserves the order that the binary search in unlistLive
        // depends on.
        members.insert(std::upper_bound(members.begin(), members.end(), &c, liveBefore), &c);
    }
}

void World::unlistLive(Component& c) {
    // destroy and markDisabled may both come here for one component; live_ makes the second call
    // do nothing.
    if (!c.live_) {
        return;
    }
    c.live_ = false;
    for (uint32_t i : liveRoute(c)) {
        auto& members = liveLists_[i].members;
        auto at = std::lower_bound(members.begin(), members.end(), &c, liveBefore);
        if (at != members.end() && *at == &c) {
            members.erase(at);
        }
    }
}

// ---- look-ups ---------------------------------------------------------------------------------

namespace {
bool visible(const GameObject& o) {
    return o.activeInHierarchy() && !o.isDestroyed() && !o.isTemplate();
}
} // namespace

void World::indexAdd(Index& index, const std::string& key, GameObject& o) {
    auto& list = index[key];
    // Insertion goes by serial, so an object renamed late still takes its place by age and find
    // keeps preferring the oldest.
    auto at = std::lower_bound(list.begin(), list.end(), o.serial_,
                               [](const GameObject* e, uint64_t s) { return e->serial_ < s; });
    list.insert(at, &o);
}

void World::indexRemove(Index& index, const std::string& key, const GameObject& o, bool keepKey) {
    auto it = index.find(key);
    if (it == index.end()) {
        return;
    }
    std::erase(it->second, &o);
    if (it->second.empty() && !keepKey) {
        index.erase(it);
    }
}

void World::expectTag(std::string_view tag, size_t objects) {
    // Creates the tag's list in advance with room for the given number of objects, so that later
    // retags up to that number need not grow it.
    byTag_[std::string(tag)].reserve(objects);
}

void World::reindex(GameObject& o, std::string* newName, std::string* newTag) {
    if (newName) {
        // The old entry must be removed while o.name_ still holds the old name, as that is the key
        // it is filed under.
        indexRemove(byName_, o.name_, o);
        o.name_ = std::move(*newName);
        indexAdd(byName_, o.name_, o);
    }
    if (newTag) {
        // Tags are few and flip back and forth (a door's state is its tag): their lists stay,
        // empty, so that a retag in a running game allocates nothing once each tag has been seen.
        indexRemove(byTag_, o.tag_, o, true);
        o.tag_ = std::move(*newTag);
        indexAdd(byTag_, o.tag_, o);
    }
}

GameObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* o = findByPath(nameOrPath);
        // findByPath accepts inactive objects, so the visibility test is applied to its result
        // here.
        return o && visible(*o) ? o : nullptr;
    }
    auto it = byName_.find(std::string(nameOrPath));
    if (it == byName_.end()) {
        return nullptr;
    }
    for (GameObject* o : it->second) {
        // Staged objects are in the indexes from their creation, and have to be skipped until they
        // are committed.
        if (!o->staged_ && visible(*o)) {
            return o;
        }
    }
    return nullptr;
}

GameObject* World::findByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o->staged_ && !o->destroyPending_ && !o->template_ && !o->parent() &&
            o->name_ == head) {
            if (slash == std::string_view::npos) {
                return o.get();
            }
            // Several roots may share a name, so if the rest of the path fails under one of them,
            // the loop tries the next.
            if (Transform* t = o->transform_.find(path.substr(slash + 1))) {
                return &t->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it != byTag_.end()) {
        for (GameObject* o : it->second) {
            if (!o->staged_ && visible(*o)) {
                return o;
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(std::string(tag));
    if (it != byTag_.end()) {
        for (GameObject* o : it->second) {
            if (!o->staged_ && visible(*o)) {
                out.push_back(o);
            }
        }
    }
    return out;
}

GameObject* World::findTemplate(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->template_ && !o->staged_ && !o->destroyPending_ && !o->parent() &&
            o->name_ == name) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->staged_ && !o->destroyPending_ && !o->template_ && !o->parent()) {
            out.push_back(o.get());
        }
    }
    return out;
}

size_t World::objectCount() const {
    // Inactive objects count as well; only staged, dying and template ones are left out.
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) {
        return !o->staged_ && !o->destroyPending_ && !o->template_;
    }));
}

// ---- scenes -----------------------------------------------------------------------------------

void World::loadScene(std::string name) {
    // The load waits for the end of the frame, so objects are not torn down in the middle of a
    // phase. A later request in the same frame replaces this one, and an empty name means no
    // request.
    pendingScene_ = std::move(name);
}

void World::unloadScene() {
    for (auto& o : objects_) {
        // Staged objects are passed over because loadSceneNow has already built the next scene
        // beside the old one when it calls this.
        if (!o->parent() && !o->keep_ && !o->staged_ && !o->destroyPending_) {
            destroy(*o);
        }
    }
    delayed_.clear();
    processDestroys();
    for (auto& s : services_) {
        s->onSceneUnloaded();
    }
}

bool World::loadSceneNow(const std::string& name, std::vector<std::string>* errors) {
    SceneLoader loader(*this);
    std::vector<GameObject*> staged;
    // The new scene is staged before the old one is touched, so a load with problems is discarded
    // and the running scene goes on unchanged.
    std::vector<std::string> problems = loader.stage(name, staged);
    if (!problems.empty()) {
        discardStaged(staged);
        for (const auto& p : problems) {
            log_.error(p);
        }
        if (errors) {
            *errors = std::move(problems);
        }
        return false;
    }
    unloadScene();
    sceneName_ = name;
    commitStaged(staged);
    for (auto& s : services_) {
        s->onSceneLoaded(name);
    }
    // Starts run here, after the services have heard of the scene, so its first frame begins with
    // started components.
    runPendingStarts();
    return true;
}

// ---- the frame --------------------------------------------------------------------------------

void World::runPendingStarts() {
    // A start may create objects that queue further starts; the loop continues until none are
    // left. Moving the batch out keeps such additions from disturbing the inner loop.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (Component* c : batch) {
            // Cleared before the checks, so a component skipped for being inactive can be queued
            // again.
            c->startQueued_ = false;
            if (c->started_ || c->destroyPending_) {
                continue;
            }
            if (!c->enabled_ || !c->object_->activeInHierarchy_) {
                continue; // queued again at its next on-enable
            }
            c->started_ = true;
            guarded(*c, "start", [&] { c->start(); });
        }
    }
}

void World::runPhase(PhaseFlags phase) {
    std::vector<Component*>& list = phase == PhaseFlags::FixedUpdate ? fixedUpdaters_
                                    : phase == PhaseFlags::Update    ? updaters_
                                                                     : lateUpdaters_;
    const char* name = phase == PhaseFlags::FixedUpdate ? "fixedUpdate"
                       : phase == PhaseFlags::Update    ? "update"
                                                        : "lateUpdate";
    // The loop goes by index and reads the size anew each time, as a callback may add components
    // and make the list reallocate.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->started_ || !c->enabled_ || c->destroyPending_ || !c->object_->activeInHierarchy_) {
            continue;
        }
        // Errors are caught for each component, so one that throws does not keep the rest of the
        // list from running.
        try {
            switch (phase) {
            case PhaseFlags::FixedUpdate:
                c->fixedUpdate();
                break;
            case PhaseFlags::Update:
                c->update();
                break;
            default:
                c->lateUpdate();
                break;
            }
        } catch (const std::exception& e) {
            reportError(*c, name, e.what());
        }
    }
}

void World::frame(double realSeconds) {
    // Frame order; each step sees what the ones before it did in this frame.
    const double real = std::clamp(realSeconds, 0.0, Time::kMaximumDeltaTime);
    time_.unscaledDelta = real;
    time_.unscaledTime += real;
    // The limit applies to real time before scaling: a hitch of 0.5 s counts as 1/3 s, and at a
    // time scale of 2 it advances the game by 2/3 s. A negative scale counts as zero, so game time
    // never runs backwards.
    time_.frameDelta = real * std::max(0.0, time_.timeScale);
    time_.time += time_.frameDelta;
    ++time_.frameCount;

    // 1. input
    for (auto& s : services_) {
        s->input();
    }
    runPendingStarts();

    // 2. physics steps, counted as integers against the scaled clock
    const auto due = static_cast<int64_t>((time_.time + 1e-9) / Time::kFixedDeltaTime);
    while (time_.fixedStepCount < due) {
        ++time_.fixedStepCount;
        time_.inFixedStep = true;
        runPhase(PhaseFlags::FixedUpdate);
        for (auto& s : services_) {
            s->physicsStep(Time::kFixedDeltaTime);
        }
        for (auto& s : services_) {
            s->physicsEvents();
        }
        time_.inFixedStep = false;
        // Components enabled during the step are started here, so they take part in the next fixed
        // step or in this frame's update.
        runPendingStarts();
    }

    // 3. frame updates
    runPhase(PhaseFlags::Update);
    // 4. sequences and calls by name
    scheduler_.resume();
    // 5. animation and navigation
    for (auto& s : services_) {
        s->advance(time_.frameDelta);
    }
    // 6. late updates
    runPhase(PhaseFlags::LateUpdate);
    // 7. UI, 8. render
    for (auto& s : services_) {
        s->ui();
    }
    for (auto& s : services_) {
        s->render();
    }
    // 9. destroys, then a requested scene load
    processDestroys();
    if (!pendingScene_.empty()) {
        const std::string next = std::move(pendingScene_);
        // The request is cleared before loading, so a loadScene call made by a callback during the
        // load is kept for the end of the next frame.
        pendingScene_.clear();
        loadSceneNow(next);
    }
}

} // namespace engine
