/*
 * Shows or hides a panel according to whether the platform reports a network. Awake uses the
 * shared instance_ to settle which persistent checker stays, then Start makes the first check and
 * may set up a repeating one. Each check sets the panel from the current state alone, so it
 * doesn't depend on earlier checks.
 */
#include "UlvaneAds/Scripts/Utilities/CheckInternetConnection.h"

#include "core/reflection.h"
#include "core/scene_manager.h"
#include "services/application.h"

BD_REGISTER_COMPONENT(CheckInternetConnection) {
    r.Field("networkNotAvailablePanel", &CheckInternetConnection::networkNotAvailablePanel);
    r.Field("isPersistant", &CheckInternetConnection::isPersistant);
    r.Field("checkOnUpdate", &CheckInternetConnection::checkOnUpdate);
    r.Field("updateCheckIntervalInSec", &CheckInternetConnection::updateCheckIntervalInSec);
    r.Method("CheckForInternet", &CheckInternetConnection::CheckForInternet);
    r.Method("Retry", &CheckInternetConnection::Retry);
    r.Method("QuitGame", &CheckInternetConnection::QuitGame);
}

void CheckInternetConnection::Awake() {
    if (!isPersistant) return;
    if (instance_ && instance_.get() != this) {
        // Hidden first, so that it never starts before the destroy takes effect; the kept checker
        // checks in its place, as this scene's checker would have.
        gameObject()->SetActive(false);
        Destroy(gameObject());
        instance_->CheckForInternet();
        return;
    }
    instance_ = this;
    // The root is passed, so the whole hierarchy this object sits in is kept with it.
    DontDestroyOnLoad(transform()->root()->gameObject());
}

void CheckInternetConnection::Start() {
    CheckForInternet();
    // With the default interval of 10, checks come at about 0, 10 and 20 seconds.
    if (checkOnUpdate)
        InvokeRepeating("CheckForInternet", updateCheckIntervalInSec, updateCheckIntervalInSec);
}

bool CheckInternetConnection::Reachable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

void CheckInternetConnection::ShowPanel(bool shown) {
    if (networkNotAvailablePanel) networkNotAvailablePanel->SetActive(shown);
}

void CheckInternetConnection::CheckForInternet() {
    ShowPanel(!Reachable());
}

void CheckInternetConnection::Retry() {
    if (!Reachable()) return;
    // A kept checker isn't recreated by the load, so its panel is hidden here first.
    ShowPanel(false);
    SceneManager::LoadScene(0);
}

void CheckInternetConnection::QuitGame() {
    Application::Quit();
}
