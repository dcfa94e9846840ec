#pragma once
// What every format reader of the tools library produces before the points are
// packed into raw records: polylines of double-precision points in mm, and the
// comment of the file. Also the flattening of curves into short chords.

#include <cstddef>
#include <cstdint>
#include <locale>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::outils {

struct PointDessin {
    double x = 0;
    double y = 0;
    bool operator==(const PointDessin&) const = default;
};
using Polyligne = std::vector<PointDessin>;

// A run of the points of a drawing: points[debut, fin), read backwards when
// inverse.
struct Troncon {
    uint32_t debut = 0, fin = 0;
    bool inverse = false;
};

// The points of all polylines in one array, each polyline a list of runs of
// it: a drawing of millions of short lines costs no more than its points, and
// joining lines end to end moves no point.
struct Dessin {
    Polyligne points;
    std::vector<Troncon> troncons;
    std::vector<std::size_t> fins;  // polyline k: troncons[fins[k - 1] .. fins[k])
    std::string commentaire;        // as the file holds it (Windows-1252 or UTF-8)
    int16_t uniteDeclaree = 0;      // the unit the header declares, numbered as DXF's $INSUNITS (0: none)
    bool partiesOmises = false;     // painted parts the reader could not follow were left out

    std::size_t NombrePolylignes() const { return fins.size(); }
    std::span<const Troncon> TronconsDe(std::size_t k) const {
        const std::size_t debut = k == 0 ? 0 : fins[k - 1];
        return {troncons.data() + debut, fins[k] - debut};
    }
    // Appends one polyline.
    void Ajouter(std::span<const PointDessin> p);
};
// Largest gap between a curve and the chords that stand for it, in mm.
inline constexpr double ToleranceCorde = 0.005;
// Bounds that keep a hostile file from asking for unbounded work or memory
// (its size is bounded by the read itself, TailleFichierLuMaxi).
// The points a drawing may give. A cut path holds at most 32,767 points; a
// drawing of two million is already far more than any part of a foam cut
// needs, is read within a couple of seconds and a hundred megabytes, and
// leaves the import's cleaning room to work. The fuzzing build lowers the cap
// further: under the sanitizers a legal file of that size takes longer than a
// fuzzer allows one input.
#ifdef KORVANE_NOMBRE_POINTS_MAXI
inline constexpr std::size_t NombrePointsMaxi = KORVANE_NOMBRE_POINTS_MAXI;
#else
inline constexpr std::size_t NombrePointsMaxi = 2'000'000;
#endif
inline constexpr int SegmentsParCourbeMaxi = 4096;
// Work a drawing may ask of a reader beyond its points, in elementary steps
// (a step of a spline's evaluation, a copy of a piece of a block): a few
// hundred milliseconds' worth.
inline constexpr uint64_t TravailMaxi = 200'000'000;

inline constexpr double Pi = 3.14159265358979;

// Number of chords for an arc of radius r and sweep |balayage| (radians).
int SegmentsArc(double rayon, double balayage);

// Appends the points of an arc of centre (cx, cy) and radius r from angle a1
// over the signed sweep (radians), the start point included only when
// avecDebut is true.
void AjouterArc(Polyligne& p, double cx, double cy, double r, double a1, double balayage,
                bool avecDebut);

// Appends the points of a cubic Bezier after p0 (p0 itself not appended).
void AjouterBezier(Polyligne& p, PointDessin p0, PointDessin p1, PointDessin p2, PointDessin p3);

// Appends the arc from a to b whose bulge is the tangent of a quarter of its
// included angle (positive counter-clockwise), b included, a not.
void AjouterBombe(Polyligne& p, PointDessin a, PointDessin b, double bombe);

// Points through the four control points from q1 to q2 (both included) on a
// centripetal Catmull-Rom spline.
Polyligne CatmullRom(PointDessin q0, PointDessin q1, PointDessin q2, PointDessin q3);

// Appends the points of the cubic spline through the fit points (the first
// and the last included): the C2 cubic B-spline that interpolates them at
// their chord-length parameters, with the given end tangents (directions;
// a zero vector when the file gives none: the tangent is then estimated from
// the five points at that end, or across the joint of a closed curve).
void AjouterSplineInterpolee(Polyligne& p, std::span<const PointDessin> ajustes, PointDessin tangenteDebut,
                             PointDessin tangenteFin, bool fermee);

// Whether two points are the same within what a drawing's rounding leaves.
bool Confondus(PointDessin a, PointDessin b);

// dxflib reads and writes numbers through streams made with the global C++
// locale: it is the classic one while an object of this class lives.
class LocaleClassique {
public:
    LocaleClassique() : precedente_(std::locale::global(std::locale::classic())) {}
    ~LocaleClassique() { std::locale::global(precedente_); }
    LocaleClassique(const LocaleClassique&) = delete;
    LocaleClassique& operator=(const LocaleClassique&) = delete;

private:
    std::locale precedente_;
};

// Trims blanks at both ends.
std::string Rogner(std::string_view s);

// Readers: true when the file gave a drawing, added to dessin (empty, but
// perhaps with room from an earlier read). They may leave polylines of one
// point or none; the caller drops the empty ones. The DXF reader tidies the
// text in place: octets is its work buffer.
bool LireDxf(std::string& octets, Dessin& dessin);
bool LireDat(const std::string& octets, Dessin& dessin);
bool LirePlt(const std::string& octets, Dessin& dessin);
bool LireEps(const std::string& octets, Dessin& dessin);

// Writers: the bytes of the file for the polylines given.
// entete, when not empty, is written as the file's first comment (one line).
// dxflib writes only to a file: cheminTemporaire, whose bytes come back in octets.
bool EcrireDxf(const std::vector<Polyligne>& polylignes, const std::string& entete,
               const std::string& cheminTemporaire, std::string& octets);
std::string TexteDat(const std::vector<Polyligne>& polylignes, const std::string& titre);

}  // namespace korvane::outils
