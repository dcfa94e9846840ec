// Degenerate designs through every combination of the cutting options: the
// computation never faults and never leaves an infinite or undefined value on
// the paths it rebuilds.

#include <cmath>

#include "aides_d4x.h"

namespace korvane::test {
namespace {

using ConceptionsDegenerees = EnvironnementD4X;

// Returns false at the first infinite or NaN value among X, Y, speed, duration and both axis
// speeds of either array; Z is not checked.
bool ValeursFinies(const TypeConception4X& t) {
    for (const Tableau<TypePoint, 1>* a : {&t.PointsE, &t.PointsS})
        for (const TypePoint& p : *a)
            for (double v : {p.X, p.Y, static_cast<double>(p.Vitesse), static_cast<double>(p.Duree),
                             static_cast<double>(p.VitesseAxeX), static_cast<double>(p.VitesseAxeY)})
                if (!std::isfinite(v)) return false;
    return true;
}

// Replaces both design arrays and takes each count from its array's upper bound, so the rest of
// ConceptionCourante keeps the values of ConceptionDeBase.
void Definir(std::initializer_list<TypePoint> e, std::initializer_list<TypePoint> s) {
    ConceptionCourante.PointsE = Points(e);
    ConceptionCourante.PointsS = Points(s);
    ConceptionCourante.NombrePointsE = ConceptionCourante.PointsE.UBound();
    ConceptionCourante.NombrePointsS = ConceptionCourante.PointsS.UBound();
}

TEST_F(ConceptionsDegenerees, ToutesLesOptions) {
    struct Cas {
        const char* nom;
        void (*preparer)();
    };
    // Each case's preparer runs on a fresh ConceptionDeBase, so the kerf and span cases keep the
    // base points and change only one setting.
    const Cas cas[] = {
        {"two points a side", [] { Definir({Pt(0, 0), Pt(100, 10)}, {Pt(0, 0), Pt(50, 5)}); }},
        {"reversal onto itself",
         [] { Definir({Pt(0, 0), Pt(100, 0), Pt(50, 0), Pt(60, 10)}, {Pt(0, 0), Pt(50, 0), Pt(25, 0), Pt(30, 5)}); }},
        {"all points equal", [] { Definir({Pt(0, 0), Pt(0, 0), Pt(0, 0)}, {Pt(0, 0), Pt(0, 0), Pt(0, 0)}); }},
        {"zero kerf", [] { SaigneeUtilisee = 0; }},
        {"both kerfs zero", [] { SaigneeUtilisee = 0; SaigneeVsur2Utilisee = 0; }},
        {"span 0", [] { ConceptionCourante.Ecartement = 0; }},
    };
    for (const Cas& c : cas) {
        int calcules = 0;
        // Runs before the design is reset, so the reset base design is the one the case then
        // alters.
        PreparerDecoupeD4X();
        ConceptionCourante = ConceptionDeBase();
        c.preparer();
        // Read after the preparer, because a case can change the point count (two, three or four
        // points here).
        const int n = ConceptionCourante.NombrePointsE;
        // 3·3·2·3·3·3·3·2·2 = 5832 computations per case.
        for (int outil = 0; outil < 3; ++outil)
        for (int cote = 0; cote < 3; ++cote) for (int type = 0; type < 2; ++type)
        for (int entree = 0; entree < 3; ++entree) for (int forme = 0; forme < 3; ++forme)
        for (int sortie = 0; sortie < 3; ++sortie) for (int ba = 0; ba < 3; ++ba)
        for (int sym = 0; sym < 2; ++sym) for (int p : {1, n}) {
            // Set again on every pass because a refused offset clears it, which would leave the
            // later combinations uncomputed.
            ProjetD4XCharge = true;
            // Tool 0 uses neither option, 1 only Dresser, 2 only Guillotine.
            options.chkDresser = outil == 1;
            options.chkGuillotine = outil == 2;
            options.optCoteDecalageFilD4X = static_cast<int16_t>(cote);
            options.optTypeDecalageFilD4X = static_cast<int16_t>(type);
            options.optEntrerBloc = static_cast<int16_t>(entree);
            // Approach and return always take the same form here.
            options.optBFapproche = options.optBFretour = static_cast<int16_t>(forme);
            options.optSortirBloc = static_cast<int16_t>(sortie);
            options.optSortieBA = static_cast<int16_t>(ba);
            options.optCoteD4X = static_cast<int16_t>(sym);
            // The intermediate exit is tried at both ends of the path, point 1 and point n.
            options.hscPositionSortieIntermediaire = {0, p, n};
            const ResultatCalculD4X r = CalculerDecoupeD4X(options);
            const std::string quoi = std::string(c.nom) + " tool " + std::to_string(outil) + " side " +
                                     std::to_string(cote) + " type " + std::to_string(type) + " entry " +
                                     std::to_string(entree) + "/" + std::to_string(forme) + " exit " +
                                     std::to_string(sortie) + " BA " + std::to_string(ba) + " p " +
                                     std::to_string(p);
            // A fault stops the whole test at once with the combination's label; a refusal (any
            // status other than Calcule) is only skipped.
            ASSERT_NE(r.Statut, StatutCalculD4X::Plantage) << quoi << ": " << r.Description;
            if (r.Statut != StatutCalculD4X::Calcule) continue;
            ++calcules;
            ASSERT_TRUE(ValeursFinies(TrajetD4X)) << quoi;
            ASSERT_TRUE(ValeursFinies(TrajetMachineD4X)) << quoi;
        }
        // Only the span of 0 is refused outright.
        if (std::string(c.nom) != "span 0") {
            // Every case but "span 0" must have at least one combination that computes, so a case
            // refused by every combination still fails.
            EXPECT_GT(calcules, 0) << c.nom;
        }
    }
}

// Three points on a slanted straight line: the shifted segments are parallel
// but their single-precision ends are not, and the middle point must still
// land on the shifted line, not at a far crossing.
TEST_F(ConceptionsDegenerees, SimpleSurUneDroiteInclinee) {
    // 1999 slopes, with a and b growing at different rates, so the line's direction changes at
    // every pass.
    for (int k = 1; k < 2000; ++k) {
        const double a = 0.37 + k * 0.013, b = 0.11 + k * 0.0071;
        Tableau<TypePoint, 1> p =
            Points({Pt(17.3, 5.1), Pt(17.3 + 10 * a, 5.1 + 10 * b), Pt(17.3 + 23 * a, 5.1 + 23 * b)});
        // An unshifted copy, to measure how far the middle point moved.
        const Tableau<TypePoint, 1> q = p;
        DecalerTrajectoireD4Xsimple(0.5F, p, "E");
        // The middle point must move exactly the offset, 0.5, within 1e-3; a far crossing of the
        // nearly parallel lines would land much farther away.
        ASSERT_NEAR(std::hypot(p[2].X - q[2].X, p[2].Y - q[2].Y), 0.5, 1e-3) << k;
    }
}

}  // namespace
}  // namespace korvane::test
