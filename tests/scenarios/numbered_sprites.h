#pragma once
// Checks the lines a scenario script's `get`s printed against the numbered sprites each must show.
#include <string>
#include <vector>

struct NumberedSprite {
    std::string path;    // the node read
    std::string sprite;  // its sprite's path without the number
    int lo, hi;          // the range the number must fall in
};

// One line per expectation, in order: each a node of the given path whose sprite is the expected path
// followed by a number from lo to hi. Fails the running test otherwise.
void ExpectNumberedSprites(const std::vector<std::string>& lines,
                           const std::vector<NumberedSprite>& expected);
