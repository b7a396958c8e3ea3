#pragma once
// The reflection registry: each component type registers its fields and methods by name once, in its
// own source file. The scene loader, button bindings, Invoke by name and the scenario player use it.
//
//   BD_REGISTER_COMPONENT(Economy) {
//       r.Field("purchaseItem", &Economy::purchaseItem);
//       r.Field("cost", &Economy::cost);
//       r.Method("Demand", &Economy::Demand);
//   }
//
// Field value types are described by FieldTraits<T> (ints, floats, bools, texts, optional texts,
// vectors, colours, references, lists of these here; sprites, clips and textures where those types
// live). This header only declares the JSON type, so that registering a field compiles no JSON code:
// a FieldTraits written in a header reads and writes through the helpers below, and code that works
// with values itself includes "core/json.h". A method takes no argument or several, whose values the
// scene gives with the binding; a routine method is started on its component when called (take routine
// parameters by value).
//
// A plain shared object that is not a component (the game record) registers its fields the same way,
// through its accessor of the one instance:
//
//   BD_REGISTER_RECORD(GameManager, GameManager::Instance) {
//       r.Field("sceneName", &GameManager::sceneName);
//   }
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/component.h"
#include "core/game_object.h"
#include "core/math.h"
#include "core/ref.h"
#include "core/routine.h"

using Json = nlohmann::ordered_json;

// What a value reader needs from the scene loader.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // Reports a bad value; the loader adds the file and the place.
    virtual void Error(std::string message) = 0;
    // Resolves a node path once the whole tree is built; `assign` returns "" or an error text.
    virtual void ResolveNode(const std::string& path, std::function<std::string(GameObject*)> assign) = 0;
};

// A number as a float: false when it is not finite or too large in size for a float.
bool DoubleToFloat(double value, float& out);
// A JSON number as a float (false for anything else, and for numbers DoubleToFloat refuses).
bool NumberToFloat(const Json& j, float& out);
// What a float field says of a number it refuses.
extern const char* const kFloatRangeError;

// JSON access for value types written in headers.
// The text of a JSON string; null for any other value.
const std::string* JsonText(const Json& j);
void SetJsonText(Json& out, std::string_view text);
void SetJsonNull(Json& out);
// The size of a JSON list, or false after reporting "expected a list of <itemKind>".
bool JsonListSize(const Json& j, const char* itemKind, LoadContext& ctx, size_t& size);
const Json& JsonListItem(const Json& list, size_t i);
// Sets `out` to an empty list; AppendJsonItem adds a null item to it and returns the item.
void SetJsonList(Json& out);
Json& AppendJsonItem(Json& list);

// Where a copy of a node tree (Instantiate of a live object) maps each original node and component to
// its copy, so that references inside the copied tree point into the copy.
class CloneMap {
  public:
    void Add(const GameObject* original, GameObject* copy) { nodes_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }
    // The copy of `original`, or null when it lies outside the copied tree.
    GameObject* Find(const GameObject* original) const;
    Component* Find(const Component* original) const;

  private:
    std::unordered_map<const GameObject*, GameObject*> nodes_;
    std::unordered_map<const Component*, Component*> components_;
};

// How values of one type are read from a scene file (static bool Read(j, out, ctx)) and printed back
// (static void Write(value, Json& out), which sets `out`). A type whose values hold references into the
// scene also says how a copy re-points them (static void Copy(from, to, map)); every other value is
// copied by assignment.
template <class T>
struct FieldTraits;

template <class T>
void CopyFieldValue(const T& from, T& to, const CloneMap& map) {
    if constexpr (requires { FieldTraits<T>::Copy(from, to, map); })
        FieldTraits<T>::Copy(from, to, map);
    else
        to = from;
}

template <>
struct FieldTraits<int> {
    static constexpr const char* kind = "int";
    static bool Read(const Json& j, int& out, LoadContext& ctx);
    static void Write(int v, Json& out);
};
template <>
struct FieldTraits<float> {
    static constexpr const char* kind = "number";
    static bool Read(const Json& j, float& out, LoadContext& ctx);
    static void Write(float v, Json& out);
};
template <>
struct FieldTraits<bool> {
    static constexpr const char* kind = "bool";
    static bool Read(const Json& j, bool& out, LoadContext& ctx);
    static void Write(bool v, Json& out);
};
template <>
struct FieldTraits<std::string> {
    static constexpr const char* kind = "text";
    static bool Read(const Json& j, std::string& out, LoadContext& ctx);
    static void Write(const std::string& v, Json& out);
};
template <>
struct FieldTraits<std::optional<std::string>> {
    static constexpr const char* kind = "text or null";
    static bool Read(const Json& j, std::optional<std::string>& out, LoadContext& ctx);
    static void Write(const std::optional<std::string>& v, Json& out);
};
template <>
struct FieldTraits<Vector2> {
    static constexpr const char* kind = "vector [x, y]";
    static bool Read(const Json& j, Vector2& out, LoadContext& ctx);
    static void Write(Vector2 v, Json& out);
};
template <>
struct FieldTraits<Vector3> {
    static constexpr const char* kind = "vector [x, y, z]";
    static bool Read(const Json& j, Vector3& out, LoadContext& ctx);
    static void Write(Vector3 v, Json& out);
};
template <>
struct FieldTraits<Color> {
    static constexpr const char* kind = "colour [r, g, b, a] or \"#rrggbb[aa]\"";
    static bool Read(const Json& j, Color& out, LoadContext& ctx);
    static void Write(Color v, Json& out);
};

// Reads a node path (or null, which clears `out` through `clear`) and resolves it once the tree is built.
bool ReadNodeReference(const Json& j, LoadContext& ctx, const std::function<void()>& clear,
                       std::function<std::string(GameObject*)> assign);
// The same for a reference to a component: `assign` returns false when the node has none of its type.
bool ReadComponentReference(const Json& j, LoadContext& ctx, const std::function<void()>& clear,
                            std::function<bool(GameObject*)> assign);
// The path of `node`, or null for none.
void WriteNodePath(const GameObject* node, Json& out);

// A reference to a node: its path (null for none).
template <>
struct FieldTraits<Ref<GameObject>> {
    static constexpr const char* kind = "node path";
    static bool Read(const Json& j, Ref<GameObject>& out, LoadContext& ctx);
    static void Write(const Ref<GameObject>& v, Json& out);
    static void Copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CloneMap& map) {
        GameObject* copy = map.Find(from.get());
        to = copy ? copy : from.get();
    }
};

// A reference to a component: the path of its node; the first component of the type there.
template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static constexpr const char* kind = "node path";
    static bool Read(const Json& j, Ref<C>& out, LoadContext& ctx) {
        return ReadComponentReference(
            j, ctx, [&out] { out = nullptr; },
            [&out](GameObject* go) {
                C* c = go->GetComponent<C>();
                if (c) out = c;
                return c != nullptr;
            });
    }
    static void Write(const Ref<C>& v, Json& out) { WriteNodePath(v ? v->gameObject() : nullptr, out); }
    static void Copy(const Ref<C>& from, Ref<C>& to, const CloneMap& map) {
        Component* copy = map.Find(static_cast<const Component*>(from.get()));
        to = copy ? ComponentAs<C>(copy) : from.get();
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr const char* kind = "list";
    static bool Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        size_t size = 0;
        if (!JsonListSize(j, FieldTraits<T>::kind, ctx, size)) return false;
        out.clear();
        out.resize(size);  // sized first: deferred references keep pointing at their element
        bool ok = true;
        for (size_t i = 0; i < size; ++i) ok = FieldTraits<T>::Read(JsonListItem(j, i), out[i], ctx) && ok;
        return ok;
    }
    static void Write(const std::vector<T>& v, Json& out) {
        SetJsonList(out);
        for (const T& e : v) FieldTraits<T>::Write(e, AppendJsonItem(out));
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyFieldValue(from[i], to[i], map);
    }
};

// Prints a value as JSON: write(args...) gives the JSON value (callable where "core/json.h" is included).
template <class... A>
class JsonWriter {
  public:
    JsonWriter() = default;
    explicit JsonWriter(std::function<void(A..., Json&)> write) : write_(std::move(write)) {}
    Json operator()(A... args) const;

  private:
    std::function<void(A..., Json&)> write_;
};
extern template class JsonWriter<const Component*>;
extern template class JsonWriter<>;

struct FieldInfo {
    std::string name;
    std::string kind;
    std::function<bool(Component*, const Json&, LoadContext&)> read;
    JsonWriter<const Component*> write;
    // Sets the field of `to` (a copy of `from`, of the same type) to the value of `from`'s.
    std::function<void(const Component* from, Component* to, const CloneMap&)> copy;
};

struct MethodInfo {
    std::string name;
    std::vector<std::string> argKinds;  // the kind of each parameter; empty for a parameterless method
    // Parameterless call (Invoke by name, bindings without an argument).
    std::function<void(Component*)> call;
    // Reads the binding's arguments (a list of one value per parameter; null for a parameterless method)
    // and returns the call to make on a target component on each click (null after an error).
    std::function<std::function<void(Component*)>(const Json& args, LoadContext&)> bind;
    // "text, number, bool": the parameter kinds for messages.
    std::string ArgKindList() const;
    bool callable() const { return static_cast<bool>(call); }
    void Call(Component* c) const { call(c); }
};

class TypeInfo {
  public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    uint8_t callbacks = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    std::optional<std::type_index> baseType;

    // Own entries first, then the base type's.
    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    std::vector<const FieldInfo*> AllFields() const;
    const TypeInfo* base() const;
};

// A field of a registered record, read and written on the record's one instance.
struct RecordFieldInfo {
    std::string name;
    std::string kind;
    std::function<bool(const Json&, LoadContext&)> read;
    JsonWriter<> write;
};

// A plain shared object registered by name with its fields (BD_REGISTER_RECORD).
struct RecordInfo {
    std::string name;
    std::vector<RecordFieldInfo> fields;
    const RecordFieldInfo* FindField(std::string_view n) const;
};

class Registry {
  public:
    static Registry& Instance();
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<std::string> TypeNames() const;
    TypeInfo& Add(TypeInfo info);

    const RecordInfo* FindRecord(std::string_view name) const;
    RecordInfo& AddRecord(RecordInfo info);

  private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::string, std::unique_ptr<RecordInfo>, std::less<>> records_;
};

// A binding's arguments: null for a parameterless method, else a list of `count` values; false after
// reporting a mismatch.
bool CheckArgumentCount(const Json& args, size_t count, LoadContext& ctx);

// How a method parameter of type A is held by a binding: by value, with raw pointers to nodes and
// components held as references (so a destroyed target reads as null when the call is made).
template <class A>
struct BindingArg {
    using Stored = std::remove_cvref_t<A>;
    static const Stored& Pass(const Stored& v) { return v; }
};
template <class P>
requires std::is_base_of_v<GameObject, P> || std::is_base_of_v<Component, P>
struct BindingArg<P*> {
    using Stored = Ref<P>;
    static P* Pass(const Stored& v) { return v.get(); }
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        info_.fields.push_back(FieldInfo{
            name, FieldTraits<F>::kind,
            [member](Component* c, const Json& j, LoadContext& ctx) {
                return FieldTraits<F>::Read(j, static_cast<T*>(c)->*member, ctx);
            },
            JsonWriter<const Component*>([member](const Component* c, Json& out) {
                FieldTraits<F>::Write(static_cast<const T*>(c)->*member, out);
            }),
            [member](const Component* from, Component* to, const CloneMap& map) {
                CopyFieldValue(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, map);
            }});
        return *this;
    }

    // Fields and methods of a registered base class (looked up when used, so registration order of the
    // two files does not matter).
    template <class Base>
    TypeBuilder& Inherits() {
        static_assert(std::is_base_of_v<Base, T>);
        info_.baseType = std::type_index(typeid(Base));
        return *this;
    }

    TypeBuilder& Method(std::string name, void (T::*m)()) {
        return AddParameterless(std::move(name), [m](Component* c) { (static_cast<T*>(c)->*m)(); });
    }
    // A routine method is started on the component when called.
    TypeBuilder& Method(std::string name, Routine (T::*m)()) {
        return AddParameterless(std::move(name),
                                [m](Component* c) { c->StartCoroutine((static_cast<T*>(c)->*m)()); });
    }
    // Methods with parameters: a binding gives one value per parameter, written as a field value of
    // the parameter's type.
    template <class... A>
    requires(sizeof...(A) > 0) TypeBuilder& Method(std::string name, void (T::*m)(A...)) {
        return AddWithArgs<A...>(std::move(name), [m](T* t, const typename BindingArg<A>::Stored&... args) {
            (t->*m)(BindingArg<A>::Pass(args)...);
        });
    }
    template <class... A>
    requires(sizeof...(A) > 0) TypeBuilder& Method(std::string name, Routine (T::*m)(A...)) {
        return AddWithArgs<A...>(std::move(name), [m](T* t, const typename BindingArg<A>::Stored&... args) {
            t->StartCoroutine((t->*m)(BindingArg<A>::Pass(args)...));
        });
    }

  private:
    TypeBuilder& AddParameterless(std::string name, std::function<void(Component*)> call) {
        MethodInfo info;
        info.name = std::move(name);
        info.call = call;
        info.bind = [call](const Json& args, LoadContext& ctx) -> std::function<void(Component*)> {
            if (!CheckArgumentCount(args, 0, ctx)) return {};
            return call;
        };
        info_.methods.push_back(std::move(info));
        return *this;
    }

    template <class... A, class Call>
    TypeBuilder& AddWithArgs(std::string name, Call call) {
        MethodInfo info;
        info.name = std::move(name);
        info.argKinds = {FieldTraits<typename BindingArg<A>::Stored>::kind...};
        info.bind = [call](const Json& args, LoadContext& ctx) -> std::function<void(Component*)> {
            using Values = std::tuple<typename BindingArg<A>::Stored...>;
            if (!CheckArgumentCount(args, sizeof...(A), ctx)) return {};
            // Held by the binding; references among the values are filled in when the tree is resolved.
            auto values = std::make_shared<Values>();
            bool ok = true;
            std::apply(
                [&](auto&... v) {
                    size_t i = 0;
                    ((ok = FieldTraits<std::remove_cvref_t<decltype(v)>>::Read(JsonListItem(args, i++), v,
                                                                               ctx) &&
                           ok),
                     ...);
                },
                *values);
            if (!ok) return {};
            return [call, values](Component* c) {
                std::apply([&](const auto&... v) { call(static_cast<T*>(c), v...); }, *values);
            };
        };
        info_.methods.push_back(std::move(info));
        return *this;
    }
    TypeInfo& info_;
};

template <class T>
bool RegisterComponent(const char* name, void (*reflect)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.callbacks = Component::CallbacksOf<T>();
    TypeInfo& added = Registry::Instance().Add(std::move(info));
    TypeBuilder<T> builder(added);
    reflect(builder);
    return true;
}

#define BD_REGISTER_COMPONENT(T)                                                                      \
    static void bd_reflect_##T(TypeBuilder<T>& r);                                                    \
    [[maybe_unused]] static const bool bd_registered_##T = RegisterComponent<T>(#T, &bd_reflect_##T); \
    static void bd_reflect_##T([[maybe_unused]] TypeBuilder<T>& r)

template <class T>
class RecordBuilder {
  public:
    RecordBuilder(RecordInfo& info, T* (*instance)()) : info_(info), instance_(instance) {}

    template <class F>
    RecordBuilder& Field(std::string name, F T::*member) {
        info_.fields.push_back(
            RecordFieldInfo{name, FieldTraits<F>::kind,
                            [member, instance = instance_](const Json& j, LoadContext& ctx) {
                                return FieldTraits<F>::Read(j, instance()->*member, ctx);
                            },
                            JsonWriter<>([member, instance = instance_](Json& out) {
                                FieldTraits<F>::Write(instance()->*member, out);
                            })});
        return *this;
    }

  private:
    RecordInfo& info_;
    T* (*instance_)();
};

template <class T>
bool RegisterRecord(const char* name, T* (*instance)(), void (*reflect)(RecordBuilder<T>&)) {
    RecordInfo info;
    info.name = name;
    RecordInfo& added = Registry::Instance().AddRecord(std::move(info));
    RecordBuilder<T> builder(added, instance);
    reflect(builder);
    return true;
}

#define BD_REGISTER_RECORD(T, INSTANCE)                           \
    static void bd_reflect_record_##T(RecordBuilder<T>& r);       \
    [[maybe_unused]] static const bool bd_registered_record_##T = \
        RegisterRecord<T>(#T, &INSTANCE, &bd_reflect_record_##T); \
    static void bd_reflect_record_##T([[maybe_unused]] RecordBuilder<T>& r)
