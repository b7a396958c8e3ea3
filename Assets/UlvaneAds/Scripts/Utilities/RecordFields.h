#pragma once
// Scene values of plain records: a record R lists its members once,
//
//   struct Settings {
//       bool retryAfterFailingToLoadAd = false;
//       static constexpr const char* kKind = "ad settings";
//       static constexpr auto kMembers = std::make_tuple(
//           RecordMember("retryAfterFailingToLoadAd", &Settings::retryAfterFailingToLoadAd));
//   };
//
// and is read from a JSON object by those names (missing members keep their defaults, unknown keys are
// errors) and written back as one.
#include <string>
#include <tuple>

#include "core/json.h"

template <class R, class F>
struct RecordMember {
    using Type = F;
    constexpr RecordMember(const char* n, F R::*p) : name(n), ptr(p) {}
    const char* name;
    F R::*ptr;
};

template <class R>
bool ReadRecord(const Json& j, R& out, LoadContext& ctx, const char* kind) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected ") + kind);
        return false;
    }
    R read{};
    bool ok = true;
    for (const auto& item : j.items()) {
        // Named, not bound: clang 14 (the fuzz build) cannot capture a structured binding.
        const std::string& key = item.key();
        const Json& value = item.value();
        bool known = false;
        std::apply(
            [&](const auto&... member) {
                (((key == member.name) &&
                  (known = true, ok = FieldTraits<typename std::remove_cvref_t<decltype(member)>::Type>::Read(
                                          value, read.*member.ptr, ctx) &&
                                      ok)),
                 ...);
            },
            R::kMembers);
        if (!known) {
            ctx.Error("unknown key \"" + key + "\" in " + kind);
            ok = false;
        }
    }
    if (ok) out = read;
    return ok;
}

template <class R>
Json WriteRecord(const R& record) {
    Json j = Json::object();
    std::apply([&](const auto&... member) { ((j[member.name] = FieldJson(record.*member.ptr)), ...); },
               R::kMembers);
    return j;
}

// Scene values of every record that lists kMembers and names its kKind.
template <class R>
requires requires {
    R::kMembers;
    R::kKind;
}
struct FieldTraits<R> {
    static constexpr const char* kind = R::kKind;
    static bool Read(const Json& j, R& out, LoadContext& ctx) { return ReadRecord(j, out, ctx, kind); }
    static void Write(const R& v, Json& out) { out = WriteRecord(v); }
};
