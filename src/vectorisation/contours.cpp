#include "vectorisation/contours.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace korvane {

namespace {

constexpr int16_t PlusX = 0;
constexpr int16_t PlusY = 1;
constexpr int16_t MoinsX = 2;
constexpr int16_t MoinsY = 3;

// Follows the boundary of the object whose lowest, leftmost pixel is (x0, y0).
// The corners are gathered in trace, which keeps its storage from one contour
// to the next, and the contour gets them in storage of its exact size: no
// growth of each contour's array, and no room left unused in it.
TypeContour SuivreContour(int32_t x0, int32_t y0, std::vector<TypeSommetContour>& sommets) {
    const uint8_t* image = ImageNoirBlanc.adresse(0, 0);
    const std::size_t pas = static_cast<std::size_t>(ImageNoirBlanc.UBound1()) + 1;
    auto objet = [&](int32_t x, int32_t y) {
        return image[static_cast<std::size_t>(y) * pas + static_cast<std::size_t>(x)] == 1;
    };
    sommets.clear();
    sommets.push_back({static_cast<float>(x0), static_cast<float>(y0), PlusX});
    sommets.push_back({static_cast<float>(x0 + 1), static_cast<float>(y0), PlusX});
    int32_t cx = x0 + 1;
    int32_t cy = y0;
    int16_t d = PlusX;
    do {
        // The pixel ahead on the left (A) and ahead on the right (B).
        bool a = false;
        bool b = false;
        switch (d) {
            case PlusX:
                a = objet(cx, cy);
                if (a) b = objet(cx, cy - 1);
                break;
            case PlusY:
                a = objet(cx - 1, cy);
                if (a) b = objet(cx, cy);
                break;
            case MoinsX:
                a = objet(cx - 1, cy - 1);
                if (a) b = objet(cx - 1, cy);
                break;
            default:
                a = objet(cx, cy - 1);
                if (a) b = objet(cx - 1, cy - 1);
                break;
        }
        if (!a)
            d = static_cast<int16_t>((d + 1) % 4);
        else if (b)
            d = static_cast<int16_t>((d + 3) % 4);
        switch (d) {
            case PlusX: ++cx; break;
            case PlusY: ++cy; break;
            case MoinsX: --cx; break;
            default: --cy; break;
        }
        sommets.push_back({static_cast<float>(cx), static_cast<float>(cy), d});
    } while (cx != x0 || cy != y0);
    TypeContour contour;
    contour.Sommets.donnees().assign(sommets.begin(), sommets.end());
    contour.NombreSommets = static_cast<int32_t>(sommets.size());
    return contour;
}

}  // namespace

ErreurVectorisation FormerCouplesContour(TypeContour& contour) {
    contour.Couples.Erase();
    const int32_t n = std::min(contour.NombreSommets, contour.Sommets.UBound());
    std::vector<int32_t> haut;
    std::vector<int32_t> bas;
    for (int32_t i = 1; i <= n; ++i) {
        if (contour.Sommets[i].Direction == PlusY) haut.push_back(i);
        if (contour.Sommets[i].Direction == MoinsY) bas.push_back(i);
    }
    if (haut.size() != bas.size()) return ErreurVectorisation::NombresVecteursDifferents;
    // The -Y corners by row, then by X, then in corner order: each +Y corner
    // finds its partner by a binary search in its row below.
    auto avant = [&](int32_t i, int32_t j) {
        const TypeSommetContour& a = contour.Sommets[i];
        const TypeSommetContour& b = contour.Sommets[j];
        if (a.Y != b.Y) return a.Y < b.Y;
        if (a.X != b.X) return a.X < b.X;
        return i < j;
    };
    std::sort(bas.begin(), bas.end(), avant);
    std::vector<TypeCoupleContour>& couples = contour.Couples.donnees();
    couples.reserve(haut.size());
    for (int32_t iu : haut) {
        const TypeSommetContour& u = contour.Sommets[iu];
        const float rangee = u.Y - 1;
        // First -Y corner at or past (u.X, row): the one before it, if in the
        // row, has the greatest X below u.X.
        auto it = std::partition_point(bas.begin(), bas.end(), [&](int32_t i) {
            const TypeSommetContour& d = contour.Sommets[i];
            return d.Y < rangee || (d.Y == rangee && d.X < u.X);
        });
        if (it == bas.begin() || contour.Sommets[*std::prev(it)].Y != rangee) {
            contour.Couples.Erase();
            return ErreurVectorisation::CoupleImpossible;
        }
        --it;
        // Of equal X, the first in corner order.
        const float x = contour.Sommets[*it].X;
        while (it != bas.begin() && contour.Sommets[*std::prev(it)].Y == rangee &&
               contour.Sommets[*std::prev(it)].X == x)
            --it;
        couples.push_back({u, contour.Sommets[*it]});
    }
    return ErreurVectorisation::Aucune;
}

void TraiterInterieurContour(const TypeContour& contour, int16_t optionInterieur) {
    const int32_t w = ImageNoirBlanc.UBound1() - 1;
    const int32_t h = ImageNoirBlanc.UBound2() - 1;
    for (const TypeCoupleContour& couple : contour.Couples) {
        const int32_t y = static_cast<int32_t>(couple.Bas.Y);
        if (y < 1 || y > h) continue;
        const int32_t debut = std::max(static_cast<int32_t>(couple.Bas.X), 1);
        const int32_t fin = std::min(static_cast<int32_t>(couple.Haut.X) - 1, w);
        if (fin < debut) continue;
        uint8_t* pixel = ImageNoirBlanc.adresse(debut, y);
        const std::size_t nombre = static_cast<std::size_t>(fin - debut + 1);
        if (optionInterieur == InterieurInverser) {
            for (std::size_t i = 0; i < nombre; ++i) pixel[i] = pixel[i] == 0 ? 1 : 0;
        } else {
            std::memset(pixel, 0, nombre);
        }
    }
}

int32_t TrouverContours(int16_t optionInterieur, ErreurVectorisation* erreur) {
    auto echec = [&](ErreurVectorisation e) {
        if (erreur) *erreur = e;
        return -1;
    };
    if (erreur) *erreur = ErreurVectorisation::Aucune;
    NbContours = 0;
    Contours.Erase();
    if (ImageNoirBlanc.empty()) return 0;
    const int32_t largeur = ImageNoirBlanc.UBound1() + 1;  // W + 2
    const int32_t hauteur = ImageNoirBlanc.UBound2() + 1;  // H + 2
    // The scan resumes where the last contour started: everything below that
    // row and left of it in that row is background, and stays so.
    int32_t ys = 0;
    int32_t xs = 0;
    std::vector<TypeSommetContour> trace;
    try {
        for (;;) {
            int32_t x0 = -1;
            int32_t y0 = -1;
            for (int32_t y = ys; y < hauteur && x0 < 0; ++y) {
                const int32_t debut = y == ys ? xs : 0;
                const uint8_t* ligne = ImageNoirBlanc.adresse(0, y);
                const void* trouve = std::memchr(ligne + debut, 1, static_cast<std::size_t>(largeur - debut));
                if (trouve) {
                    x0 = static_cast<int32_t>(static_cast<const uint8_t*>(trouve) - ligne);
                    y0 = y;
                }
            }
            if (x0 < 0) return NbContours;
            if (NbContours >= NbContoursMaxi) return echec(ErreurVectorisation::TropDeContours);
            Contours.donnees().push_back(SuivreContour(x0, y0, trace));
            ++NbContours;
            TypeContour& contour = Contours[NbContours];
            const ErreurVectorisation e = FormerCouplesContour(contour);
            if (e != ErreurVectorisation::Aucune) return echec(e);
            TraiterInterieurContour(contour, optionInterieur);
            ys = y0;
            xs = x0;
        }
    } catch (const std::bad_alloc&) {
        return echec(ErreurVectorisation::MemoireInsuffisante);
    }
}

}  // namespace korvane
