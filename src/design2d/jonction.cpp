/*
 * Picks how a dragged sequence joins the project chain, then drops it there. DecalageSurPointeur
 * gives the offset from the sequence's box centre to the pointer. ChoisirJonction uses that offset
 * to compare the dragged sequence's free ends with the chain's free ends and returns a two-letter
 * code. DeposerSequence translates by the same offset and appends or inserts by that code. Points
 * are rounded to 32-bit floats before distances are measured in double.
 */
#include "design2d/jonction.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/sequences.h"
#include "design2d/placement.h"

namespace korvane {

namespace {

struct Point32 {
    float x, y;
};

double distance(Point32 a, Point32 b) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The offset is added in double and only the sum is rounded to float.
Point32 point32(const TypePoint& p, float dx = 0, float dy = 0) {
    return {static_cast<float>(p.X + dx), static_cast<float>(p.Y + dy)};
}

}  // namespace

// The box is recomputed so the centre is current; e.g. box X 10..30 and pointer x 50 give
// decalageX = 30.
void DecalageSurPointeur(TypeSequence& glissee, float x, float y, float& decalageX, float& decalageY) {
    CalculerEncombrementSequence(glissee);
    decalageX = x - (glissee.Xmin + glissee.Xmax) / 2;
    decalageY = y - (glissee.Ymin + glissee.Ymax) / 2;
}

bool ChoisirJonction(const TypeSequence& glissee, float decalageX, float decalageY,
                     const Tableau<TypeSequence, 1>& projet, int32_t nombre, ChoixJonction& choix) {
    // Both sides need at least one point, since the first and last points are read below.
    if (nombre < 1 || glissee.NombrePoints < 1) return false;
    const Point32 f = point32(glissee.Points[1], decalageX, decalageY);
    const Point32 l = point32(glissee.Points[glissee.NombrePoints], decalageX, decalageY);
    const TypeSequence& derniere = projet[nombre];
    const Point32 e = point32(derniere.Points[derniere.NombrePoints]);
    const Point32 s = point32(projet[1].Points[1]);
    const double dLE = distance(l, e), dFE = distance(f, e), dLS = distance(l, s), dFS = distance(f, s);
    const bool glisseeFermee = distance(f, l) <= 0.0001;
    const bool chaineFermee = distance(e, s) <= 0.0001;

    std::string code;
    // Both ends are open, so only a strictly smallest distance is chosen; e.g. dLE 2, dFE 5, dLS
    // 2, dFS 9 tie between AC and BC, so the call returns false.
    if (!glisseeFermee && !chaineFermee) {
        const double d[4] = {dLE, dFE, dLS, dFS};
        const char* codes[4] = {"AC", "AD", "BC", "BD"};
        for (int k = 0; k < 4; ++k) {
            bool plusPetite = true;
            for (int m = 0; m < 4; ++m)
                if (m != k && !(d[k] < d[m])) plusPetite = false;
            if (plusPetite) code = codes[k];
        }
        if (code.empty()) return false;
    } else if (glisseeFermee && !chaineFermee) {
        // With the dragged ends together, only the chain end matters; a tie goes to BC.
        code = dFE < dFS ? "AD" : "BC";
    } else if (!glisseeFermee) {
        // With the chain's ends together, the nearer dragged end decides; a tie goes to BC.
        code = dFE < dLE ? "AD" : "BC";
    } else {
        code = "BC";
    }
    choix.Code = code;
    const Point32 bout = code[0] == 'A' ? e : s;
    const Point32 sien = code[1] == 'C' ? l : f;
    choix.X1 = bout.x;
    choix.Y1 = bout.y;
    choix.X2 = sien.x;
    choix.Y2 = sien.y;
    return true;
}

bool DeposerSequence(Tableau<TypeSequence, 1>& projet, int32_t& nombre, TypeSequence glissee, float x, float y,
                     const std::string& code) {
    const bool connu = code == "AC" || code == "AD" || code == "BC" || code == "BD";
    if (nombre > 0 && !connu) return false;
    float dx = 0, dy = 0;
    DecalageSurPointeur(glissee, x, y, dx, dy);
    TranslaterSequence(glissee, dx, dy);

    std::vector<TypeSequence>& v = projet.donnees();
    // Trims storage to the counted sequences, so push_back lands right after the last one and
    // insert lands before the first.
    v.resize(static_cast<std::size_t>(nombre));
    if (nombre == 0) {
        v.push_back(std::move(glissee));
    } else if (code[0] == 'A') {
        // AC joins the chain end to the dragged last point, so the sequence is reversed to start
        // there.
        if (code == "AC") InverserSequence(glissee);
        v.push_back(std::move(glissee));
    } else {
        // BD joins the chain start to the dragged first point, so the sequence is reversed to end
        // there.
        if (code == "BD") InverserSequence(glissee);
        v.insert(v.begin(), std::move(glissee));
    }
    ++nombre;
    return true;
}

}  // namespace korvane
