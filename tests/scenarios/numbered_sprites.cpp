/*
 * Parses each printed line as JSON, splits its sprite path into text and trailing number, and
 * compares both with the expectation at the same index.
 */
#include "numbered_sprites.h"

#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

void ExpectNumberedSprites(const std::vector<std::string>& lines,
                           const std::vector<NumberedSprite>& expected) {
    ASSERT_EQ(lines.size(), expected.size())
        << "the script printed something besides its reads: " << (lines.empty() ? "" : lines.front());
    // The first group is lazy so that the second takes the whole number: "Bag_12" splits into
    // "Bag_" and "12", where a greedy group would leave only "2".
    const std::regex numbered("(.*?)([0-9]+)");
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto node = nlohmann::json::parse(lines[i]);
        ASSERT_EQ(node.value("path", ""), expected[i].path) << lines[i];
        // A null sprite becomes empty text, which fails the match below with the line shown.
        const std::string sprite = node["sprite"].is_string() ? node["sprite"].get<std::string>() : "";
        std::smatch m;
        ASSERT_TRUE(std::regex_match(sprite, m, numbered))
            << "read " << i << " (" << expected[i].path << "): " << lines[i];
        EXPECT_EQ(m[1].str(), expected[i].sprite) << "read " << i << " (" << expected[i].path << ")";
        const int n = std::stoi(m[2].str());
        EXPECT_GE(n, expected[i].lo) << sprite;
        EXPECT_LE(n, expected[i].hi) << sprite;
    }
}
