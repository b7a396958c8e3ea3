#pragma once
// Screenshot: the current frame drawn offscreen at 540 × 960 (the game's default window size) and
// written as a PNG file. It draws what the window would show, without running a frame; or the world
// alone, as a picture of the scene without its UI.
#include <string>

class Screenshot {
  public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // False with a message naming the file when it cannot be drawn or written.
    static bool Write(const std::string& path, std::string& error);
    static bool WriteWorld(const std::string& path, std::string& error);

  private:
    static bool Save(const std::string& path, bool worldOnly, std::string& error);
};
