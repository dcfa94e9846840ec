#include "cutwindow4x/projet_d4x.h"

#include <filesystem>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/conteneur.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"

namespace korvane {

namespace {

bool OutilEnfonce() {
    const InterfaceDecoupeConteneur& d = DecoupeConteneur();
    return d.chkDresser() == 1 || d.chkGuillotine() == 1;
}

// "Original" is selected (its handler runs) when "Symétrie" is.
void RevenirAOriginal() {
    InterfaceDecoupeConteneur& d = DecoupeConteneur();
    if (d.optCoteD4X() == 1) d.ChoisirOptCoteD4X(0);
}

std::string OngletDuFichier(const std::string& fichier) {
    return LireValeurFichierINI("TypeProjet", "Onglet", fichier, "");
}

// ASCII letters only: the locale must not touch the bytes of a UTF-8 name.
std::string EnMinuscules(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

// Writes the project with the busy pointer on.
int16_t Ecrire(CommandesProjetD4X& c, const std::string& fichier) {
    c.PointeurOccupe(true);
    const int16_t r = EnregistrerProjet(fichier);
    c.PointeurOccupe(false);
    return r;
}

}  // namespace

// While a cut is under way its buttons are disabled; a shortcut or a stale
// state still finds each command refusing: the design being cut is not
// replaced, and no project is written with values the window has not yet
// taken in from it.

void cmdNouveauProjetD4X_Click() {
    if (RefuserPendantDecoupe()) return;
    if (!ConceptionPresente) return;
    if (MsgBox(Messages[141], vbOKCancel + vbExclamation, Titres[141]) == vbCancel) return;
    FenetreCPX().NouveauProjet4X("D4X");
}

bool cmdOuvrirFichierD4X_Click(CommandesProjetD4X& c) {
    if (RefuserPendantDecoupe()) return false;
    if (ConceptionPresente && MsgBox(Messages[141], vbOKCancel + vbExclamation, Titres[142]) == vbCancel)
        return false;
    DemandeFichier d;
    d.titre = "Ouvir un projet .kvx";
    d.filtre = FiltreOuvrirProjetD4X;
    d.filtreInitial = 1;
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", DossierRacine);
    const std::string fichier = dialogues().ChoisirFichierOuvrir(d);
    if (fichier.empty()) return false;  // cancelled: nothing changes, the folder neither
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(fichier));
    if (EnMinuscules(ExtraireExtension(fichier)) != "kvx") {
        MsgBox(Messages[143], vbOKOnly + vbCritical, Titres[143]);
        return false;
    }
    const std::string onglet = OngletDuFichier(fichier);
    if (onglet == "KV2D") return false;  // a 2D project: left alone, without a word
    // The reader takes any other file for "nothing to do" and says it read it:
    // a file that holds no 4-axis project is an opening that failed.
    if (onglet != "C4X" && onglet != "D4X") {
        MsgBox(Messages[144] + "\r\n" + TexteAjoute("projet_pas_4_axes"), vbOKOnly + vbCritical, Titres[144]);
        return false;
    }
    RevenirAOriginal();
    std::string raison;
    if (LireProjet4Axes(fichier, &raison) == -101) {
        MsgBox(Messages[144] + (raison.empty() ? "" : "\r\n" + raison), vbOKOnly + vbCritical, Titres[144]);
        return false;
    }
    c.DefinirLegendeConteneur(ExtraireNomFichier(fichier));
    ConceptionAvecFichier = true;
    DecoupeConteneur().ActiverActualiserEnregistrement();
    ConceptionConteneur().ActiverSauvegarde();
    c.CommencerHistoriqueUndo();
    // The cutting tab is entered again: the window takes the new design.
    Conteneur4X().AfficherOnglet(0);
    Conteneur4X().AfficherOnglet(1);
    return true;
}

bool cmdEnregistrerSousD4X_Click(CommandesProjetD4X& c, const std::string& fichierProjet2D) {
    if (RefuserPendantDecoupe()) return false;
    if (OutilEnfonce()) {
        MsgBox(Messages[150], vbOKOnly + vbCritical, Titres[150]);
        return false;
    }
    if (!ConceptionPresente) {
        MsgBox(Messages[145], vbOKOnly + vbCritical, Titres[145]);
        return false;
    }
    DemandeFichier d;
    d.titre = Messages[146];
    d.filtre = FiltreEnregistrerProjetD4X;
    d.filtreInitial = 1;
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", DossierBibliotheque);
    const std::string fichier = dialogues().ChoisirFichierEnregistrer(d);
    if (fichier.empty()) return false;
    if (ExtraireNomFichier(fichier) == ExtraireNomFichier(fichierProjet2D)) {
        MsgBox(Messages[147], vbOKOnly + vbCritical, Titres[147]);
        return false;
    }
    if (EnMinuscules(ExtraireExtension(fichier)) != "kvx") {
        MsgBox(Messages[148], vbOKOnly + vbCritical, Titres[148]);
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(fichier, ec) && OngletDuFichier(fichier) == "KV2D" &&
        MsgBox(Messages[149], vbYesNo, Titres[149]) == vbNo)
        return false;
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(fichier));
    if (Ecrire(c, fichier) != 1) {
        MsgBox(Messages[151] + LigneEchecEcriture(fichier), vbOKOnly + vbExclamation, Titres[151]);
        return false;
    }
    ConceptionCourante.CheminFichier = fichier;
    c.DefinirLegendeConteneur(ExtraireNomFichier(fichier));
    ConceptionAvecFichier = true;
    DecoupeConteneur().ActiverActualiserEnregistrement();
    return true;
}

bool cmdActualiserEnregistrementD4X_Click(CommandesProjetD4X& c, const std::string& fichierProjet2D) {
    if (RefuserPendantDecoupe()) return false;
    if (!ConceptionAvecFichier) return cmdEnregistrerSousD4X_Click(c, fichierProjet2D);
    if (ConceptionCourante.CheminFichier.empty()) {
        MsgBox(Messages[152], vbOKOnly + vbCritical, Titres[152]);
        return false;
    }
    if (Ecrire(c, ConceptionCourante.CheminFichier) != 1) {
        MsgBox(Messages[153] + LigneEchecEcriture(ConceptionCourante.CheminFichier), vbOKOnly, "");
        return false;
    }
    return true;
}

void cmdSettingsD4X_Click(CommandesProjetD4X& c) {
    // The tables window reads the board's memories as it opens, and its table
    // choice, save and test area send to the board: never under whatever holds it.
    if (RefuserCarteTenue()) return;
    if (OutilEnfonce()) {
        MsgBox(Messages[155], vbOKOnly + vbCritical, Titres[155]);
        return;
    }
    if (MachineCourante.OrigineEnHaut) {
        MsgBox(Messages[154], vbOKOnly + vbCritical, Titres[154]);
        return;
    }
    RevenirAOriginal();
    c.AfficherParametresTables();
    Conteneur4X().AfficherOnglet(0);
}

void cmd4Xto2D_D4X_Click(CommandesProjetD4X& c, const std::string& fichierProjet2D) {
    // As the design window's way back: the run keeps the mode.
    if (RefuserFermetureRunD4X()) return;
    if (MsgBox(Messages[170], vbOKCancel, Titres[170]) == vbCancel) return;
    if (ConceptionPresente) {
        switch (MsgBox(Messages[5], vbYesNoCancel + vbExclamation, Titres[5])) {
            case vbCancel: return;
            case vbYes: {
                // A save that failed or was cancelled keeps the design and the mode.
                const bool sauve = ConceptionAvecFichier ? cmdActualiserEnregistrementD4X_Click(c, fichierProjet2D)
                                                         : cmdEnregistrerSousD4X_Click(c, fichierProjet2D);
                if (!sauve) return;
                break;
            }
            default: break;
        }
    }
    c.RetournerAuChoix();
}

}  // namespace korvane
