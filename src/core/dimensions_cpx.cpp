/*
 * Builds the design window's dimension texts from a TypeConception4X and passes them to the one
 * installed display. ActualiserAffichageCPX first recomputes ConceptionCourante's profile
 * dimensions, then formats and shows them only when a display is installed; with no display it
 * still recomputes.
 */
#include "core/dimensions_cpx.h"

#include "core/conception4x.h"
#include "core/depassement.h"
#include "core/etat.h"
#include "core/nombres.h"

namespace korvane {

namespace {

// The display that ActualiserAffichageCPX shows to; not owned, nullptr until installed.
AffichageDimensionsCPX* affichage = nullptr;

// Formats with the motif, then turns decimal commas into points so the text keeps "." whatever the
// locale.
std::string Texte(float valeur, std::string_view motif) { return VirguleEnPoint(Format(valeur, motif)); }

}  // namespace

TextesDimensionsCPX TextesDimensions(const TypeConception4X& k) {
    constexpr std::string_view m3 = "#####0.0##";
    TextesDimensionsCPX t;
    t.lblNomFichier = {k.NomFichierE, k.NomFichierS};
    t.txtCorde = {Texte(k.CordeE, m3), Texte(k.CordeS, m3)};
    t.txtDiedreMm = Texte(k.DiedreMm, m3);
    t.txtDiedreDeg = Texte(k.DiedreDeg, m3);
    // The difference is taken in double and narrowed by EnSimple, which throws DepassementCapacite
    // when a finite result leaves float range.
    t.lblDiedre = Texte(EnSimple(static_cast<double>(k.CordeYmaxE) - k.CordeYmaxS), m3);
    t.txtFleche = Texte(k.Fleche, m3);
    t.lblFleche = Texte(EnSimple(static_cast<double>(k.CordeXminS) - k.CordeXminE), m3);
    t.txtEcartementZ = Texte(k.Ecartement, m3);
    t.lblHauteur = {Texte(k.EpaisseurProfilE, "#####0.0#"), Texte(k.EpaisseurProfilS, "#####0.0#")};
    return t;
}

AffichageDimensionsCPX* InstallerAffichageDimensionsCPX(AffichageDimensionsCPX* a) {
    AffichageDimensionsCPX* precedent = affichage;
    affichage = a;
    return precedent;
}

void ActualiserAffichageCPX() {
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    if (affichage) affichage->AfficherDimensionsCPX(TextesDimensions(ConceptionCourante));
}

}  // namespace korvane
