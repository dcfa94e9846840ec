/*
 * Places the block along Z between the two plate edges, searches for the Z that best balances the
 * carriages' vertical travels, shifts offsets back onto the plate, and builds the block memo text.
 * Each typed-value rule and the mirror turn their input into a Z1, clamping it where needed, and
 * hand it to PlacerZD4X for the faces and box texts. The automatic search takes a callback that
 * computes one candidate cut. Its shared-state wrapper sets the global tip face for each candidate
 * and restores it afterwards, so the global holds a candidate's face only during the search.
 */
#include "cutwindow4x/placement_d4x.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "cut4x/etat.h"
#include "machine/etat.h"
#include "messages/messages.h"

namespace korvane {

std::optional<double> LireSaisieD4X(const std::string& texte) {
    std::string t = texte;
    if (!EstNombreValide(t)) return std::nullopt;
    // A number beyond a double is never read as 0, and a value beyond the
    // 32-bit range would make the cut non-finite.
    return LireSimpleTolerant(t);
}

// Z1 is the gap from plate edge 1 to the block. The tip face sits at P + Z1 and the root face one
// span further. For example Z1 = 10, W = 1000, P = 50, d = 800 gives faces 60 and 860, with box 3
// showing 10 and box 2 showing 190.
PlacementZD4X PlacerZD4X(double offsetBlocZ, float W, float P, float d) {
    PlacementZD4X r;
    r.OffsetBlocZ = offsetBlocZ;
    r.ZFaceS = static_cast<float>(static_cast<double>(P) + offsetBlocZ);
    r.ZFaceE = r.ZFaceS + d;
    r.txtPositionBloc3 = FormatFichier(offsetBlocZ, "#####0.0##");
    r.txtPositionBloc2 = FormatFichier(static_cast<float>(static_cast<double>(W - d) - offsetBlocZ), "#####0.0##");
    return r;
}

PlacementZD4X SaisirZ1D4X(double v, float W, float P, float d) {
    // The check is done in 32-bit float. With W = 1000 and d = 800, v = 250 gives 1050 > 1000, so
    // the block goes to Z1 = 200 against edge 2 and the message quotes 250. A value of v = 200
    // passes unchanged.
    if (static_cast<float>(v) + d > W) {
        PlacementZD4X r = PlacerZD4X(static_cast<double>(W - d), W, P, d);
        r.Message = Messages[138] + Format(v, "#####0.0##") + Titres[138];
        return r;
    }
    return PlacerZD4X(v, W, P, d);
}

PlacementZD4X SaisirZ2D4X(double v, float W, float P, float d) {
    // Box 2 holds the gap to edge 2, so Z1 = W - d - v. With W = 1000 and d = 800, v = 150 gives
    // Z1 = 50, while v = 250 gives -50 and the block goes to edge 1.
    const double reste = static_cast<double>(W - d) - v;
    if (reste < 0) {
        PlacementZD4X r = PlacerZD4X(0, W, P, d);
        r.Message = Messages[139] + Format(v, "#####0.0##") + Titres[139];
        return r;
    }
    return PlacerZD4X(reste, W, P, d);
}

MiroirZD4X MiroirPlacementZD4X(int16_t alignement, float W, float P, float d, double offsetBlocZ) {
    MiroirZD4X m;
    // Edges 1 and 2 only swap the selected alignment and leave Placement empty. Alignment 3
    // recomputes Z1 from the far edge: W = 1000, d = 800, Z1 = 50 gives 150. Any other value
    // returns Alignement -1 and no placement.
    switch (alignement) {
        case 0: m.Alignement = 1; break;
        case 1: m.Alignement = 0; break;
        case 3: m.Placement = PlacerZD4X(static_cast<double>(W) - offsetBlocZ - d, W, P, d); break;
        default: break;
    }
    return m;
}

// ---- automatic Z -------------------------------------------------------------

std::optional<double> CoutPlacementZD4X(const TypeConception4X& t) {
    // Index 2 is read as the first point, so each path needs at least two points.
    if (t.NombrePointsE < 2 || t.NombrePointsS < 2) return std::nullopt;
    const auto etendue = [](const Tableau<TypePoint, 1>& p, int32_t n) {
        double mini = p[2].Y, maxi = p[2].Y;
        // With n = 2 the loop body never runs and that side's range is 0.
        for (int32_t i = 2; i <= n - 1; ++i) {
            mini = std::min(mini, p[i].Y);
            maxi = std::max(maxi, p[i].Y);
        }
        return maxi - mini;
    };
    // The cost is 0 when both carriages sweep the same vertical range, whatever their offsets.
    return std::fabs(etendue(t.PointsS, t.NombrePointsS) - etendue(t.PointsE, t.NombrePointsE));
}

ResultatPlacementAutoZD4X ChercherPlacementAutoZD4X(float W, float P, float d, const CalculCandidatZD4X& calculer) {
    ResultatPlacementAutoZD4X r;
    const float reste = W - d;
    // Z1 is taken in whole millimetres. W = 1000 and d = 800.5 give reste 199.5, so zMax is 199
    // and there are 200 candidates, Z1 = 0 to 199.
    const int32_t zMax = reste > 0 ? static_cast<int32_t>(std::floor(reste)) : 0;
    double meilleur = 0;
    for (int32_t z = 0; z <= zMax; ++z) {
        // The candidate's tip face is P + z, the same face PlacerZD4X gives for that Z1.
        const TypeConception4X* t = calculer(P + static_cast<float>(z));
        // Counted before the check, so Candidats includes a candidate that fails.
        ++r.Candidats;
        if (!t) return r;
        const std::optional<double> cout = CoutPlacementZD4X(*t);
        if (!cout) {
            r.PointsInsuffisants = true;
            return r;
        }
        // The z == 0 branch seeds the best cost, and the strict comparison keeps the earliest Z
        // among equal costs.
        if (z == 0 || *cout < meilleur) {
            meilleur = *cout;
            r.Z = z;
        }
    }
    r.Reussi = true;
    return r;
}

PlacementAutoZDecoupeD4X PlacementAutoZSurDecoupeD4X(const OptionsDecoupeD4X& options) {
    PlacementAutoZDecoupeD4X p;
    const AvisParcoursUnique unSeulAvis;
    // The tip face as it was before the search, put back once every candidate has run or one has
    // failed.
    const float gardee = ZFaceSaumonD4X;
    p.Resultat = ChercherPlacementAutoZD4X(
        MachineCourante.EcartementUtile, MachineCourante.EcartementY1Plateau, ConceptionCourante.Ecartement,
        [&](float zFaceS) -> const TypeConception4X* {
            // The cut computation reads the tip face from this global, so it is set before each
            // call.
            ZFaceSaumonD4X = zFaceS;
            const ResultatCalculD4X r = CalculerDecoupeD4X(options);
            if (r.Statut != StatutCalculD4X::Calcule) {
                p.Echec = r;
                return nullptr;
            }
            // A pointer to the shared path, which the next candidate overwrites; the search reads
            // its cost before moving on.
            return &TrajetMachineD4X;
        });
    ZFaceSaumonD4X = gardee;
    return p;
}

// ---- automatic X and Y -------------------------------------------------------

double OffsetAutoD4X(double offset, float mini) {
    // Flooring a negative minimum moves it further down, so the shift is whole millimetres and at
    // least -mini: mini = -3 adds 3, and mini = -0.5 adds 1.
    if (mini < 0) return offset - std::floor(static_cast<double>(mini));
    return offset;
}

// ---- memo --------------------------------------------------------------------

std::string TexteMemoBlocD4X(const TypeConception4X& c, bool symetrie) {
    const TypeBloc4X& b = c.Bloc;
    // Each side's length is its chord plus both of its margins. The sweep is shifted by the
    // difference between the two sides' leading-edge margins.
    const float longueurS = c.CordeS + b.MargeBaS + b.MargeBfS;
    const float longueurE = c.CordeE + b.MargeBaE + b.MargeBfE;
    const float fleche = c.Fleche + b.MargeBaE - b.MargeBaS;
    // Indices 3 and 1 of the block faces give the largest and smallest X over both sides, and
    // their distance is the length before trimming.
    const double xMax = std::max(b.FaceBlocE[3].X, b.FaceBlocS[3].X);
    const double xMin = std::min(b.FaceBlocE[1].X, b.FaceBlocS[1].X);
    const float total = static_cast<float>(std::fabs(xMax - xMin));
    const auto mm = [](float v) { return Format(v, "#####0.0#") + " mm"; };
    const std::string nl = "\r\n";
    std::string t = Messages[113] + mm(c.Ecartement) + nl;
    t += Messages[114] + mm(b.Epaisseur) + nl;
    // With the mirror, the lines for side 1 and side 2 take each other's length.
    t += Messages[115] + mm(symetrie ? longueurE : longueurS) + nl;
    t += Messages[116] + mm(symetrie ? longueurS : longueurE) + nl;
    t += (symetrie ? Messages[120] : Messages[117]) + mm(fleche) + nl;
    t += nl + Messages[118] + nl;
    t += nl + Messages[119] + Format(total, "####0.0#") + " mm";
    return t;
}

}  // namespace korvane
