/*
 * Turns a JSON value into one line of text by walking it recursively, with a space after each
 * comma and colon. Floats get a short form of their own; other plain values use the library's
 * dump.
 */
#include "app/json_line.h"
#include "core/json.h"

#include <cmath>
#include <cstdio>

namespace {
void Write(const Json& v, std::string& out) {
    switch (v.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ", ";
                first = false;
                out += Json(it.key()).dump();
                out += ": ";
                Write(it.value(), out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            for (size_t i = 0; i < v.size(); ++i) {
                if (i) out += ", ";
                Write(v[i], out);
            }
            out += ']';
            break;
        }
        case Json::value_t::number_float: {
            const double d = v.get<double>();
            // JSON has no way to write NaN or infinity.
            if (!std::isfinite(d)) {
                out += "null";
                break;
            }
            char buf[32];
            // Seven significant digits hide float noise: 0.1f held as a double prints as 0.1, and
            // 3.0 prints as 3.
            std::snprintf(buf, sizeof buf, "%.7g", d);
            out += buf;
            break;
        }
        default:
            // Invalid UTF-8 in a string value is replaced instead of throwing.
            out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}
}  // namespace

std::string JsonLine(const Json& value) {
    std::string out;
    Write(value, out);
    return out;
}
