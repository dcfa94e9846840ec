#include "core/fichier_cpx.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/gestion_ini.h"

namespace korvane {

namespace {

std::string lire(const std::string& chemin, const char* section, const std::string& cle) {
    return LireValeurFichierINI(section, cle, chemin, "");
}

// One profile section: NomFichier, NombrePoints and the points "1".."n", each
// "X:Y:F" (further fields ignored).
bool lireProfil(const std::string& chemin, const char* section, double z, std::string& nomFichier,
                Tableau<TypePoint, 1>& points) {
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
        if (!x || !y || !drapeaux) return false;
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
    if (!ecartement || std::fabs(*ecartement) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    d.Ecartement = static_cast<float>(*ecartement);
    const double demiEcartement = static_cast<double>(d.Ecartement) / 2;

    if (!lireProfil(chemin, "Emplanture", demiEcartement, d.NomFichierE, d.PointsE)) return false;
    if (!lireProfil(chemin, "Saumon", -demiEcartement, d.NomFichierS, d.PointsS)) return false;

    if (complet) {
        const auto omega = LireValeurEnTete(lire(chemin, "Affichage", "Omega"));
        const auto alpha = LireValeurEnTete(lire(chemin, "Affichage", "Alpha"));
        const auto o = omega ? CIntOpt(*omega) : std::nullopt;
        const auto a = alpha ? CIntOpt(*alpha) : std::nullopt;
        if (!o || !a) return false;
        d.Omega = *o;
        d.Alpha = *a;
        d.Commentaire = decoderCommentaire(lire(chemin, "Affichage", "Commentaire"));
    }
    donnees = std::move(d);
    return true;
}

}  // namespace korvane
