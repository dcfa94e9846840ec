#pragma once
// Pages for the vectorisation tests and benchmark: black-and-white bitmaps
// built from fixed seeds, and the picture the window keeps for each.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "vectorisation/image_bitmap.h"

namespace korvane::test {

// A black-and-white bitmap, 1 = black, rows from the top.
struct Masque {
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint8_t> noir;

    Masque(int l, int h) : largeur(l), hauteur(h), noir(static_cast<std::size_t>(l) * h, 0) {}
    uint8_t& at(int x, int y) { return noir[static_cast<std::size_t>(y) * largeur + x]; }
    uint8_t at(int x, int y) const { return noir[static_cast<std::size_t>(y) * largeur + x]; }
    // Black over columns x1..x2 and rows y1..y2 (from 0, top row first).
    void Remplir(int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) at(x, y) = 1;
    }
};

// Filled ellipses, turned at random, whose half axes run from 3 to 60 pixels
// (more small than large ones); 3,000 per 4000 x 4000 pixels.
inline Masque Taches(int cote) {
    Masque m(cote, cote);
    const int nombre = static_cast<int>(std::lround(3000.0 * cote / 4000.0 * cote / 4000.0));
    std::mt19937 alea(2026);
    std::uniform_real_distribution<double> unite(0, 1);
    for (int i = 0; i < nombre; ++i) {
        const double cx = unite(alea) * cote;
        const double cy = unite(alea) * cote;
        const double a = 3 * std::pow(20.0, unite(alea));
        const double b = a * (0.4 + 0.6 * unite(alea));
        const double angle = unite(alea) * 3.14159265358979;
        const double c = std::cos(angle), s = std::sin(angle);
        const int x1 = std::max(0, static_cast<int>(cx - a)), x2 = std::min(cote - 1, static_cast<int>(cx + a));
        const int y1 = std::max(0, static_cast<int>(cy - a)), y2 = std::min(cote - 1, static_cast<int>(cy + a));
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double u = (dx * c + dy * s) / a, v = (dy * c - dx * s) / b;
                if (u * u + v * v <= 1) m.at(x, y) = 1;
            }
    }
    return m;
}

// 40 rectangles of 150 to 900 pixels a side, some overlapping.
inline Masque Rectangles(int cote) {
    Masque m(cote, cote);
    std::mt19937 alea(1966);
    std::uniform_int_distribution<int> taille(150, 900);
    for (int i = 0; i < 40; ++i) {
        const int w = taille(alea), h = taille(alea);
        const int x1 = std::uniform_int_distribution<int>(0, cote - w)(alea);
        const int y1 = std::uniform_int_distribution<int>(0, cote - h)(alea);
        m.Remplir(x1, y1, x1 + w - 1, y1 + h - 1);
    }
    return m;
}

// Horizontal bars across the whole width, one straight run of the fitting
// along each long side: nombre bars of epaisseur rows, ecart white rows
// apart, the first below marge white rows.
inline Masque Barres(int largeur, int hauteur, int nombre, int epaisseur, int ecart, int marge) {
    Masque m(largeur, hauteur);
    for (int i = 0; i < nombre; ++i) {
        const int y1 = marge + i * (epaisseur + ecart);
        m.Remplir(0, y1, largeur - 1, y1 + epaisseur - 1);
    }
    return m;
}

// A bar of 5 rows and the given length in a picture of 9 rows.
inline Masque Barre(int longueur) { return Barres(longueur, 9, 1, 5, 0, 2); }

// The 16,000 x 200 page of 50 bars of 2 rows, 2 rows apart.
inline Masque PageDeBarres() { return Barres(16000, 200, 50, 2, 2, 1); }

// The picture the window keeps: 4 bytes a pixel, black or white.
inline ImageBitmap ImageDe(const Masque& m) {
    ImageBitmap image{m.largeur, m.hauteur, std::vector<uint8_t>(4 * m.noir.size(), 255)};
    for (std::size_t i = 0; i < m.noir.size(); ++i)
        if (m.noir[i]) image.Octets[4 * i] = image.Octets[4 * i + 1] = image.Octets[4 * i + 2] = 0;
    return image;
}

}  // namespace korvane::test
