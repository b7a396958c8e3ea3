#pragma once
// Instantiate: a copy of a live node tree. Every node of the tree is copied with its name, active flag,
// transform and components (each with its enabled flag and the values of its registered fields);
// references that point into the copied tree (node and component fields, lists of them, button
// bindings) are re-pointed to the copies, references outside it are kept.
//
// The copy is woken at once like a prefab instance: Awake and OnEnable run before this returns (when it
// is active), Start with the next frame. A component's state that is not a registered field starts as a
// new component's.
#include "core/math.h"

class GameObject;
class Transform;

// A copy of `original` under `parent` (a new root of the active scene when null), at the original's
// local place. Null (with a logged error) when `original` is null or being destroyed.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
// The same, placed at a world position with a rotation about z in degrees.
GameObject* Instantiate(GameObject* original, Vector3 worldPosition, float rotationZ,
                        Transform* parent = nullptr);
