/*
 * Turns a component class into a table of type-erased functions, so code holding just a Component&
 * and a name can read, write, copy or call its members. TypeRegistry::add creates the TypeInfo and
 * returns a TypeBuilder, whose chained calls append FieldInfo entries and method callbacks to it.
 * An ordinary field entry captures a member pointer and passes the value through the FieldCodec
 * for its C++ type; codecs resolve object paths and assets through a FieldContext. Callbacks cast
 * the Component& with an unchecked static_cast, so they must be given components of the registered
 * type. Bad data comes back as an error string, empty on success.
 */
#pragma once
// Per-type registration of public fields (exact names, types, defaults) and of no-argument methods
// callable by name. Scene files, template copies, calls by name, button bindings, animation events
// and scenario watches all go through it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;
class World;

// A scene-data binding of a button or slider to a registered method of a component.
struct MethodBinding {
    Handle<GameObject> target;
    std::string component;
    std::string method;
    // Throws NullReferenceError when the target, component or method is missing.
    void invoke() const;
};

// What the loader and the cloner hand to field codecs.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Resolves "A/B/C" or "@Template"; sets error and returns null when there is none.
    virtual GameObject* resolveObject(const std::string& path, std::string& error) = 0;
    virtual World& world() = 0;
    virtual Assets& assets() = 0;
};

// Each phase is a separate bit, so a type's phases combine into one value: FixedUpdate with
// LateUpdate is 1 | 4 = 5.
enum class PhaseFlags : unsigned {
    None = 0,
    FixedUpdate = 1,
    Update = 2,
    LateUpdate = 4,
};
constexpr PhaseFlags operator|(PhaseFlags a, PhaseFlags b) {
    return static_cast<PhaseFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// True when the two share at least one bit, so a combined f matches on either part, and None
// matches nothing.
constexpr bool has(PhaseFlags set, PhaseFlags f) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(f)) != 0;
}

// A function that does not apply to the field stays empty: targets is set for handles and lists of
// handles, visitRefs for codecs that declare one. Test both before calling.
struct FieldInfo {
    std::string name;
    std::string typeName; // "float", "Joystick", "list<Transform>", ...
    std::function<Json(const Component&)> toJson;
    // Returns an error message, or empty on success.
    std::function<std::string(Component&, const Json&, FieldContext&)> fromJson;
    // Plain member assignment for an ordinary field, so a copied handle still refers to the
    // source's target; visitRefs is the way to repoint it afterwards.
    std::function<void(Component& dst, const Component& src)> copy;
    std::function<void(Component&, const std::function<void(HandleBase&)>&)> visitRefs;
    // For a reference field: each object it points at, with its list index (-1 outside a list).
    std::function<void(const Component&, const std::function<void(const GameObject&, int)>&)>
        targets;
};

struct TypeInfo {
    std::string name;
    // std::type_index has no default constructor, so void fills the place until the real type is
    // set.
    std::type_index cppType = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> create;
    // Kept in registration order; expects() works on the last entry. Adding a field may reallocate
    // the vector, so do not hold a FieldInfo pointer across a registration.
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, std::function<void(Component&)>> methods;
    PhaseFlags phases = PhaseFlags::None;

    const FieldInfo* field(std::string_view n) const;
    const std::function<void(Component&)>* method(std::string_view n) const;
    // Field values of a new component, for documentation and tests of defaults.
    Json defaults() const;
};

// ---- field codecs ------------------------------------------------------------------------------

template <class T, class = void> struct FieldCodec; // one per supported field type

namespace detail {
// A short prefix of the value's JSON text, however large or deep the value is.
std::string describe(const Json& j);
// False unless the value is a number that a float holds (not infinite).
bool readFloat(const Json& j, float& out);
bool readFloats(const Json& j, float* out, size_t n);
// False unless the value is an integer from lo to hi.
bool readInt(const Json& j, int64_t lo, int64_t hi, int& out);
} // namespace detail

template <> struct FieldCodec<bool> {
    static std::string name() { return "bool"; }
    static Json toJson(bool v) { return v; }
    static std::string fromJson(bool& v, const Json& j, FieldContext&) {
        if (!j.is_boolean()) {
            return "expected true or false, got " + detail::describe(j);
        }
        v = j.get<bool>();
        return {};
    }
};
template <> struct FieldCodec<int> {
    static std::string name() { return "int"; }
    static Json toJson(int v) { return v; }
    static std::string fromJson(int& v, const Json& j, FieldContext&) {
        // The test is on how the number was written: 3 passes, but 3.0 is parsed as floating point
        // and refused, though its value is whole.
        if (!j.is_number_integer()) {
            return "expected an integer, got " + detail::describe(j);
        }
        // Separate from the kind check so that the message can give the range: 3000000000 is an
        // integer but exceeds 2147483647.
        if (!detail::readInt(j, INT32_MIN, INT32_MAX, v)) {
            return "expected an integer from " + std::to_string(INT32_MIN) + " to " +
                   std::to_string(INT32_MAX) + ", got " + detail::describe(j);
        }
        return {};
    }
};
template <> struct FieldCodec<float> {
    static std::string name() { return "float"; }
    // Json keeps floating-point numbers as double, so 0.1f is written as about 0.100000001.
    static Json toJson(float v) { return v; }
    static std::string fromJson(float& v, const Json& j, FieldContext&) {
        // Integers count as numbers here, so 5 is accepted for a float field.
        if (!j.is_number()) {
            return "expected a number, got " + detail::describe(j);
        }
        // 1e39 is an ordinary double but lies beyond a float's largest value, about 3.4e38, so it
        // fails here.
        if (!detail::readFloat(j, v)) {
            return "number out of range for a float: " + detail::describe(j);
        }
        return {};
    }
};
template <> struct FieldCodec<std::string> {
    static std::string name() { return "string"; }
    static Json toJson(const std::string& v) { return v; }
    static std::string fromJson(std::string& v, const Json& j, FieldContext&) {
        if (!j.is_string()) {
            return "expected a string, got " + detail::describe(j);
        }
        v = j.get<std::string>();
        return {};
    }
};
template <> struct FieldCodec<Vec2> {
    static std::string name() { return "vector2"; }
    static Json toJson(const Vec2& v) { return Json::array({v.x, v.y}); }
    static std::string fromJson(Vec2& v, const Json& j, FieldContext&) {
        // Read into a local array first, so a bad entry leaves v unchanged.
        float f[2];
        if (!detail::readFloats(j, f, 2)) {
            return "expected [x, y], got " + detail::describe(j);
        }
        v = {f[0], f[1]};
        return {};
    }
};
template <> struct FieldCodec<Vec3> {
    static std::string name() { return "vector3"; }
    static Json toJson(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
    static std::string fromJson(Vec3& v, const Json& j, FieldContext&) {
        float f[3];
        if (!detail::readFloats(j, f, 3)) {
            return "expected [x, y, z], got " + detail::describe(j);
        }
        v = {f[0], f[1], f[2]};
        return {};
    }
};
template <> struct FieldCodec<Quat> {
    static std::string name() { return "rotation"; }
    // Written as three Euler angles, so a rotation that was read from a quaternion does not come
    // back as four numbers.
    static Json toJson(const Quat& q) {
        const Vec3 e = quatToEuler(q);
        return Json::array({e.x, e.y, e.z});
    }
    static std::string fromJson(Quat& q, const Json& j, FieldContext&) {
        float f[4];
        // The array's length selects the form. This relies on readFloats refusing an array whose
        // length is not n; otherwise a quaternion's first three numbers would be taken for angles.
        if (detail::readFloats(j, f, 3)) {
            q = eulerToQuat({f[0], f[1], f[2]});
            return {};
        }
        if (detail::readFloats(j, f, 4)) {
            // The data puts w last while the constructor takes it first: [0, 0, 0, 1] is passed as
            // Quat(1, 0, 0, 0).
            q = normalizedOrIdentity(Quat(f[3], f[0], f[1], f[2]));
            return {};
        }
        return "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], got " +
               detail::describe(j);
    }
};
template <> struct FieldCodec<Color> {
    static std::string name() { return "color"; }
    static Json toJson(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
    static std::string fromJson(Color& c, const Json& j, FieldContext&) {
        float f[4];
        if (detail::readFloats(j, f, 4)) {
            c = {f[0], f[1], f[2], f[3]};
            return {};
        }
        // Without a fourth number alpha is 1: [1, 0, 0] becomes (1, 0, 0, 1), which toJson then
        // writes as four numbers.
        if (detail::readFloats(j, f, 3)) {
            c = {f[0], f[1], f[2], 1.0f};
            return {};
        }
        return "expected [r, g, b] or [r, g, b, a], got " + detail::describe(j);
    }
};

namespace detail {
Json handleToJson(const HandleBase& h, bool isTransformOrObject);

// Compile-time tests that TypeBuilder::field uses to pick a targets function. They match Handle<T>
// and std::vector<Handle<T>> exactly, so a MethodBinding or a list of lists gets visitRefs but no
// targets.
template <class F> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<Handle<T>> : std::true_type {};
template <class F> struct IsHandleList : std::false_type {};
template <class T> struct IsHandleList<std::vector<Handle<T>>> : std::true_type {};

// These overloads find the object behind a handle, or null when get() gives none. GameObject needs
// its own because it is the object itself, while the others go through gameObject().
inline const GameObject* targetObject(const Handle<GameObject>& h) {
    return h.get();
}
inline const GameObject* targetObject(const Handle<Transform>& h) {
    const Transform* t = h.get();
    return t ? &t->gameObject() : nullptr;
}
template <class T> const GameObject* targetObject(const Handle<T>& h) {
    const T* c = h.get();
    return c ? &c->gameObject() : nullptr;
}
} // namespace detail

// A reference travels as a path string or null. Reading resolves the path to an object, then takes
// the object, its transform or its component T, so that component must have been added before the
// field is read.
template <class T> struct FieldCodec<Handle<T>> {
    static std::string name() {
        if constexpr (std::is_same_v<T, GameObject>) {
            return "GameObject";
        } else if constexpr (std::is_same_v<T, Transform>) {
            return "Transform";
        } else {
            // Comes from the C++ type, not from the name under which the type is registered.
            return shortTypeName(typeid(T).name());
        }
    }
    static Json toJson(const Handle<T>& h) {
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
            return detail::handleToJson(h, true);
        } else {
            return detail::handleToJson(h, false);
        }
    }
    static std::string fromJson(Handle<T>& h, const Json& j, FieldContext& ctx) {
        // Null clears the reference, whereas the error returns below leave h as it was.
        if (j.is_null()) {
            h = Handle<T>();
            return {};
        }
        if (!j.is_string()) {
            return "expected an object path or null, got " + detail::describe(j);
        }
        std::string error;
        GameObject* o = ctx.resolveObject(j.get<std::string>(), error);
        if (!o) {
            return error;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            h = o->handle();
        } else if constexpr (std::is_same_v<T, Transform>) {
            h = Handle<Transform>(o->handle());
        } else {
            T* c = o->getComponent<T>();
            if (!c) {
                return "object \"" + j.get<std::string>() + "\" has no " + name();
            }
            // The template keyword is required because c's type depends on T; without it the <
            // would be parsed as less-than.
            h = c->template handleAs<T>();
        }
        return {};
    }
    // Hands over the handle by mutable reference, even when it is empty, so the callback can
    // repoint it and must cope with an empty one.
    static void visitRefs(Handle<T>& h, const std::function<void(HandleBase&)>& f) { f(h); }
};

template <class T> struct FieldCodec<AssetRef<T>> {
    static std::string name() { return AssetTraits<T>::kind; }
    // An empty name becomes null, which fromJson reads back as an empty reference.
    static Json toJson(const AssetRef<T>& a) { return a.name.empty() ? Json() : Json(a.name); }
    static std::string fromJson(AssetRef<T>& a, const Json& j, FieldContext& ctx) {
        if (j.is_null()) {
            a = AssetRef<T>();
            return {};
        }
        if (!j.is_string()) {
            return std::string("expected the name of a ") + AssetTraits<T>::kind + ", got " +
                   detail::describe(j);
        }
        std::string error;
        auto asset = ctx.assets().template load<T>(j.get<std::string>(), error);
        if (!asset) {
            return error;
        }
        // Assigned after the load has succeeded, so a failed one keeps the old asset. The name is
        // stored beside it because toJson writes the name.
        a = AssetRef<T>{j.get<std::string>(), std::move(asset)};
        return {};
    }
};

template <> struct FieldCodec<MethodBinding> {
    static std::string name() { return "binding"; }
    static Json toJson(const MethodBinding& b);
    static std::string fromJson(MethodBinding& b, const Json& j, FieldContext& ctx);
    // The target is the one handle in a binding; component and method are plain names with nothing
    // to repoint.
    static void visitRefs(MethodBinding& b, const std::function<void(HandleBase&)>& f) {
        f(b.target);
    }
};

// Wraps the codec of the element type, so lists nest: a list of float lists is named
// list<list<float>>.
template <class T> struct FieldCodec<std::vector<T>> {
    static std::string name() { return "list<" + FieldCodec<T>::name() + ">"; }
    static Json toJson(const std::vector<T>& v) {
        // Starts as an array because a default Json is null; an empty vector is thus written as
        // [].
        Json out = Json::array();
        for (const auto& e : v) {
            out.push_back(FieldCodec<T>::toJson(e));
        }
        return out;
    }
    static std::string fromJson(std::vector<T>& v, const Json& j, FieldContext& ctx) {
        if (!j.is_array()) {
            return "expected a list, got " + detail::describe(j);
        }
        // Elements are read into a new vector that replaces v at the end, so one bad entry leaves
        // the old list whole, and reading never appends.
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // The index leads the message and nesting chains it: a bad third entry in the first
            // inner list gives "[0]: [2]: ...".
            if (auto err = FieldCodec<T>::fromJson(out[i], j[i], ctx); !err.empty()) {
                return "[" + std::to_string(i) + "]: " + err;
            }
        }
        v = std::move(out);
        return {};
    }
    static void visitRefs(std::vector<T>& v, const std::function<void(HandleBase&)>& f) {
        // Does nothing when the element codec has no visitRefs, so a list<int> field still gets a
        // visitRefs, one that makes no calls.
        if constexpr (requires(T & t) { FieldCodec<T>::visitRefs(t, f); }) {
            for (auto& e : v) {
                FieldCodec<T>::visitRefs(e, f);
            }
        }
    }
};

// ---- registration ------------------------------------------------------------------------------

template <class T> constexpr PhaseFlags phasesOf() {
    PhaseFlags p = PhaseFlags::None;
    // A pointer to an inherited member has the type of the class that declares it. So
    // &T::fixedUpdate is a pointer to a Component member unless T, or a base in between, overrides
    // it, and the flag is settled at compile time. A type overriding update and lateUpdate gets 2
    // | 4 = 6. An override must be accessible here, or this does not compile.
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) {
        p = p | PhaseFlags::FixedUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) {
        p = p | PhaseFlags::Update;
    }
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) {
        p = p | PhaseFlags::LateUpdate;
    }
    return p;
}

// Appends to a TypeInfo it does not own, which must outlive the builder.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F> TypeBuilder& field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<F>::name();
        // The member pointer is captured by value, so the stored function depends on neither the
        // builder nor a particular component.
        f.toJson = [member](const Component& c) {
            return FieldCodec<F>::toJson(static_cast<const T&>(c).*member);
        };
        f.fromJson = [member](Component& c, const Json& j, FieldContext& ctx) {
            return FieldCodec<F>::fromJson(static_cast<T&>(c).*member, j, ctx);
        };
        f.copy = [member](Component& dst, const Component& src) {
            static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
        };
        // Asks the compiler whether the codec declares visitRefs; for other types the function
        // stays empty.
        if constexpr (requires(F & v, const std::function<void(HandleBase&)>& fn) {
                          FieldCodec<F>::visitRefs(v, fn);
                      }) {
            f.visitRefs = [member](Component& c, const std::function<void(HandleBase&)>& fn) {
                FieldCodec<F>::visitRefs(static_cast<T&>(c).*member, fn);
            };
        }
        using Visit = std::function<void(const GameObject&, int)>;
        if constexpr (detail::IsHandle<F>::value) {
            f.targets = [member](const Component& c, const Visit& fn) {
                if (const GameObject* o = detail::targetObject(static_cast<const T&>(c).*member)) {
                    fn(*o, -1);
                }
            };
        } else if constexpr (detail::IsHandleList<F>::value) {
            // Empty handles are skipped but keep their place: in a list of null and one object,
            // the object is reported with index 1.
            f.targets = [member](const Component& c, const Visit& fn) {
                const F& list = static_cast<const T&>(c).*member;
                for (size_t i = 0; i < list.size(); ++i) {
                    if (const GameObject* o = detail::targetObject(list[i])) {
                        fn(*o, static_cast<int>(i));
                    }
                }
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Declares that the code uses what the reference field just registered points at as a C, so
    // a scene that wires it to an object without one fails to load (and the scene check names
    // it) instead of throwing in play. For each object in a list field too.
    template <class C> TypeBuilder& expects() {
        static_assert(std::is_base_of_v<Component, C>);
        // Works on the last field, so it must directly follow a handle or list-of-handles field. A
        // field without targets, such as a binding, throws at registration.
        if (info_.fields.empty() || !info_.fields.back().targets) {
            throw std::logic_error(info_.name + ": expects<" + shortTypeName(typeid(C).name()) +
                                   "> follows the registration of a reference field");
        }
        FieldInfo& f = info_.fields.back();
        // Wraps the reader instead of replacing it. targets is copied, not moved, since the entry
        // still needs it: a second expects() can then wrap again, and the checks run in the order
        // they were declared.
        f.fromJson = [read = std::move(f.fromJson),
                      targets = f.targets](Component& c, const Json& j, FieldContext& ctx) {
            std::string error = read(c, j, ctx);
            if (error.empty()) {
                // Runs after the field was written, so on failure the component keeps the new
                // reference and the caller must act on the error. A null reference has no target
                // and passes.
                targets(c, [&](const GameObject& o, int index) {
                    // Nothing is recorded after the first miss, so a list gives one message even
                    // when several objects fail.
                    if (error.empty() && !o.getComponent<C>()) {
                        error = (index >= 0 ? "[" + std::to_string(index) + "]: " : "") +
                                "object \"" + o.path() + "\" has no " +
                                shortTypeName(typeid(C).name());
                    }
                });
            }
            return error;
        };
        return *this;
    }

    // A value derived from other fields: listed and watchable like a field, but scene data
    // cannot set it and copies leave it to be derived again.
    template <class R> TypeBuilder& readOnly(std::string name, R (T::*getter)() const) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = "read-only";
        f.toJson = [getter](const Component& c) {
            // Held in a local so that string data it owns lives until the copy into std::string
            // below.
            const R value = (static_cast<const T&>(c).*getter)();
            if constexpr (std::is_convertible_v<R, std::string_view>) {
                return Json(std::string(std::string_view(value)));
            } else {
                return Json(value);
            }
        };
        f.fromJson = [](Component&, const Json&, FieldContext&) {
            return std::string("read-only: derived from the component's other fields");
        };
        // An empty body rather than an unset function: calling an unset std::function throws.
        f.copy = [](Component&, const Component&) {};
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R> TypeBuilder& method(std::string name, R (T::*fn)()) {
        // The result is discarded, whatever R is. Assigning by key means that a later registration
        // under the same name replaces the earlier one.
        info_.methods[std::move(name)] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    // A method that returns a timed sequence runs it on the component, as a call by name would.
    TypeBuilder& method(std::string name, Sequence (T::*fn)()) {
        // This overload is not a template, so it wins for a method returning Sequence; the other
        // one would discard the returned sequence.
        info_.methods[std::move(name)] = [fn](Component& c) {
            c.startSequence((static_cast<T&>(c).*fn)());
        };
        return *this;
    }

    const TypeInfo& info() const { return info_; }

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registers T under `name`. Throws std::logic_error when T is registered already or another
    // registered type holds the name: two registrations would leave it to their order which one
    // a scene gets.
    template <class T> TypeBuilder<T> add(std::string name) {
        return TypeBuilder<T>(make<T>(std::move(name), false));
    }
    // Registration of T. A component added before (or without) its type's registration gets one
    // under its C++ name, which the registration takes over.
    template <class T> const TypeInfo& of() {
        // Looks first, so repeated calls give the same entry. One made here gets create and
        // phases, but make() adds no fields or methods.
        if (const TypeInfo* t = find(std::type_index(typeid(T)))) {
            return *t;
        }
        return make<T>(shortTypeName(typeid(T).name()), true);
    }
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

private:
    template <class T> TypeInfo& make(std::string name, bool implicit) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(std::is_default_constructible_v<T>, "components are created empty");
        // Bookkeeping needs no template, so obtain takes T as a type_index; what depends on T
        // itself is filled in here.
        TypeInfo& info = obtain(std::type_index(typeid(T)), std::move(name), implicit);
        info.create = [] { return std::make_unique<T>(); };
        info.phases = phasesOf<T>();
        return info;
    }
    TypeInfo& obtain(std::type_index type, std::string name, bool implicit);
    std::unordered_set<std::type_index> implicit_; // made by of(), not registered yet
    // Each TypeInfo is allocated on its own, so the raw pointers in both maps and a TypeBuilder's
    // reference stay valid while the vector grows.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    // std::less<> allows a search by string_view without building a std::string.
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Reads or writes "field" or "field.sub" of a component as JSON (scenario watches, tests).
std::optional<Json> readField(const Component& c, std::string_view field);

} // namespace engine
