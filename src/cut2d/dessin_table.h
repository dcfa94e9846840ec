#pragma once
// The cut view of the 2D window: the machine frame and the foam block drawn in
// table millimetres (x to the right, y upwards), the scale that fits them into
// pctDecoupe, and the drawing surface the view draws on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/fenetres_conception.h"
#include "core/tableau.h"
#include "machine/type_machine.h"

namespace korvane {

// One box of the drawing; the corners are not ordered.
struct TypeElementDessin {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    int16_t Rempli = 0;  // -1 filled with CouleurRemplissage, 0 outline only
    int32_t CouleurContour = 0;      // 0x00BBGGRR
    int32_t CouleurRemplissage = 0;  // 0x00BBGGRR
    bool operator==(const TypeElementDessin&) const = default;
};

// The machine frame of the current machine, and its bounding box (which
// always holds the origin).
extern Tableau<TypeElementDessin, 1> ElementsTable2D;
extern int16_t NombreElementsTable2D;
extern float XmaxTable2D, XminTable2D, YmaxTable2D, YminTable2D;
// The foam block as last drawn.
extern TypeElementDessin ElementBloc2D;

// Colours of the view (0x00BBGGRR).
namespace couleurs2d {
inline constexpr int32_t Noir = 0;
inline constexpr int32_t GrisContour = CouleurRGB(0x7C, 0x7A, 0x7C);
inline constexpr int32_t Bloc = CouleurRGB(0x9F, 0xD4, 0xF4);
inline constexpr int32_t Rouge = CouleurRGB(0xFF, 0, 0);
inline constexpr int32_t Vert = CouleurRGB(0x00, 0x90, 0x3D);
inline constexpr int32_t Bleu = CouleurRGB(0, 0, 0xFF);
inline constexpr int32_t Orange = CouleurRGB(0xF0, 0x88, 0x00);
inline constexpr int32_t Jaune = CouleurRGB(0xFF, 0xFF, 0);
}  // namespace couleurs2d

// The frame of a machine: 11 fixed boxes for "RB2d v10", 9 for "RB2d v12"
// (exact names), else the table and the post drawn from the travels.
Tableau<TypeElementDessin, 1> ConstruireDessinTable(const TypeMachine& machine);
// ElementsTable2D for MachineCourante, with its box.
void ConstruireDessinTable();

struct BoiteTable2D {
    float Xmax = 0, Xmin = 0, Ymax = 0, Ymin = 0;
    bool operator==(const BoiteTable2D&) const = default;
};
// The box of the elements, starting from the origin.
BoiteTable2D CalculerEncombrementTable(const Tableau<TypeElementDessin, 1>& elements);
// XmaxTable2D .. YminTable2D from ElementsTable2D.
void CalculerEncombrementTable();

// The block standing on the table at MargeOrigineBloc.
TypeElementDessin ElementBloc(float margeOrigineBloc, float blocX, float blocY);

// The user scale of the view: left, top, width (positive) and height
// (negative: y grows upwards), as the view holds them (32-bit floats).
struct EchelleVue2D {
    float Gauche = 0;
    float Haut = 0;
    float Largeur = 0;
    float Hauteur = 0;
    bool operator==(const EchelleVue2D&) const = default;
};

// What the scale is fitted to.
struct CadrageDecoupe2D {
    float W = 0;            // outer width of pctDecoupe, pixels
    float H = 0;            // outer height
    int16_t ZoomBloc = 0;   // chkZoomDecoupe: 0 the frame, 1 the block, 2 (greyed) unchanged
    BoiteTable2D Table;
    float BlocX = 0;
    float BlocY = 0;
    float MargeFilBloc = 0;
};
// The scale for the view: the limiting dimension fitted, the other centred.
// A greyed zoom box, or a view without size, keeps the current scale; a block
// without width or height fits the frame.
EchelleVue2D DefinirEchelleDecoupe(const CadrageDecoupe2D& cadrage, const EchelleVue2D& actuelle);

// Line styles of the view.
enum StyleTrait2D : int { TraitPlein = 0, TraitTirets = 1, TraitPointille = 2 };

// What the cut view draws on: the window's picture box (pctDecoupe) in its
// user scale, or a recorder in tests. While persistent drawing is on,
// drawing goes into the backing image; while it is off, onto a temporary layer
// above it. Effacer clears the temporary layer while persistent drawing is
// off, and both while it is on.
class SurfaceDecoupe2D {
public:
    virtual ~SurfaceDecoupe2D() = default;
    virtual void DessinPersistant(bool actif) = 0;
    virtual void Effacer() = 0;
    // Width of the lines in pixels and their style.
    virtual void Trait(int largeur, StyleTrait2D style) = 0;
    virtual void Ligne(double x1, double y1, double x2, double y2, int32_t couleur) = 0;
    // The lines joining the points in order. A surface that can draws them in
    // one go; by default they are drawn one by one.
    struct Point {
        double x, y;
    };
    virtual void Polyligne(const std::vector<Point>& points, int32_t couleur) {
        for (std::size_t i = 1; i < points.size(); ++i)
            Ligne(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, couleur);
    }
    // Outline in couleur; filled with remplissage when rempli.
    virtual void Boite(double x1, double y1, double x2, double y2, int32_t couleur, bool rempli,
                       int32_t remplissage) = 0;
    virtual void Cercle(double x, double y, double rayon, int32_t couleur, bool rempli,
                        int32_t remplissage) = 0;
};

// The frame: clears the view and draws the elements into the persistent image.
void DessinerTable(SurfaceDecoupe2D& vue, const Tableau<TypeElementDessin, 1>& elements);

// What the block drawing needs.
struct VueBloc2D {
    float BlocX = 0;
    float BlocY = 0;
    bool ProjetVide = true;  // no sequence: the useful zone is drawn dotted here
    double U = 0;            // millimetres per pixel of the view
};
// The block (rebuilt into ElementBloc2D), the black rest mark of the wire and,
// for an empty project, the dotted useful zone on the temporary layer. Leaves
// persistent drawing on.
void DessinerBlocDecoupe(SurfaceDecoupe2D& vue, const TypeMachine& machine, const VueBloc2D& v);

}  // namespace korvane
