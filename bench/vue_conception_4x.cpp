// The design window's view of a 4-axis design with two 20,000-point profiles:
// the oblique projection with its fit, the screen transform alone (a zoom
// step), and the display list of the drawing; then that drawing painted
// on the drawing surface with every point selected, beside its reference:
// the same list drawn by one QPainter onto an image of the same size. With
// KORVANE_BENCH_IMAGES set to a folder, the view is saved there as a PNG
// file, to compare the pictures before and after a change of the surface.
#include <benchmark/benchmark.h>

#include <QPainter>

#include <cmath>

#include "application_qt.h"
#include "face_a_reference.h"
#include "core/conception4x.h"
#include "core/tables_trigo.h"
#include "design4x/dessin_profils.h"
#include "design4x/etat.h"
#include "design4x/ui/dessin_profils_qt.h"
#include "design4x/vue_oblique.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

Tableau<TypePoint, 1> Profil(int n, double corde) {
    Tableau<TypePoint, 1> t(n);
    const int moitie = n / 2;
    for (int i = 1; i <= n; ++i) {
        const bool dessus = i <= moitie;
        const double x = dessus ? 1.0 - double(i - 1) / (moitie - 1) : double(i - moitie) / (n - moitie);
        const double demi = 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                                   0.1036 * x * x * x * x);
        t[i].X = corde * x;
        t[i].Y = corde * (dessus ? demi : -demi);
        if (i % 7 == 0) t[i].Drapeaux = SelectionOutils;
    }
    return t;
}

struct Preparation {
    Preparation() {
        CalculerTablesTrigo();
        ReinitialiserProgramme();
        LargeurVueCPX = HauteurVueCPX = 8875;
        DecalageEcranX = DecalageEcranY = 4437.5f;
        c.PointsE = Profil(20000, 300);
        c.PointsS = Profil(20000, 200);
        c.NombrePointsE = c.NombrePointsS = 20000;
        c.Ecartement = 600;
        c.Bloc.Epaisseur = 40;
        CalculerDimensionsProfilsCPX(c);
    }
    TypeConception4X c;
    TypeConception4X vide;
    OptionsVueCPX options;
};

Preparation& P() {
    static Preparation p;
    return p;
}

void Projection(benchmark::State& state) {
    Preparation& p = P();
    for (auto _ : state) {
        CalculerVueCPX(p.c, p.options, true, p.vide, 0);
        benchmark::DoNotOptimize(EcranS[20000].X);
    }
}
BENCHMARK(Projection)->Unit(benchmark::kMillisecond);

void TransformationEcran(benchmark::State& state) {
    Preparation& p = P();
    CalculerVueCPX(p.c, p.options, true, p.vide, 0);
    for (auto _ : state) {
        CalculerEcranCPX(p.c, p.options);
        benchmark::DoNotOptimize(EcranE[20000].Y);
    }
}
BENCHMARK(TransformationEcran)->Unit(benchmark::kMillisecond);

void ListeDessin(benchmark::State& state) {
    Preparation& p = P();
    CalculerVueCPX(p.c, p.options, true, p.vide, 0);
    OptionsDessinCPX o;
    o.surface = true;
    o.sensSegments = true;
    for (auto _ : state) {
        const DessinCPX d = ConstruireDessinProfilsCPX(p.c, o);
        benchmark::DoNotOptimize(d.traces.size());
    }
}
BENCHMARK(ListeDessin)->Unit(benchmark::kMillisecond);

// The list replayed on a cleared surface, as the window's DessinerProfilsCPX does.
void Rejouer(ZoneDessin& z, const DessinCPX& d) {
    z.Cls();
    RejouerDessinProfilsCPX(z, d);
}

// The same list drawn by one painter, the pen changed only when a trace
// needs another one.
void DessinerUnPeintre(QImage& image, const ZoneDessin& echelle, const DessinCPX& d) {
    image.fill(Qt::white);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    QPen stylo;
    bool premier = true;
    const auto pixel = [&](double x, double y) { return PixelReference(echelle, x, y); };
    for (const TraceCPX& t : d.traces) {
        if (t.genre == GenreTrace::BoitePleine) {
            p.fillRect(QRect(pixel(t.x1, t.y1), pixel(t.x2, t.y2)).normalized(), CouleurQt(t.couleur));
            continue;
        }
        QPen voulu(CouleurQt(t.couleur), t.largeur == 1 ? 0 : t.largeur);
        voulu.setCapStyle(t.largeur == 1 ? Qt::FlatCap : Qt::RoundCap);
        if (t.largeur == 1 && t.style == vbDot) voulu.setStyle(Qt::DotLine);
        if (premier || voulu != stylo) p.setPen(stylo = voulu);
        premier = false;
        switch (t.genre) {
            case GenreTrace::Ligne: p.drawLine(pixel(t.x1, t.y1), pixel(t.x2, t.y2)); break;
            case GenreTrace::Boite:
                p.drawRect(QRect(pixel(t.x1, t.y1), pixel(t.x2, t.y2)).normalized().adjusted(0, 0, -1, -1));
                break;
            case GenreTrace::Cercle: {
                const int rayon = static_cast<int>(std::nearbyint(std::abs(t.x2 / echelle.ScaleX(1))));
                p.drawEllipse(pixel(t.x1, t.y1), rayon, rayon);
                break;
            }
            default: break;
        }
    }
}

// Every point of both profiles selected (the filled square of each point),
// drawn on a surface of the window's size beside the reference, one after
// the other at each iteration: the time is the surface's, the counters give
// both in milliseconds and their ratio.
void ToutSelectionne(benchmark::State& state) {
    Application();
    Preparation& p = P();
    TypeConception4X c = p.c;
    for (int i = 1; i <= c.NombrePointsE; ++i) c.PointsE[i].Drapeaux |= SelectionOutils;
    for (int i = 1; i <= c.NombrePointsS; ++i) c.PointsS[i].Drapeaux |= SelectionOutils;
    CalculerVueCPX(c, p.options, true, p.vide, 0);
    const OptionsDessinCPX o;  // as the window opens
    ZoneDessin z;
    const int cote = static_cast<int>(std::nearbyint(LargeurVueCPX / 15.0));
    z.resize(cote, cote);
    z.setBackColor(vbWhite);
    z.Scale(0, 0, LargeurVueCPX, HauteurVueCPX);
    QImage reference(z.size(), QImage::Format_RGB32);
    MesurerFaceAReference(
        state,
        [&] {
            Rejouer(z, ConstruireDessinProfilsCPX(c, o));
            benchmark::DoNotOptimize(z.Image().constBits());
        },
        [&] {
            DessinerUnPeintre(reference, z, ConstruireDessinProfilsCPX(c, o));
            benchmark::DoNotOptimize(reference.constBits());
        });
    EnregistrerImageBanc(z.ImageAffichee(), "conception_4x_tout_selectionne");
    EnregistrerImageBanc(reference, "conception_4x_tout_selectionne_un_peintre");
}
BENCHMARK(ToutSelectionne)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
