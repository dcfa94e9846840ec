/*
 * Moves and places sequences between the preview and the project. A double click places a copy
 * after the chain or after each selected sequence. A preview drag maps pixels back to millimetres.
 * Bit 0 of Selection marks a selected sequence. Every translation goes through TranslaterSequence,
 * which recomputes the box, so later placements read current Xmin/Xmax. Project indices are
 * 1-based, and index k is entry k-1 of donnees(), which the insertions rely on.
 */
#include "design2d/placement.h"

#include <utility>
#include <vector>

#include "core/sequences.h"

namespace korvane {

namespace {

bool estSelectionnee(const TypeSequence& s) { return (s.Selection & 1) != 0; }

// The gap after a placed sequence: CourseX / 20 for a one-point sequence.
double ecart(const TypeSequence& s, const ParametresPlacement& p) {
    // A one-point sequence has zero width; e.g. CourseX 1000 gives a gap of 50.
    return s.NombrePoints == 1 ? p.CourseX / 20.0 : 0.0;
}

// Places s after prec: a tenth of s's width right of prec, first point of s
// level with the last point of prec. Each translation is a 32-bit float.
void placerApres(const TypeSequence& prec, TypeSequence& s, const ParametresPlacement& p) {
    const double largeur = static_cast<double>(s.Xmax) - s.Xmin;
    // Example: prec.Xmax 100, s from 0 to 20 gives dx = 100 + 2 + 0 - 0 = 102.
    const float dx = static_cast<float>((prec.Xmax + 0.1 * largeur + ecart(s, p)) - s.Xmin);
    const float dy = static_cast<float>(prec.Points[prec.NombrePoints].Y - s.Points[1].Y);
    TranslaterSequence(s, dx, dy);
}

}  // namespace

SurvolApercu TesterSurvolApercu(const Tableau<TypeSequence, 1>& apercu, int32_t nombre, float x, float y) {
    SurvolApercu r;
    // Later hits overwrite Dernier, so it holds the highest index under the pointer.
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = apercu[i];
        const float tx = s.Xmin == s.Xmax ? 3.0f : 0.0f;
        const float ty = s.Ymin == s.Ymax ? 3.0f : 0.0f;
        if (s.Ymin <= y + ty && y - ty <= s.Ymax && s.Xmin <= x + tx && x - tx <= s.Xmax) {
            ++r.Nombre;
            r.Dernier = i;
        }
    }
    return r;
}

TypeSequence CopieGlissee(const TypeSequence& source, float echelleProjet) {
    TypeSequence s = source;
    // The whole Selection word is zeroed, not just bit 0.
    s.Selection = 0;
    for (TypePoint& p : s.Points) {
        p.X = p.X * echelleProjet;
        p.Y = p.Y * echelleProjet;
    }
    CalculerEncombrementSequence(s);
    return s;
}

void TranslaterSequence(TypeSequence& s, double dx, double dy) {
    for (TypePoint& p : s.Points) {
        p.X = p.X + dx;
        p.Y = p.Y + dy;
    }
    CalculerEncombrementSequence(s);
}

void PlacerCopieDansProjet(Tableau<TypeSequence, 1>& projet, int32_t& nombre, const TypeSequence& copie,
                           int32_t nbSelectionnees, const ParametresPlacement& p) {
    if (nbSelectionnees == 0) {
        // The array grows by one before the count, so projet[nombre] exists.
        projet.ReDimPreserve(nombre + 1);
        ++nombre;
        TypeSequence& s = projet[nombre];
        s = copie;
        if (nombre == 1) {
            // The corner offsets are summed in double and only the move is rounded to float.
            const float dx = static_cast<float>(
                static_cast<double>(p.MargesInterieuresBlocX) + p.MargeOrigineBloc - s.Xmin);
            const float dy = static_cast<float>(
                static_cast<double>(p.MargeFilPlateau) + p.MargesInterieuresBlocY - s.Ymin);
            TranslaterSequence(s, dx, dy);
        } else {
            placerApres(projet[nombre - 1], s, p);
        }
        return;
    }

    std::vector<TypeSequence>& v = projet.donnees();
    v.resize(static_cast<std::size_t>(nombre));
    for (int32_t i = 1; i <= nombre; ++i) {
        if (!estSelectionnee(projet[i])) continue;
        // Insertion at entry i puts the copy at index i+1, right after the selected sequence;
        // nombre grows so the loop also reaches the shifted tail.
        v.insert(v.begin() + i, copie);
        ++nombre;
        TypeSequence& c = projet[i + 1];
        placerApres(projet[i], c, p);
        if (i + 1 == nombre) break;  // the copy ends the list
        // The followers move together along X to start after the copy.
        const TypeSequence& f = projet[i + 2];
        const double largeurF = static_cast<double>(f.Xmax) - f.Xmin;
        // One dx for all followers keeps their mutual spacing; Y is untouched.
        const float dx = static_cast<float>((c.Xmax + 0.1 * largeurF + ecart(f, p)) - f.Xmin);
        for (int32_t k = i + 2; k <= nombre; ++k) TranslaterSequence(projet[k], dx, 0);
        // With the loop's own ++i, this steps over the copy to the original follower.
        ++i;  // the copy is not selected: go on after it
    }
}

void DeplacerSequenceSource(TypeSequence& source, const TypeSequence& apercu, float dx, float dy,
                            int32_t largeur, int32_t hauteur, float centreX, float centreY, float echelle) {
    const double w2 = largeur / 2.0, h2 = hauteur / 2.0;
    // apercu must hold at least source.NombrePoints points in the same order. Example: largeur
    // 400, pixel X 250, dx 0, echelle 2, centreX 10 give (250 - 200) / 2 + 10 = 35 mm.
    for (int32_t j = 1; j <= source.NombrePoints; ++j) {
        source.Points[j].X = ((apercu.Points[j].X + dx) - w2) / echelle + centreX;
        source.Points[j].Y = ((apercu.Points[j].Y + dy) - h2) / echelle + centreY;
    }
    CalculerEncombrementSequence(source);
}

void DeselectionnerTout(Tableau<TypeSequence, 1>& projet, int32_t nombre, int32_t& nbSelectionnees) {
    for (int32_t i = 1; i <= nombre; ++i)
        if (estSelectionnee(projet[i])) projet[i].Selection = static_cast<int16_t>(projet[i].Selection - 1);
    nbSelectionnees = 0;
}

}  // namespace korvane
