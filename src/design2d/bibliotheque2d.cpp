/*
 * Handles two commands for the shape library. Import asks for several files, then for a
 * destination folder starting from the normalised library folder, and hands both to
 * CopierDansBibliotheque with the given copy service. Delete checks the key, refuses the library
 * folder itself, calls the trash service and turns its outcome into a message. Both return true
 * only when the window should refill its tree.
 */
#include "design2d/bibliotheque2d.h"

#include "core/chemins.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

bool ImporterDansBibliotheque(const std::string& dossierBibliotheque, const std::string& dossierDocuments,
                               const CopieFichier& copier) {
    DemandeFichier d;
    d.titre = Messages[204];
    d.filtre =
        "Korvane (*.kvx)|*.kvx|Korvane2D (*.wvo)|*.wvo|DAO (*.dxf)|*.dxf|Coordonnées et export SketchUp ou "
        "Scratch (*.txt)|*.txt|Profil (*.dat)|*.dat|Plotter (*.plt)|*.plt|Encapsulated PostScript (*.eps)|*.eps|"
        "Complexes (*.cpx)|*.cpx|ZOLM (*.kv)|*.kv|Tous les fichiers connus|*.kvx;*.wvo;*.dxf;*.txt;*.dat;*.plt;"
        "*.cpx;*.kv|Tous les fichiers |*.*";
    d.dossierInitial = dossierDocuments;
    d.plusieurs = true;
    const std::vector<std::string> fichiers = FichiersChoisis(dialogues().ChoisirFichierOuvrir(d));
    // A cancelled or empty choice stops here, before the folder picker is shown.
    if (fichiers.empty()) return false;

    const std::string destination =
        dialogues().ChoisirDossierDialogue(NormaliserCheminDossier(dossierBibliotheque), Messages[208]);
    // The result depends only on whether the copy report lists at least one copied file.
    return !CopierDansBibliotheque(fichiers, destination, copier).Copies.empty();
}

bool SupprimerEntreeBibliotheque(const std::string& cle, const std::string& dossierBibliotheque,
                                 const MiseALaCorbeille& corbeille) {
    if (cle.empty()) {
        MsgBox(Messages[205], vbOKOnly + vbInformation, Titres[205]);
        return false;
    }
    // MemeEmplacement compares the key with the library folder, so the folder itself is never sent
    // to the trash.
    if (MemeEmplacement(cle, dossierBibliotheque)) {
        MsgBox(TexteAjoute("e2d_dossier_bibliotheque"), vbOKOnly + vbInformation,
               TitreAjoute("e2d_dossier_bibliotheque"));
        return false;
    }
    // Only Deplace falls through to message 206. A declined question returns silently, and a
    // failure shows message 207.
    switch (corbeille(cle)) {
        case IssueCorbeille::Deplace: break;
        case IssueCorbeille::Declinee: return false;
        case IssueCorbeille::Echec: MsgBox(Messages[207], vbOKOnly + vbCritical, Titres[207]); return false;
    }
    MsgBox(Messages[206], vbOKOnly + vbInformation, Titres[206]);
    return true;
}

}  // namespace korvane
