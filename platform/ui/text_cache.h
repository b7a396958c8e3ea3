#pragma once
// TextCache: texts rendered into textures with SDL2_ttf in the default font, DejaVu Sans (Debian's
// fonts-dejavu-core). A text is rendered white and tinted when drawn, so one texture serves every
// colour; it is rendered once per string, pixel size, wrap width and line alignment and kept while it
// is drawn. Texts not drawn for a few seconds are let go.
//
// A font that cannot be opened is logged once and no text is drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "resources/texture.h"

struct _TTF_Font;

class TextCache {
  public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Lines of a wrapped text line up to the left, the centre or the right of the text's block.
    enum class LineAlign : uint8_t { Left, Center, Right };

    struct Rendered {
        std::shared_ptr<Texture> texture;  // white glyphs on transparent pixels
        int width = 0, height = 0;
        // Where the last line's glyphs end, in pixels from the left (the lines are aligned inside the
        // width): where a caret after the text goes.
        int lastLineEnd = 0;
    };

    static TextCache& Instance();

    // The rendered text (null for an empty text, a text the font cannot render, or without a font).
    // Lines wrap at `wrapWidth` pixels (at words where possible) and at line breaks.
    const Rendered* Get(std::string_view text, int pixelSize, int wrapWidth, LineAlign align);
    // The height of one line at the pixel size (0 without a font).
    int LineHeight(int pixelSize);

    // Called once per drawn frame: lets go of the texts not drawn lately.
    void EndFrame();
    size_t size() const { return entries_.size(); }

    ~TextCache();

  private:
    // Where the last line of `text`, rendered `width` pixels wide and aligned by `align`, ends.
    int LastLineEnd(const std::string& text, int width, LineAlign align);
    TextCache() = default;
    bool Open();

    struct Key {
        std::string text;
        int size, wrap;
        LineAlign align;
    };
    struct KeyView {
        std::string_view text;
        int size, wrap;
        LineAlign align;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.size, k.wrap, k.align}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.size, k.wrap, k.align}; }
        static const KeyView& View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView& x = View(a);
            const KeyView& y = View(b);
            return x.size == y.size && x.wrap == y.wrap && x.align == y.align && x.text == y.text;
        }
    };
    struct Entry {
        std::unique_ptr<Rendered> rendered;  // null when the text could not be rendered
        uint64_t lastUsed = 0;
    };

    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    _TTF_Font* font_ = nullptr;
    bool failed_ = false;
    uint64_t frame_ = 0;
};
