/*
 * Builds the machine frame as a list of boxes and keeps it, with its bounding box, in globals. It
 * also fits the view's user scale and draws the frame and the foam block onto a SurfaceDecoupe2D.
 * ConstruireDessinTable() fills ElementsTable2D from MachineCourante and then updates
 * XmaxTable2D..YminTable2D, so the box always matches the current list. DessinerTable clears the
 * view and draws the frame into the persistent image. DessinerBlocDecoupe then adds the block and
 * the wire's rest mark, and for an empty project a dotted zone on the temporary layer.
 */
#include "cut2d/dessin_table.h"

#include <cmath>
#include <initializer_list>

#include "machine/etat.h"

namespace korvane {

// Replaced as a whole by each call to ConstruireDessinTable().
Tableau<TypeElementDessin, 1> ElementsTable2D;
int16_t NombreElementsTable2D = 0;
float XmaxTable2D = 0, XminTable2D = 0, YmaxTable2D = 0, YminTable2D = 0;
// Rebuilt on every DessinerBlocDecoupe call.
TypeElementDessin ElementBloc2D;

namespace {

constexpr int32_t RemplissageA = CouleurRGB(0xFC, 0xEE, 0xB2);
constexpr int32_t RemplissageB = CouleurRGB(0xB3, 0x8E, 0x6C);

// A box of the fixed frames; its outline colour is set by Elements, only the fill varies.
struct Boite {
    float x1, y1, x2, y2;
    int32_t remplissage;
};

// Every box comes out filled (Rempli = -1) with the grey outline, in list order, which is also the
// order DessinerTable paints them, so later boxes cover earlier ones.
Tableau<TypeElementDessin, 1> Elements(std::initializer_list<Boite> boites) {
    Tableau<TypeElementDessin, 1> t;
    for (const Boite& b : boites)
        t.push_back({b.x1, b.y1, b.x2, b.y2, -1, couleurs2d::GrisContour, b.remplissage});
    return t;
}

constexpr int32_t A = RemplissageA;
constexpr int32_t B = RemplissageB;

// Takes v when it is at least (or at most) the extreme so far.
void Etendre(float& maxi, float& mini, float v) {
    if (v >= maxi) maxi = v;
    if (v <= mini) mini = v;
}

}  // namespace

// The two fixed frames are chosen by an exact name match; any other machine gets the frame built
// from its travels.
Tableau<TypeElementDessin, 1> ConstruireDessinTable(const TypeMachine& m) {
    if (m.Nom == "RB2d v10")
        return Elements({{-50, -70, 6.8f, 291, A},
                         {-50, 291, 6.8f, 297, B},
                         {112, -57, 206, -6, A},
                         {112, -57, 118, -6, B},
                         {200, -57, 206, -6, B},
                         {-56, -70, -50, 297, B},
                         {6.8f, -70, 12.8f, 297, B},
                         {-69, -70, 216, -27, A},
                         {210, -64, 216, -27, B},
                         {-69, -70, 226, -63, B},
                         {-64.6f, -7, 381.4f, 0, B}});
    if (m.Nom == "RB2d v12")
        return Elements({{-50, -70, 6.8f, 291, A},
                         {-50, 291, 6.8f, 297, B},
                         {112, -57, 206, -12, A},
                         {-56, -70, -50, 297, B},
                         {6.8f, -70, 12.8f, 297, B},
                         {-69, -70, 216, -19, A},
                         {-69, -70, 226, -63, B},
                         {-64.6f, -7, 381.4f, 0, B},
                         {-64.6f, -14, 381.4f, -7, B}});
    // The table, 16 mm thick and 50 mm wider than the travel on each side,
    // and the post on the origin side.
    const auto courseX = static_cast<float>(int32_t(int64_t(m.CourseX) + 50));
    // The sum is done in 64 bits before narrowing: CourseX 1000 gives a table from x = -50 to
    // 1050, lying between y = 0 and -16, and a post from x = -30 to -10 rising from y = -30 to
    // CourseY + 50.
    const auto courseY = static_cast<float>(int32_t(int64_t(m.CourseY) + 50));
    Tableau<TypeElementDessin, 1> t;
    t.push_back({-50, 0, courseX, -16, -1, couleurs2d::GrisContour, B});
    t.push_back({-30, -30, -10, courseY, -1, CouleurRGB(0x41, 0x41, 0x41), CouleurRGB(0xB2, 0xB2, 0xB2)});
    return t;
}

void ConstruireDessinTable() {
    ElementsTable2D = ConstruireDessinTable(MachineCourante);
    NombreElementsTable2D = static_cast<int16_t>(ElementsTable2D.Count());
    // Must follow the rebuild so the global box describes the new elements.
    CalculerEncombrementTable();
}

BoiteTable2D CalculerEncombrementTable(const Tableau<TypeElementDessin, 1>& elements) {
    BoiteTable2D b;
    // An empty list leaves all four limits at 0.
    for (const TypeElementDessin& e : elements) {
        Etendre(b.Xmax, b.Xmin, e.X1);
        Etendre(b.Xmax, b.Xmin, e.X2);
        Etendre(b.Ymax, b.Ymin, e.Y1);
        Etendre(b.Ymax, b.Ymin, e.Y2);
    }
    return b;
}

void CalculerEncombrementTable() {
    const BoiteTable2D b = CalculerEncombrementTable(ElementsTable2D);
    XmaxTable2D = b.Xmax;
    XminTable2D = b.Xmin;
    YmaxTable2D = b.Ymax;
    YminTable2D = b.Ymin;
}

TypeElementDessin ElementBloc(float margeOrigineBloc, float blocX, float blocY) {
    return {margeOrigineBloc, 0, margeOrigineBloc + blocX, blocY, -1, couleurs2d::GrisContour, couleurs2d::Bloc};
}

EchelleVue2D DefinirEchelleDecoupe(const CadrageDecoupe2D& c, const EchelleVue2D& actuelle) {
    const double W = c.W, H = c.H;
    // ZoomBloc 2 (greyed) keeps the current scale, as does a W or H that is zero, negative or NaN.
    if (c.ZoomBloc != 0 && c.ZoomBloc != 1) return actuelle;
    if (!(W > 0) || !(H > 0)) return actuelle;
    const float blocX = std::fabs(c.BlocX), blocY = std::fabs(c.BlocY);
    const bool surBloc = c.ZoomBloc == 1 && blocX > 0 && blocY > 0;

    // Each value is stored as the view stores it (a 32-bit float) before the
    // next formula reads it back.
    EchelleVue2D e;
    if (!surBloc) {
        const BoiteTable2D& t = c.Table;
        const float dX = std::fabs(t.Xmax - t.Xmin), dY = std::fabs(t.Ymax - t.Ymin);
        if (!(dX > 0) || !(dY > 0)) return actuelle;
        const auto rx = static_cast<float>(W / dX), ry = static_cast<float>(H / dY);
        // The height limits: with W 800, H 400 and a box x 0..400, y -100..300, rx = 2 and ry = 1,
        // so Hauteur = -399, Haut = 301, Largeur = 798 and Gauche = 0 - (798 - 400) / 2 = -199.
        if (ry < rx) {
            e.Hauteur = 1 - dY;
            e.Haut = t.Ymax + 1;
            e.Largeur = static_cast<float>(std::fabs(e.Hauteur) * W / H);
            e.Gauche = static_cast<float>(t.Xmin - (double(std::fabs(e.Largeur)) - dX) / 2);
        } else {
            e.Gauche = t.Xmin + 1;
            e.Largeur = dX + 1;
            e.Hauteur = static_cast<float>(-(H * e.Largeur) / W);
            e.Haut = static_cast<float>((double(std::fabs(e.Hauteur)) - dY) / 2 + t.Ymax);
        }
        return e;
    }
    const auto rx = static_cast<float>(W / blocX), ry = static_cast<float>(H / blocY);
    if (ry < rx) {
        e.Hauteur = 1 - blocY;
        e.Haut = c.BlocY + 1;
        e.Largeur = static_cast<float>(std::fabs(e.Hauteur) * W / H);
        // The block is centred on the span 0..blocX, not on its position at MargeOrigineBloc.
        e.Gauche = static_cast<float>(-(double(std::fabs(e.Largeur)) - blocX) / 2);
    } else {
        e.Gauche = 1;
        // Width covers the block plus the wire margin; the height is then centred on 0..BlocY.
        e.Largeur = std::fabs(c.MargeFilBloc + c.BlocX) + 1;
        e.Hauteur = static_cast<float>(-(H * e.Largeur) / W);
        e.Haut = static_cast<float>((double(std::fabs(e.Hauteur)) - blocY) / 2 + c.BlocY);
    }
    return e;
}

void DessinerTable(SurfaceDecoupe2D& vue, const Tableau<TypeElementDessin, 1>& elements) {
    // Persistent drawing is turned on first so that Effacer clears both layers before the frame is
    // painted.
    vue.DessinPersistant(true);
    vue.Trait(1, TraitPlein);
    vue.Effacer();
    for (const TypeElementDessin& e : elements)
        vue.Boite(e.X1, e.Y1, e.X2, e.Y2, e.CouleurContour, e.Rempli != 0, e.CouleurRemplissage);
}

void DessinerBlocDecoupe(SurfaceDecoupe2D& vue, const TypeMachine& m, const VueBloc2D& v) {
    // The block is drawn filled whatever its Rempli field holds.
    ElementBloc2D = ElementBloc(m.MargeOrigineBloc, v.BlocX, v.BlocY);
    const TypeElementDessin& b = ElementBloc2D;
    vue.Boite(b.X1, b.Y1, b.X2, b.Y2, b.CouleurContour, true, b.CouleurRemplissage);

    // The wire's rest mark: at the top of the travel, or where the wire is
    // stored below the origin.
    const double yRepos = m.OrigineEnHaut ? double(m.CourseY) : -std::fabs(double(m.DistanceRangementFilSousOrigine));
    // U is millimetres per pixel, so the mark's radius is 4 pixels at any zoom.
    vue.Cercle(0, yRepos, 4 * v.U, couleurs2d::Noir, true, couleurs2d::Noir);

    // Turning persistent drawing off before Effacer clears only the temporary layer, so the frame
    // and block survive. The dotted zone runs from (0, MargeFilPlateau) to (CourseX, CourseY).
    // Solid lines and persistent drawing are restored before returning.
    if (v.ProjetVide) {
        vue.DessinPersistant(false);
        vue.Effacer();
        vue.Trait(1, TraitPointille);
        vue.Boite(0, m.MargeFilPlateau, m.CourseX, m.CourseY, couleurs2d::Noir, false, 0);
        vue.Trait(1, TraitPlein);
        vue.DessinPersistant(true);
    }
}

}  // namespace korvane
