/*
 * Moves sequences between the raw point array PointsBruts and the editor's two lists.
 * ConstruireSequencesCPX splits the raw points into the imported list, and the insert and append
 * procedures copy selected imported sequences into the final list. RenvoyerSequencesFinales then
 * joins the final list back into PointsBruts and empties all four lists. Insertion places each
 * copy next to a selected final item and shifts that item's neighbours, measuring with boxes
 * recomputed on copies by AvecBoite. NombreSequencesBrutes counts with the same splitting rule,
 * reading PointsBruts, which ConstruireSequencesCPX overwrites for dxf imports.
 */
#include "design4x/sequences_listes.h"

#include <algorithm>

#include "core/etat.h"
#include "core/import_profil.h"
#include "core/sequences.h"
#include "core/simplification.h"
#include "design4x/sequences_vue.h"
#include "messages/messages.h"

namespace korvane {

namespace {

// Gap left between neighbours: 10 % of a width.
double Ecart(const TypeSequence& s) { return 0.1 * static_cast<float>(s.Xmax - s.Xmin); }

// The box is recomputed after the shift, since InsererUne reads Xmin and Xmax of the moved copy
// right after.
void Decaler(TypeSequence& s, float dx, float dy) {
    for (int j = 1; j <= s.NombrePoints; ++j) {
        s.Points[j].X += dx;
        s.Points[j].Y += dy;
    }
    CalculerEncombrementSequenceCPX(s);
}

// A copy of a sequence with its box from its current points.
TypeSequence AvecBoite(TypeSequence s) {
    CalculerEncombrementSequenceCPX(s);
    return s;
}

// Room for one more item at place `place` (1-based): the items from there on
// move one place towards the end.
void OuvrirPlace(EtatSequencesCPX& e, int32_t place) {
    e.NbSequencesFinales += 1;
    e.SequencesFinales.ReDimPreserve(e.NbSequencesFinales);
    auto& v = e.SequencesFinales.donnees();
    // A B C with place 2 grows to A B C _, and the rotation gives A _ B C.
    std::rotate(v.begin() + (place - 1), v.end() - 1, v.end());
    v[static_cast<std::size_t>(place - 1)] = TypeSequence{};
}

void InsererUne(EtatSequencesCPX& e, const TypeSequence& source, int index) {
    if (e.NbSequencesFinales == 0) {
        e.NbSequencesFinales = 1;
        e.SequencesFinales.ReDim(1);
        e.SequencesFinales[1] = AvecBoite(source);
        e.SequencesFinales[1].Selection = 1;
        return;
    }
    int32_t p = 0;
    for (int32_t k = 1; k <= e.NbSequencesFinales; ++k) {
        if (e.SequencesFinales[k].Selection == 1) {
            p = k;
            break;
        }
    }
    // The insert buttons need one selected final item; without one the copy
    // goes after the last item.
    if (p == 0) p = e.NbSequencesFinales;
    // The anchor is deselected while the new copy is selected, so the next insertion anchors on
    // the copy unless an earlier item is selected.
    e.SequencesFinales[p].Selection = 0;
    const TypeSequence S = AvecBoite(e.SequencesFinales[p]);
    TypeSequence N = AvecBoite(source);

    if (index == InsererAvant) {
        // S.Xmin 100 and N spanning 0 to 20 give a gap of 2 and dx 78, so N spans 78 to 98, its
        // right edge 2 mm left of S.
        const auto dx = static_cast<float>(S.Xmin - (N.Xmax + Ecart(N)));
        // Aligns N's first point with S's last point in Y, so the link from S's end to N's start
        // is horizontal.
        const auto dy = static_cast<float>(S.Points[S.NombrePoints].Y - N.Points[1].Y);
        Decaler(N, dx, dy);
        N.Selection = 1;
        const int32_t place = p + 1;
        OuvrirPlace(e, place);
        e.SequencesFinales[place] = N;
        if (place < e.NbSequencesFinales) {
            const TypeSequence F = AvecBoite(e.SequencesFinales[place + 1]);
            // The items from place + 1 on, starting with the old neighbour F, move together so
            // that F's right edge sits 10 % of F's width left of N.
            const auto dx2 = static_cast<float>(N.Xmin - (F.Xmax + Ecart(F)));
            for (int32_t k = place + 1; k <= e.NbSequencesFinales; ++k) Decaler(e.SequencesFinales[k], dx2, 0);
        }
    } else {
        // N's left edge lands 10 % of N's width past S.Xmax; dy aligns N's last point with S's
        // first point in Y.
        const auto dx = static_cast<float>(S.Xmax + Ecart(N) - N.Xmin);
        const auto dy = static_cast<float>(S.Points[1].Y - N.Points[N.NombrePoints].Y);
        Decaler(N, dx, dy);
        N.Selection = 1;
        // N takes place p and S moves to p + 1, so N comes before S in path order.
        OuvrirPlace(e, p);
        e.SequencesFinales[p] = N;
        if (p > 1) {
            const TypeSequence P = AvecBoite(e.SequencesFinales[p - 1]);
            // Items 1 to p - 1 move together so that item p - 1's left edge sits 10 % of N's width
            // right of N.
            const auto dx2 = static_cast<float>(N.Xmax + Ecart(N) - P.Xmin);
            for (int32_t k = 1; k <= p - 1; ++k) Decaler(e.SequencesFinales[k], dx2, 0);
        }
    }
}

}  // namespace

void CalculerEncombrementSequenceCPX(TypeSequence& sequence) { CalculerEncombrementSequence(sequence); }

int32_t NombreSequencesBrutes() {
    const int n = PointsBruts.Count();
    if (n == 0) return 0;
    // Equal codes at the first and last point make one sequence whatever lies between, as in
    // ConstruireSequencesCPX; codes 1, 2, 1 count 1.
    if (PointsBruts[0].CodeSequence == PointsBruts[n - 1].CodeSequence) return 1;
    int32_t nombre = 1;
    // Otherwise each change of code starts a new sequence: codes 1, 1, 2, 2, 3 count 3.
    for (int i = 1; i < n; ++i) nombre += PointsBruts[i].CodeSequence != PointsBruts[i - 1].CodeSequence;
    return nombre;
}

std::string MessageSequencesTropNombreuses(int32_t nombre) {
    return TexteAjoute("sequences_trop_nombreuses") + "\r\n\r\n" + TexteAjoute("sequences_nombre_polylignes") + " " +
           std::to_string(nombre) + "\r\n" + TexteAjoute("sequences_limite_polylignes") + " " +
           std::to_string(MaxSequencesEditeur);
}

std::string TitreSequencesTropNombreuses() { return TitreAjoute("sequences_trop_nombreuses"); }

void ConstruireSequencesCPX(EtatSequencesCPX& e) {
    Tableau<TypeSequence, 1> liste;
    const int n = PointsBruts.Count();
    if (n > 0) {
        const bool plusieurs = PointsBruts[0].CodeSequence != PointsBruts[n - 1].CodeSequence;
        TypeSequence courante;
        // A single sequence takes all n points, so they are reserved at once.
        courante.Points.donnees().reserve(static_cast<std::size_t>(plusieurs ? 16 : n));
        for (int i = 0; i < n; ++i) {
            TypePoint p;
            p.X = PointsBruts[i].X;
            p.Y = PointsBruts[i].Y;
            courante.Points.push_back(p);
            // A sequence ends at the last raw point or, when splitting, before a change of code.
            const bool fin = i == n - 1 || (plusieurs && PointsBruts[i + 1].CodeSequence != PointsBruts[i].CodeSequence);
            if (fin) {
                courante.NombrePoints = courante.Points.Count();
                liste.push_back(std::move(courante));
                courante = TypeSequence{};
            }
        }
    }

    // Drawn contours are thinned one sequence at a time.
    if (ExtensionFichierImporte == "dxf") {
        for (TypeSequence& s : liste) {
            // The split has finished reading PointsBruts by now; indices 0 to NombrePoints - 1
            // receive the points narrowed to single precision.
            PointsBruts.ReDim(s.NombrePoints - 1);
            for (int j = 1; j <= s.NombrePoints; ++j) {
                PointsBruts[j - 1].X = static_cast<float>(s.Points[j].X);
                PointsBruts[j - 1].Y = static_cast<float>(s.Points[j].Y);
            }
            // Only the first garde entries of PointsBruts are read back, and the sequence is
            // resized to that count.
            const int32_t garde = SimplifierPoints(PointsBruts);
            s.Points.ReDim(garde);
            for (int j = 1; j <= garde; ++j) {
                s.Points[j].X = PointsBruts[j - 1].X;
                s.Points[j].Y = PointsBruts[j - 1].Y;
            }
            s.NombrePoints = garde;
        }
    }

    e.NbSequencesInitiales = liste.Count();
    if (liste.empty()) {
        e.SequencesInitiales.ReDim(1);
        e.SequencesInitialesEcran.ReDim(1);
    } else {
        e.SequencesInitiales = std::move(liste);
    }
    e.SequenceInitialeCourante = 1;
    // The fit gives the pane copy its shape and its values.
    if (e.NbSequencesInitiales > 0) CalculerVueSequencesInitiales(e);
}

void InsererSequencesSelectionnees(EtatSequencesCPX& e, int index) {
    for (int32_t s = 1; s <= e.NbSequencesInitiales; ++s) {
        if (e.SequencesInitiales[s].Selection != 1) continue;
        e.SequencesInitiales[s].Selection = 0;
        // Each copy is placed relative to the first selected final item at that moment, which may
        // be the previous copy.
        InsererUne(e, e.SequencesInitiales[s], index);
    }
    if (e.NbSequencesFinales > 0) {
        CalculerVueSequencesFinales(e);
        e.SequenceFinaleCourante = 1;
        for (int32_t k = e.NbSequencesFinales; k >= 1; --k) {
            if (e.SequencesFinales[k].Selection == 1) {
                e.SequenceFinaleCourante = k;
                break;
            }
        }
    }
}

void AjouterSequencesSelectionnees(EtatSequencesCPX& e) {
    for (int32_t s = 1; s <= e.NbSequencesInitiales; ++s) {
        if (e.SequencesInitiales[s].Selection != 1) continue;
        e.SequencesInitiales[s].Selection = 0;
        // With its box: the imported list keeps boxes only in its pane copy,
        // and the spacing reads the final items' boxes as they stand.
        TypeSequence copie = AvecBoite(e.SequencesInitiales[s]);
        copie.Selection = 0;
        e.NbSequencesFinales += 1;
        e.SequencesFinales.ReDimPreserve(e.NbSequencesFinales);
        e.SequencesFinales[e.NbSequencesFinales] = std::move(copie);
    }
    if (e.NbSequencesFinales > 0) {
        e.SequenceFinaleCourante = e.NbSequencesFinales;
        CalculerVueSequencesFinales(e);
    }
}

IssueValidation BrancheValidation(const EtatSequencesCPX& e) {
    // A non-empty final list closes even when imported sequences are selected, because it is
    // tested first.
    if (e.NbSequencesFinales != 0) return IssueValidation::Fermer;
    if (e.NbSequencesInitialesSelectionnees == 1) return IssueValidation::InsererUne;
    if (e.NbSequencesInitialesSelectionnees > 1) return IssueValidation::AjouterPlusieurs;
    return IssueValidation::DemanderFermeture;
}

void RenvoyerSequencesFinales(EtatSequencesCPX& e) {
    if (e.NbSequencesFinales < 1) {
        SequencesCPXValidees = false;
        PointsBruts.ReDim(0);
    } else {
        std::vector<TypePointImport>& bruts = PointsBruts.donnees();
        bruts.clear();
        for (int32_t k = 1; k <= e.NbSequencesFinales; ++k) {
            const TypeSequence& s = e.SequencesFinales[k];
            for (int32_t j = 1; j <= s.NombrePoints; ++j) {
                TypePointImport p;
                p.X = static_cast<float>(s.Points[j].X);
                p.Y = static_cast<float>(s.Points[j].Y);
                bruts.push_back(p);
            }
        }
        // When every final sequence has no points, one default point keeps bruts[0] readable for
        // the bounds below.
        if (bruts.empty()) bruts.emplace_back();
        float xmin = bruts[0].X, xmax = xmin, ymin = bruts[0].Y, ymax = ymin;
        for (const TypePointImport& p : bruts) {
            xmin = std::min(xmin, p.X);
            xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
        // X from 5 to 25 becomes 0 to 20, and XMaxPointsBruts is 20.
        for (TypePointImport& p : bruts) {
            p.X -= xmin;
            p.Y -= ymin;
        }
        SequencesCPXValidees = true;
        XMaxPointsBruts = xmax - xmin;
        YMaxPointsBruts = ymax - ymin;
        XMinPointsBruts = 0;
        YMinPointsBruts = 0;
    }
    e.NbSequencesFinales = 0;
    e.NbSequencesInitiales = 0;
    ViderListesSequences(e);
}

}  // namespace korvane
