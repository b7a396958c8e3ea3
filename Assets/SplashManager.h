#pragma once
// SplashManager: the first scene of the build. Its bar fills for 5 s; then the ad framework is asked
// to preload a rewarded video and to show the banner, and the main menu is loaded, whatever the ads do.
#include "core/component.h"
#include "core/ref.h"
#include "core/routine.h"
#include "ui/image.h"

class SplashManager : public Component {
  public:
    Ref<Image> Bar;  // the splash's loading bar, filled through its fill amount

    void Start() override;

  private:
    Routine Splash();
};
