#pragma once
// The steps the two left/right controllers share: the scene's objects found by name (each missing one
// logged once per lookup and skipped), the option pictures and the doll's layers, the canvas-group
// overlays, the loading bar, the gem counter, bursts and audio sources.
#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/ref.h"

class CanvasGroup;
class Image;
class Sprite;

namespace MiniGameScene {

// The active scene object of that name, or null (logged).
GameObject* Named(const std::string& name);
// Child `index` of `node`, or null.
GameObject* Child(GameObject* node, int index);
void SetActive(GameObject* node, bool active);

// A picture's name: the last part of its resource path ("Lehenga_3").
std::string SpriteName(const Sprite* sprite);
// The name of the picture a node's sprite renderer shows ("" for none).
std::string PictureName(GameObject* node);
void SetPicture(GameObject* node, Sprite* sprite);
// The choice of turn `turn` (of 0..lastTurn): shows the first picture of `items` named like `option`'s
// on the doll's layers[turn] (fading it in when it was clear, scaling it up when it was flat) and tints
// icons[turn] white. A second picture of that name is never looked at. False, with nothing done, when
// no picture has the name, the turn is past lastTurn or it has no layer (logged).
bool WearChoice(GameObject* option, const std::vector<Sprite*>& items, int turn, int lastTurn,
                const std::vector<Ref<GameObject>>& layers, const std::vector<Ref<GameObject>>& icons);
// The tap collider of an option button.
void SetColliderEnabled(GameObject* button, bool enabled);
// One jump of height 1 over 0.5 s to a local position.
void JumpTo(GameObject* button, float x, float y);

// The canvas group of the named object, or null (logged).
CanvasGroup* Group(const std::string& name);
// Whether the group's buttons answer and it catches taps.
void SetTappable(CanvasGroup* group, bool tappable);
// Fades the named overlay; it catches taps from the start of a fade in to the end of a fade out.
void FadeOverlay(const std::string& name, float alpha, float duration);
// The fill image of the named loading bar (its child 0), or null (logged).
Image* BarFill(const std::string& name);

// Shows the stored gem balance in the named text.
void ShowGems(const std::string& name);
void PlayBurst(const std::string& name);
void PlaySource(const std::string& name);

}  // namespace MiniGameScene
