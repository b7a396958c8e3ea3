#pragma once
// CheckInternetConnection: the network watcher. When the platform reports no network it shows its
// blocking panel (Retry and Quit); a check that finds the network again hides it. Retry restarts the
// game from the first scene of the build once the network is back; Quit ends the app.
//
// With isPersistant, the first such checker survives scene loads and is the kept one; a later
// persistent checker (a later scene's, or the same scene loaded again, as Retry does) is destroyed at
// once, and the kept one checks in its place.
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class CheckInternetConnection : public Component {
  public:
    Ref<GameObject> networkNotAvailablePanel;
    bool isPersistant = false;
    bool checkOnUpdate = false;
    float updateCheckIntervalInSec = 10.0f;

    // The kept persistent checker (null while there is none).
    static CheckInternetConnection* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;

    void CheckForInternet();
    void Retry();
    void QuitGame();

  private:
    static bool Reachable();
    void ShowPanel(bool shown);

    static inline Ref<CheckInternetConnection> instance_;
};
