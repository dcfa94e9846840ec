/*
 * Carries out the sequence editor's commands on the selected items of a 1-based list of sequences.
 * Some edit points: reversal, turns, mirror, scaling, spacing and the start point. Others edit the
 * list: linking points, moves and deletion. An item counts as selected only when its Selection
 * field is 1, and the loops over a given count stop at Borne, the smaller of that count and the
 * list's upper bound. The geometric commands take each sequence's centre or edges from its box.
 * The list edits on EtatSequencesCPX keep NbSequencesFinales in step with the list, and their
 * refusals return before any item changes.
 */
#include "design4x/sequences_commandes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sequences.h"
#include "design4x/sequences_listes.h"

namespace korvane {

namespace {

// Selection is compared with 1 exactly, so any other value reads as unselected.
bool Selectionnee(const TypeSequence& s) { return s.Selection == 1; }

// The first `nombre` sequences that exist in the list.
int32_t Borne(const Tableau<TypeSequence, 1>& sequences, int32_t nombre) {
    // With nombre 10 on a list bounded at 7, the callers' loops stop at 7 and never index past the
    // list.
    return std::min(nombre, sequences.UBound());
}

void DecalerX(TypeSequence& s, float dx) {
    for (int32_t j = 1; j <= s.NombrePoints; ++j) s.Points[j].X += dx;
    // EspacerSequences computes gaps from the stored Xmin and Xmax, so the box must follow the
    // points from one step to the next.
    CalculerEncombrementSequenceCPX(s);
}

}  // namespace

float AngleRotationSequence(int index) {
    // 10π/180 = π/18 ≈ 0.1745 rad; index 0 gives the negative sign.
    return static_cast<float>((index == 0 ? -31.4159265358979 : 31.4159265358979) / 180);
}

// 90π/180 = π/2 ≈ 1.5708 rad.
float AngleQuartDeTour() { return static_cast<float>(282.7433388230811 / 180); }

void InverserSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, Tableau<TypeSequence, 1>& ecran,
                                    int32_t nombre) {
    for (int32_t i = 1; i <= Borne(sequences, nombre); ++i) {
        if (!Selectionnee(sequences[i])) continue;
        InverserSequence(sequences[i]);
        // A pane copy shorter than the list is left alone beyond its bound.
        if (i <= ecran.UBound()) InverserSequence(ecran[i]);
    }
}

void TournerSequence(TypeSequence& s, float a) {
    // The centre must come from the current points, so the box is computed before any point moves.
    CalculerEncombrementSequenceCPX(s);
    const float cx = (s.Xmin + s.Xmax) / 2;
    const float cy = (s.Ymin + s.Ymax) / 2;
    const double c = std::cos(static_cast<double>(a));
    const double sn = std::sin(static_cast<double>(a));
    for (int32_t j = 1; j <= s.NombrePoints; ++j) {
        const float dx = static_cast<float>(s.Points[j].X) - cx;
        const float dy = static_cast<float>(s.Points[j].Y) - cy;
        // A plain rotation about (cx, cy): with a = π/2, a point at (cx + 1, cy) ends at (cx, cy +
        // 1).
        s.Points[j].X = dx * c - dy * sn + cx;
        s.Points[j].Y = dx * sn + dy * c + cy;
    }
}

void TournerSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre, float a) {
    for (int32_t i = 1; i <= Borne(sequences, nombre); ++i)
        if (Selectionnee(sequences[i])) TournerSequence(sequences[i], a);
}

void RetournerSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre) {
    for (int32_t i = 1; i <= Borne(sequences, nombre); ++i) {
        TypeSequence& s = sequences[i];
        if (!Selectionnee(s)) continue;
        CalculerEncombrementSequenceCPX(s);
        // With Xmin 2 and Xmax 10 the sum is 12, so a point at X 3 goes to 9; the X range maps
        // onto itself, so the box is not recomputed.
        const float somme = s.Xmin + s.Xmax;
        for (int32_t j = 1; j <= s.NombrePoints; ++j) s.Points[j].X = somme - s.Points[j].X;
    }
}

void RedimensionnerSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre, int index) {
    constexpr double f = 1.1;
    for (int32_t i = 1; i <= Borne(sequences, nombre); ++i) {
        TypeSequence& s = sequences[i];
        if (!Selectionnee(s) || s.NombrePoints < 1) continue;
        const double x1 = s.Points[1].X, y1 = s.Points[1].Y;
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            TypePoint& p = s.Points[j];
            if (index == 0) {
                // The first point maps onto itself; a point 10 mm from it ends 11 mm away for
                // index 0, about 9.09 mm for index 1.
                p.X = (p.X - x1) * f + x1;
                p.Y = (p.Y - y1) * f + y1;
            } else {
                p.X = (p.X - x1) / f + x1;
                p.Y = (p.Y - y1) / f + y1;
            }
        }
    }
}

bool InsererPointsLiaison(EtatSequencesCPX& e) {
    if (e.NbSequencesFinales < 2) return false;
    // Marked 2 while the scan runs, so that a new point never pairs with a neighbour.
    constexpr int16_t Nouvelle = 2;
    // The bound is re-read each turn, so it follows NbSequencesFinales as each insertion grows it.
    for (int32_t i = 1; i + 1 <= e.NbSequencesFinales; ++i) {
        if (!Selectionnee(e.SequencesFinales[i]) || !Selectionnee(e.SequencesFinales[i + 1])) continue;
        const TypeSequence& avant = e.SequencesFinales[i];
        const TypeSequence& apres = e.SequencesFinales[i + 1];
        if (avant.NombrePoints < 1 || apres.NombrePoints < 1) continue;
        TypePoint p;
        p.X = (avant.Points[avant.NombrePoints].X + apres.Points[1].X) / 2;
        p.Y = (avant.Points[avant.NombrePoints].Y + apres.Points[1].Y) / 2;
        TypeSequence lien;
        lien.Points.push_back(p);
        lien.NombrePoints = 1;
        lien.Selection = Nouvelle;
        e.NbSequencesFinales += 1;
        e.SequencesFinales.ReDimPreserve(e.NbSequencesFinales);
        auto& v = e.SequencesFinales.donnees();
        // ReDimPreserve adds the slot at the end; the rotation moves it to vector index i, which
        // is 1-based place i + 1, between the pair, shifting the later items one place on.
        std::rotate(v.begin() + i, v.end() - 1, v.end());
        // With 1, 2 and 3 selected, L goes in after 1, the skip puts the scan on (2, 3), and the
        // list ends as 1, L, 2, L', 3.
        v[static_cast<std::size_t>(i)] = std::move(lien);
        // Go on after the new point.
        ++i;
    }
    for (int32_t k = 1; k <= e.NbSequencesFinales; ++k) {
        TypeSequence& s = e.SequencesFinales[k];
        s.Selection = s.Selection == Nouvelle ? 1 : 0;
        CalculerEncombrementSequenceCPX(s);
    }
    return true;
}

int DeplacerDansListe(EtatSequencesCPX& e, int index) {
    const int32_t n = Borne(e.SequencesFinales, e.NbSequencesFinales);
    auto& s = e.SequencesFinales;
    if (index == 0) {
        if (n < 2 || Selectionnee(s[n])) return 42;
        // Scanning from the end lets a block move as one: with 2 and 3 selected of 5, 3 swaps with
        // 4, then 2 swaps with the old 4, giving 1, 4, 2, 3, 5.
        for (int32_t i = n - 1; i >= 1; --i)
            if (Selectionnee(s[i])) std::swap(s[i], s[i + 1]);
    } else {
        if (n < 2 || Selectionnee(s[1])) return 43;
        // Scanning from the start moves a block one place towards the start in the same way.
        for (int32_t i = 2; i <= n; ++i)
            if (Selectionnee(s[i])) std::swap(s[i], s[i - 1]);
    }
    return 0;
}

IssueEffacement EffacerSequencesSelectionnees(EtatSequencesCPX& e) {
    const int32_t n = Borne(e.SequencesFinales, e.NbSequencesFinales);
    if (n < 1) return IssueEffacement::Rien;
    Tableau<TypeSequence, 1> gardees, gardeesEcran;
    for (int32_t k = 1; k <= n; ++k) {
        if (Selectionnee(e.SequencesFinales[k])) continue;
        gardees.push_back(std::move(e.SequencesFinales[k]));
        // The pane copy follows its item, so both lists stay index-aligned; an item beyond the
        // copy's bound gets an empty copy.
        gardeesEcran.push_back(k <= e.SequencesFinalesEcran.UBound() ? std::move(e.SequencesFinalesEcran[k])
                                                                       : TypeSequence{});
    }
    e.NbSequencesFinales = gardees.Count();
    if (e.NbSequencesFinales == 0) {
        // With nothing kept, the count is 0 and SequenceFinaleCourante is left as it was.
        e.SequencesFinales.ReDim(1);
        e.SequencesFinalesEcran.ReDim(1);
        return IssueEffacement::Tout;
    }
    e.SequencesFinales = std::move(gardees);
    e.SequencesFinalesEcran = std::move(gardeesEcran);
    e.SequenceFinaleCourante = 1;
    return IssueEffacement::Certaines;
}

bool EspacerSequences(EtatSequencesCPX& e, int direction) {
    const int32_t n = Borne(e.SequencesFinales, e.NbSequencesFinales);
    if (n < 3) return false;
    auto& s = e.SequencesFinales;
    // If s[i].Xmin is 50 and s[i + 1].Xmax is 40, then ecart is 10 and g is 1; direction 0 shifts
    // items 1 to i by +1 mm, so the gap becomes 11. Item k moves once for each selected pair with
    // i ≥ k.
    for (int32_t i = 1; i <= n - 1; ++i) {
        if (!Selectionnee(s[i]) || !Selectionnee(s[i + 1])) continue;
        const float ecart = std::fabs(s[i].Xmin - s[i + 1].Xmax);
        const auto g = static_cast<float>(0.1 * ecart);
        for (int32_t k = 1; k <= i; ++k) DecalerX(s[k], direction == 0 ? g : -g);
    }
    return true;
}

bool SequenceFermee(const TypeSequence& s) {
    // With no points the sequence counts as closed; with one point its ends coincide, so it is
    // closed too.
    if (s.NombrePoints < 1) return true;
    const TypePoint& a = s.Points[1];
    const TypePoint& b = s.Points[s.NombrePoints];
    const auto dx = static_cast<float>(b.X - a.X);
    const auto dy = static_cast<float>(b.Y - a.Y);
    return !(std::fabs(dx) > 0.001 || std::fabs(dy) > 0.001);
}

IssuePremierPoint DeplacerPremierPoint(EtatSequencesCPX& e, int direction, bool verifier) {
    const int32_t n = Borne(e.SequencesFinales, e.NbSequencesFinales);
    if (n < 1) return IssuePremierPoint::Rien;
    auto concernee = [](const TypeSequence& s) { return Selectionnee(s) && s.NombrePoints > 1; };
    if (verifier) {
        // Every concerned sequence is checked before any is changed, so one open outline leaves
        // all of them as they were.
        for (int32_t k = 1; k <= n; ++k)
            if (concernee(e.SequencesFinales[k]) && !SequenceFermee(e.SequencesFinales[k]))
                return IssuePremierPoint::NonFermee;
    }
    for (int32_t k = 1; k <= n; ++k) {
        TypeSequence& s = e.SequencesFinales[k];
        if (!concernee(s)) continue;
        const int32_t m = s.NombrePoints;
        // The coordinates of the new order; every other field stays in its record.
        std::vector<std::pair<double, double>> xy(static_cast<std::size_t>(m) + 1);
        auto P = [&s](int32_t j) { return std::pair<double, double>(s.Points[j].X, s.Points[j].Y); };
        if (direction == 0) {
            // Forward on a closed A B C D A (m = 5): B C D A, then xy[5] = P(2) = B, giving B C D
            // A B.
            for (int32_t j = 1; j < m; ++j) xy[static_cast<std::size_t>(j)] = P(j + 1);
            xy[static_cast<std::size_t>(m)] = P(2);
        } else {
            // Back on the same outline: xy[1] = P(4) = D and the rest shift one on, giving D A B C
            // D.
            xy[1] = P(m - 1);
            xy[2] = P(m);
            for (int32_t j = 3; j <= m; ++j) xy[static_cast<std::size_t>(j)] = P(j - 1);
        }
        for (int32_t j = 1; j <= m; ++j) {
            s.Points[j].X = xy[static_cast<std::size_t>(j)].first;
            s.Points[j].Y = xy[static_cast<std::size_t>(j)].second;
        }
    }
    // Fait also when no selected sequence had more than one point.
    return IssuePremierPoint::Fait;
}

}  // namespace korvane
