// The front-end screens' art: splash, logo intro, title, main menu, profile editor, mode selection,
// versus intro, loading overlay, no-network panel and the decorations they share.
//
// Sprites (resource path, size in pixels, use); centre pivot, 100 px/unit.
//
// clang-format off
//   Splash/Background           1080 x 1920  splash screen backdrop (rose-gold rays, mandala)
//   Splash/Logo                 720 x 720    studio badge of the splash
//   Splash/BarBack              760 x 56     splash loading bar track
//   Splash/BarFill              760 x 56     splash loading bar fill (horizontal fill image)
//   Intro/Background            1080 x 1920  logo intro backdrop (night blue, light rays)
//   Intro/Bolt                  220 x 520    lightning bolt beside the intro logo (children 5 and 6)
//   Title/Background            1080 x 1920  title scene backdrop with a garland
//   Title/Flower_1 .. Flower_5  260 x 260    flower decoration pieces around the title (fade in one by one)
//   Title/LoadingFrame          860 x 110    frame of the title's loading bar
//   Title/LoadingFill           820 x 70     fill of the title's loading bar (horizontal fill image)
//   Title/CounterBack           300 x 120    backing of the percentage counter
//   MainMenu/Background         1080 x 1920  main menu backdrop with a garland
//   MainMenu/Flower             900 x 300    flower arch above the title
//   MainMenu/PlayBtn            520 x 200    the Play button ("PLAY" written on it)
//   MainMenu/SideBtn            150 x 150    round backing of a side button (music, rate, more games,
//                                            privacy, no ads)
//   MainMenu/Rate, MainMenu/MoreGames, MainMenu/Privacy, MainMenu/NoAds
//                               110 x 110    side button glyphs
//   MainMenu/GemBar             340 x 110    backing of the gem counter (gem at its left end)
//   MainMenu/EditBtn            90 x 90      pencil badge on the profile badge
//   MainMenu/ProfileBadge       460 x 160    backing of the profile badge (frame left, name right)
//   MainMenu/SpinBtn            220 x 220    fortune wheel button
//   MainMenu/SpinMarker         70 x 70      "spun" marker on the wheel button
//   MainMenu/MiniGameBtn        220 x 220    left/right mini game button
//   MainMenu/PromoBtn           200 x 200    cross-promotion button (a gift)
//   Spin/PanelBack              1080 x 1920  dim backdrop of the wheel panel
//   Profile/Window              900 x 1300   profile editor window (title band "PROFILE")
//   Profile/SelectMark          150 x 150    ring marking the chosen avatar (child 0 of an avatar button)
//   Profile/OkBtn               360 x 130    confirm button of the name field ("OK")
//   Selection/Background        1080 x 1920  mode selection backdrop
//   Selection/Header            900 x 200    "CHOOSE MODE" ribbon
//   Selection/CardGlow          640 x 840    glow behind a mode card (card child 0, x-scaled in)
//   Selection/CardRibbon        560 x 120    ribbon across a mode card (child 0 of card child 0)
//   Selection/CardLabel_1 .. 3  480 x 110    card captions "SOLO", "VERSUS", "EVENTS" (card child 1)
//   Selection/NewTag            160 x 90     "NEW" tag (card 0 child 2)
//   Selection/EventPanel        1000 x 1300  wedding event panel window ("WEDDING EVENTS")
//   Selection/VsHalfLeft        540 x 1920   versus intro, left half (player side, magenta)
//   Selection/VsHalfRight       540 x 1920   versus intro, right half (opponent side, blue)
//   Selection/PortraitFrame     420 x 420    gold frame of a versus portrait, open in the middle
//   Selection/Opponent          256 x 256    the opponent's portrait (a veiled mystery bride)
//   Selection/NamePlate         420 x 110    name plate under a versus portrait
//   Selection/AdBadge           200 x 200    ADLoading badge (round timer face, "AD" tag)
//   NoNetwork/Panel             900 x 900    no-network panel window ("NO INTERNET", cloud, message)
//   NoNetwork/Retry             360 x 130    Retry button ("RETRY")
//   NoNetwork/Quit              360 x 130    Quit button ("QUIT")
//   Deco/Sunburst               600 x 600    rays to rotate behind buttons
//   Deco/Star_1 .. Star_4       96 x 96      twinkling star frames (dim to bright), for BlinkAnimation
//   Deco/Sparkle                64 x 64      small four-point sparkle
// clang-format on
//
// Also used (drawn elsewhere): UI/Logo/Title, UI/Cards/{Single,Versus,NorthWedding,SouthWedding,
// MiniGame}, Avatars/Avatar_1..11, Profile/FramePic/Avatar_1..11, MainMenu/MusicOn, MainMenu/MusicOff,
// UI/Loading/{Screen,BarBack,BarFill} (the loading overlay), UI/Badges/VS, UI/Panels/{Dim,White,
// InputField,Window,GemBar,NamePlate}, UI/Buttons/*, UI/Icons/* (Edit, Close, Back, Gem, Star, More,
// Privacy, NoAds, ...), UI/Deco/*, UI/Particles/* (Sparkle, Petal, Glow, Lightning), UI/Wheel/*.
#pragma once

#include <vector>

#include "catalogue.h"

namespace artgen {

// Appends the front-end sprites listed above.
void AddFrontEnd(std::vector<SpriteJob>& jobs);

}  // namespace artgen
