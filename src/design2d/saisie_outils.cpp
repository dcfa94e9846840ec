#include "design2d/saisie_outils.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "core/sequences.h"
#include "design2d/trace_projet.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

std::string Boite(float valeur) { return Format(valeur, "##0.00"); }

ControleBandeau Montre(const std::string& texte, bool actif) { return {true, actif, texte, std::nullopt}; }
ControleBandeau Cache() { return {false, std::nullopt, std::nullopt, std::nullopt}; }
// Emptied, hidden and greyed whatever the variant.
ControleBandeau Vide() { return {false, false, std::string(), std::nullopt}; }

// The two captions and boxes of the move and stretch tools.
BandeauSaisie2D DeuxBoites(const char* x, const char* y, float valeur, bool actif) {
    BandeauSaisie2D b;
    b.lblMetre = Cache();
    b.lblMesures = {Montre(x, actif), Montre(y, actif)};
    b.txtMesures = {Montre(Boite(valeur), actif), Montre(Boite(valeur), actif)};
    return b;
}

// A prompt or readout alone, the rest of the band hidden.
BandeauSaisie2D Invite(const std::string& texte, bool actif, std::optional<int32_t> gauche) {
    BandeauSaisie2D b = BandeauMasque();
    b.lblMetre = {true, actif, texte, gauche};
    return b;
}

// The value of a box as the transforms read it: 0 for a text that is no
// number, nothing for a number beyond a double (refused, never read as 0).
std::optional<double> Valeur(const std::string& texte) { return LireNombreTolerant(texte); }

// The typed box holds a decimal number.
bool Valide(std::string texte) { return EstNombreValide(texte); }

SaisieOutil Refus() {
    MsgBox(MessagesEtTitres[1][15], vbCritical, MessagesEtTitres[2][15]);
    return {};
}

bool DansLesFloats(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }
bool DansLesFloats(const std::optional<double>& v) { return v && DansLesFloats(*v); }

// The size of the selection's box is one a single holds (true with nothing
// selected): the status line and the handles are worked out from it.
bool TailleSelectionTenue(const Tableau<TypeSequence, 1>& projet, int32_t nombre) {
    BoiteSelection2D b;
    return !CalculerBoiteSelection(projet, nombre, b) || (std::isfinite(b.Largeur) && std::isfinite(b.Hauteur));
}

// The transform of the selected sequences kept when every point of theirs
// stays within what a single holds, and so does the size of their box if it
// did before; otherwise they are put back as they were.
template <typename F>
bool TransformerSiTenu(Tableau<TypeSequence, 1>& projet, int32_t nombre, F transformer) {
    std::vector<std::pair<int32_t, TypeSequence>> avant;
    for (int32_t i = 1; i <= nombre; ++i)
        if (EstSelectionnee(projet[i])) avant.emplace_back(i, projet[i]);
    const bool tailleTenue = TailleSelectionTenue(projet, nombre);
    transformer();
    bool tenu = !tailleTenue || TailleSelectionTenue(projet, nombre);
    for (const auto& [i, sequence] : avant)
        for (const TypePoint& p : projet[i].Points) tenu = tenu && DansLesFloats(p.X) && DansLesFloats(p.Y);
    if (!tenu)
        for (auto& [j, s] : avant) projet[j] = std::move(s);
    return tenu;
}

// The stretch factor of a percentage: nothing when a single cannot hold it,
// nor the percentage the box would show for it, nor its inverse (the ratio
// that takes the selection back to 100 %), and for 0, which would flatten the
// selection for good.
std::optional<float> FacteurEtirement(double pourcentage) {
    const double facteur = pourcentage / 100;
    if (!DansLesFloats(facteur)) return std::nullopt;
    const auto f = static_cast<float>(facteur);
    if (f == 0 || !std::isfinite(f * 100) || !std::isfinite(1 / f)) return std::nullopt;
    return f;
}

// Every selected sequence, point by point, then its box.
template <typename F>
void PourChaquePointSelectionne(Tableau<TypeSequence, 1>& projet, int32_t nombre, F f) {
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = projet[i];
        if (!EstSelectionnee(s)) continue;
        for (int32_t j = 1; j <= s.NombrePoints; ++j) f(s.Points[j]);
        CalculerEncombrementSequence(s);
    }
}

}  // namespace

BandeauSaisie2D BandeauMasque() {
    BandeauSaisie2D b;
    b.lblMetre = Cache();
    b.lblMesures = {Cache(), Cache()};
    b.txtMesures = {Cache(), Cache()};
    return b;
}

std::optional<BandeauSaisie2D> BandeauSaisieOutil(int16_t outil, bool actif, bool selection) {
    switch (outil) {
        case 0: return DeuxBoites("X (mm) :", "Y (mm) :", 0, actif);
        case 1: {
            BandeauSaisie2D b;
            b.lblMetre = Cache();
            b.lblMesures = {Montre(Textes2D[3], actif), Vide()};
            b.txtMesures = {Montre(Boite(0), actif), Vide()};
            return b;
        }
        case 2: {
            BandeauSaisie2D b = DeuxBoites("X (%) :", "Y (%) :", 100, actif);
            // The hint beside the boxes; its greying is left as it is.
            if (actif && selection) b.lblMetre = {true, std::nullopt, Textes2D[4], kGaucheIndiceEtirerTwips};
            return b;
        }
        // The readout keeps one place, whatever tool came before.
        case 4: return Invite("0.0 mm", actif, kGaucheMetreTwips);
        case 5: return Invite(Textes2D[1], actif, actif ? std::optional<int32_t>(kGaucheMetreTwips) : std::nullopt);
        case 6: return Invite(Textes2D[2], actif, kGaucheMetreTwips);
        default: return std::nullopt;
    }
}

SaisieOutil DeplacerSelectionNumerique(Tableau<TypeSequence, 1>& projet, int32_t nombre, int16_t index,
                                       const std::array<std::string, 2>& textes, float& deplacementX,
                                       float& deplacementY) {
    if (!Valide(textes[index])) return Refus();
    const std::optional<double> vx = Valeur(textes[0]), vy = Valeur(textes[1]);
    if (!DansLesFloats(vx) || !DansLesFloats(vy)) return Refus();

    const double v = index == 0 ? *vx : *vy;
    const float avant = index == 0 ? deplacementX : deplacementY;
    const bool tenu = TransformerSiTenu(projet, nombre, [&] {
        PourChaquePointSelectionne(projet, nombre, [&](TypePoint& p) {
            double& c = index == 0 ? p.X : p.Y;
            c = v + c - avant;
        });
    });
    if (!tenu) return Refus();
    deplacementX = static_cast<float>(*vx);
    deplacementY = static_cast<float>(*vy);
    return {true, {Boite(deplacementX), Boite(deplacementY)}};
}

SaisieOutil TournerSelectionNumerique(Tableau<TypeSequence, 1>& projet, int32_t nombre, int16_t index,
                                      const std::array<std::string, 2>& textes, const BoiteSelection& boite,
                                      float& angleOutil) {
    if (!Valide(textes[index])) return Refus();
    const std::optional<double> degres = Valeur(textes[index]);
    if (!degres) return Refus();
    const double radians = *degres * Pi / 180;
    if (!DansLesFloats(radians)) return Refus();
    const auto a = static_cast<float>(radians);
    // The box must be able to show the angle in whole degrees.
    if (!CLngOpt(static_cast<double>(a) * 180 / Pi + 360)) return Refus();

    const float centreX = (boite.Xmin + boite.Xmax) / 2;
    const float centreY = (boite.Ymin + boite.Ymax) / 2;
    const bool tenu = TransformerSiTenu(projet, nombre, [&] {
        TournerSelection(projet, nombre, a - angleOutil, centreX, centreY);
        for (int32_t i = 1; i <= nombre; ++i)
            if (EstSelectionnee(projet[i])) CalculerEncombrementSequence(projet[i]);
    });
    if (!tenu) return Refus();
    angleOutil = a;

    SaisieOutil r{true, textes};
    r.Textes[index] = Format(static_cast<double>(DegresAffiches(angleOutil)), "##0.00");
    return r;
}

SaisieOutil EtirerSelectionNumerique(Tableau<TypeSequence, 1>& projet, int32_t nombre, int16_t index,
                                     const std::array<std::string, 2>& textes, const BoiteSelection& boite,
                                     float& echelleX, float& echelleY) {
    if (!Valide(textes[index])) return Refus();
    const std::optional<double> valeurX = Valeur(textes[0]), valeurY = Valeur(textes[1]);
    if (!valeurX || !valeurY) return Refus();
    const std::optional<float> facteurX = FacteurEtirement(*valeurX), facteurY = FacteurEtirement(*valeurY);
    if (!facteurX || !facteurY) return Refus();
    const float rapportX = *facteurX / echelleX, rapportY = *facteurY / echelleY;
    if (!std::isfinite(rapportX) || !std::isfinite(rapportY)) return Refus();

    const float centreX = (boite.Xmin + boite.Xmax) / 2;
    const float centreY = (boite.Ymin + boite.Ymax) / 2;
    const bool tenu = TransformerSiTenu(projet, nombre, [&] {
        PourChaquePointSelectionne(projet, nombre, [&](TypePoint& p) {
            p.X = rapportX * (p.X - centreX) + centreX;
            p.Y = rapportY * (p.Y - centreY) + centreY;
        });
    });
    if (!tenu) return Refus();
    echelleX = *facteurX;
    echelleY = *facteurY;
    return {true, {Boite(echelleX * 100), Boite(echelleY * 100)}};
}

std::optional<std::array<std::string, 2>> TextesAccumulateurs(int16_t outil, const std::array<std::string, 2>& textes,
                                                               float deplacementX, float deplacementY,
                                                               float angleOutil, float echelleX, float echelleY) {
    switch (outil) {
        case 0: return std::array<std::string, 2>{Boite(deplacementX), Boite(deplacementY)};
        case 1: {
            std::array<std::string, 2> t = textes;
            t[0] = Format(static_cast<double>(DegresAffiches(angleOutil)), "##0.00");
            return t;
        }
        case 2: return std::array<std::string, 2>{Boite(echelleX * 100), Boite(echelleY * 100)};
        default: return std::nullopt;
    }
}

}  // namespace korvane
