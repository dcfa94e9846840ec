#include "shell/reglages.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/arrondi.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_outils.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"

namespace korvane {

namespace {

double LireCle(const char* cle, const char* defaut) {
    return ValeurNombre(NormaliserNombre(LireINI("Parametres", cle, defaut)));
}

// The value typed, when the text is a number: its absolute value. A number
// beyond a double is refused, never read as 0; so is one beyond a single for
// a setting kept in one (simple).
bool ValeurSaisie(std::string texte, double& v, bool simple = false) {
    if (!EstNombreValide(texte)) return false;
    const std::optional<double> lu = simple ? LireSimpleTolerant(texte) : LireNombreTolerant(texte);
    if (!lu) return false;
    v = std::fabs(*lu);
    return true;
}

bool Depuis2D() { return OngletActif == "KV2D"; }

void ReinitialiserCurseursSaignee() {
    if (Depuis2D())
        ReglagesFenetres().InitialiserCurseursVitesseSaignee2D();
    else
        ReglagesFenetres().InitialiserCurseursVitesseSaignee4Axes();
}

}  // namespace

std::string TexteForceNettoyage(int32_t valeur) { return Format(valeur / 1000.0, "0.000"); }

SaisieReglages LireReglages() {
    SaisieReglages s;
    const double pos = Round(static_cast<double>(DistNettoyage) * 1000);
    s.nettoyage = static_cast<int32_t>(std::clamp(pos, double(NettoyageMini), double(NettoyageMaxi)));
    s.saigneeMaxi = Format(static_cast<double>(SaigneeMaxiSoft), "#####0");
    s.epaisseurLests = Format(LireReglageSimple("EpaisseurLests", "30"), "#####0");
    s.marges[0] = Format(LireReglageSimple("MargesInterieuresBlocX", "5"), "#####0.0");
    s.marges[1] = Format(LireReglageSimple("MargesInterieuresBlocY", "5"), "#####0.0");
    s.expert = ModeNormalExpert == "Expert";
    for (int16_t i = 0; i < 4; ++i)
        if (Langue == LanguesReglages[i]) s.langue = i;
    return s;
}

SaisieReglages ValiderReglages(SaisieReglages s) {
    // 1. Upper end of the kerf sliders.
    double v = 0;
    const auto entier = ValeurSaisie(s.saigneeMaxi, v) ? CIntOpt(v) : std::nullopt;
    if (!entier) {
        s.saigneeMaxi = "6";
        SaigneeMaxiSoft = 6;
        EcrireINI("Parametres", "SaigneeMaxiSoft", "6");
        ReinitialiserCurseursSaignee();
    } else if (v != SaigneeMaxiSoft) {
        SaigneeMaxiSoft = *entier;
        s.saigneeMaxi = Format(static_cast<double>(SaigneeMaxiSoft), "#####0");
        EcrireINI("Parametres", "SaigneeMaxiSoft", FormatFichier(static_cast<double>(SaigneeMaxiSoft), "#####0"));
        ReinitialiserCurseursSaignee();
    } else if (LireCle("SaigneeMaxiSoft", "6") != SaigneeMaxiSoft) {
        // The key holds a value the start-up could not take (the value in use
        // is then the default): the value shown and kept is written over it,
        // or every start would fail on it again.
        EcrireINI("Parametres", "SaigneeMaxiSoft", FormatFichier(static_cast<double>(SaigneeMaxiSoft), "#####0"));
    }

    // 2. Ballast thickness of the 4-axis windows when they open.
    if (!ValeurSaisie(s.epaisseurLests, v, true)) {
        s.epaisseurLests = "30";
        EcrireINI("Parametres", "EpaisseurLests", "30");
    } else if (v != LireCle("EpaisseurLests", "30")) {
        EcrireINI("Parametres", "EpaisseurLests", FormatFichier(v, "#####0"));
    }

    // 3. Inner margins of the 2D block.
    const char* cles[2] = {"MargesInterieuresBlocX", "MargesInterieuresBlocY"};
    for (int i = 0; i < 2; ++i) {
        if (!ValeurSaisie(s.marges[i], v, true)) {
            s.marges[i] = Format(5.0, "#####0.0");
            EcrireINI("Parametres", cles[i], "5.0");
        } else if (v != LireCle(cles[i], "5")) {
            EcrireINI("Parametres", cles[i], FormatFichier(v, "#####0.0"));
        }
    }
    MargesInterieuresBlocX = static_cast<float>(LireReglageSimple(cles[0], "5"));
    MargesInterieuresBlocY = static_cast<float>(LireReglageSimple(cles[1], "5"));

    // 4. Language, applied at the next start.
    if (s.langue >= 0 && s.langue < 4) Langue = LanguesReglages[s.langue];
    EcrireINI("Parametres", "Langue", Langue);

    // 5. Cleaning strength.
    DistNettoyage = static_cast<float>(s.nettoyage / 1000.0);
    EcrireINI("Parametres", "DistNettoyage", FormatFichier(DistNettoyage, "0.000"));
    if (Depuis2D())
        ReglagesFenetres().DefinirCoeffNettoyage2D(Messages[196] + Format(DistNettoyage, "0.000"));
    else
        ReglagesFenetres().DefinirCoeffNett4X(Format(DistNettoyage, "0.000"));

    // 6. Mode of the 2D cut: in Normal mode the 2D sliders go back to the machine's defaults.
    ModeNormalExpert = s.expert ? "Expert" : "Normal";
    if (!s.expert && ReglagesFenetres().Fenetre2DChargee())
        ReglagesFenetres().DefinirCurseursVitesseSaignee2D(
            static_cast<int32_t>(Int(MachineCourante.VitesseDecoupeParDefaut * 10.0f)),
            static_cast<int32_t>(Int(MachineCourante.SaigneeVDParDefaut * 10.0f)));
    EcrireINI("Parametres", "ModeNormalExpert", ModeNormalExpert);
    return s;
}

}  // namespace korvane
