/*
 * Checks that a picture's sides, pixel count and byte count are ones the vectorisation takes.
 */
#include "vectorisation/image_bitmap.h"

namespace korvane {

bool ImageBitmapValide(const ImageBitmap& image) {
    // The sides are widened to 64 bits so that w * h and 4 * w * h are computed without 32-bit
    // overflow.
    const int64_t w = image.Largeur;
    const int64_t h = image.Hauteur;
    if (w < 1 || h < 1 || w > CoteMaxiImageBitmap || h > CoteMaxiImageBitmap) return false;
    if (w * h > PixelsMaxiImageBitmap) return false;
    return static_cast<int64_t>(image.Octets.size()) == 4 * w * h;
}

}  // namespace korvane
