#pragma once
// A dense wing for the 4-axis window tests, written as the project that
// opens in the cutting tab.

#include <cmath>
#include <numbers>
#include <string>

#include "support/dossier_temporaire.h"

namespace korvane::test {

// 121 points a profile, no breakpoint: one batch that fills the board's queue many times over.
inline const std::string kAileLongue = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_longue.kvx";

// A wing of n points a profile (the chord c at the root, 0.85 c at the tip,
// 1 mm of thickness for 10 of chord), written as the project that opens in
// the cutting tab: the sections of the long wing's project, with these
// profiles.
inline std::string ProjetAileDense(int n, double c) {
    const auto profil = [n](double corde, double decalage) {
        std::string t = "NombrePoints=" + std::to_string(n) + "\n";
        const int bord = (n + 1) / 2;  // the leading edge
        for (int i = 1; i <= n; ++i) {
            // From the trailing edge over the upper side to the leading edge, then back below.
            const double u = i <= bord ? 1.0 - double(i - 1) / (bord - 1) : double(i - bord) / (n - bord);
            const double x = decalage + corde * u;
            const double y = (i <= bord ? 0.06 : -0.04) * corde * std::sin(std::numbers::pi * u);
            const int drapeaux = i == bord || i == n ? 32 : 0;
            t += std::to_string(i) + "=" + std::to_string(x) + ":" + std::to_string(y) + ":" +
                 std::to_string(drapeaux) + "\n";
        }
        return t;
    };
    const std::string longue = DossierTemporaire::lire(kAileLongue);
    const std::string suite = longue.substr(longue.find("[Conception4axes_Position]"));
    return "[TypeProjet]\nOnglet=C4X\n[Conception4axes_Emplanture]\nNomFichier=racine.dat\n" + profil(c, 0) +
           "[Conception4axes_Saumon]\nNomFichier=bout.dat\n" + profil(0.85 * c, 0.15 * c) + suite;
}

}  // namespace korvane::test
