// The oblique view: projection by whole-degree tables, the fit of the shown
// sides, the screen transform and the zoom bar's stepper.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/etat.h"
#include "core/tables_trigo.h"
#include "design4x/etat.h"
#include "design4x/vue_oblique.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "reinitialisation/reinitialisation.h"

using namespace korvane;

namespace {

TypeConception4X Conception(std::vector<std::pair<double, double>> e, std::vector<std::pair<double, double>> s,
                            float ecartement) {
    TypeConception4X c;
    c.NombrePointsE = static_cast<int32_t>(e.size());
    c.NombrePointsS = static_cast<int32_t>(s.size());
    c.PointsE.ReDim(c.NombrePointsE);
    c.PointsS.ReDim(c.NombrePointsS);
    float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
    auto etendre = [&](double x, double y) {
        xmin = std::min(xmin, static_cast<float>(x));
        xmax = std::max(xmax, static_cast<float>(x));
        ymin = std::min(ymin, static_cast<float>(y));
        ymax = std::max(ymax, static_cast<float>(y));
    };
    for (int i = 0; i < c.NombrePointsE; ++i) {
        c.PointsE[i + 1].X = e[i].first, c.PointsE[i + 1].Y = e[i].second;
        etendre(e[i].first, e[i].second);
    }
    for (int i = 0; i < c.NombrePointsS; ++i) {
        c.PointsS[i + 1].X = s[i].first, c.PointsS[i + 1].Y = s[i].second;
        etendre(s[i].first, s[i].second);
    }
    c.Xmin = xmin, c.Xmax = xmax, c.Ymin = ymin, c.Ymax = ymax;
    c.Ecartement = ecartement;
    return c;
}

class VueOblique : public ::testing::Test {
protected:
    void SetUp() override {
        CalculerTablesTrigo();
        ReinitialiserProgramme();
        TraduireMessages({});
        LargeurVueCPX = HauteurVueCPX = 8875;
        DecalageEcranX = DecalageEcranY = 8875.0f / 2;
    }
    TypeConception4X vide;
};

TEST_F(VueOblique, ProjectionDesPointsParTablesEntieres) {
    // Root (0,0)-(100,20), tip the same: centre (50, 10), span 200.
    const TypeConception4X c = Conception({{0, 0}, {100, 20}}, {{0, 0}, {100, 20}}, 200);
    struct Cas {
        int32_t omega, alpha;
    };
    for (const Cas k : {Cas{120, 217}, Cas{0, 0}, Cas{360, 360}, Cas{90, 180}, Cas{90, 270}, Cas{17, 333}}) {
        SCOPED_TRACE(testing::Message() << k.omega << " " << k.alpha);
        const Projection p = PreparerProjection(k.omega, k.alpha, c);
        const double sw = TableSinOmega[k.omega], cw = TableCosOmega[k.omega];
        const double sb = TableSinAlpha[360 - k.alpha], cb = TableCosAlpha[360 - k.alpha];
        EXPECT_EQ(p.sinBeta, sb);
        // A point at the centre of the root: x' = zE.C(w), y' = -zE.S(w).S(b).
        const TypePoint3D centre = ProjeterPoint(p, 50, 10, 100.0f);
        EXPECT_EQ(centre.X, 100.0f * cw);
        EXPECT_EQ(centre.Y, -(100.0f * sw * sb));
        // Any point: u = cx - X.
        const TypePoint3D q = ProjeterPoint(p, 100, 20, -100.0f);
        EXPECT_EQ(q.X, -50.0 * sw + -100.0f * cw);
        EXPECT_EQ(q.Y, -50.0 * cw * sb + 10.0 * cb - -100.0f * sw * sb);
    }
}

TEST_F(VueOblique, VuesDeCoteEtDeDessus) {
    TypeConception4X c = Conception({{0, 0}, {100, 20}}, {{0, 0}, {100, 20}}, 300);
    OptionsVueCPX o;
    o.omega = VueCote.omega, o.alpha = VueCote.alpha;
    ProjeterConceptionCPX(c, o, vide, 0);
    // Side view: x' = X - cx, y' = Y - cy, root and tip on top of each other.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(PerspectiveE[i].X, c.PointsE[i].X - 50, 1e-9);
        EXPECT_NEAR(PerspectiveE[i].Y, c.PointsE[i].Y - 10, 1e-9);
        EXPECT_NEAR(PerspectiveS[i].X, PerspectiveE[i].X, 1e-9);
        EXPECT_NEAR(PerspectiveS[i].Y, PerspectiveE[i].Y, 1e-9);
    }
    // Top view: x' = X - cx, y' = -z: the tip at the top.
    o.omega = VueDessus.omega, o.alpha = VueDessus.alpha;
    ProjeterConceptionCPX(c, o, vide, 0);
    EXPECT_NEAR(PerspectiveE[1].Y, -150, 1e-9);
    EXPECT_NEAR(PerspectiveS[1].Y, 150, 1e-9);
    EXPECT_NEAR(PerspectiveS[2].X, 50, 1e-9);
    // The reference marks lie 5 mm outside the faces; the intermediate profile
    // at the root depth less its distance.
    c.Bloc.Reperes[2].X = 50, c.Bloc.Reperes[2].Y = 10;
    c.Bloc.Reperes[5].X = 50, c.Bloc.Reperes[5].Y = 10;
    TypeConception4X inter = c;
    o.profilIntermediaire = true;
    ProjeterConceptionCPX(c, o, inter, 40);
    EXPECT_NEAR(ReperesPerspectiveE[2].Y, -155, 1e-9);
    EXPECT_NEAR(ReperesPerspectiveS[2].Y, 155, 1e-9);
    ASSERT_EQ(PerspectiveIntermediaire.UBound(), 2);
    EXPECT_NEAR(PerspectiveIntermediaire[1].Y, -110, 1e-9);
    EXPECT_EQ(EcranIntermediaire.UBound(), 2);
}

TEST_F(VueOblique, AjustementDesCotesMontres) {
    EncombrementVueCPX b;
    b.XminE = -10, b.XmaxE = 10, b.YminE = -5, b.YmaxE = 5;
    b.XminS = 0, b.XmaxS = 40, b.YminS = 0, b.YmaxS = 10;
    b.Xmin = -10, b.Xmax = 40, b.Ymin = -5, b.Ymax = 10;
    struct Cas {
        bool e, s;
        bool applique;
        float zoom, ox, oy;
    };
    const float L = 8875, H = 5000, m = 180;
    const Cas cas[] = {
        {true, true, true, std::min(static_cast<float>((L - 360.0) / 50), static_cast<float>((H - 360.0) / 15)), 15,
         2.5f},
        {true, false, true, std::min(static_cast<float>((L - 360.0) / 20), static_cast<float>((H - 360.0) / 10)), 0, 0},
        {false, true, true, std::min(static_cast<float>((L - 360.0) / 40), static_cast<float>((H - 360.0) / 10)), 20,
         5},
        {false, false, false, 1.0f, 0, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.e << k.s);
        const Ajustement a = AjusterVue(b, k.e, k.s, L, H, m);
        EXPECT_EQ(a.applique, k.applique);
        if (!a.applique) continue;
        EXPECT_EQ(a.zoom, k.zoom);
        EXPECT_EQ(a.origineX, k.ox);
        EXPECT_EQ(a.origineY, k.oy);
    }
    // A single point: zoom 1, origin on it; zero width: the height alone;
    // zero height: the width alone.
    EncombrementVueCPX p;
    p.Xmin = p.Xmax = 7, p.Ymin = p.Ymax = 3;
    Ajustement a = AjusterVue(p, true, true, L, H, m);
    EXPECT_EQ(a.zoom, 1.0f);
    EXPECT_EQ(a.origineX, 7.0f);
    EXPECT_EQ(a.origineY, 3.0f);
    p.Ymax = 13;
    a = AjusterVue(p, true, true, L, H, m);
    EXPECT_EQ(a.zoom, static_cast<float>((H - 360.0) / 10));
    p.Ymax = 3, p.Xmax = 27;
    a = AjusterVue(p, true, true, L, H, m);
    EXPECT_EQ(a.zoom, static_cast<float>((L - 360.0) / 20));
}

TEST_F(VueOblique, LeBlocEntreDansLAjustementEtRienNeChangeSansCoteMontre) {
    TypeConception4X c = Conception({{0, 0}, {100, 20}}, {{0, 0}, {100, 20}}, 300);
    for (int i = 1; i <= 5; ++i) {
        c.Bloc.FaceBlocE[i].X = i <= 2 || i == 5 ? -50 : 150;
        c.Bloc.FaceBlocE[i].Y = i == 2 || i == 3 ? 60 : -40;
        c.Bloc.FaceBlocS[i] = c.Bloc.FaceBlocE[i];
    }
    OptionsVueCPX o;
    o.omega = VueCote.omega, o.alpha = VueCote.alpha;
    CalculerVueCPX(c, o, true, vide, 0);
    const float sansBloc = ZoomCPX;
    EXPECT_EQ(sansBloc, std::min(static_cast<float>((8875 - 360.0) / (PerspectiveE[2].X - PerspectiveE[1].X)),
                                 static_cast<float>((8875 - 360.0) / (PerspectiveE[2].Y - PerspectiveE[1].Y))));
    o.voirBloc = true;
    CalculerVueCPX(c, o, true, vide, 0);
    EXPECT_LT(ZoomCPX, sansBloc);
    EXPECT_NEAR(BlocEcranE[1].X, (BlocPerspectiveE[1].X - OrigineVueCPXX) * ZoomCPX + DecalageEcranX, 1e-9);

    // Neither side shown: zoom and origin stay, the screen follows the new angles.
    const float zoom = ZoomCPX, ox = OrigineVueCPXX;
    o.voirE = o.voirS = false;
    o.omega = 120, o.alpha = 217;
    CalculerVueCPX(c, o, true, vide, 0);
    EXPECT_EQ(ZoomCPX, zoom);
    EXPECT_EQ(OrigineVueCPXX, ox);
    EXPECT_EQ(EcranE[1].X, (PerspectiveE[1].X - OrigineVueCPXX) * ZoomCPX + DecalageEcranX);
}

TEST_F(VueOblique, TransformationEcranRetourneY) {
    ZoomCPX = 2.0f;
    OrigineVueCPXX = 10, OrigineVueCPXY = 20;
    TypePoint3D p;
    p.X = 15, p.Y = 30;
    const TypePoint3D e = VersEcran(p);
    EXPECT_EQ(e.X, 5 * 2.0 + 4437.5);
    EXPECT_EQ(e.Y, 8875 - (10 * 2.0 + 4437.5));
    // The view origin lands at the centre.
    p.X = 10, p.Y = 20;
    EXPECT_EQ(VersEcran(p).X, 4437.5);
    EXPECT_EQ(VersEcran(p).Y, 4437.5);
}

TEST_F(VueOblique, PasDeZoomEtRecentrage) {
    // A bar as Qt's: setting a different value runs its change.
    int32_t barre = MilieuBarreZoom;
    std::vector<EffetZoom> effets;
    auto definir = [&](int32_t v) {
        if (v == barre) return;
        barre = v;
        effets.push_back(ChangementZoom(v));
    };
    // Three clicks right within the delay.
    for (int i = 0; i < 3; ++i) definir(barre + 1);
    EXPECT_FLOAT_EQ(ZoomCPX, static_cast<float>(1.1 * 1.1 * 1.1));
    ASSERT_EQ(effets.size(), 3u);
    EXPECT_TRUE(effets[2].recalculerEcran && effets[2].redessiner && effets[2].relancerMinuterie);
    // The timer: the bar back to its middle, the zoom unchanged.
    const float zoom = ZoomCPX;
    RecentrerZoom(definir);
    EXPECT_EQ(barre, MilieuBarreZoom);
    EXPECT_EQ(ValeurReferenceZoom, MilieuBarreZoom);
    EXPECT_EQ(ZoomCPX, zoom);
    EXPECT_FALSE(effets.back().redessiner);
    EXPECT_EQ(RecentrageZoom, 0);

    // A wheel notch: three steps left at once zooms out by 0.9^3.
    definir(barre - 3);
    EXPECT_FLOAT_EQ(ZoomCPX, zoom * static_cast<float>(0.9 * 0.9 * 0.9));
    // The same value again: a redraw and the timer, no new zoom.
    const EffetZoom egal = ChangementZoom(barre);
    EXPECT_FALSE(egal.recalculerEcran);
    EXPECT_TRUE(egal.redessiner && egal.relancerMinuterie);
}

TEST_F(VueOblique, GlisserLeCurseurDuZoomEstRefuseUneFoisParGlissement) {
    DialoguesDeTest d;
    for (int v = 10001; v <= 10040; ++v) GlissementZoom(v);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[7]);
    EXPECT_EQ(d->boites[0].titre, Titres[7]);
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    EXPECT_EQ(ValeurReferenceZoom, 10040);
    // The change after the release only redraws.
    FinGlissementZoom();
    const EffetZoom e = ChangementZoom(10040);
    EXPECT_FALSE(e.recalculerEcran);
    EXPECT_EQ(ZoomCPX, 1.0f);
    // The next drag is refused again.
    GlissementZoom(10050);
    EXPECT_EQ(d->boites.size(), 2u);
}

}  // namespace
