/*
 * Edits the selected sequences of a project list, where bit 0 of Selection marks a sequence as
 * selected. Functions that add or remove sequences first resize the underlying vector to nombre,
 * so its positions match indices 1..nombre. They then write the new count back to nombre.
 */
#include "design2d/edition.h"

#include <algorithm>
#include <vector>

#include "core/sequences.h"
#include "design2d/placement.h"

namespace korvane {

namespace {

bool estSelectionnee(const TypeSequence& s) { return (s.Selection & 1) != 0; }

}  // namespace

int32_t InsererPointsJonction(Tableau<TypeSequence, 1>& projet, int32_t& nombre, int32_t nbSelectionnees) {
    // With fewer than two selected, nbSelectionnees is returned unchanged and the storage is not
    // touched.
    if (nbSelectionnees < 2) return nbSelectionnees;
    std::vector<TypeSequence>& v = projet.donnees();
    // Index i maps to v[i - 1], so inserting at offset i places the new sequence right after
    // sequence i.
    v.resize(static_cast<std::size_t>(nombre));
    // The inserted points, by their place in the list.
    std::vector<bool> nouveau(v.size(), false);
    int32_t inseres = 0;
    for (int32_t i = 1; i < nombre; ++i) {
        if (!estSelectionnee(projet[i]) || !estSelectionnee(projet[i + 1])) continue;
        const TypePoint& fin = projet[i].Points[projet[i].NombrePoints];
        // The junction point copies every field of the next sequence's first point except the
        // coordinates. Example: an end at (10,0) and a start at (20,4) give (15,2).
        TypePoint p = projet[i + 1].Points[1];
        p.X = (fin.X + p.X) / 2;
        p.Y = (fin.Y + p.Y) / 2;
        TypeSequence s;
        s.NombrePoints = 1;
        s.Points.push_back(p);
        v.insert(v.begin() + i, std::move(s));
        nouveau.insert(nouveau.begin() + i, true);
        ++nombre;
        ++inseres;
        // With A, B and C all selected, a point is inserted between A and B, then between B and C.
        // The loop bound uses the updated nombre.
        ++i;  // the next pair starts at the sequence that followed
    }
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = projet[i];
        // Afterwards only the inserted junction points are selected.
        s.Selection = static_cast<int16_t>(nouveau[static_cast<std::size_t>(i - 1)] ? s.Selection | 1 : s.Selection & ~1);
        CalculerEncombrementSequence(s);
    }
    return inseres;
}

bool DupliquerSelection(Tableau<TypeSequence, 1>& projet, int32_t& nombre) {
    const int32_t n = nombre;
    std::vector<TypeSequence>& v = projet.donnees();
    v.resize(static_cast<std::size_t>(n));
    bool copie = false;
    for (int32_t i = 1; i <= n; ++i) {
        if (!estSelectionnee(projet[i])) continue;
        // The copy is taken before the original is deselected, so the copies, offset by 30 in X
        // and Y and appended after all originals, stay selected.
        TypeSequence c = projet[i];
        projet[i].Selection = static_cast<int16_t>(projet[i].Selection & ~1);
        TranslaterSequence(c, 30, 30);
        v.push_back(std::move(c));
        copie = true;
    }
    nombre = static_cast<int32_t>(v.size());
    return copie;
}

void InverserSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre) {
    // The selected sequences swap their order, then each one reverses its own points.
    InverserOrdreSequencesSelectionnees(projet, nombre);
    for (int32_t i = 1; i <= nombre; ++i)
        if (estSelectionnee(projet[i])) InverserSequence(projet[i]);
}

Suppression SupprimerSelection(Tableau<TypeSequence, 1>& projet, int32_t& nombre) {
    if (nombre < 1) return Suppression::Rien;
    std::vector<TypeSequence>& v = projet.donnees();
    v.resize(static_cast<std::size_t>(nombre));
    // remove_if keeps the order of the remaining sequences. Tout is returned when every sequence
    // was selected.
    v.erase(std::remove_if(v.begin(), v.end(), estSelectionnee), v.end());
    nombre = static_cast<int32_t>(v.size());
    return nombre == 0 ? Suppression::Tout : Suppression::Partie;
}

bool MiroirSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre) {
    bool premiere = true;
    float xa = 0, xb = 0;
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = projet[i];
        if (!estSelectionnee(s)) continue;
        // The mirror axis is the middle of the union of the selected boxes; for example, xa = 0
        // and xb = 100 map x = 30 to 70.
        if (premiere || s.Xmin < xa) xa = s.Xmin;
        if (premiere || s.Xmax > xb) xb = s.Xmax;
        premiere = false;
    }
    // With nothing selected, nothing changes.
    if (premiere) return false;
    const double somme = static_cast<double>(xa) + xb;
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = projet[i];
        if (estSelectionnee(s))
            for (TypePoint& p : s.Points) p.X = somme - p.X;
        CalculerEncombrementSequence(s);
    }
    return true;
}

}  // namespace korvane
