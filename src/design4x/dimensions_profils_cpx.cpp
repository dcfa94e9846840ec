/*
 * Applies the whole-profile dimensions of the design window to ConceptionCourante. A typed value
 * is read with LireBoiteCPX and applied through Appliquee to a copy of the design. That copy is
 * checked by ConceptionTenue and only then committed; Terminer then refreshes the window, fits the
 * view and takes a snapshot. The preset buttons change ConceptionCourante directly, without that
 * check. The point-moving functions rely on the dimensions from the last
 * CalculerDimensionsProfilsCPX (CordeXmax, CordeYmin, alignment means), so those must be current
 * before the call.
 */
#include "design4x/dimensions_profils_cpx.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "core/conception4x.h"
#include "core/depassement.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "design4x/undo_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

constexpr double Pi = 3.14159265358979;

// The count a side claims, limited to its array's upper bound so loops over points stay inside it.
int32_t Nombre(const TypeConception4X& k, int cote) {
    return std::min(cote == 0 ? k.NombrePointsE : k.NombrePointsS, (cote == 0 ? k.PointsE : k.PointsS).UBound());
}

// The base of the block's distance under the root: the part a negative
// dihedral had added to it taken off again.
float BaseDessous(const TypeConception4X& k) {
    // A distance of 10 with a dihedral of -3 gives a base of 7; with a dihedral of 0 or more the
    // distance is the base.
    const float d = k.Bloc.DistProfilDessousE;
    return k.DiedreMm < 0 ? d + k.DiedreMm : d;
}

void Reformater(InterfaceFenetreEditionCPX& f, const std::string& boite, int16_t index, float valeur) {
    f.DefinirTexteBoite(boite, index, VirguleEnPoint(Format(valeur, "#####0.0##")));
}

// The end of every dimension change: the dimensions shown, the view fitted, a snapshot.
void Terminer(InterfaceFenetreEditionCPX& f) {
    f.ActualiserAffichageCPX();
    f.DefinirValeurControle("cmdZoomAll", 0, 1);
    MemoPourUndo(f);
}

// A typed dimension applied to a copy of the design, kept only when the design
// holds the result; otherwise the box's input error (message 10, its text
// selected again) and nothing changes.
std::optional<TypeConception4X> Appliquee(InterfaceFenetreEditionCPX& f, const std::string& boite, int16_t index,
                                          const std::function<void(TypeConception4X&)>& changer) {
    // A copy: a throw or a refused result leaves ConceptionCourante as it was. Only
    // DepassementCapacite is caught here; any other exception goes to the caller.
    TypeConception4X k = ConceptionCourante;
    try {
        changer(k);
        if (ConceptionTenue(k)) return k;
    } catch (const DepassementCapacite&) {
    }
    RefuserSaisieCPX(f, boite, index);
    return std::nullopt;
}

// A dihedral typed into its box (in mm or in degrees): the value of the design
// again is only written back in the box's format; another one is applied.
void SaisieDiedre(InterfaceFenetreEditionCPX& f, const std::string& boite, const std::string& texte,
                  float TypeConception4X::*diedre, void (*appliquer)(TypeConception4X&, float)) {
    const std::optional<float> nouveau = LireBoiteCPX(f, boite, 0, texte);
    if (!nouveau) return;
    // Exact comparison of singles; the pointer to member picks DiedreMm or DiedreDeg for it.
    if (*nouveau == ConceptionCourante.*diedre) {
        Reformater(f, boite, 0, *nouveau);
        return;
    }
    auto k = Appliquee(f, boite, 0, [&](TypeConception4X& c) { appliquer(c, *nouveau); });
    if (!k) return;
    ConceptionCourante = std::move(*k);
    Terminer(f);
}

}  // namespace

// ---- on a design ------------------------------------------------------------------

bool ConceptionTenue(const TypeConception4X& k) {
    for (int cote = 0; cote < 2; ++cote) {
        const Tableau<TypePoint, 1>& p = cote == 0 ? k.PointsE : k.PointsS;
        for (int32_t i = 1; i <= Nombre(k, cote); ++i)
            if (!TientEnSimple(p[i].X) || !TientEnSimple(p[i].Y) || !TientEnSimple(p[i].Z)) return false;
    }
    // The dimensions are computed on a copy because k is const; the computation itself may throw
    // DepassementCapacite.
    TypeConception4X essai = k;
    CalculerDimensionsProfilsCPX(essai);
    for (float v : {essai.Largeur, essai.Hauteur, essai.CordeE, essai.CordeS, essai.Ecartement, essai.Fleche,
                    essai.DiedreMm, essai.DiedreDeg, essai.Bloc.DistProfilDessousE})
        if (!TientEnSimple(v)) return false;
    return true;
}

bool ChangerCorde(TypeConception4X& k, int cote, float c) {
    const float actuelle = cote == 0 ? k.CordeE : k.CordeS;
    if (actuelle == 0) return false;
    Tableau<TypePoint, 1>& p = cote == 0 ? k.PointsE : k.PointsS;
    const int32_t n = Nombre(k, cote);
    for (int32_t i = 1; i <= n; ++i) {
        // Divided before multiplied: a chord going from 200 to 150 takes X = 100 to 100 / 200 x
        // 150 = 75. Z and the stored chord stay as they are until the dimensions are computed
        // again.
        p[i].X = p[i].X / actuelle * c;
        p[i].Y = p[i].Y / actuelle * c;
    }
    return true;
}

void ChangerEcartement(TypeConception4X& k, float ecartement) {
    k.Ecartement = ecartement;
    // A span of 600 puts the root at Z = 300 and the tip at Z = -300.
    for (int32_t i = 1; i <= Nombre(k, 0); ++i) k.PointsE[i].Z = k.Ecartement / 2;
    for (int32_t i = 1; i <= Nombre(k, 1); ++i) k.PointsS[i].Z = -k.Ecartement / 2;
}

void AppliquerFleche(TypeConception4X& k, float fleche) {
    k.Fleche = fleche;
    for (int32_t i = 1; i <= Nombre(k, 1); ++i)
        k.PointsS[i].X = k.PointsS[i].X - k.CordeXmaxS + k.CordeXmaxE - fleche;
}

float FlecheBouton(const TypeConception4X& k, int16_t index) {
    switch (index) {
        // With root chord 250 and tip chord 150: 100 for index 0, 50 for index 1, and 0 for any
        // other.
        case 0: return k.CordeE - k.CordeS;
        case 1: return (k.CordeE - k.CordeS) / 2;
        default: return 0;
    }
}

void AppliquerDiedreMm(TypeConception4X& k, float diedre) {
    // Read before DiedreMm is overwritten, since BaseDessous uses the old dihedral. With a
    // distance of 10 and an old dihedral of -3 the base is 7; a new dihedral of -5 then gives 12,
    // and one of 2 gives 7.
    const float base = BaseDessous(k);
    k.DiedreMm = diedre;
    for (int32_t i = 1; i <= Nombre(k, 1); ++i)
        k.PointsS[i].Y = k.PointsS[i].Y - k.CordeYminS + k.CordeYminE + diedre;
    k.Bloc.DistProfilDessousE = diedre < 0 ? base - diedre : base;
}

float DiedreBouton(const TypeConception4X& k, int16_t index) {
    switch (index) {
        case 0: return k.EpaisseurProfilE - k.EpaisseurProfilS;
        case 1: return (k.YAuXmaxE - k.CordeYminE) - (k.YAuXmaxS - k.CordeYminS);
        case 2: return (k.EpaisseurProfilE - k.EpaisseurProfilS) / 2;
        case 3: return (k.YAuXminE - k.CordeYminE) - (k.YAuXminS - k.CordeYminS);
        default: return 0;
    }
}

void AppliquerDiedreDeg(TypeConception4X& k, float degres) {
    const float base = BaseDessous(k);
    k.DiedreDeg = degres;
    // At 5 degrees tan is about 0.0875. With span 1000, root middle 10 and tip middle 8, every tip
    // Y moves up by 2 + 87.5 = 89.5, leaving the tip's middle 87.5 above the root's.
    const double t = std::tan(degres * Pi / 180);
    const float milieuE = (k.CordeYminE + k.CordeYmaxE) / 2;
    const float milieuS = (k.CordeYminS + k.CordeYmaxS) / 2;
    const float s = EnSimple(static_cast<double>(milieuE) - milieuS + k.Ecartement * t);
    const int32_t n = Nombre(k, 1);
    for (int32_t i = 1; i <= n; ++i) k.PointsS[i].Y = k.PointsS[i].Y + s;

    // The tip's lowest chord point after the shift; without chord points its
    // lowest point, as the dihedral in millimetres falls back to the whole profile.
    bool trouve = false;
    float bas = 0;
    // Pass 1 runs only when pass 0 found no chord point, and then takes every tip point.
    for (int pass = 0; pass < 2 && !trouve; ++pass)
        for (int32_t i = 1; i <= n; ++i) {
            if (pass == 0 && (k.PointsS[i].Drapeaux & PointCorde) == 0) continue;
            const float y = EnSimple(k.PointsS[i].Y);
            if (!trouve || y < bas) bas = y;
            trouve = true;
        }
    // With the lowest tip point at -20, the root's CordeYminE at 0 and a base of 7, the distance
    // becomes 27; a tip not below the root keeps the base.
    k.Bloc.DistProfilDessousE = trouve && bas < k.CordeYminE ? k.CordeYminE - bas + base : base;
}

bool AlignerProfils(TypeConception4X& k) {
    // Computed first so that the alignment counts and means describe the points as they are now.
    CalculerDimensionsProfilsCPX(k);
    if (k.NombreAlignementE == 0 || k.NombreAlignementS == 0) return false;
    const float dx = k.XAlignementS - k.XAlignementE;
    const float dy = k.YAlignementS - k.YAlignementE;
    for (int32_t i = 1; i <= Nombre(k, 1); ++i) {
        // Moves the tip's alignment mean onto the root's: XAlignementS 120 against XAlignementE
        // 100 moves every tip X by -20.
        k.PointsS[i].X = k.PointsS[i].X - dx;
        k.PointsS[i].Y = k.PointsS[i].Y - dy;
    }
    return true;
}

void InverserProfils(TypeConception4X& k) {
    std::swap(k.NombrePointsE, k.NombrePointsS);
    std::swap(k.PointsE, k.PointsS);
    std::swap(k.CordeE, k.CordeS);
    std::swap(k.NomFichierE, k.NomFichierS);
    // Needed before the next line, which uses DiedreMm as the dihedral of the exchanged sides.
    CalculerDimensionsProfilsCPX(k);
    // The block's lower face stays where it was under the new root.
    k.Bloc.DistProfilDessousE = k.Bloc.DistProfilDessousE - k.DiedreMm;
    std::swap(k.Bloc.MargeBaE, k.Bloc.MargeBaS);
    std::swap(k.Bloc.MargeBfE, k.Bloc.MargeBfS);
    // Computed again so the dimensions describe the final state with the margins exchanged.
    CalculerDimensionsProfilsCPX(k);
}

// ---- the window -------------------------------------------------------------------

void txtCorde_KeyUp(InterfaceFenetreEditionCPX& f, int16_t index, const std::string& texte) {
    const std::optional<float> c = LireBoiteCPX(f, "txtCorde", index, texte);
    if (!c) return;
    // Any index other than 0 is the tip.
    const int cote = index == 0 ? 0 : 1;
    // A side brought onto the origin by a chord of 0 cannot be scaled back.
    if ((cote == 0 ? ConceptionCourante.CordeE : ConceptionCourante.CordeS) == 0) {
        Reformater(f, "txtCorde", index, 0.0f);
        return;
    }
    auto k = Appliquee(f, "txtCorde", index, [&](TypeConception4X& d) { ChangerCorde(d, cote, *c); });
    if (!k) return;
    // One snapshot before the change and, through Terminer, another after it.
    MemoPourUndo(f);
    ConceptionCourante = std::move(*k);
    Reformater(f, "txtCorde", index, *c);
    Terminer(f);
}

void txtEcartementZ_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte) {
    const std::optional<float> e = LireBoiteCPX(f, "txtEcartementZ", 0, texte);
    if (!e) return;
    // Written as !(e > 0), so zero, negatives and NaN are all refused with message 11.
    if (!(*e > 0)) {
        MsgBox(Messages[11], vbOKOnly + vbCritical, Titres[11]);
        f.SelectionnerTexteBoite("txtEcartementZ", 0);
        return;
    }
    auto k = Appliquee(f, "txtEcartementZ", 0, [&](TypeConception4X& d) { ChangerEcartement(d, *e); });
    if (!k) return;
    MemoPourUndo(f);
    ConceptionCourante = std::move(*k);
    Reformater(f, "txtEcartementZ", 0, ConceptionCourante.Ecartement);
    Terminer(f);
}

void txtFleche_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte) {
    const std::optional<float> fleche = LireBoiteCPX(f, "txtFleche", 0, texte);
    if (!fleche) return;
    auto k = Appliquee(f, "txtFleche", 0, [&](TypeConception4X& d) { AppliquerFleche(d, *fleche); });
    if (!k) return;
    // No snapshot before: the sweep is applied even when unchanged.
    ConceptionCourante = std::move(*k);
    Terminer(f);
}

void cmdFleche_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    // No ConceptionTenue check here: the preset is applied to ConceptionCourante at once.
    AppliquerFleche(ConceptionCourante, FlecheBouton(ConceptionCourante, index));
    Terminer(f);
}

void txtDiedreMm_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte) {
    SaisieDiedre(f, "txtDiedreMm", texte, &TypeConception4X::DiedreMm, AppliquerDiedreMm);
}

void cmdDiedre_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    const float nouveau = DiedreBouton(ConceptionCourante, index);
    // An unchanged dihedral changes nothing: no refresh and no snapshot.
    if (nouveau == ConceptionCourante.DiedreMm) return;
    AppliquerDiedreMm(ConceptionCourante, nouveau);
    Terminer(f);
}

void txtDiedreDeg_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte) {
    SaisieDiedre(f, "txtDiedreDeg", texte, &TypeConception4X::DiedreDeg, AppliquerDiedreDeg);
}

void cmdAligner_Click(InterfaceFenetreEditionCPX& f) {
    if (!AlignerProfils(ConceptionCourante)) {
        MsgBox(Messages[12], vbOKOnly + vbCritical, Titres[12]);
        return;
    }
    // Both displays are refreshed and a snapshot taken; the view is not fitted again.
    f.ActualiserAffichageCPX();
    f.ActualiserAffichage();
    MemoPourUndo(f);
}

void cmdInverserProfilsES_Click(InterfaceFenetreEditionCPX& f) {
    // Nothing to exchange without a design.
    if (!ConceptionPresente) return;
    InverserProfils(ConceptionCourante);
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(true);
    // The scrollbars follow the point counts, which the exchange swaps.
    f.InitialiserScrollbarsSuivantNbPoints();
    MemoPourUndo(f);
    f.DefinirValeurControle("cmdZoomAll", 0, 1);
}

bool SortieDimensionApplique(const std::string& boite, int16_t index, const std::string& texte) {
    const TypeConception4X& k = ConceptionCourante;
    float actuelle;
    if (boite == "txtCorde")
        actuelle = index == 0 ? k.CordeE : k.CordeS;
    else if (boite == "txtEcartementZ")
        actuelle = k.Ecartement;
    else if (boite == "txtFleche")
        actuelle = k.Fleche;
    else if (boite == "txtDiedreMm")
        actuelle = k.DiedreMm;
    else if (boite == "txtDiedreDeg")
        actuelle = k.DiedreDeg;
    else
        return false;
    // A value no single holds is applied, so that it is refused.
    const std::optional<double> tape = LireNombreTolerant(texte);
    // Text that reads as no number also counts as applied.
    if (!tape || !TientEnSimple(*tape)) return true;
    // With a current value of 12.5, typed 12.5004 differs by 0.0004 and is not applied; typed
    // 12.501 differs by 0.001 and is.
    return std::fabs(static_cast<float>(*tape) - actuelle) >= 0.0009f;
}

}  // namespace korvane
