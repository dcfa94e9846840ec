#include "design2d/bibliotheque2d.h"

#include <filesystem>
#include <string_view>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/fichier_outils.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// The same place on disk, whatever the final separator or the spelling.
bool memeEmplacement(const std::string& a, const std::string& b) {
    std::error_code ec;
    const bool egaux = std::filesystem::equivalent(a, b, ec);
    if (!ec) return egaux;
    return RetirerBarreFinale(a) == RetirerBarreFinale(b);
}

}  // namespace

std::vector<std::string> FichiersChoisis(const std::string& reponse) {
    std::vector<std::string> morceaux;
    for (const std::string_view m : DecouperChamps(reponse, '\0'))
        if (!m.empty()) morceaux.emplace_back(m);
    if (morceaux.size() <= 1) return morceaux;
    std::vector<std::string> chemins;
    const std::string dossier = AjouterBarreFinale(morceaux[0]);
    for (std::size_t k = 1; k < morceaux.size(); ++k) chemins.push_back(dossier + morceaux[k]);
    return chemins;
}

BilanCopie CopierDansBibliotheque(const std::vector<std::string>& fichiers, const std::string& destination,
                                  const CopieFichier& copier) {
    BilanCopie b;
    for (const std::string& source : fichiers) {
        const std::string nom = ExtraireNomFichier(source);
        const std::string cible = AjouterBarreFinale(destination) + nom;
        std::error_code ec;
        if (std::filesystem::exists(cible, ec)) {
            if (memeEmplacement(source, cible)) continue;  // already there: nothing to copy
            if (MsgBox(TexteAjoute("e2d_remplacer_fichier") + "\r\n" + cible, vbYesNo + vbQuestion,
                       TitreAjoute("e2d_remplacer_fichier")) != vbYes) {
                ++b.Gardes;
                continue;
            }
        }
        if (copier(source, cible)) {
            ++b.Copies;
        } else {
            b.Echecs.push_back(nom);
            // A copy that could not be written names its target and the reason.
            const std::string raison = RaisonEchecEcriture(cible);
            b.LignesEchecs.push_back(raison.empty() ? nom : cible + " (" + raison + ")");
        }
    }
    return b;
}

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
    if (fichiers.empty()) return false;

    const std::string destination =
        dialogues().ChoisirDossierDialogue(NormaliserCheminDossier(dossierBibliotheque), Messages[208]);
    if (destination.empty()) {
        MsgBox(MessagesEtTitres[1][50], vbOKOnly + vbInformation, MessagesEtTitres[2][50]);
        return false;
    }
    const BilanCopie b = CopierDansBibliotheque(fichiers, destination, copier);
    if (b.Echecs.empty() && b.Copies == 0 && b.Gardes > 0) {
        // Every replacement refused: nothing was copied.
        MsgBox(MessagesEtTitres[1][50], vbOKOnly + vbInformation, MessagesEtTitres[2][50]);
    } else if (b.Echecs.empty()) {
        MsgBox(MessagesEtTitres[1][51], vbOKOnly + vbInformation, MessagesEtTitres[2][51]);
    } else {
        std::string liste;
        for (const std::string& ligne : b.LignesEchecs) liste += "\r\n" + ligne;
        MsgBox(TexteAjoute("e2d_copie_echouee") + liste, vbOKOnly + vbExclamation, TitreAjoute("e2d_copie_echouee"));
    }
    return b.Copies > 0;
}

bool SupprimerEntreeBibliotheque(const std::string& cle, const std::string& dossierBibliotheque,
                                 const MiseALaCorbeille& corbeille) {
    if (cle.empty()) {
        MsgBox(Messages[205], vbOKOnly + vbInformation, Titres[205]);
        return false;
    }
    if (memeEmplacement(cle, dossierBibliotheque)) {
        MsgBox(TexteAjoute("e2d_dossier_bibliotheque"), vbOKOnly + vbInformation,
               TitreAjoute("e2d_dossier_bibliotheque"));
        return false;
    }
    switch (corbeille(cle)) {
        case IssueCorbeille::Deplace: break;
        case IssueCorbeille::Declinee: return false;
        case IssueCorbeille::Echec: MsgBox(Messages[207], vbOKOnly + vbCritical, Titres[207]); return false;
    }
    MsgBox(Messages[206], vbOKOnly + vbInformation, Titres[206]);
    return true;
}

}  // namespace korvane
