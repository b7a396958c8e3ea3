#pragma once
// The layer rig of the brides as the play scene's controller reaches it: the character's root node is
// the face skin, its child 0 the body skin, and the body's numbered children are the layers (2 saree,
// 3 frock, 4 lehenga, ..., 19 lips; the hands 0 and 1 hold mehndi, bangle and gana or bag).
//
// Every lookup tolerates a scene that lacks the node: it answers null (the engine logs the missing
// child index) and the setters do nothing with null.
#include <memory>
#include <string>

#include "core/game_object.h"

class SpriteRenderer;
class Texture;

namespace DressUpRig {

// The folder root of every outfit, skin and makeup sprite.
inline const std::string kRoot = "ZarnikaPNGs/Dressup/";

// The body's layers, in their fixed order.
inline constexpr int kLeftHand = 0;
inline constexpr int kRightHand = 1;
inline constexpr int kSaree = 2;
inline constexpr int kFrock = 3;
inline constexpr int kLehenga = 4;
inline constexpr int kHeels = 5;
inline constexpr int kHaar = 6;
inline constexpr int kMangalSutar = 7;
inline constexpr int kDupatta = 8;
inline constexpr int kEarrings = 9;
inline constexpr int kNecklace = 10;
inline constexpr int kBindi = 11;
inline constexpr int kHair = 12;
inline constexpr int kNoseRing = 13;
inline constexpr int kMangTikka = 14;
inline constexpr int kEyes = 15;
inline constexpr int kBrushCanvases = 16;
inline constexpr int kDefaultOutfit = 17;
inline constexpr int kLips = 19;  // 18 is spare
// The layers of each hand.
inline constexpr int kMehndi = 0;
inline constexpr int kBangle = 1;
inline constexpr int kHeld = 2;  // the gana in the left hand, the bag in the right
// The layers of the eyes.
inline constexpr int kLens = 0;
inline constexpr int kEyeShadow = 1;
inline constexpr int kEyeShadowBrush = 2;

// Child `index` of `node`, or null when `node` is null or has no such child.
GameObject* Child(GameObject* node, int index);

// The body (child 0) of a character, its layer `bodyChild`, or that layer's child `grandchild`.
GameObject* Body(GameObject* character);
GameObject* Layer(GameObject* character, int bodyChild);
GameObject* Layer(GameObject* character, int bodyChild, int grandchild);

SpriteRenderer* Renderer(GameObject* node);

// Gives the node's sprite renderer, or else its UI image, the sprite at `path` (nothing when missing).
void SetSprite(GameObject* node, const std::string& path);
// Starts making the shape of the picture at `path` on a worker, for a sparkle burst shaped on it later;
// gives its texture (null when the picture is missing or has no transparent pixel: no shape to make).
std::shared_ptr<Texture> PrefetchShape(const std::string& path);
// Asks the renderer to have the picture at `path` (nothing when missing), or every picture of the
// subtree of `root` (its inactive parts too), ready to draw before a coming step shows it.
void WarmUpPicture(const std::string& path);
void WarmUpPictures(GameObject* root);
// Switches the node's sprite renderer on or off.
void SetSpriteEnabled(GameObject* node, bool enabled);
void SetActive(GameObject* node, bool active);
// The text of the node's UI text element.
void SetText(GameObject* node, const std::string& text);

// Where a node is seen in the world, for things that fly to it: a UI node's canvas position converted
// through the main camera (onto z = 0), a layer's drawn picture (the centre of its sprite), or else the
// node's position. The origin for none.
Vector3 WorldSpot(GameObject* node);

// World x or y of a position marker (0 for none).
float WorldX(GameObject* marker);
float WorldY(GameObject* marker);

}  // namespace DressUpRig
