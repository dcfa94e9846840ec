// The general refresh of the 4-axis design window on two 20,000-point
// profiles, as it runs at every step of a drag (a rotation step, a pan step's
// release, a counter bar moved): the tools by selection, the drawing, the
// status bar, the counter rows and the markers.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QScrollBar>

#include <cmath>
#include <filesystem>

#include "application_qt.h"
#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/tables_trigo.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "platform/ui/dialogues.h"
#include "reinitialisation/reinitialisation.h"
#include "shell/etat.h"

namespace {

using namespace korvane;

Tableau<TypePoint, 1> Profil(int n, double corde) {
    Tableau<TypePoint, 1> t(n);
    for (int i = 1; i <= n; ++i) {
        const double a = 2 * M_PI * (i - 1) / n;
        t[i].X = corde * (0.5 + 0.5 * std::cos(a));
        t[i].Y = corde * 0.06 * std::sin(a);
        if (i % 7 == 0) t[i].Drapeaux = SelectionOutils;
        if (i % 500 == 0) t[i].Drapeaux |= PointSynchro;
    }
    return t;
}

frmCPX_Principale& Fenetre() {
    static frmCPX_Principale* f = [] {
        Application();
        ReinitialiserProgramme();
        static DialoguesDeTest dialogues;
        CalculerTablesTrigo();
        InstallerSourceVersionOutils([] { return 30; });
        DossierBibliotheque = std::filesystem::temp_directory_path().string();
        auto* w = new frmCPX_Principale;
        TypeConception4X& c = ConceptionCourante;
        c.NombrePointsE = c.NombrePointsS = 20000;
        c.PointsE = Profil(20000, 300);
        c.PointsS = Profil(20000, 200);
        c.Ecartement = 600;
        CalculerDimensionsProfilsCPX(c);
        ConceptionPresente = true;
        w->Activer();
        w->CalculerCoordonneesPerspectiveCPX(true);
        w->InitialiserScrollbarsSuivantNbPoints();
        w->chkFil->setChecked(true);
        w->vscPointsE[1]->setValue(12);
        return w;
    }();
    return *f;
}

void BM_AfficheCompteurs(benchmark::State& state) {
    frmCPX_Principale& f = Fenetre();
    for (auto _ : state) f.AfficheCompteurs();
}
BENCHMARK(BM_AfficheCompteurs)->Unit(benchmark::kMillisecond);

// The same with the synchronisation kind chosen: the pairs are drawn too.
void BM_AfficheCompteursSynchro(benchmark::State& state) {
    frmCPX_Principale& f = Fenetre();
    const int16_t masque = MasqueSelection;
    MasqueSelection = PointSynchro;
    for (auto _ : state) f.AfficheCompteurs();
    MasqueSelection = masque;
}
BENCHMARK(BM_AfficheCompteursSynchro)->Unit(benchmark::kMillisecond);

}  // namespace
