// The cutting view of the 4-axis window on a cut of 2 x 10,000 points: the
// projection with its fit, the picture mapping, the display list, the whole
// view painted, and one move of the wire, which must touch the temporary
// layer only (a move that redraws the view is reported as an error).
//
// The whole view is also painted at 2 x 20,000 points, each time beside its
// reference: the same display list drawn by one QPainter onto an image of
// the same size, as fast as Qt's raster engine draws these items. With
// KORVANE_BENCH_IMAGES set to a folder, the views drawn are saved there as
// PNG files, to compare the pictures before and after a change of the
// drawing surface.

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPainter>

#include <cmath>

#include "application_qt.h"
#include "face_a_reference.h"
#include "core/etat_projet.h"
#include "core/tables_trigo.h"
#include "cut4x/etat.h"
#include "cutwindow4x/contour_table_d4x.h"
#include "cutwindow4x/dessin_d4x.h"
#include "cutwindow4x/perspective_d4x.h"
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"
#include "machine/etat.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

constexpr int kPoints = 10000;

// A wing section of n points per side on faces 100 and 700, carried to the
// carriage planes at 0 and 1000, with rapid moves and breakpoints here and there.
void PreparerCoupe(int n) {
    CalculerTablesTrigo();
    OngletActif = "D4X";
    ReinitialiserEtatMachine();
    MachineCourante.CourseX = 1000;
    MachineCourante.CourseY = 500;
    MachineCourante.EcartementY1Y2 = 1000;
    MachineCourante.EcartementY1Plateau = 50;
    MachineCourante.EcartementPlateauY2 = 50;
    MachineCourante.VmaxSansAccXY = 12;
    MachineCourante.VmaxAvecAccXY = 15;
    MachineCourante.LongueurMaxiFil = 1001;
    CreerContourTableD4X();
    ProjetD4XCharge = true;
    const auto profil = [n](Tableau<TypePoint, 1>& t, double corde, double z) {
        t.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            const double a = 2 * 3.14159265358979 * (i - 1) / (n - 1);
            t[i].X = 100 + corde * (1 + std::cos(a)) / 2;
            t[i].Y = 50 + corde * 0.06 * std::sin(a);
            t[i].Z = z;
            t[i].Rapide = i % 50 == 0;
            t[i].Drapeaux = i % 1000 == 0 ? PointArret : 0;
            t[i].VitesseAxeX = static_cast<float>(8 + i % 7);
            t[i].VitesseAxeY = static_cast<float>(3 + i % 11);
        }
    };
    for (TypeConception4X* k : {&ConceptionD4X, &TrajetD4X}) {
        profil(k->PointsE, 300, 700);
        profil(k->PointsS, 200, 100);
        k->NombrePointsE = k->NombrePointsS = n;
    }
    profil(TrajetMachineD4X.PointsE, 350, 1000);
    profil(TrajetMachineD4X.PointsS, 183, 0);
    TrajetMachineD4X.NombrePointsE = TrajetMachineD4X.NombrePointsS = n;
    TrajetMachineD4X.Xmin = 100;
    TrajetMachineD4X.Xmax = 450;
    TrajetMachineD4X.Ymin = 29;
    TrajetMachineD4X.Ymax = 71;
    TrajetApprocheD4X.NombrePoints = 5;
    TrajetRetourD4X.NombrePoints = 5;
}

ReglagesVueD4X Reglages() {
    ReglagesVueD4X r;
    r.hscOmegaD4X = 130;
    r.vscAlphaD4X = 200;
    r.hscParcourir = 1;
    r.LargeurVue = 900 * 15;
    r.HauteurVue = 500 * 15;
    return r;
}

void BM_ProjectionD4X(benchmark::State& state) {
    ReinitialiserProgramme();
    PreparerCoupe(kPoints);
    const ReglagesVueD4X r = Reglages();
    for (auto _ : state) {
        CalculerPerspectiveD4X(r, false, false, true);
        benchmark::DoNotOptimize(ImageD4X.EcranChariot1[kPoints].X);
    }
}
BENCHMARK(BM_ProjectionD4X)->Unit(benchmark::kMillisecond);

void BM_PreparationD4X(benchmark::State& state) {
    ReinitialiserProgramme();
    PreparerCoupe(kPoints);
    const ReglagesVueD4X r = Reglages();
    CalculerPerspectiveD4X(r, false, false, true);
    for (auto _ : state) {
        PreparerDessinD4X(r);
        benchmark::DoNotOptimize(ImageD4X.EcranChariot1[kPoints].X);
    }
}
BENCHMARK(BM_PreparationD4X)->Unit(benchmark::kMillisecond);

void BM_ListeDessinD4X(benchmark::State& state) {
    ReinitialiserProgramme();
    PreparerCoupe(kPoints);
    const ReglagesVueD4X r = Reglages();
    CalculerPerspectiveD4X(r, false, false, true);
    for (auto _ : state) {
        const ListeDessinD4X l = ListeDessinDecoupeD4X(SceneD4XCourante(), r, ImageD4X, TraitsD4X{});
        benchmark::DoNotOptimize(l.Vue.size());
    }
}
BENCHMARK(BM_ListeDessinD4X)->Unit(benchmark::kMillisecond);

// The reference: the list built as the view builds it, then its items drawn
// by one painter, the pen changed only when an item needs another one.
void DessinerUnPeintre(QImage& image, const ZoneDessin& echelle, const ReglagesVueD4X& r) {
    const ListeDessinD4X l = ListeDessinDecoupeD4X(SceneD4XCourante(), r, ImageD4X, TraitsPixelsD4X());
    image.fill(Qt::white);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    QPen stylo;
    bool premier = true;
    const auto pixel = [&](double x, double y) { return PixelReference(echelle, x, y); };
    const auto peindre = [&](const ElementDessinD4X& e) {
        QPen voulu(CouleurQt(e.Couleur), e.Largeur == 1 ? 0 : e.Largeur);
        voulu.setCapStyle(e.Largeur == 1 ? Qt::FlatCap : Qt::RoundCap);
        if (e.Largeur == 1) {
            switch (e.Style) {
                case StyleTraitD4X::Pointille: voulu.setStyle(Qt::DotLine); break;
                case StyleTraitD4X::TiretPoint: voulu.setStyle(Qt::DashDotLine); break;
                case StyleTraitD4X::TiretPointPoint: voulu.setStyle(Qt::DashDotDotLine); break;
                default: break;
            }
        }
        if (premier || voulu != stylo) p.setPen(stylo = voulu);
        premier = false;
        if (e.Forme == FormeD4X::Segment) {
            p.drawLine(pixel(e.X1, e.Y1), pixel(e.X2, e.Y2));
        } else {
            p.setBrush(e.Forme == FormeD4X::Disque ? QBrush(CouleurQt(e.Couleur)) : QBrush(Qt::NoBrush));
            const int rayon = static_cast<int>(std::nearbyint(std::abs(e.Rayon / echelle.ScaleX(1))));
            p.drawEllipse(pixel(e.X1, e.Y1), rayon, rayon);
        }
    };
    for (const ElementDessinD4X& e : l.Vue) peindre(e);
    for (const ElementDessinD4X& e : l.Fil.Elements) peindre(e);
}

// The whole view (list and painting into the persistent image, the wire on
// the temporary layer) beside the reference drawing, one after the other at
// each iteration: the time is the view's, the counters give both in
// milliseconds and their ratio.
void BM_DessinerDecoupeD4X(benchmark::State& state) {
    ReinitialiserProgramme();
    Application();
    const int n = static_cast<int>(state.range(0));
    PreparerCoupe(n);
    ZoneDessin z;
    z.resize(900, 500);
    QLabel e0(&z), e1(&z);
    ReglagesVueD4X r = Reglages();
    VueDecoupeD4XQt vue({&z, {&e0, &e1}, [&] { return r; }, {}});
    vue.CalculerPerspectiveD4X(false, false, true);
    QImage reference(z.size(), QImage::Format_RGB32);
    const ReglagesVueD4X reglages = vue.Reglages();
    MesurerFaceAReference(
        state,
        [&] {
            vue.DessinerDecoupeD4X();
            benchmark::DoNotOptimize(z.Image().constBits());
        },
        [&] {
            DessinerUnPeintre(reference, z, reglages);
            benchmark::DoNotOptimize(reference.constBits());
        });
    EnregistrerImageBanc(z.ImageAffichee(), QString("decoupe_d4x_%1").arg(n));
    EnregistrerImageBanc(reference, QString("decoupe_d4x_%1_un_peintre").arg(n));
}
BENCHMARK(BM_DessinerDecoupeD4X)->Arg(10000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

// One move of the browsed wire, then the run's wire: the temporary layer
// only. The persistent image must come out of the loop untouched.
void FilD4X(benchmark::State& state, bool run) {
    ReinitialiserProgramme();
    Application();
    PreparerCoupe(kPoints);
    ZoneDessin z;
    z.resize(900, 500);
    ReglagesVueD4X r = Reglages();
    VueDecoupeD4XQt vue({&z, {}, [&] { return r; }, {}});
    vue.CalculerPerspectiveD4X(false, false, true);
    vue.DessinerDecoupeD4X();
    if (run) vue.EffacerCalqueTemporaireD4X();
    const qint64 cle = z.Image().cacheKey();
    int32_t i = 1;
    for (auto _ : state) {
        if (run)
            vue.DessinerFilD4X(i, 0.5F);
        else
            vue.DeplacerFilD4X(i);
        i = i % (kPoints - 1) + 1;
    }
    if (z.Image().cacheKey() != cle) state.SkipWithError("the wire move redrew the persistent image");
    // The picture at a point that does not depend on the number of iterations.
    if (run)
        vue.DessinerFilD4X(kPoints / 3, 0.5F);
    else
        vue.DeplacerFilD4X(kPoints / 3);
    EnregistrerImageBanc(z.ImageAffichee(), run ? "fil_en_cours_d4x" : "deplacer_fil_d4x");
}
void BM_DeplacerFilD4X(benchmark::State& state) { ReinitialiserProgramme(); FilD4X(state, false); }
void BM_FilEnCoursD4X(benchmark::State& state) { ReinitialiserProgramme(); FilD4X(state, true); }
BENCHMARK(BM_DeplacerFilD4X)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilEnCoursD4X)->Unit(benchmark::kMicrosecond);

}  // namespace
