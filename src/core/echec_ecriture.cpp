/*
 * Turns a failed write into user text. Known errno values map to translated reasons. A path gets a
 * reason only when it matches the last failed write of the atomic save.
 */
#include "core/echec_ecriture.h"

#include <cerrno>
#include <cstring>

#include "messages/messages.h"

namespace korvane {

std::string RaisonEchecEcriture(const ErreurFichier& erreur) {
    switch (erreur.systeme) {
        case EACCES:
        case EPERM: return TexteAjoute("ecriture_permission");
        case ENOSPC:
        case EDQUOT: return TexteAjoute("ecriture_disque_plein");
        case EROFS: return TexteAjoute("ecriture_lecture_seule");
        case ENOENT:
        case ENOTDIR: return TexteAjoute("ecriture_dossier_absent");
        case EISDIR: return TexteAjoute("ecriture_dossier");
        case EBUSY:
        case ETXTBSY: return TexteAjoute("ecriture_occupe");
        // Zero carries no system code, so the error's own description is the reason.
        case 0: return erreur.description;
        default: return std::strerror(erreur.systeme);
    }
}

std::string RaisonEchecEcriture(const std::string& chemin) {
    const EchecSauvegarde& echec = DernierEchecEcriture();
    // An empty recorded path never matches, so an empty chemin also gives no reason.
    if (echec.chemin != chemin || echec.chemin.empty()) return {};
    return RaisonEchecEcriture(echec.erreur);
}

std::string LigneEchecEcriture(const std::string& chemin) {
    const std::string raison = RaisonEchecEcriture(chemin);
    // The parentheses appear only with a reason: CR LF, the path, then " (reason)".
    return "\r\n" + chemin + (raison.empty() ? std::string() : " (" + raison + ")");
}

}  // namespace korvane
