#pragma once
// One segment of a node path, read the same way in scene files and by the scenario player:
//
//   "name"      the first child of that name
//   "name[k]"   the k-th child of that name (from 0)
//   "#i"        child i (from 0)
//   ".", ".."   the node itself, its parent
//
// Text with brackets of another shape ("Foo[x]", "[2]") is a plain name; "#" without a number is no
// segment.
#include <cstddef>
#include <string>
#include <string_view>

struct PathSegment {
    enum Kind { Name, Index, Parent, Self } kind = Name;
    std::string name;
    size_t k = 0;  // the child index, or which child of that name
};

// False with `error` saying why when `text` is no segment (empty, or "#" without a number).
bool ParsePathSegment(std::string_view text, PathSegment& segment, std::string& error);
