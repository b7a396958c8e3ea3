/*
 * Builds a Json value from nlohmann's parser events, so that repeated keys and deep nesting are
 * refused while the text is being read. Containers are placed empty in their parent and then
 * filled through a stack of open levels, whose top receives each new value. A handler that returns
 * false stops the parse and leaves the reason in error_. The result is built aside and handed over
 * after the whole text has been accepted.
 */
#include "scene/json_reader.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

// Objects up to this size look for a repeated key among their members; larger ones keep a set.
constexpr size_t kLinearKeyCheck = 16;

// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string Untagged(const char* what) {
    const std::string text = what;
    const size_t tag = text.find("] ");
    return tag == std::string::npos ? text : text.substr(tag + 2);
}

// The line and column (from 1) of the byte at `position` of `text`.
std::string LineAndColumn(std::string_view text, size_t position) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the value from the parser's events, one open array or object per level.
class Builder {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // Keeps a view and a reference, so the text and the root must outlive the builder.
    Builder(std::string_view text, Json& root) : text_(text), root_(root) {}

    // Put returns the address of the placed value, which is not null, so plain values do not stop
    // the parse.
    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool v) { return Put(v) != nullptr; }
    bool number_integer(number_integer_t v) { return Put(v) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return Put(v) != nullptr; }
    bool number_float(number_float_t v, const string_t&) { return Put(v) != nullptr; }
    bool string(string_t& v) { return Put(std::move(v)) != nullptr; }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& k) {
        Level& top = open_.back();
        const auto& members = top.value->get_ref<const Json::object_t&>();
        bool repeated = false;
        // Small objects are scanned, which spares them a set. When the 17th key arrives, the 16
        // members present fill the set, and from then on each key is checked and added in one
        // insert.
        if (members.size() < kLinearKeyCheck) {
            for (const auto& member : members) repeated = repeated || member.first == k;
        } else {
            if (!top.keys) {
                top.keys = std::make_unique<std::unordered_set<std::string>>();
                for (const auto& member : members) top.keys->insert(member.first);
            }
            repeated = !top.keys->insert(k).second;
        }
        if (repeated) return Fail("the key \"" + k + "\" is given twice in one object");
        // Held here until the member's value arrives and Put moves it into the object.
        top.key = std::move(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) {
        if (error_.empty()) {
            // Other errors carry no place: a number such as 1e999 is reported as out of range, so
            // its line and column are worked out from the position.
            if (e.id >= 100 && e.id < 200)  // a parse_error names its line and column itself
                error_ = Untagged(e.what());
            else
                error_ = "parse error at " + LineAndColumn(text_, position) + ": " + Untagged(e.what());
        }
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    struct Level {
        // Points into the tree under root_, which owns the value; popping a level frees its key
        // set and leaves the value in place.
        Json* value;
        std::string key;  // the key of the member being read (objects)
        std::unique_ptr<std::unordered_set<std::string>> keys;
    };

    // Places a finished value (or a new container) in the open one; the pointer stays valid while the
    // value is the last member of its container, which holds for every open level.
    Json* Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& top = open_.back();
        if (top.value->is_array()) {
            top.value->push_back(std::move(value));
            return &top.value->back();
        }
        // No lookup is needed, as key() has already refused a repeated name. Searching here would
        // make large objects take quadratic time.
        AppendMember(*top.value, std::move(top.key), std::move(value));
        return &top.value->get_ref<Json::object_t&>().back().second;
    }

    bool Open(Json container) {
        // Checked before the container is placed: 256 levels may be open, and the 257th fails with
        // the place of its parent.
        if (open_.size() >= static_cast<size_t>(kMaxJsonDepth))
            return Fail("values are nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        Json* value = Put(std::move(container));
        open_.push_back(Level{value, {}, nullptr});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    bool Fail(const std::string& message) {
        const std::string place = Place();
        // An error directly in the root has no place, so the message then stands alone.
        error_ = (place.empty() ? "" : place + ": ") + message;
        return false;
    }

    // Where the innermost open level sits: "nodes[2].children[0]". Long places keep their start and end.
    std::string Place() const {
        std::vector<std::string> steps;
        // Starts at 1 because the root has no name. An open value is the last one in its parent,
        // so the parent's last index or key names it: a key repeated in the third object of
        // "nodes" gives "nodes[2]".
        for (size_t i = 1; i < open_.size(); ++i) {
            const Json& parent = *open_[i - 1].value;
            if (parent.is_array())
                steps.push_back("[" + std::to_string(parent.size() - 1) + "]");
            else
                steps.push_back((i == 1 ? "" : ".") + parent.get_ref<const Json::object_t&>().back().first);
        }
        constexpr size_t kShown = 8;
        std::string place;
        for (size_t i = 0; i < steps.size(); ++i) {
            // With 20 steps, 0 to 7 are shown, then the gap, then i jumps to 12 and 12 to 19
            // follow.
            if (steps.size() > 2 * kShown && i == kShown) {
                place += " … ";
                i = steps.size() - kShown;
            }
            place += steps[i];
        }
        return place;
    }

    std::string_view text_;
    Json& root_;
    std::vector<Level> open_;
    std::string error_;
};

}  // namespace

bool ReadJsonText(std::string_view text, Json& out, std::string& error) {
    // Filled in place of `out`, which keeps its old value when reading fails.
    Json value;
    Builder builder(text, value);
    bool ok = false;
    try {
        // The two flags refuse text after the value and skip comments.
        ok = Json::sax_parse(text, &builder, Json::input_format_t::json, true, true);
    } catch (const std::exception& e) {
        error = std::string("cannot be read: ") + e.what();
        return false;
    }
    if (!ok) {
        error = builder.error().empty() ? "parse error" : builder.error();
        return false;
    }
    out = std::move(value);
    return true;
}

void AppendMember(Json& object, std::string key, Json value) {
    // Going through the underlying container avoids the object's own insertion, which searches for
    // the key first. `object` must already be an object, as get_ref throws otherwise. Growth may
    // move the members, so earlier pointers to them can become invalid.
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    members.emplace_back(std::move(key), std::move(value));
}
