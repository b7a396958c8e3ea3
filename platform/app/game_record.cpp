/*
 * Reads and writes single fields of the registered record by name, using the `read` and `write`
 * functions its reflection data holds. Both entry points look the field up through Field first, so
 * an unknown name fails in the same way for either.
 */
#include "app/game_record.h"

#include "app/scenario_player.h"
#include "core/json.h"

namespace {

constexpr const char* kRecord = "GameManager";

// Collects what a value reader reports; scenario values hold no node paths.
class ValueContext : public LoadContext {
  public:
    void Error(std::string message) override { errors.push_back(std::move(message)); }
    void ResolveNode(const std::string&, std::function<std::string(GameObject*)>) override {
        errors.push_back("a node path cannot be set here");
    }
    std::vector<std::string> errors;
};

// Each pointer is used straight after its check, so this relies on ScenarioFail not returning.
const RecordFieldInfo& Field(const std::string& field) {
    const RecordInfo* record = Registry::Instance().FindRecord(kRecord);
    if (!record) ScenarioFail("the game record is not available in this build");
    const RecordFieldInfo* f = record->FindField(field);
    if (!f) ScenarioFail("the game record has no field \"" + field + "\"");
    return *f;
}

}  // namespace

Json GameRecordField(const std::string& field) {
    return Field(field).write();
}

void SetGameRecordField(const std::string& field, const std::string& text) {
    const RecordFieldInfo& f = Field(field);
    // The text as a JSON literal first (null, true, false, a number), else as a text.
    const Json literal = Json::parse(text, nullptr, false);
    // Quoted strings, arrays and objects skip this try and are stored as typed, quotes included. A
    // literal the field refuses also falls through: "42" is tried as a number, then as the text
    // "42".
    if (!literal.is_discarded() && !literal.is_string() && !literal.is_structured()) {
        ValueContext ctx;
        if (f.read(literal, ctx)) return;
    }
    ValueContext ctx;
    if (f.read(Json(text), ctx)) return;
    const std::string kind = f.kind == FieldTraits<bool>::kind ? "true or false" : f.kind;
    ScenarioFail("the game record's \"" + field + "\" takes " + kind + ", not \"" + text + "\"");
}
