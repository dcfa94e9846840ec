#pragma once
// The table of a hand heat whose heat-off lost its exchanges, shared by the
// tests of every window that heats by hand: the heat on, then one to twenty
// exchanges lost from the OFF on, then the link answers again, then one of
// what may follow. The board's heat must be off after each.

#include <array>
#include <cstdint>

#if __has_include(<QtTest>)
#include <QtTest>
#define KORVANE_LIGNES_COUPURE_QT 1
#endif

namespace korvane::test {

enum class SuiteCoupure { OffDeNouveau, RafraichissementLien, MouvementManuel, FenetreAuRepos };

struct SuiteCoupureNommee {
    SuiteCoupure suite;
    const char* nom;
};
inline constexpr std::array<SuiteCoupureNommee, 4> kSuitesCoupure{{
    {SuiteCoupure::OffDeNouveau, "OFF again"},
    {SuiteCoupure::RafraichissementLien, "link refresh"},
    {SuiteCoupure::MouvementManuel, "hand move"},
    {SuiteCoupure::FenetreAuRepos, "window idle"},
}};

inline constexpr int kEchangesPerdusMaxi = 20;

#ifdef KORVANE_LIGNES_COUPURE_QT
// The rows of a window test's table, in the columns "perdus" and "suite".
inline void LignesCoupurePerdue() {
    QTest::addColumn<int>("perdus");
    QTest::addColumn<int>("suite");
    for (int n = 1; n <= kEchangesPerdusMaxi; ++n)
        for (const auto& s : kSuitesCoupure) QTest::addRow("%d lost, %s", n, s.nom) << n << int(s.suite);
}
#endif

// The board's time per exchange in the table: a quarter of a second, so that
// the link's bound (two seconds) passes within the OFF: its 'P' 0 0, then
// four turns of 'S' and 'P' 0 0 offering the stop.
inline constexpr int64_t kPasEchangeCoupureNs = 250'000'000;
// From this many lost exchanges no turn got both confirmations: the OFF gives
// up with the stop still owed.
inline constexpr int kPerdusArretDu = 8;

// Ten minutes of the board's time: a wire left heating is still hot then.
inline constexpr int64_t kReposNs = 600'000'000'000;

}  // namespace korvane::test
