/*
 * Reads a .cpx design file, an INI text, either as the current design or into a preview design.
 * LireDonneesCPX reads the span, the root and tip profiles and, when complete, the view angles and
 * comment into a local DonneesCPX, which reaches the caller only once every check passes. Both
 * loaders then move the points into a copy of a design and compute its dimensions. They keep that
 * copy only if the computation does not overflow, and only LireFichierCPX then sets the project
 * globals and refreshes the design window.
 */
#include "core/fichier_cpx.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "core/arrondi.h"
#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/fichier_outils.h"
#include "core/gestion_ini.h"

namespace korvane {

namespace {

// A missing key reads as the empty default, which LireValeurEnTete turns into 0. A missing
// NombrePoints is therefore refused as a count below 1, while a missing Ecartement gives a span of
// 0.
std::string lire(const std::string& chemin, const char* section, const std::string& cle) {
    return LireValeurFichierINI(section, cle, chemin, "");
}

// One profile section: NomFichier, NombrePoints and the points "1".."n", each
// "X:Y:F" (further fields ignored).
bool lireProfil(const std::string& chemin, const char* section, double z, std::string& nomFichier,
                Tableau<TypePoint, 1>& points) {
    // Points are gathered in lus and handed over, with the file name, only at the end, so a
    // refused point leaves nomFichier and points as they were. Each field is read by its leading
    // number: "1.5:2:0" gives X 1.5, Y 2 and Drapeaux 0, with Z the plane passed in.
    const auto n = LireValeurEnTete(lire(chemin, section, "NombrePoints"));
    const auto nombre = n ? CLngOpt(*n) : std::nullopt;
    if (!nombre || *nombre < 1 || *nombre > NombreMaxiPointsFichier) return false;

    Tableau<TypePoint, 1> lus;
    for (int32_t i = 1; i <= *nombre; ++i) {
        const std::string valeur = lire(chemin, section, std::to_string(i));
        const auto champs = DecouperChamps(valeur, ':');
        if (champs.size() < 3) return false;
        const auto x = LireValeurEnTete(champs[0]);
        const auto y = LireValeurEnTete(champs[1]);
        const auto f = LireValeurEnTete(champs[2]);
        const auto drapeaux = f ? CIntOpt(*f) : std::nullopt;
        if (!x || !y || !drapeaux || !TientEnSimple(*x) || !TientEnSimple(*y)) return false;
        TypePoint p;
        p.X = *x;
        p.Y = *y;
        p.Z = z;
        p.Drapeaux = *drapeaux;
        lus.push_back(p);
    }
    nomFichier = lire(chemin, section, "NomFichier");
    points = std::move(lus);
    return true;
}

// ";" stands for a line break.
std::string decoderCommentaire(const std::string& valeur) {
    // For example "a;b" becomes "a", CR LF, "b".
    std::string texte;
    for (char c : valeur) {
        if (c == ';')
            texte += "\r\n";
        else
            texte += c;
    }
    return texte;
}

}  // namespace

bool LireDonneesCPX(const std::string& chemin, DonneesCPX& donnees, bool complet) {
    DonneesCPX d;
    const auto ecartement = LireValeurEnTete(lire(chemin, "Position", "Ecartement"));
    if (!ecartement || !TientEnSimple(*ecartement)) return false;
    d.Ecartement = static_cast<float>(*ecartement);
    // The root lies at plus half the span and the tip at minus half: a span of 300 puts root
    // points at Z 150 and tip points at Z -150.
    const double demiEcartement = static_cast<double>(d.Ecartement) / 2;

    if (!lireProfil(chemin, "Emplanture", demiEcartement, d.NomFichierE, d.PointsE)) return false;
    if (!lireProfil(chemin, "Saumon", -demiEcartement, d.NomFichierS, d.PointsS)) return false;

    if (complet) {
        const auto omega = LireValeurEnTete(lire(chemin, "Affichage", "Omega"));
        const auto alpha = LireValeurEnTete(lire(chemin, "Affichage", "Alpha"));
        const auto o = omega ? CIntOpt(*omega) : std::nullopt;
        const auto a = alpha ? CIntOpt(*alpha) : std::nullopt;
        // The design window's view-angle scroll bars run from 0 to 360: an angle
        // beyond them would fail there, after the design had been replaced.
        if (!o || !a || *o < 0 || *o > 360 || *a < 0 || *a > 360) return false;
        d.Omega = *o;
        d.Alpha = *a;
        d.Commentaire = decoderCommentaire(lire(chemin, "Affichage", "Commentaire"));
    }
    // Reached only when every check has passed, so a failed reading leaves donnees untouched.
    donnees = std::move(d);
    return true;
}

namespace {

void placerGeometrie(DonneesCPX& d, TypeConception4X& c) {
    // Counts are taken before the moves, and d's point arrays are not to be used after this call.
    c.NombrePointsE = d.PointsE.Count();
    c.NombrePointsS = d.PointsS.Count();
    c.PointsE = std::move(d.PointsE);
    c.PointsS = std::move(d.PointsS);
    c.Ecartement = d.Ecartement;
}

}  // namespace

int16_t LireFichierCPX(const std::string& fichier) {
    DonneesCPX d;
    if (!LireDonneesCPX(fichier, d, true)) return -101;

    // No path: the design has no project file of ours, and its save asks for
    // one rather than writing over the older file.
    TypeConception4X c;
    c.NomFichierE = d.NomFichierE;
    c.NomFichierS = d.NomFichierS;
    placerGeometrie(d, c);
    // When a design is open, the block keeps its thickness and margins; otherwise it gets 40 and
    // 10.
    if (ConceptionPresente) {
        const TypeBloc4X& b = ConceptionCourante.Bloc;
        c.Bloc.Epaisseur = b.Epaisseur;
        c.Bloc.MargeBaE = b.MargeBaE;
        c.Bloc.MargeBaS = b.MargeBaS;
        c.Bloc.MargeBfE = b.MargeBfE;
        c.Bloc.MargeBfS = b.MargeBfS;
        c.Bloc.DistProfilDessousE = b.DistProfilDessousE;
    } else {
        c.Bloc.Epaisseur = 40;
        c.Bloc.MargeBaE = c.Bloc.MargeBaS = c.Bloc.MargeBfE = c.Bloc.MargeBfS = c.Bloc.DistProfilDessousE = 10;
    }
    // On overflow, nothing global has been assigned yet, so the current design and the window stay
    // as they were.
    try {
        CalculerDimensionsProfilsCPX(c);
    } catch (const std::overflow_error&) {
        return -101;
    }

    OmegaProjet = d.Omega;
    AlphaProjet = d.Alpha;
    // A file without a comment gives a design without one: the previous
    // design's comment does not carry over.
    CommentaireProjet = d.Commentaire;
    ConceptionPresente = true;
    ConceptionAvecFichier = false;
    ConceptionCourante = std::move(c);

    InterfaceFenetreCPX& f = FenetreCPX();
    f.Activer();
    f.CalculerCoordonneesPerspectiveCPX(true);
    f.InitialiserScrollbarsSuivantNbPoints();
    f.ActualiserAffichageCPX();
    f.DefinirValeurBarre(BarreCPX::hscOmega, OmegaProjet);
    f.DefinirValeurBarre(BarreCPX::vscAlpha, AlphaProjet);
    AfficherConceptionLue(ConceptionCourante.NombrePointsE, ConceptionCourante.NombrePointsS);
    f.ActualiserAffichage();

    // A comment longer than 256 characters is cut, with a warning. The comments button turns green
    // when there is text and grey when there is none.
    if (!CommentaireProjet.empty()) {
        LimiterCommentaireLu(CommentaireProjet);
        f.DefinirTexteCommentaire(CommentaireProjet);
        f.DefinirCouleurVoirCommentaires(CouleurRGB(192, 255, 192));
    } else {
        f.DefinirTexteCommentaire("");
        f.DefinirCouleurVoirCommentaires(CouleurRGB(224, 224, 224));
    }
    return 1;
}

int16_t LireApercuFichierCPX(const std::string& fichier, TypeConception4X& conception) {
    DonneesCPX d;
    if (!LireDonneesCPX(fichier, d, false)) return -101;
    // The copy starts from the given design, so its block values and file names stay. Only the
    // points, counts and span come from the file.
    TypeConception4X c = conception;
    placerGeometrie(d, c);
    try {
        CalculerDimensionsProfilsCPX(c);
    } catch (const std::overflow_error&) {
        return -101;
    }
    conception = std::move(c);
    return 1;
}

}  // namespace korvane
