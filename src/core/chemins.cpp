/*
 * Splits paths on either "\" or "/" and adds or removes a single trailing separator, and asks the
 * filesystem whether a path is a folder or whether two paths are one place, turning lookup errors
 * into false or a plain text comparison.
 */
#include "core/chemins.h"

#include <filesystem>
#include <system_error>

namespace korvane {

namespace {
constexpr const char* kSeparateurs = "\\/";

bool FinitParSeparateur(const std::string& s) {
    return !s.empty() && (s.back() == '\\' || s.back() == '/');
}
}  // namespace

std::string ExtraireNomFichier(const std::string& chemin) {
    const auto p = chemin.find_last_of(kSeparateurs);
    // A bare name with no separator gives "" here, so ExtraireExtension("b.txt") is "" too;
    // "a/b.txt" gives "b.txt".
    if (p == std::string::npos) return {};
    return chemin.substr(p + 1);
}

std::string ExtraireExtension(const std::string& chemin) {
    const std::string nom = ExtraireNomFichier(chemin);
    // The dot is searched only in the name part, so "a.b/c" has no extension.
    const auto p = nom.rfind('.');
    if (p == std::string::npos) return {};
    return nom.substr(p + 1);
}

std::string ExtraireNomSansExtension(const std::string& nomFichier) {
    const auto p = nomFichier.rfind('.');
    if (p == std::string::npos) return nomFichier;
    return nomFichier.substr(0, p);
}

std::string ExtraireDossier(const std::string& chemin) {
    const auto p = chemin.find_last_of(kSeparateurs);
    if (p == std::string::npos) return {};
    // The separator is kept so a name can be appended directly: "a/b.txt" gives "a/".
    return chemin.substr(0, p + 1);
}

std::string AjouterBarreFinale(const std::string& chemin) {
    if (chemin.empty() || FinitParSeparateur(chemin)) return chemin;
    return chemin + '/';
}

std::string RetirerBarreFinale(const std::string& chemin) {
    if (!FinitParSeparateur(chemin)) return chemin;
    // Only one separator goes: "a//" gives "a/", and "/" gives "".
    return chemin.substr(0, chemin.size() - 1);
}

bool EstRacineLecteur(const std::string& chemin) { return chemin == "/" || chemin == "\\"; }

std::string NormaliserCheminDossier(const std::string& chemin) {
    if (chemin.empty()) return "/";
    // The root is handled first because RetirerBarreFinale would turn "/" into "".
    if (EstRacineLecteur(chemin)) return AjouterBarreFinale(chemin);
    return RetirerBarreFinale(chemin);
}

bool EstDossierExistant(const std::string& chemin) {
    if (chemin.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(chemin), ec) && !ec;
}

bool MemeEmplacement(const std::string& a, const std::string& b) {
    std::error_code ec;
    const bool egaux = std::filesystem::equivalent(a, b, ec);
    // equivalent reports an error when either path cannot be looked up, for example a missing
    // file; only then are the texts compared, each without one trailing separator.
    if (!ec) return egaux;
    return RetirerBarreFinale(a) == RetirerBarreFinale(b);
}

}  // namespace korvane
