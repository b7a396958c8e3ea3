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
// live). A method takes no argument or one argument whose value the scene gives with the binding.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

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

// How values of one type are read from a scene file and printed back.
template <class T>
struct FieldTraits;

template <>
struct FieldTraits<int> {
    static constexpr const char* kind = "int";
    static bool Read(const Json& j, int& out, LoadContext& ctx);
    static Json Write(int v) { return v; }
};
template <>
struct FieldTraits<float> {
    static constexpr const char* kind = "number";
    static bool Read(const Json& j, float& out, LoadContext& ctx);
    static Json Write(float v) { return v; }
};
template <>
struct FieldTraits<bool> {
    static constexpr const char* kind = "bool";
    static bool Read(const Json& j, bool& out, LoadContext& ctx);
    static Json Write(bool v) { return v; }
};
template <>
struct FieldTraits<std::string> {
    static constexpr const char* kind = "text";
    static bool Read(const Json& j, std::string& out, LoadContext& ctx);
    static Json Write(const std::string& v) { return v; }
};
template <>
struct FieldTraits<std::optional<std::string>> {
    static constexpr const char* kind = "text or null";
    static bool Read(const Json& j, std::optional<std::string>& out, LoadContext& ctx);
    static Json Write(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }
};
template <>
struct FieldTraits<Vector2> {
    static constexpr const char* kind = "vector [x, y]";
    static bool Read(const Json& j, Vector2& out, LoadContext& ctx);
    static Json Write(Vector2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldTraits<Vector3> {
    static constexpr const char* kind = "vector [x, y, z]";
    static bool Read(const Json& j, Vector3& out, LoadContext& ctx);
    static Json Write(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldTraits<Color> {
    static constexpr const char* kind = "colour [r, g, b, a] or \"#rrggbb[aa]\"";
    static bool Read(const Json& j, Color& out, LoadContext& ctx);
    static Json Write(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
};

// Reads a node path (or null, which clears `out` through `clear`) and resolves it once the tree is built.
bool ReadNodeReference(const Json& j, LoadContext& ctx, const std::function<void()>& clear,
                       std::function<std::string(GameObject*)> assign);

// A reference to a node: its path (null for none).
template <>
struct FieldTraits<Ref<GameObject>> {
    static constexpr const char* kind = "node path";
    static bool Read(const Json& j, Ref<GameObject>& out, LoadContext& ctx);
    static Json Write(const Ref<GameObject>& v);
};

// A reference to a component: the path of its node; the first component of the type there.
template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static constexpr const char* kind = "node path";
    static bool Read(const Json& j, Ref<C>& out, LoadContext& ctx) {
        return ReadNodeReference(
            j, ctx, [&out] { out = nullptr; },
            [&out,
             path = j.is_string() ? j.get<std::string>() : std::string()](GameObject* go) -> std::string {
                C* c = go->GetComponent<C>();
                if (!c) return "node \"" + path + "\" has no component of the referenced type";
                out = c;
                return "";
            });
    }
    static Json Write(const Ref<C>& v) { return v ? Json(v->gameObject()->Path()) : Json(nullptr); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr const char* kind = "list";
    static bool Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error(std::string("expected a list of ") + FieldTraits<T>::kind);
            return false;
        }
        out.clear();
        out.resize(j.size());  // sized first: deferred references keep pointing at their element
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) ok = FieldTraits<T>::Read(j[i], out[i], ctx) && ok;
        return ok;
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(FieldTraits<T>::Write(e));
        return a;
    }
};

struct FieldInfo {
    std::string name;
    std::string kind;
    std::function<bool(Component*, const Json&, LoadContext&)> read;
    std::function<Json(const Component*)> write;
};

struct MethodInfo {
    std::string name;
    std::string argKind;  // empty for a parameterless method
    // Parameterless call (Invoke by name, bindings without an argument).
    std::function<void(Component*)> call;
    // Reads the binding's argument and returns the call to make on each click (null after an error).
    std::function<std::function<void()>(Component*, const Json&, LoadContext&)> bind;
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

class Registry {
  public:
    static Registry& Instance();
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<std::string> TypeNames() const;
    TypeInfo& Add(TypeInfo info);

  private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        info_.fields.push_back(FieldInfo{name, FieldTraits<F>::kind,
                                         [member](Component* c, const Json& j, LoadContext& ctx) {
                                             return FieldTraits<F>::Read(j, static_cast<T*>(c)->*member, ctx);
                                         },
                                         [member](const Component* c) {
                                             return FieldTraits<F>::Write(static_cast<const T*>(c)->*member);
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
    template <class A>
    TypeBuilder& Method(std::string name, void (T::*m)(A)) {
        using V = std::remove_cvref_t<A>;
        MethodInfo info;
        info.name = std::move(name);
        info.argKind = FieldTraits<V>::kind;
        info.bind = [m](Component* c, const Json& j, LoadContext& ctx) -> std::function<void()> {
            auto value = std::make_shared<V>();
            if (!FieldTraits<V>::Read(j, *value, ctx)) return {};
            Ref<Component> target(c);
            return [target, m, value] {
                if (Component* t = target.get()) (static_cast<T*>(t)->*m)(*value);
            };
        };
        info_.methods.push_back(std::move(info));
        return *this;
    }

  private:
    TypeBuilder& AddParameterless(std::string name, std::function<void(Component*)> call) {
        MethodInfo info;
        info.name = std::move(name);
        info.call = call;
        info.bind = [call](Component* c, const Json& j, LoadContext& ctx) -> std::function<void()> {
            if (!j.is_null()) {
                ctx.Error("this method takes no argument");
                return {};
            }
            Ref<Component> target(c);
            return [target, call] {
                if (Component* t = target.get()) call(t);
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
