/*
 * Handles presses, frames, drags and keys on the 2D project view. A left press chooses between
 * toggling the sequence under the pointer, starting a frame, a move, a rotation or a stretch; a
 * frame then toggles what it takes. Drags move or turn the selected sequences step by step, while
 * the tool's totals (angleOutil, the move totals) track the offset since the press. A drag
 * rotation starts with CommencerRotation, which saves the selected sequences so that
 * AnnulerRotation can put them back. Each toggle keeps bit 0 of a sequence's Selection and
 * nbSelectionnees in step.
 */
#include "design2d/selection.h"

#include <algorithm>
#include <cmath>

#include "core/arrondi.h"
#include "core/sequences.h"
#include "design2d/placement.h"

namespace korvane {

namespace {

// Only bit 0 counts: adding or taking 1 in basculer flips that bit and leaves the higher bits as
// they were.
bool estSelectionnee(const TypeSequence& s) { return (s.Selection & 1) != 0; }

// A toggle adds or takes one, to the sequence and to the count.
void basculer(TypeSequence& s, int32_t& nbSelectionnees) {
    if (estSelectionnee(s)) {
        s.Selection = static_cast<int16_t>(s.Selection - 1);
        --nbSelectionnees;
    } else {
        s.Selection = static_cast<int16_t>(s.Selection + 1);
        ++nbSelectionnees;
    }
}

}  // namespace

ResultatAppui AppuiGaucheProjet(Tableau<TypeSequence, 1>& projet, int32_t nombre, int32_t& nbSelectionnees,
                                int16_t shift, int16_t outil, float x, float y, const BoiteSelection& boite,
                                int32_t sousPointeur, bool surPoignee) {
    ResultatAppui r;
    if (nombre < 1) {
        r.ProjetVide = true;
        return r;
    }
    // On a stretch handle the press starts the stretch before any change to the selection.
    if (outil == 2 && surPoignee) {
        r.Etirer = true;
        return r;
    }
    const bool dedans = boite.Contient(x, y);
    // With Ctrl, or with no modifier and nothing selected, the sequence under the pointer is
    // toggled, or a frame starts when there is none; a move follows only if that toggle has just
    // selected it.
    if (shift == ToucheCtrl || (shift == 0 && nbSelectionnees == 0)) {
        if (sousPointeur > 0) {
            basculer(projet[sousPointeur], nbSelectionnees);
            r.SelectionChangee = true;
            r.Deplacer = outil == 0 && estSelectionnee(projet[sousPointeur]);
            r.Redessiner = true;
        } else {
            r.Cadre = true;
        }
    } else if (shift == 0) {
        if (dedans) {
            r.Deplacer = outil == 0;
            r.Tourner = outil == 1;
        } else {
            DeselectionnerTout(projet, nombre, nbSelectionnees);
            r.SelectionChangee = true;
            if (sousPointeur > 0) {
                basculer(projet[sousPointeur], nbSelectionnees);
                r.Deplacer = outil == 0;
            } else {
                r.Cadre = true;
            }
            r.Redessiner = true;
        }
    }
    return r;
}

// Toggles each sequence the frame takes and returns how many; the two corners may come in any
// order.
int32_t BasculerParCadre(Tableau<TypeSequence, 1>& projet, int32_t nombre, int32_t& nbSelectionnees, float x1,
                         float y1, float x2, float y2) {
    const float gauche = std::min(x1, x2), droite = std::max(x1, x2);
    const float bas = std::min(y1, y2), haut = std::max(y1, y2);
    int32_t basculees = 0;
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = projet[i];
        bool prise;
        // A single point is taken within 5 of the frame, strictly: with a frame from 0 to 10, x =
        // 14.9 is taken but 15 is not.
        if (s.NombrePoints == 1) {
            const double px = s.Points[1].X, py = s.Points[1].Y;
            prise = gauche - 5.0 < px && px < droite + 5.0 && bas - 5.0 < py && py < haut + 5.0;
        } else {
            // Other sequences are taken when the frame strictly encloses their box, or lies
            // strictly inside it; a frame crossing an edge takes nothing.
            prise = (gauche < s.Xmin && droite > s.Xmax && bas < s.Ymin && haut > s.Ymax) ||
                    (gauche > s.Xmin && droite < s.Xmax && bas > s.Ymin && haut < s.Ymax);
        }
        if (prise) {
            basculer(s, nbSelectionnees);
            ++basculees;
        }
    }
    return basculees;
}

// Angle from +X in (0, 2π]: (1, 1) gives π/4, (−1, 0) gives π, (1, −1) gives 7π/4, and a point on
// +X gives 2π, not 0. (0, 0) gives π/2.
float AnglePointeur2D(float dx, float dy) {
    double a;
    if (dx > 0) {
        a = std::atan(static_cast<double>(dy) / dx);
        if (dy <= 0) a += DeuxPi;
    } else if (dx < 0) {
        a = std::atan(static_cast<double>(dy) / dx) + Pi;
    } else {
        a = dy >= 0 ? Pi / 2 : 3 * Pi / 2;
    }
    return static_cast<float>(a);
}

// Records the centre of the selection box, the press angle, angleOutil and a copy of each selected
// sequence, for the drag and for AnnulerRotation.
Rotation2D CommencerRotation(const Tableau<TypeSequence, 1>& projet, int32_t nombre, const BoiteSelection& boite,
                             float x, float y, float angleOutil) {
    Rotation2D r;
    r.CentreRotationX = (boite.Xmin + boite.Xmax) / 2;
    r.CentreRotationY = (boite.Ymin + boite.Ymax) / 2;
    r.AnglePointeur = AnglePointeur2D(x - r.CentreRotationX, y - r.CentreRotationY);
    r.AngleAppui = r.AnglePointeur;
    r.AngleOutilAvant = angleOutil;
    for (int32_t i = 1; i <= nombre; ++i)
        if (estSelectionnee(projet[i])) r.Avant.emplace_back(i, projet[i]);
    return r;
}

void TournerVersPointeur(Rotation2D& r, Tableau<TypeSequence, 1>& projet, int32_t nombre, float x, float y,
                         float& angleOutil) {
    // Removes the previous angle since the press before adding the new one, so angleOutil stays
    // its value before the press plus the current angle since the press. Pressing at π/2, then
    // moving to 3π/4 and π gives two steps of π/4 and an AngleDepuisAppui of π/2.
    angleOutil -= r.AngleDepuisAppui;
    const float a = AnglePointeur2D(x - r.CentreRotationX, y - r.CentreRotationY);
    r.PasAngle = a - r.AnglePointeur;
    r.AnglePointeur = a;
    TournerSelection(projet, nombre, r.PasAngle, r.CentreRotationX, r.CentreRotationY);
    r.AngleDepuisAppui = r.AnglePointeur - r.AngleAppui;
    angleOutil += r.AngleDepuisAppui;
}

// Restores the saved sequences, skipping any index beyond the array's upper bound, and then
// angleOutil.
void AnnulerRotation(const Rotation2D& r, Tableau<TypeSequence, 1>& projet, float& angleOutil) {
    for (const auto& [i, s] : r.Avant)
        if (i <= projet.UBound()) projet[i] = s;
    angleOutil = r.AngleOutilAvant;
}

// Turns every point of the selected sequences by pas radians about (cx, cy), from +X towards +Y;
// the sequences' boxes are left as they were.
void TournerSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre, float pas, float cx, float cy) {
    const double c = std::cos(static_cast<double>(pas)), s = std::sin(static_cast<double>(pas));
    for (int32_t i = 1; i <= nombre; ++i) {
        if (!estSelectionnee(projet[i])) continue;
        for (TypePoint& p : projet[i].Points) {
            // Each coordinate is first narrowed to a 32-bit float, then turned in double.
            const double px = static_cast<float>(p.X), py = static_cast<float>(p.Y);
            p.X = (px - cx) * c - (py - cy) * s + cx;
            p.Y = (px - cx) * s + (py - cy) * c + cy;
        }
    }
}

// Whole degrees in 0..359 for angles from −360°: adding 360 keeps the operand of % non-negative,
// so −π/2 gives 270 and 2π gives 720 % 360 = 0.
int32_t DegresAffiches(float angleOutil) {
    return CLng(static_cast<double>(angleOutil) * 180 / Pi + 360) % 360;
}

// The offset from the press replaces the previous one in the totals: with a total of 10, a
// previous offset of 3 and the pointer now 5 from the origin, the total becomes 10 − 3 + 5 = 12.
// No point is moved here.
void DeplacementVersPointeur(float x, float y, float origineX, float origineY, float& decalageX,
                             float& decalageY, float& deplacementOutilX, float& deplacementOutilY) {
    deplacementOutilX -= decalageX;
    deplacementOutilY -= decalageY;
    decalageX = x - origineX;
    decalageY = y - origineY;
    deplacementOutilX += decalageX;
    deplacementOutilY += decalageY;
}

// Shifts each point of the selected sequences by (dx, dy), then recomputes that sequence's box.
void DeplacerSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre, double dx, double dy) {
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = projet[i];
        if (!estSelectionnee(s)) continue;
        for (TypePoint& p : s.Points) {
            p.X += dx;
            p.Y += dy;
        }
        CalculerEncombrementSequence(s);
    }
}

// Preview of a transform: each selected sequence as its transformed points (a cross for a single
// point), plus its links to the sequences before and after, whose end is transformed only when
// that neighbour is selected.
std::vector<TraceApercu> TracesApercuSelection(const Tableau<TypeSequence, 1>& projet, int32_t nombre,
                                                const Transformation2D& transformer) {
    std::vector<TraceApercu> traces;
    const auto point = [&](int32_t i, int32_t j) {
        const TypePoint& p = projet[i].Points[j];
        return estSelectionnee(projet[i]) ? transformer(p) : std::make_pair(p.X, p.Y);
    };
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = projet[i];
        if (!estSelectionnee(s)) continue;
        // When the sequence before is also selected, this is the only place their link is added,
        // so each link appears once.
        if (i > 1) traces.push_back({{point(i - 1, projet[i - 1].NombrePoints), point(i, 1)}, false});
        TraceApercu t;
        t.Croix = s.NombrePoints == 1;
        t.Points.reserve(static_cast<std::size_t>(s.NombrePoints));
        for (int32_t j = 1; j <= s.NombrePoints; ++j) t.Points.push_back(point(i, j));
        traces.push_back(std::move(t));
        if (i < nombre && !estSelectionnee(projet[i + 1]))
            traces.push_back({{point(i, s.NombrePoints), point(i + 1, 1)}, false});
    }
    return traces;
}

// Key codes 17 (Ctrl), 27 (Escape) and 46 (Delete): Ctrl restores the pointer for tools 0 to 2.
// Escape first drops a measure begun with tool 4, and otherwise deselects. Escape and Delete do
// nothing on an empty project.
ActionTouche ActionToucheRelachee(int16_t codeTouche, int16_t outil, bool premierPointMesure, int32_t nombre) {
    switch (codeTouche) {
        case 17:
            return outil >= 0 && outil <= 2 ? ActionTouche::RetablirPointeur : ActionTouche::Rien;
        case 27:
            if (outil == 4 && premierPointMesure) return ActionTouche::AbandonnerMesure;
            return nombre > 0 ? ActionTouche::Deselectionner : ActionTouche::Rien;
        case 46:
            return nombre > 0 ? ActionTouche::Supprimer : ActionTouche::Rien;
        default:
            return ActionTouche::Rien;
    }
}

}  // namespace korvane
