/*
 * Holds the version history as constant data, turns any list of blocks into the change-log text,
 * and gives the fixed two-line heading.
 */
#include "shell/liste_modifications.h"

namespace korvane {

const std::vector<BlocModifications>& HistoriqueVersions() {
    // Built once on first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<BlocModifications> h = {
        {"Version 0.1.0",
         {"Démarrage : une seule instance, dossiers Korvane créés au premier lancement avec deux fichiers d'exemple, "
          "Korvane.ini créé ou réparé.",
          "Détection de l'interface et activation de la table de la machine courante.",
          "Vérification en ligne de la dernière version disponible.",
          "Conteneur 4 axes avec ses onglets Conception et Découpe.",
          "Fenêtre Informations et paramètres du logiciel, choix du dossier des documents.",
          "Sauvegarde de secours Rescue_Korvane.kvx en cas d'erreur imprévue.",
          "Lecture et écriture des fichiers DXF, DAT, PLT, EPS, des projets .kvx et des anciens formats.",
          "Calcul des trajets de découpe 2D et 4 axes avec compensation de la saignée.",
          "Tables machines, matières et interface QTR5X logicielle."}},
    };
    return h;
}

std::string TexteModifications(const std::vector<BlocModifications>& blocs) {
    std::string t;
    // Each line is preceded by CR LF, not followed by it, so the text begins with a line break and
    // ends without one.
    const auto ligne = [&t](const std::string& l) { t += "\r\n" + l; };
    for (std::size_t b = 0; b < blocs.size(); ++b) {
        // Only blocks after the first get an empty line before their header; the first gets only
        // the leading CR LF.
        if (b > 0) ligne("");
        ligne(blocs[b].entete);
        ligne(std::string(91, '-'));
        for (std::size_t i = 0; i < blocs[b].changements.size(); ++i) {
            // With changementsEspaces set, changes "a" and "b" give "a", "", "b"; there is no
            // empty line before the first change or after the last.
            if (i > 0 && blocs[b].changementsEspaces) ligne("");
            ligne(blocs[b].changements[i]);
        }
    }
    return t;
}

std::string TitreModifications() {
    return "Prenez le temps de lire les dernières modifications,\r\n"
           "cela peut affecter des fonctions que vous avez l'habitude d'utiliser.";
}

}  // namespace korvane
