/*
 * Builds the records and the information text of a 2D cut from the final path, and opens and
 * closes the panel that launches it. Opening the panel refuses during a run or with no transformed
 * sequences, may ask about saving changed material values, then builds the path and records twice,
 * once before and once after the panel is shown. Building the records sets TempsPrechauffe2D,
 * InformationDecoupe2D and MouvementsDecoupe2D and turns the launch button on or off to match.
 * Cancelling hides the panel and clears the final path, the offset path and the records.
 */
#include "cut2d/deplacements_2d.h"

#include <cmath>

#include "core/arrondi.h"
#include "core/etat.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cut2d/decoupe_2d.h"
#include "cut2d/etat.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "cut2d/trajet_final.h"
#include "machine/etat.h"
#include "machine/trajet_pas.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// A whole number as the runtime writes it: a leading blank in place of a sign.
std::string Nombre(double n) {
    // The cast truncates toward zero, and a sign or a blank comes first: 5 gives " 5" and -3 gives
    // "-3".
    const auto entier = static_cast<int64_t>(n);
    return entier < 0 ? std::to_string(entier) : " " + std::to_string(entier);
}

bool Anglais() { return LangueAnglaise(Langue); }

}  // namespace

std::string TexteDureePanneau2D(float secondes) {
    // Days, hours and minutes are taken off in turn, and each remainder is kept in float. The
    // largest non-zero unit picks the branch, and every smaller unit is then written even when
    // zero. For example, 3725 s gives d = 0, h = 1, a remainder of 125, m = 2 and s = 5, so the
    // hour branch is used.
    float T = secondes;
    const double d = Int(T / 86400.0);
    T = static_cast<float>(T - 86400 * d);
    const double h = Int(T / 3600.0);
    T = static_cast<float>(T - 3600 * h);
    const double m = Int(T / 60.0);
    const double s = Int(T - 60 * m);
    if (d > 0) return Nombre(d) + " j. " + Nombre(h) + " h. " + Nombre(m) + " min. " + Nombre(s) + " s.";
    if (h > 0) return Nombre(h) + " h. " + Nombre(m) + " min. " + Nombre(s) + "s.";
    if (m > 0) return Nombre(m) + " min. " + Nombre(s) + " s.";
    return Nombre(s) + " s.";
}

std::string TexteInformationDecoupe2D(const DonneesInformation2D& d) {
    // Expert mode shows the speed in use and the material's kerf. Normal mode shows the machine's
    // default speed and default kerf. The duration is the preheat time plus the cut time.
    const bool expert = ModeExpert(d.Mode);
    const float v = expert ? d.VitesseUtilisee : d.VitesseDecoupeParDefaut;
    const float k = expert ? d.SaigneeMatiere : d.SaigneeVDParDefaut;
    const float duree = static_cast<float>(d.TempsPrechauffe) + d.TempsDecoupe;
    const bool en = Anglais();
    return (en ? "Speed : " : "Vitesse : ") + VirguleEnPoint(Format(v, "##0.0")) + "mm/s - " + Textes2D[32] +
           TexteDureePanneau2D(duree) + "\r\n" + (en ? "Heat : " : "Chauffe : ") + Format(d.ChauffeUtilisee, "##0.0") +
           (en ? "% - Offset : " : "% - Décalage : ") + Format(d.DemiSaignee, "#0.0") + "mm\r\n" +
           (en ? "Material : " : "Matière : ") + d.NomMatiere + (en ? " - Kerf : " : " - Saignée : ") +
           Format(k, "#0.0") + "mm";
}

bool PreparerDeplacements2D(const std::string& mode) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    // When the heat cannot be turned into an integer, t is set to -1, the same value that marks a
    // failure of PreparerDecoupe2D. Either way the records are erased, launching is disabled and
    // message 36 is shown.
    TempsPrechauffe2D = DureePrechauffe(ChauffeUtilisee);
    const auto chauffe = CIntOpt(ChauffeUtilisee);
    const float t = chauffe ? PreparerDecoupe2D(TrajetFinal2D, TempsPrechauffe2D, *chauffe) : -1.0f;
    if (t == -1.0f) {
        MouvementsDecoupe2D.Erase();
        f.ActiverLancementDecoupe(false);
        MsgBox(MessagesEtTitres[1][36], vbOKOnly + vbCritical, MessagesEtTitres[2][36]);
        return false;
    }
    const TypeMachine& m = MachineCourante;
    InformationDecoupe2D = TexteInformationDecoupe2D({mode, m.VitesseDecoupeParDefaut, VitesseUtilisee,
                                                      TempsPrechauffe2D, t, ChauffeUtilisee, DemiSaignee2D,
                                                      MatiereUtilisee.Nom, MatiereUtilisee.SaigneeVD,
                                                      m.SaigneeVDParDefaut});
    f.DefinirInformationDecoupe(InformationDecoupe2D);
    f.ActiverLancementDecoupe(true);
    return true;
}

std::optional<QuestionMatiere2D> QuestionMatiere(const std::string& mode, const std::string& nom, float chauffe,
                                                 float vitesse, float saignee) {
    // The default material never asks. Normal mode compares only the heat, while expert mode
    // compares heat, speed and kerf with the "Matiere_<nom>" INI section. The comparison uses
    // exact float equality, and a missing key is read from an empty string.
    if (nom == NomMatiereParDefaut) return std::nullopt;
    const std::string section = "Matiere_" + nom;
    const auto stockee = [&section](const char* cle) {
        return static_cast<float>(ValeurNombre(NormaliserNombre(LireINI(section, cle, ""))));
    };
    if (!ModeExpert(mode)) {
        if (stockee("ChauffeDecoupe") == chauffe) return std::nullopt;
        return QuestionMatiere2D{MessagesEtTitres[1][38], MessagesEtTitres[2][38]};
    }
    if (stockee("ChauffeDecoupe") == chauffe && stockee("VitesseDecoupe") == vitesse &&
        stockee("SaigneeVD") == saignee)
        return std::nullopt;
    return QuestionMatiere2D{TexteAjoute("d2d_matiere_expert"), TitreAjoute("d2d_matiere_expert")};
}

bool ChangerCoteDecalage2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const OptionsDecoupe2D o = f.OptionsDecoupe();
    // When the path fails, the records are erased so stale ones cannot be launched. The view is
    // redrawn in both cases.
    bool pret = CalculerTrajetFinal2D(o);
    if (pret) {
        pret = PreparerDeplacements2D(o.ModeNormalExpert);
    } else {
        MouvementsDecoupe2D.Erase();
        f.ActiverLancementDecoupe(false);
    }
    f.TraceDecoupe();
    return pret;
}

bool OuvrirPanneauDecoupe2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    if (DecoupeEnCours2D) return false;
    if (NbSequencesTransf < 1) {
        MsgBox(MessagesEtTitres[1][37], vbOKOnly + vbInformation, MessagesEtTitres[2][37]);
        return false;
    }
    const OptionsDecoupe2D o = f.OptionsDecoupe();
    if (const auto q = QuestionMatiere(o.ModeNormalExpert, MatiereUtilisee.Nom, ChauffeUtilisee, VitesseUtilisee,
                                       SaigneeUtilisee)) {
        // Cancel abandons the opening. Yes opens material management before the path is built, and
        // No goes on with the current values.
        const int reponse = MsgBox(q->Texte, vbYesNoCancel + vbExclamation, q->Titre);
        if (reponse == vbCancel) return false;
        if (reponse == vbYes) f.GestionMatiere(1);
    }
    // A path or records that cannot be built leave the panel closed: there
    // would be nothing, or stale records, to launch.
    if (!ChangerCoteDecalage2D()) return false;
    f.AfficherEtatDecoupe2D(0);
    if (!PreparerDeplacements2D(o.ModeNormalExpert)) return false;
    f.PreparerChauffePendantDecoupe();
    f.AfficherPanneau(Panneau2D::pctValidationDecoupe, true);
    // Again with the panel shown, so the view draws the offset path and the
    // entry and exit parts.
    return ChangerCoteDecalage2D();
}

void AnnulerDecoupe2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    // The panel is hidden first. Then the paths and records are emptied and launching is disabled,
    // so nothing is left to launch.
    f.AfficherPanneau(Panneau2D::pctValidationDecoupe, false);
    TrajetFinal2D = {};
    TrajetDecale2D = {};
    MouvementsDecoupe2D.Erase();
    f.ActiverLancementDecoupe(false);
    f.TraceDecoupe();
}

}  // namespace korvane
