/*
 * Turns an open dialog's NUL-separated answer into full paths, then copies each file into a
 * library folder through a copy function passed in. It asks before replacing an existing file of
 * the same name. Each name is recorded in a BilanCopie as copied, kept or failed, and
 * annoncerBilan picks the closing message from those lists.
 */
#include "core/copie_bibliotheque.h"

#include <filesystem>
#include <string_view>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/fichier_outils.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// A heading followed by its lines; nothing for no line.
void ajouterRubrique(std::string& texte, const std::string& titre, const std::vector<std::string>& lignes) {
    // The blank line goes only between headings, never at the start of the text.
    if (lignes.empty()) return;
    if (!texte.empty()) texte += "\r\n\r\n";
    texte += titre;
    for (const std::string& l : lignes) texte += "\r\n" + l;
}

void annoncerBilan(const BilanCopie& b) {
    // Nothing kept and nothing failed means all was copied, which includes an empty list of files.
    if (b.Gardes.empty() && b.Echecs.empty()) {
        MsgBox(MessagesEtTitres[1][51], vbOKOnly + vbInformation, MessagesEtTitres[2][51]);
        return;
    }
    // Tested after the all-copied case, so an empty list never reaches it.
    if (b.Copies.empty() && b.Echecs.empty()) {
        // Every replacement refused: nothing was copied.
        MsgBox(MessagesEtTitres[1][50], vbOKOnly + vbInformation, MessagesEtTitres[2][50]);
        return;
    }
    std::string texte;
    ajouterRubrique(texte, TexteAjoute("copie_faite"), b.Copies);
    ajouterRubrique(texte, TexteAjoute("copie_laissee"), b.Gardes);
    ajouterRubrique(texte, TexteAjoute("copie_echouee"), b.LignesEchecs);
    // Any failed copy turns the icon to a warning.
    MsgBox(texte, vbOKOnly + (b.Echecs.empty() ? vbInformation : vbExclamation), TitreAjoute("copie_faite"));
}

}  // namespace

std::vector<std::string> FichiersChoisis(const std::string& reponse) {
    std::vector<std::string> morceaux;
    for (const std::string_view m : DecouperChamps(reponse, '\0'))
        if (!m.empty()) morceaux.emplace_back(m);
    // One piece is already a full path. With more, the first is the folder: "/d", "a.kv", "b.kv"
    // give "/d/a.kv" and "/d/b.kv".
    if (morceaux.size() <= 1) return morceaux;
    std::vector<std::string> chemins;
    const std::string dossier = AjouterBarreFinale(morceaux[0]);
    for (std::size_t k = 1; k < morceaux.size(); ++k) chemins.push_back(dossier + morceaux[k]);
    return chemins;
}

BilanCopie CopierDansBibliotheque(const std::vector<std::string>& fichiers, const std::string& destination,
                                  const CopieFichier& copier) {
    BilanCopie b;
    if (destination.empty()) {
        MsgBox(MessagesEtTitres[1][50], vbOKOnly + vbInformation, MessagesEtTitres[2][50]);
        return b;
    }
    for (const std::string& source : fichiers) {
        const std::string nom = ExtraireNomFichier(source);
        // The target takes the source's own name; only a regular file there leads to the question
        // below.
        const std::string cible = AjouterBarreFinale(destination) + nom;
        std::error_code ec;
        if (std::filesystem::is_regular_file(cible, ec)) {
            // A source that already is the target counts as copied, with no question and no copy.
            if (MemeEmplacement(source, cible)) {
                // Already there: nothing to copy.
                b.Copies.push_back(nom);
                continue;
            }
            // Any answer but vbYes keeps the folder's file and moves on to the next.
            if (MsgBox(TexteAjoute("copie_remplacer_fichier") + "\r\n" + cible, vbYesNo + vbQuestion,
                       TitreAjoute("copie_remplacer_fichier")) != vbYes) {
                b.Gardes.push_back(nom);
                continue;
            }
        }
        if (copier(source, cible)) {
            b.Copies.push_back(nom);
        } else {
            b.Echecs.push_back(nom);
            // A copy that could not be written names its target and the reason.
            const std::string raison = RaisonEchecEcriture(cible);
            b.LignesEchecs.push_back(raison.empty() ? nom : cible + " (" + raison + ")");
        }
    }
    annoncerBilan(b);
    return b;
}

}  // namespace korvane
