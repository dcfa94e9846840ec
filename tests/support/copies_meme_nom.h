#pragma once
// Copies from a design window's copy button into a folder that already holds
// files of the same names: a table of files chosen and answers given, with
// what each case must leave in the folder and say.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

// The folder holds its own cercle.dxf and aile.kvx, another folder the same
// names and carre.dat. cliquer presses the window's copy button, whose
// dialogs take the files then the folder from d. The first difference found,
// "" when every case holds.
inline std::string CopiesSurDesFichiersDuMemeNom(const std::string& dossier, DialoguesScriptes& d,
                                                 const std::function<void()>& cliquer) {
    DossierTemporaire ailleurs;
    const std::string venu = "venu d'ailleurs: ", garde = "du dossier: ";
    for (const char* nom : {"cercle.dxf", "aile.kvx", "carre.dat"}) ailleurs.ecrire(nom, venu + nom);
    const std::string copies = TexteAjoute("copie_faite") + "\r\n", laisses = "\r\n\r\n" + TexteAjoute("copie_laissee");
    struct Cas {
        const char* quoi;
        std::vector<std::string> choisis;
        std::vector<int> reponses;  // one per file of the same name, in the order chosen
        std::string message;        // the closing one
    };
    const Cas cas[] = {
        {"un fichier, Oui", {"cercle.dxf"}, {vbYes}, MessagesEtTitres[1][51]},
        {"un fichier, Non", {"cercle.dxf"}, {vbNo}, MessagesEtTitres[1][50]},
        {"plusieurs, Non puis Oui", {"cercle.dxf", "carre.dat", "aile.kvx"}, {vbNo, vbYes},
         copies + "carre.dat\r\naile.kvx" + laisses + "\r\ncercle.dxf"},
        {"plusieurs, Oui puis Non", {"aile.kvx", "carre.dat", "cercle.dxf"}, {vbYes, vbNo},
         copies + "aile.kvx\r\ncarre.dat" + laisses + "\r\ncercle.dxf"},
        {"plusieurs, Non partout", {"cercle.dxf", "aile.kvx"}, {vbNo, vbNo}, MessagesEtTitres[1][50]},
        {"plusieurs, Oui partout", {"cercle.dxf", "aile.kvx", "carre.dat"}, {vbYes, vbYes}, MessagesEtTitres[1][51]},
    };
    for (const Cas& c : cas) {
        const std::string quoi = std::string(c.quoi) + ": ";
        for (const char* nom : {"cercle.dxf", "aile.kvx"})
            std::ofstream(dossier + "/" + nom, std::ios::binary | std::ios::trunc) << garde + nom;
        std::filesystem::remove(dossier + "/carre.dat");
        std::string reponse = ailleurs / c.choisis[0];
        if (c.choisis.size() > 1) {
            reponse = ailleurs.chemin().string();
            for (const std::string& nom : c.choisis) reponse += std::string(1, '\0') + nom;
        }
        d.Effacer();
        d.fichiers = {reponse, dossier};
        d.reponses = c.reponses;
        cliquer();

        // A question for each file of the same name, then the closing message.
        std::vector<std::string> attendus;
        std::vector<std::string> contenus;  // of each file chosen, afterwards
        std::size_t k = 0;
        for (const std::string& nom : c.choisis) {
            if (nom == "carre.dat") {
                contenus.push_back(venu + nom);
                continue;
            }
            attendus.push_back(TexteAjoute("copie_remplacer_fichier") + "\r\n" + dossier + "/" + nom);
            contenus.push_back((k < c.reponses.size() && c.reponses[k++] == vbYes ? venu : garde) + nom);
        }
        attendus.push_back(c.message);
        std::vector<std::string> montres;
        for (const auto& b : d.boites) montres.push_back(b.prompt);
        if (montres != attendus) {
            std::string liste;
            for (const std::string& m : montres) liste += "[" + m + "] ";
            return quoi + "shown " + liste;
        }
        for (std::size_t i = 0; i < c.choisis.size(); ++i) {
            const std::string chemin = dossier + "/" + c.choisis[i];
            if (!std::filesystem::exists(chemin) || DossierTemporaire::lire(chemin) != contenus[i])
                return quoi + c.choisis[i] + " is not " + contenus[i];
        }
        for (const char* nom : {"cercle.dxf", "aile.kvx"})
            if (DossierTemporaire::lire(dossier + "/" + nom) != garde + nom &&
                std::find(c.choisis.begin(), c.choisis.end(), nom) == c.choisis.end())
                return quoi + nom + " changed though not chosen";
    }
    return "";
}

}  // namespace korvane::test
