/*
 * Turns a spline curve into an export profile. NormaliserCourbeExport scales and shifts the curve
 * first. TexteDATCourbe then writes the result as DAT text, or PointsDXFCourbe turns it into
 * tagged float points for a DXF polyline.
 */
#include "vectorisation/export_courbe.h"

#include <cmath>

#include "core/nombres.h"
#include "messages/adresses.h"

namespace korvane {

std::optional<Tableau<TypePointSpline, 0>> NormaliserCourbeExport(const Tableau<TypePointSpline, 0>& courbe,
                                                                  double k) {
    if (courbe.empty()) return std::nullopt;
    double xmin = courbe[0].X, xmax = courbe[0].X;
    // imin keeps the first index of the smallest X, because the strict < lets no later equal X
    // replace it.
    int imin = 0;
    for (int i = 1; i <= courbe.UBound(); ++i) {
        if (courbe[i].X < xmin) {
            xmin = courbe[i].X;
            imin = i;
        }
        if (courbe[i].X > xmax) xmax = courbe[i].X;
    }
    const double w = std::fabs(xmax - xmin);
    // A single point or a vertical curve gives zero width, which the scaling below would divide
    // by.
    if (w == 0) return std::nullopt;
    Tableau<TypePointSpline, 0> p = courbe;
    for (TypePointSpline& q : p) {
        q.X = k * q.X / w;
        // Negating Y turns the picture's downward Y upward. For example, with k = 100 and w = 200,
        // the point (50, 20) becomes (25, -10).
        q.Y = -q.Y * k / w;
    }
    // The origin is copied before the shift loop, since p[imin] itself becomes (0, 0) during it.
    const TypePointSpline origine = p[imin];
    for (TypePointSpline& q : p) {
        q.X -= origine.X;
        q.Y -= origine.Y;
    }
    return p;
}

namespace {

// "###0.000000" with a point; a value that rounds to zero is written without
// its sign.
std::string NombreDAT(double v) {
    std::string s = FormatFichier(v, "###0.000000");
    if (s == "-0.000000") s = "0.000000";
    return s;
}

}  // namespace

std::string TexteDATCourbe(const std::string& nomFichier, const Tableau<TypePointSpline, 0>& points) {
    std::string t = nomFichier + " - généré par Korvane (" + std::string(SiteWebFrancais) + ")\r\n";
    for (const TypePointSpline& p : points) {
        std::string x = NombreDAT(p.X);
        // The next print zone of 14 columns.
        const std::size_t colonne = (x.size() / 14 + 1) * 14;
        x.append(colonne - x.size(), ' ');
        t += x + NombreDAT(p.Y) + "\r\n";
    }
    return t;
}

std::vector<TypePointImport> PointsDXFCourbe(const Tableau<TypePointSpline, 0>& points) {
    std::vector<TypePointImport> r;
    r.reserve(static_cast<std::size_t>(points.Count()));
    for (const TypePointSpline& p : points) {
        TypePointImport q;
        q.X = static_cast<float>(p.X);
        q.Y = static_cast<float>(p.Y);
        q.Code = {'\0', '\0'};
        q.CodeSequence = {'1', ' '};
        r.push_back(q);
    }
    return r;
}

}  // namespace korvane
