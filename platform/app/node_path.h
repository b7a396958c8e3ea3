#pragma once
// Node paths of the scenario player:
//   /A/B/C          from a root of the loaded scenes (survivors of scene loads included)
//   A/B             the first segment is a node name among all loaded objects, active or not (unique)
//   #i, name[k]     child i by index; the k-th child with that name (".", ".." and the rest of a
//                   segment's forms as core/path_segment.h reads them)
//   @TYPE.FIELD[i]  (first segment) the node a field (or list entry) of the first component of TYPE
//                   refers to
//   @TYPE, @TYPE[k] (first segment) the node of the first component of TYPE, or of the k-th (from 0,
//                   in hierarchy order, active or not)
#include <string>
#include <string_view>

class Component;
class GameObject;

// The node at `path`, or null with `error` set.
GameObject* ResolveNodePath(std::string_view path, std::string& error);

// "The first component of TYPE": the first, in hierarchy order, on an object active in the hierarchy;
// when no such object has one, the first on any loaded object.
Component* FirstComponentOfType(std::string_view typeName);
