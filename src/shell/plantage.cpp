/*
 * Builds the crash report and runs the crash path. The message asks whether to write a rescue
 * project; Yes saves the design as NomFichierSecours in the library folder and reports a failed
 * write, and both answers end in TerminerProgramme. NumeroErreur turns a caught exception into the
 * number the report shows.
 */
#include "shell/plantage.h"

#include <new>
#include <stdexcept>

#include "core/echec_ecriture.h"
#include "core/etat_projet.h"
#include "core/projet.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"

namespace korvane {

std::string MessagePlantage(int32_t numero, const std::string& description, const std::string& procedure) {
    return "Malgré tout mes soins, Korvane vient de planter! Les caractéristiques de l'erreur sont les suivantes :\n"
           "N° erreur : " +
           std::to_string(numero) + "\nMessage de l'erreur : " + description +
           "\nProcédure source de l'erreur : " + procedure +
           "\nJe vous invite à me retourner un rapport des circonstances du plantage à " +
           std::string(AdresseCourrielSupport) +
           "\n\nAvant que le programme ne ferme, voulez-vous créer le fichier Rescue_Korvane.kvx de sauvegarde du "
           "travail en cours dans le dossier Bibliotheque?";
}

void GererPlantage(int32_t numero, const std::string& description, const std::string& procedure) {
    if (MsgBox(MessagePlantage(numero, description, procedure), vbYesNo, "Erreur d'exécution") == vbYes) {
        // Set before EnregistrerProjet, so the save runs with the 4-axis tab as the active one.
        OngletActif = "C4X";
        const std::string fichier = DossierBibliotheque + "/" + NomFichierSecours;
        // The profile insertion's rescue is the real design, set aside with
        // its comment, as the project's saves write it during the mode.
        InterfaceConceptionConteneur& conception = ConceptionConteneur();
        // Setting aside and taking up bracket only the save; the mode is resumed even though the
        // program ends next, because an installed end may return, as it does in tests.
        conception.MettreModeTemporaireDeCote();
        const int16_t ecrit = EnregistrerProjet(fichier);
        conception.ReprendreModeTemporaire();
        // Any result other than 1 counts as a failed write and names the file.
        if (ecrit != 1)
            MsgBox(TexteAjoute("fichier_non_enregistre") + LigneEchecEcriture(fichier), vbOKOnly + vbCritical,
                   TitreAjoute("fichier_non_enregistre"));
    }
    TerminerProgramme();
}

int32_t NumeroErreur(const std::exception& e) {
    // dynamic_cast checks the exception's real type, so a class derived from one of these three
    // gets its number too; every other exception gets 0.
    if (dynamic_cast<const std::overflow_error*>(&e)) return 6;
    if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;
    if (dynamic_cast<const std::out_of_range*>(&e)) return 9;
    return 0;
}

}  // namespace korvane
