#pragma once
// A temporary folder for a test, removed with everything in it at the end.

#include <filesystem>
#include <string>

namespace korvane::test {

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::string operator/(const std::string& nom) const { return (chemin_ / nom).string(); }
    // Writes raw bytes; returns the full path.
    std::string ecrire(const std::string& nom, const std::string& octets) const;
    static std::string lire(const std::string& chemin);

private:
    std::filesystem::path chemin_;
};

std::string CheminDonneesTest(const std::string& nom);

}  // namespace korvane::test
