// Makes the game record readable and writable by name for the scenario player (`game`, `game-set`).
#include <array>
#include <string_view>

#include "Script/Utility/GameManager.h"
#include "app/scenario_player.h"

namespace {
// Pairs a spelling with a pointer to member, so one row serves both reading and writing and needs
// no code of its own.
struct NameField {
    std::string_view name;
    GameManager::Name GameManager::*member;
};

// Every text field of the record, by its name.
constexpr std::array kNameFields = {
    NameField{"LehengaName", &GameManager::LehengaName},
    NameField{"FrockName", &GameManager::FrockName},
    NameField{"SareeName", &GameManager::SareeName},
    NameField{"HeelsName", &GameManager::HeelsName},
    NameField{"MehndiName", &GameManager::MehndiName},
    NameField{"BanglesName", &GameManager::BanglesName},
    NameField{"EarringsName", &GameManager::EarringsName},
    NameField{"BagsName", &GameManager::BagsName},
    NameField{"NecklaceName", &GameManager::NecklaceName},
    NameField{"HaarName", &GameManager::HaarName},
    NameField{"DupattaName", &GameManager::DupattaName},
    NameField{"BgName", &GameManager::BgName},
    NameField{"FacePowderName", &GameManager::FacePowderName},
    NameField{"EyeShadowName", &GameManager::EyeShadowName},
    NameField{"BlushOnName", &GameManager::BlushOnName},
    NameField{"LipStickName", &GameManager::LipStickName},
    NameField{"LinerName", &GameManager::LinerName},
    NameField{"MascaraName", &GameManager::MascaraName},
    NameField{"LensName", &GameManager::LensName},
    NameField{"HairName", &GameManager::HairName},
    NameField{"GanaName", &GameManager::GanaName},
    NameField{"MangalSutarName", &GameManager::MangalSutarName},
    NameField{"BindiName", &GameManager::BindiName},
    NameField{"NoseRing", &GameManager::NoseRing},
    NameField{"MangTikkaName", &GameManager::MangTikkaName},
    NameField{"modeName", &GameManager::modeName},
    NameField{"UserName", &GameManager::UserName},
    NameField{"avatar", &GameManager::avatar},
    NameField{"sceneName", &GameManager::sceneName},
    NameField{"GameCategory", &GameManager::GameCategory},
    NameField{"EventType", &GameManager::EventType},
    NameField{"FModeName", &GameManager::FModeName},
};
// The one bool of the record. It can't sit in the table, whose rows point at Name members, so Get
// and Set test for it before they search.
constexpr std::string_view kFlagField = "makeupselect";

// Searches from the top for an exact, case-sensitive match. The result points into the constexpr
// table and stays valid for the whole run; null means that no text field has this name.
const NameField* FindNameField(std::string_view name) {
    for (const NameField& f : kNameFields)
        if (f.name == name) return &f;
    return nullptr;
}

// Reads one field of the live record into `value`. An unknown name returns false and leaves
// `value` as it was.
bool Get(const std::string& field, Json& value) {
    GameManager* game = GameManager::Instance();
    if (field == kFlagField) {
        value = game->makeupselect;
        return true;
    }
    const NameField* f = FindNameField(field);
    if (!f) return false;
    value = FieldTraits<GameManager::Name>::Write(game->*(f->member));
    return true;
}

// Writes one field from its text form. A failure fills `error` and changes no field; a success
// leaves `error` untouched.
bool Set(const std::string& field, const std::string& text, std::string& error) {
    GameManager* game = GameManager::Instance();
    if (field == kFlagField) {
        // Without this check the comparison below would turn any other text, such as "True" or
        // "1", into false.
        if (text != "true" && text != "false") {
            error = "the game record's \"makeupselect\" takes true or false, not \"" + text + "\"";
            return false;
        }
        game->makeupselect = text == "true";
        return true;
    }
    const NameField* f = FindNameField(field);
    if (!f) {
        error = "the game record has no field \"" + field + "\"";
        return false;
    }
    // The word null empties the field, so that exact text can't be stored from here. An empty text
    // is stored as a chosen value, not as nothing.
    game->*(f->member) = text == "null" ? GameManager::Name() : GameManager::Name(text);
    return true;
}

// The initialiser is run for its side effect: it hands Get and Set to the player during static
// initialisation. The record itself is not created until one of them is called.
[[maybe_unused]] const bool kRegistered = [] {
    ScenarioPlayer::SetGameRecord(GameRecordAccess{Get, Set});
    return true;
}();
}  // namespace
