#pragma once
// Pictures for the vectorisation tests: drawings in text and rectangles in
// the coordinates of the black-and-white image (x from the left, y from the
// bottom, both from 1).

#include <cstdint>
#include <string>
#include <vector>

#include "vectorisation/etat.h"
#include "vectorisation/image_bitmap.h"

namespace korvane::test {

inline ImageBitmap ImageUnie(int32_t w, int32_t h, uint8_t r, uint8_t v, uint8_t b) {
    ImageBitmap image{w, h, std::vector<uint8_t>(static_cast<std::size_t>(4 * w * h), 0)};
    for (std::size_t k = 0; k < image.Octets.size(); k += 4) {
        image.Octets[k] = b;
        image.Octets[k + 1] = v;
        image.Octets[k + 2] = r;
    }
    return image;
}

// Pixel (row, column) from 1, the top row first.
inline void Colorier(ImageBitmap& image, int32_t ligne, int32_t colonne, uint8_t r, uint8_t v, uint8_t b) {
    const std::size_t k = static_cast<std::size_t>(((ligne - 1) * image.Largeur + colonne - 1) * 4);
    image.Octets[k] = b;
    image.Octets[k + 1] = v;
    image.Octets[k + 2] = r;
}

// '#' black, anything else white; the first text is the top row.
inline ImageBitmap ImageDessin(const std::vector<std::string>& lignes) {
    const int32_t h = static_cast<int32_t>(lignes.size());
    const int32_t w = static_cast<int32_t>(lignes.front().size());
    ImageBitmap image = ImageUnie(w, h, 255, 255, 255);
    for (int32_t r = 1; r <= h; ++r)
        for (int32_t c = 1; c <= w; ++c)
            if (lignes[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == '#')
                Colorier(image, r, c, 0, 0, 0);
    return image;
}

// Black pixels x1..x2, y1..y2 in image coordinates (y up, from 1).
struct Pave {
    int32_t x1, y1, x2, y2;
};
inline ImageBitmap ImagePaves(int32_t w, int32_t h, const std::vector<Pave>& paves) {
    ImageBitmap image = ImageUnie(w, h, 255, 255, 255);
    for (const Pave& p : paves)
        for (int32_t y = p.y1; y <= p.y2; ++y)
            for (int32_t x = p.x1; x <= p.x2; ++x) Colorier(image, h + 1 - y, x, 0, 0, 0);
    return image;
}

// Twice the signed area of a closed list of points (positive
// counter-clockwise with Y up).
template <typename Points>
double DoubleAire(const Points& p, int32_t premier, int32_t dernier) {
    double aire = 0;
    for (int32_t i = premier; i < dernier; ++i) aire += p[i].X * p[i + 1].Y - p[i + 1].X * p[i].Y;
    return aire;
}

}  // namespace korvane::test
