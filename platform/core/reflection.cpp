/*
 * Keeps the tables of component and record types and converts field values between JSON and C++.
 * The registry owns each TypeInfo by name, and the type's identity points to the same object for
 * lookups by std::type_index. Searches for a field or method climb through the base types when
 * they are made. Value readers report bad input through the LoadContext and return false.
 * References to nodes are handed to that context with a callback that fills them in later, so the
 * field being read must stay at its address until then.
 */
#include "core/reflection.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/type_identity.h"
#include "core/json.h"

Registry& Registry::Instance() {
    // A function static, because components register from static initialisers whose order across
    // source files is not fixed; the first one to arrive builds the registry.
    static Registry registry;
    return registry;
}

TypeInfo& Registry::Add(TypeInfo info) {
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // The TypeInfo lives on the heap, so this address stays valid when ownership moves into the
    // map. The type's identity and the TypeBuilder that fills in the fields both rely on it.
    TypeInfo* raw = owned.get();
    if (byName_.count(raw->name)) {
        // Two components with one name would make scene files ambiguous; the program is wrong.
        std::fprintf(stderr, "component type registered twice: %s\n", raw->name.c_str());
        std::abort();
    }
    IdentityOf(raw->type).info = raw;
    byName_.emplace(raw->name, std::move(owned));
    return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
    const TypeIdentity* identity = FindIdentity(type);
    return identity ? identity->info : nullptr;
}

std::vector<std::string> Registry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : byName_) names.push_back(name);
    return names;
}

const RecordInfo* Registry::FindRecord(std::string_view name) const {
    auto it = records_.find(name);
    return it == records_.end() ? nullptr : it->second.get();
}

RecordInfo& Registry::AddRecord(RecordInfo info) {
    if (records_.count(info.name)) {
        std::fprintf(stderr, "record type registered twice: %s\n", info.name.c_str());
        std::abort();
    }
    // The name is copied because make_unique moves the record's contents away before emplace gets
    // to read its key.
    const std::string name = info.name;
    return *records_.emplace(name, std::make_unique<RecordInfo>(std::move(info))).first->second;
}

const RecordFieldInfo* RecordInfo::FindField(std::string_view n) const {
    for (const RecordFieldInfo& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

GameObject* CloneMap::Find(const GameObject* original) const {
    auto it = nodes_.find(original);
    return it == nodes_.end() ? nullptr : it->second;
}

Component* CloneMap::Find(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

// The stored function takes the JSON value to fill as its last argument; it starts as null, so a
// function that sets nothing yields null. Calling a default-constructed writer throws
// std::bad_function_call.
template <class... A>
Json JsonWriter<A...>::operator()(A... args) const {
    Json out;
    write_(args..., out);
    return out;
}
// The body above is visible only in this file, so a writer with another argument list needs its
// own instantiation here or its calls will not link.
template class JsonWriter<const Component*>;
template class JsonWriter<>;

// A single argument still comes in a list: for count 1, [5] passes and a bare 5 is refused. For
// count 0 only null passes, not an empty list.
bool CheckArgumentCount(const Json& args, size_t count, LoadContext& ctx) {
    if (count == 0) {
        if (args.is_null()) return true;
        ctx.Error("this method takes no argument");
        return false;
    }
    if (args.is_array() && args.size() == count) return true;
    ctx.Error("expected " + std::to_string(count) + " argument" + (count == 1 ? "" : "s"));
    return false;
}

std::string MethodInfo::ArgKindList() const {
    std::string out;
    for (const std::string& k : argKinds) out += (out.empty() ? "" : ", ") + k;
    return out;
}

// Null both when there is no base and when the base type was not registered; either way the
// searches below end there.
const TypeInfo* TypeInfo::base() const {
    return baseType ? Registry::Instance().Find(*baseType) : nullptr;
}

// An own field hides a base field of the same name, because the base is searched only after the
// own list fails.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const FieldInfo& f : fields)
        if (f.name == n) return &f;
    const TypeInfo* b = base();
    return b ? b->FindField(n) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const MethodInfo& m : methods)
        if (m.name == n) return &m;
    const TypeInfo* b = base();
    return b ? b->FindMethod(n) : nullptr;
}

// Base fields come first here, the reverse of FindField, and a name present at both levels is
// listed twice. The pointers lead into the fields vectors, so adding a field to one of these types
// can invalidate them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (const TypeInfo* b = base()) out = b->AllFields();
    for (const FieldInfo& f : fields) out.push_back(&f);
    return out;
}

// ---- JSON access for value types written in headers ----

const std::string* JsonText(const Json& j) {
    // The pointer leads into j itself and is good only while j lives unchanged.
    return j.is_string() ? j.get_ptr<const std::string*>() : nullptr;
}

void SetJsonText(Json& out, std::string_view text) {
    out = std::string(text);
}

void SetJsonNull(Json& out) {
    out = nullptr;
}

bool JsonListSize(const Json& j, const char* itemKind, LoadContext& ctx, size_t& size) {
    if (!j.is_array()) {
        ctx.Error(std::string("expected a list of ") + itemKind);
        return false;
    }
    size = j.size();
    return true;
}

const Json& JsonListItem(const Json& list, size_t i) {
    return list[i];
}

void SetJsonList(Json& out) {
    out = Json::array();
}

// Fill the returned item before appending the next one: growth of the list may move its items and
// invalidate the reference.
Json& AppendJsonItem(Json& list) {
    return list.emplace_back();
}

// ---- value readers and writers ----

const char* const kFloatRangeError = "the number is outside the range of a float (at most 3.4e38 in size)";

bool DoubleToFloat(double value, float& out) {
    // The size is tested while the value is still a double, since casting one beyond the float
    // range is undefined. A refusal leaves out unchanged.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

bool NumberToFloat(const Json& j, float& out) {
    return j.is_number() && DoubleToFloat(j.get<double>(), out);
}

// Whole and fits are tracked apart to pick the message: 3.0 is accepted as 3, 3.5 is not whole,
// and 3000000000 is whole but does not fit, so its error names the allowed range.
bool FieldTraits<int>::Read(const Json& j, int& out, LoadContext& ctx) {
    bool whole = true, fits = false;
    // This test must come first, because is_number_integer is also true for unsigned numbers. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass.
    if (j.is_number_unsigned()) {
        fits = j.get<uint64_t>() <= INT_MAX;
    } else if (j.is_number_integer()) {
        fits = j.get<int64_t>() >= INT_MIN && j.get<int64_t>() <= INT_MAX;
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        whole = std::isfinite(d) && std::trunc(d) == d;
        fits = whole && d >= INT_MIN && d <= INT_MAX;
    } else {
        whole = false;
    }
    if (fits) {
        // A double holds every 32-bit integer exactly, so one conversion serves all three number
        // forms.
        out = static_cast<int>(j.get<double>());
        return true;
    }
    ctx.Error(whole ? "expected a whole number from -2147483648 to 2147483647, not " + j.dump()
                    : std::string("expected a whole number"));
    return false;
}

void FieldTraits<int>::Write(int v, Json& out) {
    out = v;
}

bool FieldTraits<float>::Read(const Json& j, float& out, LoadContext& ctx) {
    if (NumberToFloat(j, out)) return true;
    // A number that gets here can only have failed the range test.
    ctx.Error(j.is_number() ? kFloatRangeError : "expected a number");
    return false;
}

void FieldTraits<float>::Write(float v, Json& out) {
    out = v;
}

bool FieldTraits<bool>::Read(const Json& j, bool& out, LoadContext& ctx) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    ctx.Error("expected true or false");
    return false;
}

void FieldTraits<bool>::Write(bool v, Json& out) {
    out = v;
}

bool FieldTraits<std::string>::Read(const Json& j, std::string& out, LoadContext& ctx) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    ctx.Error("expected a text");
    return false;
}

void FieldTraits<std::string>::Write(const std::string& v, Json& out) {
    out = v;
}

bool FieldTraits<std::optional<std::string>>::Read(const Json& j, std::optional<std::string>& out,
                                                   LoadContext& ctx) {
    // Null and "" stay distinct: null empties the optional, while "" stores an empty text.
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    ctx.Error("expected a text or null");
    return false;
}

void FieldTraits<std::optional<std::string>>::Write(const std::optional<std::string>& v, Json& out) {
    out = v ? Json(*v) : Json(nullptr);
}

namespace {
// A list of minCount to maxCount numbers; `range` tells a number out of a float's range from a wrong shape.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, bool& range) {
    // The array must have room for maxCount numbers. Entries past the end of a shorter list keep
    // the caller's defaults, and a failure may come after some entries were written, so callers
    // pass a temporary array.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        if (!NumberToFloat(j[i], out[i])) {
            range = true;
            return false;
        }
    }
    return true;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool FieldTraits<Vector2>::Read(const Json& j, Vector2& out, LoadContext& ctx) {
    float v[2] = {0, 0};
    bool range = false;
    if (!ReadFloats(j, v, 2, 2, range)) {
        ctx.Error(range ? kFloatRangeError : "expected a vector [x, y]");
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

void FieldTraits<Vector2>::Write(Vector2 v, Json& out) {
    out = Json::array({v.x, v.y});
}

bool FieldTraits<Vector3>::Read(const Json& j, Vector3& out, LoadContext& ctx) {
    // A list of two leaves z at this 0, so [1, 2] reads as (1, 2, 0).
    float v[3] = {0, 0, 0};
    bool range = false;
    if (!ReadFloats(j, v, 2, 3, range)) {
        ctx.Error(range ? kFloatRangeError : "expected a vector [x, y] or [x, y, z]");
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

void FieldTraits<Vector3>::Write(Vector3 v, Json& out) {
    out = Json::array({v.x, v.y, v.z});
}

bool FieldTraits<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    // Alpha defaults to 1, so [1, 0, 0] is opaque red. List values are not clamped to 0..1.
    float v[4] = {1, 1, 1, 1};
    bool range = false;
    if (ReadFloats(j, v, 3, 4, range)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            bool ok = s[0] == '#';
            float c[4] = {1, 1, 1, 1};
            // Each pass reads two digits after the '#'. For "#ff8000", i is 0, 2 and 4, giving
            // 255/255 = 1, 128/255 = about 0.502 and 0; alpha keeps its 1 unless a fourth pair
            // follows.
            for (size_t i = 0; ok && i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = s.size() > i + 2 ? HexDigit(s[i + 2]) : -1;
                ok = hi >= 0 && lo >= 0;
                if (ok) c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {c[0], c[1], c[2], c[3]};
                return true;
            }
        }
    }
    ctx.Error(range ? kFloatRangeError : "expected a colour [r, g, b, a] or \"#rrggbb[aa]\"");
    return false;
}

void FieldTraits<Color>::Write(Color v, Json& out) {
    // Written as a list even when the colour was read from hex text.
    out = Json::array({v.r, v.g, v.b, v.a});
}

bool ReadNodeReference(const Json& j, LoadContext& ctx, const std::function<void()>& clear,
                       std::function<std::string(GameObject*)> assign) {
    if (j.is_null()) {
        clear();
        return true;
    }
    if (!j.is_string()) {
        ctx.Error("expected a node path (text) or null");
        return false;
    }
    // True here means only that the path was passed on; whether the node exists is settled when
    // the context resolves it.
    ctx.ResolveNode(j.get<std::string>(), std::move(assign));
    return true;
}

bool FieldTraits<Ref<GameObject>>::Read(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
    // The callback holds out by reference and runs later, so the field must not move meanwhile;
    // the list reader sizes its vector up front for this reason.
    return ReadNodeReference(
        j, ctx, [&out] { out = nullptr; },
        [&out](GameObject* go) -> std::string {
            out = go;
            return "";
        });
}

bool ReadComponentReference(const Json& j, LoadContext& ctx, const std::function<void()>& clear,
                            std::function<bool(GameObject*)> assign) {
    // The path is copied for the error message, since the callback may run after j is gone. For a
    // value that is not text it stays empty and unused, as ReadNodeReference returns without
    // keeping the callback.
    const std::string path = j.is_string() ? j.get<std::string>() : std::string();
    return ReadNodeReference(j, ctx, clear,
                             [path, assign = std::move(assign)](GameObject* go) -> std::string {
                                 if (!assign(go))
                                     return "node \"" + path + "\" has no component of the referenced type";
                                 return "";
                             });
}

void WriteNodePath(const GameObject* node, Json& out) {
    out = node ? Json(node->Path()) : Json(nullptr);
}

void FieldTraits<Ref<GameObject>>::Write(const Ref<GameObject>& v, Json& out) {
    WriteNodePath(v.get(), out);
}
