#include "core/bibliotheque.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "core/chemins.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

std::string minuscules(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Name order as a file manager shows it: without regard to case, then byte order.
bool avant(const std::string& a, const std::string& b) {
    const std::string la = minuscules(a), lb = minuscules(b);
    return la != lb ? la < lb : a < b;
}

// Adds the sub-folders (each walked at once) then the shown files of `dossier`.
bool ajouterDossier(const std::string& dossier, ArbreBibliotheque& arbre) {
    std::error_code ec;
    fs::directory_iterator it(dossier, ec), fin;
    if (ec) return false;
    std::vector<std::string> dossiers, fichiers;
    for (; it != fin; it.increment(ec)) {
        if (ec) return false;
        const auto& entree = *it;
        const std::string nom = entree.path().filename().string();
        std::error_code e2;
        if (entree.is_symlink(e2)) {
            // A link to a file is shown like the file; a link to a folder is not walked.
            if (entree.is_regular_file(e2)) fichiers.push_back(nom);
            continue;
        }
        if (entree.is_directory(e2)) dossiers.push_back(nom);
        else if (entree.is_regular_file(e2)) fichiers.push_back(nom);
    }
    if (ec) return false;  // the listing broke off at its end
    std::sort(dossiers.begin(), dossiers.end(), avant);
    std::sort(fichiers.begin(), fichiers.end(), avant);
    // A folder given with a final separator (the library's) gets no second one.
    const std::string prefixe = !dossier.empty() && dossier.back() == '/' ? dossier : dossier + "/";
    for (const auto& nom : dossiers) {
        const std::string chemin = prefixe + nom;
        arbre.noeuds.push_back({chemin, nom, dossier, true});
        if (!ajouterDossier(chemin, arbre)) return false;
    }
    for (const auto& nom : fichiers)
        if (EstExtensionBibliotheque(ExtraireExtension(prefixe + nom)))
            arbre.noeuds.push_back({prefixe + nom, nom, dossier, false});
    return true;
}

}  // namespace

bool EstExtensionBibliotheque(const std::string& extension) {
    static const std::array<const char*, 9> connues = {"kvx", "dat", "dxf", "plt", "eps", "wvo", "cpx", "kv", "txt"};
    const std::string e = minuscules(extension);
    return std::any_of(connues.begin(), connues.end(), [&](const char* c) { return e == c; });
}

ArbreBibliotheque ParcourirBibliotheque(const std::string& dossierBibliotheque) {
    ArbreBibliotheque arbre;
    arbre.noeuds.push_back({dossierBibliotheque, "Bibliotheque", "", true});
    arbre.complet = ajouterDossier(dossierBibliotheque, arbre);
    return arbre;
}

}  // namespace korvane
