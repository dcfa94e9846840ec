/*
 * Makes a uniquely named folder under the system temp directory, writes and reads raw files in it,
 * and removes it with its contents on destruction. Test data paths default to "tests/data" unless
 * the build defines KORVANE_TEST_DATA.
 */
#include "support/dossier_temporaire.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace korvane::test {

DossierTemporaire::DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so modele then holds the created path.
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp failed");
    chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
}

std::string DossierTemporaire::ecrire(const std::string& nom, const std::string& octets) const {
    const auto p = chemin_ / nom;
    // Lets nom hold subfolders, as "a/b.dat".
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << octets;
    return p.string();
}

std::string DossierTemporaire::lire(const std::string& chemin) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

#ifndef KORVANE_TEST_DATA
#define KORVANE_TEST_DATA "tests/data"
#endif

std::string CheminDonneesTest(const std::string& nom) {
    return std::string(KORVANE_TEST_DATA) + "/" + nom;
}

}  // namespace korvane::test
