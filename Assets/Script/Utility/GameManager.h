#pragma once
// The record of the running game, shared by every scene: the item chosen in each outfit and makeup
// category, the play mode, where the loading overlay goes next and the profile typed since launch.
// It lives in memory only, is created on first use and is never saved or replaced; what must survive a
// restart is in the persistent store. The play scene clears the item choices when it starts.
//
// Text fields hold nothing (std::nullopt) until something is chosen; an empty text is a value.
#include <memory>
#include <optional>
#include <string>

class GameManager {
  public:
    using Name = std::optional<std::string>;

    // The record; the first call creates it with nothing chosen in any text field and makeupselect false.
    static GameManager* Instance();

    Name LehengaName;
    Name FrockName;
    Name SareeName;
    Name HeelsName;
    Name MehndiName;
    Name BanglesName;
    Name EarringsName;
    Name BagsName;
    Name NecklaceName;
    Name HaarName;
    Name DupattaName;
    Name BgName;
    Name FacePowderName;
    Name EyeShadowName;
    Name BlushOnName;
    Name LipStickName;
    Name LinerName;
    Name MascaraName;
    Name LensName;
    Name HairName;
    Name GanaName;
    Name MangalSutarName;
    Name BindiName;
    Name NoseRing;
    Name MangTikkaName;
    Name modeName;
    Name UserName;
    Name avatar;
    Name sceneName;
    Name GameCategory;
    Name EventType;
    Name FModeName;
    bool makeupselect = false;

    // Forgets the item chosen in every outfit and makeup category (LehengaName to MangTikkaName), so a
    // new game starts undressed; the mode, event, destination and profile fields and makeupselect stay.
    void ClearItemChoices();

    // The slot behind Instance(); empty until the first use. Tests empty it to start a fresh run.
    static inline std::unique_ptr<GameManager> instance;
};
