#include "shell/conteneur.h"

#include "core/chemins.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/arrondi.h"
#include "core/etat.h"
#include "cut4x/etat.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/boucle_imbriquee.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"

namespace korvane {

namespace {

int32_t LireEntier(const char* cle, const char* defaut) {
    const auto v = CLngOpt(ValeurNombre(NormaliserNombre(LireINI("Parametres", cle, defaut))));
    return v.value_or(0);
}

}  // namespace

Faisabilite FaisabiliteDecoupe(bool conceptionPresente, float ecartement, float ecartementUtile, int32_t nbPointsE,
                               int32_t nbPointsS) {
    if (!conceptionPresente) return {};
    const float depassement = ecartement - ecartementUtile;
    if (depassement > 0.0001f) return {false, Messages[47]};
    if (nbPointsE != nbPointsS) return {false, Messages[48]};
    return {true, ""};
}

GeometrieTwips GeometrieOuverture() {
    const int32_t etat = LireEntier("WindowState", "2");
    if (etat == vbNormal)
        return {true, LireEntier("FenetreLeft", "0"), LireEntier("FenetreTop", "0"), LireEntier("FenetreWidth", "0"),
                LireEntier("FenetreHeight", "0")};
    if (etat == vbMinimized || etat == vbMaximized) return {true, 0, 0, 15701, 10261};
    return {};
}

TaillesEnfants CalculerTaillesEnfants(int32_t largeurExterieure, int32_t hauteurExterieure, int32_t largeurInterieure,
                                      int32_t hauteurInterieure) {
    TaillesEnfants t;
    t.largeurEnfants = largeurExterieure <= 15700 ? 15420 : largeurInterieure - 40;
    t.hauteurEnfants = hauteurExterieure <= 10200 ? 9270 : hauteurInterieure;
    return t;
}

std::string LegendeConteneur() {
    return ConceptionAvecFichier ? ExtraireNomFichier(ConceptionCourante.CheminFichier) : Messages[50];
}

void QuitterOngletDecoupe() {
    InterfaceDecoupeConteneur& d = DecoupeConteneur();
    if (d.chkDresser() == 1) d.DefinirChkDresser(0);
    if (d.chkGuillotine() == 1) d.DefinirChkGuillotine(0);
    if (d.optCoteD4X() == 1) {
        d.ChoisirOptCoteD4X(0);
        CoteD4XARegler = true;
    }
    d.EffacerDessinTableD4X();
}

void PrendreConceptionOngletDecoupe() {
    const Faisabilite f = FaisabiliteDecoupe(ConceptionPresente, ConceptionCourante.Ecartement,
                                             MachineCourante.EcartementUtile, ConceptionCourante.NombrePointsE,
                                             ConceptionCourante.NombrePointsS);
    ProjetD4XCharge = f.charge;
    DecoupeConteneur().AfficherDecoupeImpossible(f.message);
    if (ConceptionAvecFichier) DecoupeConteneur().ActiverActualiserEnregistrement();
}

ChangementOnglet SSTabModeSoft_Click(int16_t ongletQuitte, int16_t nouvelOnglet) {
    // A cut under way (reachable at its breakpoints) keeps the cutting window
    // as the run set it; the run's end takes up what the visit left undone.
    const bool runEnCours = DecoupeD4XEnCours;
    if (ongletQuitte == 1 && !runEnCours) QuitterOngletDecoupe();
    if (nouvelOnglet == 1) {
        if (MachineCourante.OrigineEnHaut) {
            MsgBox(Messages[49], vbOKOnly + vbCritical, Titres[49]);
            return {false, {}};
        }
        EcrireINI("Parametres", "OngletActif", "D4X");
        if (!runEnCours) PrendreConceptionOngletDecoupe();
        OngletActif = "D4X";
    } else if (nouvelOnglet == 0) {
        EcrireINI("Parametres", "OngletActif", "C4X");
        if (ConceptionAvecFichier) ConceptionConteneur().ActiverSauvegarde();
        OngletActif = "C4X";
    }
    return {true, LegendeConteneur()};
}

bool DemanderSauvegardeAvantSortie() {
    InterfaceConceptionConteneur& f = ConceptionConteneur();
    f.MettreModeTemporaireDeCote();
    bool sortir = true;
    if (ConceptionPresente) {
        switch (MsgBox(Messages[5], vbYesNoCancel + vbExclamation, Titres[5])) {
            case vbYes:
                // A save that failed or was cancelled keeps the work open.
                sortir = ConceptionAvecFichier ? f.SauverConception() : f.SauverConceptionSous();
                break;
            case vbNo:
                break;
            default:
                sortir = false;
        }
    }
    f.ReprendreModeTemporaire();
    return sortir;
}

void QuitterModeApresBoucles(std::function<void()> sortie) {
    if (!BoucleImbriqueeEnCours()) {
        sortie();
        return;
    }
    // The loops that can be closed (the 3D preview) return at their next
    // turn; one that cannot may let the user work on meanwhile.
    ApresFermetureBoucles([sortie = std::move(sortie), conception = ConceptionCourante,
                           presente = ConceptionPresente] {
        const bool changee = ConceptionPresente != presente || !(ConceptionCourante == conception);
        if (changee && !DemanderSauvegardeAvantSortie()) return;
        sortie();
    });
}

IssueFermeture FermetureConteneur(int16_t ongletAffiche, EtatFenetre etat, const GeometrieTwips& place) {
    if (!RetourVers2D && !DemanderSauvegardeAvantSortie()) return IssueFermeture::Annulee;
    ConceptionConteneur().TerminerModeTemporaire();
    const LotEcrituresINI lot;
    if (ongletAffiche == 0) EcrireINI("Parametres", "OngletActif", "C4X");
    if (ongletAffiche == 1) EcrireINI("Parametres", "OngletActif", "D4X");
    if (etat == vbNormal) {
        EcrireINI("Parametres", "FenetreLeft", std::to_string(place.gauche));
        EcrireINI("Parametres", "FenetreTop", std::to_string(place.haut));
        EcrireINI("Parametres", "FenetreWidth", std::to_string(place.largeur));
        EcrireINI("Parametres", "FenetreHeight", std::to_string(place.hauteur));
    }
    EcrireINI("Parametres", "WindowState", std::to_string(etat));
    EcrireINI("Parametres", "MatiereUtilisee", MatiereUtilisee.Nom);
    if (RetourVers2D) {
        RetourVers2D = false;
        return IssueFermeture::RetourAuChoix;
    }
    return IssueFermeture::FinProgramme;
}

bool RefuserFermetureRunD4X() {
    // A run, or a hand move (of the hand-moves or the materials window), holds
    // the board: the window that drives it stays. Said in a box that does not
    // wait: a box that did would hold the run's loop under this handler, and
    // the wire would stand still, heat on, once the board's queue ran dry.
    return RefuserSortiePendantMouvement(DecoupeD4XEnCours);
}

}  // namespace korvane
