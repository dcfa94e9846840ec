// The guillotine: one straight cut of chosen height and angle, raised to its
// top, a stop there, and back down the same line.

#include <cmath>
#include <optional>

#include "core/fichier_outils.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/etat.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

constexpr double kPi = 3.14159265358979;
// Angles closer than this to 0° or 180° put the top point out of all proportion.
const double kSinusMini = std::sin(0.1 * kPi / 180);

// The boxes as RefusGuillotineDit holds them.
std::string Boites(const std::string& hauteur, const std::string& angle) { return hauteur + '\n' + angle; }

}  // namespace

void OublierRefusGuillotineD4X() { RefusGuillotineDit.clear(); }

bool DireRefusGuillotineD4X(const std::string& hauteur, const std::string& angle) {
    const std::string boites = Boites(hauteur, angle);
    if (RefusGuillotineDit == boites) return false;
    RefusGuillotineDit = boites;
    return true;
}

void GarderRefusGuillotineD4X(const std::string& hauteur, const std::string& angle) {
    if (RefusGuillotineDit != Boites(hauteur, angle)) RefusGuillotineDit.clear();
}

void PointHautGuillotine(double h, double alpha, double& x, double& y) {
    x = std::tan(kPi / 2 - alpha * kPi / 180) * h;
    y = h;
}

bool CalculerGuillotineD4X(const OptionsDecoupeD4X& o) {
    const std::optional<double> hauteur = LireSimpleTolerant(o.txtGuillotine[0]);
    const std::optional<double> angle = LireSimpleTolerant(o.txtGuillotine[1]);
    // A refusal is said once for the same boxes: every other change (a bar's
    // step, another option) computes again and would say it again, once per
    // step of a held bar.
    const auto refuser = [&o](const std::string& texte, int boutons, const std::string& titre) {
        if (DireRefusGuillotineD4X(o.txtGuillotine[0], o.txtGuillotine[1])) MsgBox(texte, boutons, titre);
        return false;
    };
    // A box left with a number no single holds (its Enter refused it) is
    // neither 0 nor that number: its input error, and no cut.
    if (!hauteur || !angle) return refuser(Messages[10], vbOKOnly + vbCritical, Titres[10]);
    const double h = *hauteur, alpha = *angle;
    if (!std::isfinite(h) || !std::isfinite(alpha) ||
        std::fabs(std::sin(alpha * kPi / 180)) < kSinusMini) {
        const std::string texte =
            Langue == "English"
                ? "The guillotine angle is too close to 0° or 180°: the cut would be out of all proportion."
                : "L'angle de la guillotine est trop proche de 0° ou de 180° : la coupe serait démesurée.";
        return refuser(texte, vbOKOnly + vbExclamation, MessagesEtTitres[2][16]);
    }
    RefusGuillotineDit.clear();
    TypePoint haut;
    PointHautGuillotine(h, alpha, haut.X, haut.Y);
    haut.Drapeaux = PointArret;

    const bool rapide = o.chkMonteeRapide == 1;
    const float d = std::fabs(MachineCourante.DistanceRangementFilSousOrigine);
    Tableau<TypePoint, 1> p;
    if (d == 0) {
        p.ReDim(3);
        p[1].Rapide = rapide;
        p[2] = haut;
    } else {
        p.ReDim(5);
        p[1].Y = -static_cast<double>(d);
        p[2].Rapide = rapide;
        p[3] = haut;
        p[5] = p[1];
    }
    TrajetD4X.PointsE = p;
    TrajetD4X.PointsS = p;
    TrajetD4X.NombrePointsE = p.UBound();
    TrajetD4X.NombrePointsS = p.UBound();
    return true;
}

}  // namespace korvane
