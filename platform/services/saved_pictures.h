#pragma once
// SavedPictures: where the game keeps pictures the player saves. The folder is the user's pictures
// folder as `xdg-user-dir PICTURES` names it, or ~/Pictures when that names none (or only the home
// folder itself), with a "Bridal Duel" folder inside; a new picture never replaces an earlier one.
//
//   std::string error;
//   if (const auto file = SavedPictures::NewFile("Bridal look", error)) Write(*file);
#include <filesystem>
#include <optional>
#include <string>

class SavedPictures {
  public:
    static constexpr const char* kFolder = "Bridal Duel";

    // The user's pictures folder; nothing (with the reason) when neither source names one.
    static std::optional<std::filesystem::path> PicturesFolder(std::string& error);

    // A new, empty PNG file in the game's folder (created when missing), named `stem` with the local
    // date and time, and " (2)", " (3)", ... when that name is taken; it is created here, so no later
    // save can choose it. Nothing, with the reason, when the folder or the file cannot be made.
    static std::optional<std::filesystem::path> NewFile(const std::string& stem, std::string& error);
};
