#pragma once
// The plain picture every image of the vectorisation window is read into,
// whatever its file held (depth, palette, alpha): W x H pixels of 4 bytes,
// blue, green, red and one unused byte, in rows of 4 x W bytes, top row first,
// with no gap between rows.

#include <cstdint>
#include <vector>

namespace korvane {

struct ImageBitmap {
    int32_t Largeur = 0;  // W, pixels
    int32_t Hauteur = 0;  // H, pixels
    std::vector<uint8_t> Octets;

    bool operator==(const ImageBitmap&) const = default;
};

// The largest side the vectorisation takes; the corner coordinates of a
// traced contour stay exact as 32-bit floats well beyond it.
inline constexpr int32_t CoteMaxiImageBitmap = 65536;
// The largest pixel count: 4 x W x H bytes must fit the 32-bit byte count.
inline constexpr int64_t PixelsMaxiImageBitmap = 400'000'000;

// True when both sides are at least 1 and within the bounds above, and the
// bytes hold exactly 4 x W x H bytes.
bool ImageBitmapValide(const ImageBitmap& image);

}  // namespace korvane
