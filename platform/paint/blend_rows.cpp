/*
 * Blends rows of four-byte pixels in one of two ways. In the fast way a terms row turns fragments
 * into a source term s and a factor f, and a combine row then computes pixel * f + s without
 * needing the fragments again. That works only while neither factor reads the target pixel;
 * BlendRow takes any pair, one pixel at a time. Both ways leave a pixel unchanged where the
 * fragment's alpha is below the cutoff.
 */
#include "paint/blend_rows.h"

#include <array>
#include <cstring>
#include <utility>

#include "paint/fixed_point.h"
#include "paint/pixel_vectors.h"

namespace {
// Factors that depend on the fragment alone, in the order of the terms table.
constexpr BlendFactor kFragmentFactors[] = {BlendFactor::Zero,
                                            BlendFactor::One,
                                            BlendFactor::SrcColor,
                                            BlendFactor::SrcAlpha,
                                            BlendFactor::OneMinusSrcColor,
                                            BlendFactor::OneMinusSrcAlpha};
// Must equal the length of the list above, as it splits a table index into source and destination.
constexpr int kFragmentFactorCount = 6;

template <BlendFactor F>
inline U8x16 FragmentFactor(U8x16 fragment, U8x16 alpha) {
    if constexpr (F == BlendFactor::Zero) return U8x16{};
    if constexpr (F == BlendFactor::One) return Splat16(255);
    if constexpr (F == BlendFactor::SrcColor) return fragment;
    if constexpr (F == BlendFactor::SrcAlpha) return alpha;
    // Flipping all bits of a byte gives 255 minus its value: 200 becomes 55.
    if constexpr (F == BlendFactor::OneMinusSrcColor) return ~fragment;
    if constexpr (F == BlendFactor::OneMinusSrcAlpha) return ~alpha;
}

template <BlendFactor Src, BlendFactor Dst>
void Terms(const uint8_t* fragments, uint8_t* s, uint8_t* f, int count, unsigned cutoff) {
    // The cutoff is narrowed to a byte here, so it has to lie within 0 to 255.
    const U8x16 threshold = Splat16(static_cast<uint8_t>(cutoff));
    const uint8_t* const in[1] = {fragments};
    uint8_t* const out[2] = {s, f};
    ForEachFour(count, in, out, [&](const U8x16* frag, U8x16* terms) {
        const U8x16 alpha = AlphaOf(frag[0]);
        // A mask with all bits set where the fragment is kept. With a cutoff of 128, a fragment of
        // alpha 100 ends up with s = 0 and f = 255; a cutoff of 0 keeps every fragment.
        const U8x16 kept = AtLeast(alpha, threshold);
        U8x16 source;
        if constexpr (Src == BlendFactor::One)
            source = frag[0];
        else if constexpr (Src == BlendFactor::Zero)
            source = U8x16{};
        else
            source = Mul8(frag[0], FragmentFactor<Src>(frag[0], alpha));
        // A discarded fragment adds nothing and keeps the pixel whole.
        terms[0] = source & kept;
        terms[1] = FragmentFactor<Dst>(frag[0], alpha) | ~kept;
    });
}

// Builds one instance for each pair, with the source as the row and the destination as the column.
// Index 20 is 3 * 6 + 2, so it holds SrcAlpha with SrcColor; SelectTermsRow must compute the index
// in the same way.
template <size_t... I>
constexpr std::array<TermsRow, sizeof...(I)> MakeTermsTable(std::index_sequence<I...>) {
    return {
        &Terms<kFragmentFactors[I / kFragmentFactorCount], kFragmentFactors[I % kFragmentFactorCount]>...};
}
constexpr auto kTermsTable =
    MakeTermsTable(std::make_index_sequence<kFragmentFactorCount * kFragmentFactorCount>());

// Gives -1 for the factors that read the target pixel, as they have no place in the table.
int FragmentFactorIndex(BlendFactor f) {
    for (int i = 0; i < kFragmentFactorCount; ++i)
        if (kFragmentFactors[i] == f) return i;
    return -1;
}

// Needs no f: with destination One it is 255 throughout, and a discarded fragment has s = 0, which
// adds nothing.
void CombineAdd(const uint8_t* s, const uint8_t*, uint8_t* pixels, int count) {
    const int bytes = count * 4;
    int i = 0;
    // Handles four pixels at a time and leaves the rest to the byte loop: six pixels are 24 bytes,
    // one block of 16 and then 8 single bytes.
    for (; i + 16 <= bytes; i += 16) Store16(pixels + i, AddSat(Load16(pixels + i), Load16(s + i)));
    for (; i < bytes; ++i) pixels[i] = AddSat8(pixels[i], s[i]);
}

void CombineScale(const uint8_t* s, const uint8_t* f, uint8_t* pixels, int count) {
    const int bytes = count * 4;
    int i = 0;
    for (; i + 16 <= bytes; i += 16)
        Store16(pixels + i, AddSat(Mul8(Load16(pixels + i), Load16(f + i)), Load16(s + i)));
    for (; i < bytes; ++i) pixels[i] = AddSat8(s[i], ::Mul8(pixels[i], f[i]));
}

// Right only if f is zero for the whole row, so that nothing of the old pixels remains.
void CombineCopy(const uint8_t* s, const uint8_t*, uint8_t* pixels, int count) {
    std::memcpy(pixels, s, size_t(count) * 4);
}

uint8_t AnyFactor(BlendFactor factor, const uint8_t* f, const uint8_t* d, int c) {
    switch (factor) {
        case BlendFactor::Zero:
            return 0;
        case BlendFactor::One:
            return 255;
        case BlendFactor::DstColor:
            return d[c];
        case BlendFactor::SrcColor:
            return f[c];
        case BlendFactor::OneMinusDstColor:
            return static_cast<uint8_t>(255 - d[c]);
        case BlendFactor::SrcAlpha:
            return f[3];
        case BlendFactor::OneMinusSrcColor:
            return static_cast<uint8_t>(255 - f[c]);
        case BlendFactor::DstAlpha:
            return d[3];
        case BlendFactor::OneMinusDstAlpha:
            return static_cast<uint8_t>(255 - d[3]);
        case BlendFactor::SrcAlphaSaturate:
            // Colour channels take the smaller of the fragment's alpha and the room left in the
            // target's alpha: 200 against 255 - 100 gives 155. The alpha channel uses the full
            // factor.
            return c == 3 ? 255 : std::min<uint8_t>(f[3], static_cast<uint8_t>(255 - d[3]));
        case BlendFactor::OneMinusSrcAlpha:
            return static_cast<uint8_t>(255 - f[3]);
    }
    return 0;
}
}  // namespace

TermsRow SelectTermsRow(BlendFactor source, BlendFactor destination) {
    const int s = FragmentFactorIndex(source), d = FragmentFactorIndex(destination);
    // Null tells the caller that this pair has no terms row.
    if (s < 0 || d < 0) return nullptr;
    return kTermsTable[size_t(s * kFragmentFactorCount + d)];
}

CombineRow SelectCombineRow(BlendFactor destination, unsigned cutoff) {
    if (destination == BlendFactor::One) return &CombineAdd;
    // With a cutoff above 0 some pixels may have to survive, and only CombineScale honours their f
    // of 255.
    if (destination == BlendFactor::Zero && cutoff == 0) return &CombineCopy;
    return &CombineScale;
}

void BlendRow(const uint8_t* fragments, uint8_t* pixels, int count, BlendFactor source,
              BlendFactor destination, unsigned cutoff) {
    for (int i = 0; i < count; ++i) {
        const uint8_t* f = fragments + 4 * i;
        uint8_t* d = pixels + 4 * i;
        // Skips before anything is written, so a discarded fragment leaves all four bytes as they
        // were.
        if (f[3] < cutoff) continue;
        uint8_t out[4];
        for (int c = 0; c < 4; ++c)
            out[c] = AddSat8(::Mul8(f[c], AnyFactor(source, f, d, c)),
                             ::Mul8(d[c], AnyFactor(destination, f, d, c)));
        std::memcpy(d, out, 4);
    }
}
