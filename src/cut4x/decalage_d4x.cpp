// Kerf offsets of the 4-axis cut: the simple one (one offset per side) and the
// variable one (one half kerf per segment).

#include <cmath>
#include <string>
#include <vector>

#include "core/conception4x.h"
#include "core/depassement.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/intersection.h"
#include "core/sequences.h"
#include "cut4x/decoupe_d4x.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kDeuxPi = 6.28318530717958;

// One shifted segment of the variable offset.
struct SegmentDecale {
    double x1, y1, x2, y2;  // start and end
    double ux, uy;          // unit direction
    double d;               // half kerf, positive to the left
};

// Working arrays of the offsets. They hold nothing between calls but their
// storage: the automatic placement computes the cut once per candidate, and
// arrays of a large design taken fresh each time cost more in page faults
// than the offset itself. The offset array is swapped with the side it
// replaces, so the side's old storage serves the next call.
struct TamponsDecalage {
    std::vector<double> X, Y;
    std::vector<SegmentDecale> Segments;
    Tableau<TypePoint, 1> Points;
};
// Every offset call in this file works on this one instance. Each call overwrites what the
// previous call left, so no result may be kept in it across calls.
TamponsDecalage Tampons;

// The refusal of two (almost) coincident points of one side.
void RefuserPoints(int32_t premier, int32_t second, bool emplanture) {
    // Index 130 is used for the root side (emplanture) and 131 for the other. Both the message and
    // its title come from that index.
    const int n = emplanture ? 130 : 131;
    MsgBox(Messages[129] + std::to_string(premier) + Titres[129] + std::to_string(second) +
               Messages[n],
           vbOKOnly + vbCritical, Titres[n]);
    // Callers check this flag after an offset. DecalageSimple skips side S and everything after
    // when side E cleared it.
    ProjetD4XCharge = false;
}

// The two points count as coincident only when both the X gap and the Y gap are under 0.001,
// compared in float. A diagonal gap of 0.0009 on each axis still counts.
bool Confondus(const TypePoint& a, const TypePoint& b) {
    const float dx = static_cast<float>(std::fabs(b.X - a.X));
    const float dy = static_cast<float>(std::fabs(b.Y - a.Y));
    return dx < 0.001F && dy < 0.001F;
}

double Longueur(const TypePoint& a, const TypePoint& b) {
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
}

// Both ends must carry the flag. The segment then gets no offset: a zero normal in the simple
// offset, a zero half kerf in the variable one.
bool SansDecalage(const TypePoint& a, const TypePoint& b) {
    return (a.Drapeaux & JonctionSansDecalage) && (b.Drapeaux & JonctionSansDecalage);
}

// Requires at least two points, the same count on both sides, and arrays that hold that many;
// otherwise it throws under the caller's procedure name.
void Verifier(const TypeConception4X& t, const char* procedure) {
    if (t.NombrePointsE < 2 || t.NombrePointsS != t.NombrePointsE ||
        t.PointsE.UBound() < t.NombrePointsE || t.PointsS.UBound() < t.NombrePointsS)
        throw ErreurCalculD4X(procedure, "Indice hors limites");
}

// Z of each side from the placed design; flags from the placed design too,
// which under "Symétrie" holds each side's own flags (the current design
// holds them on the other side).
void CompleterPoints(TypeConception4X& t, int32_t n, bool variable) {
    const TypeConception4X& k = ConceptionD4X;
    for (Tableau<TypePoint, 1>* pts : {&t.PointsE, &t.PointsS}) {
        const bool e = pts == &t.PointsE;
        const Tableau<TypePoint, 1>& source = e ? k.PointsE : k.PointsS;
        // Every point of a side takes the Z of that side's first placed point.
        const double z = source[1].Z;
        for (TypePoint& p : *pts) p.Z = z;
        if (!variable) {
            for (int i = 1; i <= n; ++i) (*pts)[i].Drapeaux = source[i].Drapeaux;
        } else {
            (*pts)[1].Drapeaux = source[1].Drapeaux;
            // After the variable offset, segment k occupies points 2k-1 and 2k. Source point i
            // goes to the end of segment i-1. Example: with n = 3, source 2 lands on index 2 and
            // source 3 on index 4.
            for (int i = 2; i <= n; ++i) (*pts)[2 * i - 2].Drapeaux = source[i].Drapeaux;
        }
    }
}

// Both mark points share p's X and Z: one at the given height, the other at the block's Y offset.
void Marque(const TypePoint& p, double y, TableauFixe<TypePoint3D, 2>& c) {
    c[1] = {p.X, y, p.Z};
    c[2] = {p.X, ParametresDecoupe4X.OffsetBlocY, p.Z};
}

}  // namespace

// The kerf is linear in speed, passing through SaigneeUtilisee at VitesseUtilisee and
// SaigneeVsur2Utilisee at half that speed. Example: k1 = 1.2 and k2 = 1.6 at v = V/2 gives
// 2(-0.4)(0.5) + 3.2 - 1.2 = 1.6. Below V/2 the line is extrapolated.
double SaigneeALaVitesse(double v) {
    const double k1 = SaigneeUtilisee;
    const double k2 = SaigneeVsur2Utilisee;
    return 2 * (k1 - k2) * v / VitesseUtilisee + 2 * k2 - k1;
}

// ---------------------------------------------------------------------------
// Simple offset.

void DecalageSimple(TypeConception4X& t, const OptionsDecoupeD4X& o) {
    try {
        // The signs are the reverse of DecalageVariable's because this normal points right of the
        // path and that one left. Any other option value keeps the previous sign.
        if (o.optCoteDecalageFilD4X == 0) SigneCoteDecalageD4X = -1;
        if (o.optCoteDecalageFilD4X == 1) SigneCoteDecalageD4X = 1;
        Verifier(t, "DecalageSimple");
        const int32_t n = t.NombrePointsE;

        float lE = 0, lS = 0;
        for (int i = 2; i <= n; ++i) {
            lE = static_cast<float>(lE + Longueur(t.PointsE[i - 1], t.PointsE[i]));
            lS = static_cast<float>(lS + Longueur(t.PointsS[i - 1], t.PointsS[i]));
        }
        const double v = VitesseUtilisee;
        const double k1 = SaigneeUtilisee;
        double saigneeE, saigneeS;
        // The longer side runs at the nominal speed with the full kerf. The shorter one moves
        // slower in proportion to its length, e.g. lE = 100 and lS = 200 gives E the kerf at v/2.
        // Two zero lengths give both k1.
        if (lE < lS) {
            saigneeS = k1;
            saigneeE = SaigneeALaVitesse(v * lE / lS);
        } else {
            saigneeE = k1;
            saigneeS = lE > 0 ? SaigneeALaVitesse(v * lS / lE) : k1;
        }
        const float oE = static_cast<float>(SigneCoteDecalageD4X * saigneeE / 2);
        const float oS = static_cast<float>(SigneCoteDecalageD4X * saigneeS / 2);

        // Side E refusing points clears ProjetD4XCharge, so side S is never offset.
        DecalerTrajectoireD4Xsimple(oE, t.PointsE, "E");
        if (ProjetD4XCharge) DecalerTrajectoireD4Xsimple(oS, t.PointsS, "S");
        if (!ProjetD4XCharge) return;

        // The offset arrays get only X and Y here, so Z and flags are filled in afterwards.
        CompleterPoints(t, n, false);
        CalculerDimensionsProfilsCPX(t);
        const auto marque = [&](const TypePoint& p, float off, TableauFixe<TypePoint3D, 2>& c) {
            Marque(p, o.optCoteDecalageFilD4X == 0 ? p.Y + off : p.Y - off, c);
        };
        // The mark sits at the lowest point's index, which is read after
        // CalculerDimensionsProfilsCPX has run on the offset design.
        marque(t.PointsE[t.IndexYminE], oE, CoteDessousEmplantureD4X);
        marque(t.PointsS[t.IndexYminS], oS, CoteDessousSaumonD4X);
    } catch (const ErreurCalculD4X&) {
        throw;
    } catch (const std::exception& e) {
        throw ErreurCalculD4X("DecalageSimple", e.what());
    }
}

void DecalerTrajectoireD4Xsimple(float d, Tableau<TypePoint, 1>& points, const std::string& cote) {
    try {
        if (d == 0) return;
        // Every point up to UBound is offset, not only NombrePoints.
        const int32_t m = points.UBound();
        if (m < 2) throw ErreurCalculD4X("DecalerTrajectoireD4Xsimple", "Indice hors limites");
        // Shifted segment i runs from travail[2i - 2] to travail[2i - 1].
        // The working arrays keep their storage from call to call (see
        // TamponsDecalage).
        std::vector<double>& x = Tampons.X;
        std::vector<double>& y = Tampons.Y;
        // Two entries per segment: segment i starts at 2i-2 and ends at 2i-1 (zero-based).
        x.assign(static_cast<std::size_t>(2 * (m - 1)), 0.0);
        y.assign(x.size(), 0.0);
        for (int i = 1; i < m; ++i) {
            const TypePoint& a = points[i];
            const TypePoint& b = points[i + 1];
            const double l = std::sqrt((a.X - b.X) * (a.X - b.X) + (b.Y - a.Y) * (b.Y - a.Y));
            if (Confondus(a, b) || l < 0.001) {
                RefuserPoints(i, i + 1, cote == "E");
                // A refusal returns with the points unchanged and only the flag cleared.
                return;
            }
            double nx = 0, ny = 0;
            if (!SansDecalage(a, b)) {
                // The unit normal (dy, -dx) points to the right of the segment's direction.
                // Example: for a segment along +X it is (0, -1).
                nx = (b.Y - a.Y) / l;
                ny = (a.X - b.X) / l;
            }
            const auto j = static_cast<std::size_t>(2 * i - 2);
            x[j] = a.X + d * nx;
            y[j] = a.Y + d * ny;
            x[j + 1] = b.X + d * nx;
            y[j + 1] = b.Y + d * ny;
        }

        Tableau<TypePoint, 1>& r = Tampons.Points;
        r.ReDim(m);
        // The path's own ends move only sideways: the first point is the first shifted start, the
        // last is the last shifted end.
        r[1].X = x.front();
        r[1].Y = y.front();
        r[m].X = x.back();
        r[m].Y = y.back();
        for (int j = 1; j <= m - 2; ++j) {
            const auto a = static_cast<std::size_t>(2 * j - 2);  // start of segment j
            float xi = 0, yi = 0;
            // Each interior point joins shifted segments j and j+1, computed in single precision.
            const int32_t code = IntersectionSegments(
                EnSimple(x[a]), EnSimple(y[a]), EnSimple(x[a + 1]), EnSimple(y[a + 1]),
                EnSimple(x[a + 2]), EnSimple(y[a + 2]), EnSimple(x[a + 3]), EnSimple(y[a + 3]), xi, yi);
            if (code != 0) {
                r[j + 1].X = xi;
                r[j + 1].Y = yi;
            } else {
                // When the intersection returns 0, the midpoint of segment j's end and segment
                // j+1's start is used. For two collinear segments those are the same point.
                r[j + 1].X = (x[a + 1] + x[a + 2]) / 2;
                r[j + 1].Y = (y[a + 1] + y[a + 2]) / 2;
            }
        }
        // The side takes the result. Its old storage stays in Tampons.Points and is reused by the
        // next call.
        std::swap(points, r);
    } catch (const ErreurCalculD4X&) {
        throw;
    } catch (const std::exception& e) {
        throw ErreurCalculD4X("DecalerTrajectoireD4Xsimple", e.what());
    }
}

// ---------------------------------------------------------------------------
// Variable offset.

JonctionD4X CalculerJonctionD4X(double delta, double dk, double dk1) {
    const double quart = kPi / 4;
    const double demi = kPi / 2;
    // This is 3π/2.
    const double troisDemis = 9.42477796076937 / 2;
    JonctionD4X j;
    // A reversal onto itself can come out at 2π instead of 0: the mitre would
    // run off to infinity, so it joins as the reversal it is.
    if (delta > kDeuxPi - 0.0001 && delta <= 6.28328530717958) delta = 0;
    // Example for a reversal (δ = 0) with dk = dk1 = 1: e = 1 and b = 1. At δ = π/4 both become
    // (dk + dk1)/2, which the next range continues.
    const double r = delta / demi;
    if (delta >= -0.0001 && delta <= quart) {
        j.e = (1 - r) * dk1 + r * dk;
        j.b = (1 - r) * dk + r * dk1;
    } else if (delta > quart && delta <= demi) {
        j.e = (1 - r) * dk1 + r * dk;
        j.b = (dk + dk1) * (0.5 * (2 - delta / quart));
    } else if (delta > demi && delta <= kPi) {
        // A straight continuation gives δ = π, so both corrections are 0 and the segments keep
        // their ends.
        j.e = (1 - delta / kPi) * dk;
        j.b = (1 - delta / kPi) * dk1;
    } else if (delta > kPi && delta <= troisDemis) {
        // In this range tan(π - δ/2) is at least 1, so both ends are pulled back. Example at δ =
        // 3π/2: t = 1, e = -dk and b = -dk1.
        const double t = std::tan(kPi - delta / 2);
        j.e = -dk / t;
        j.b = -dk1 / t;
    } else if (delta > troisDemis && delta <= 6.28328530717958) {
        const double t = std::tan(kPi - delta / 2);
        j.e = -dk / t;
        j.b = -dk1 / t;
        // Near 2π the tangent tends to 0 and both pull-backs grow. The one belonging to the
        // smaller half kerf is replaced by the mean of the two.
        if (dk > dk1) {
            j.b = (j.e + j.b) / 2;
        } else if (dk < dk1) {
            j.e = (j.e + j.b) / 2;
        }
    }
    return j;
}

void DecalageVariable(TypeConception4X& t, const OptionsDecoupeD4X& o) {
    try {
        if (o.optCoteDecalageFilD4X == 0) SigneCoteDecalageD4X = 1;
        if (o.optCoteDecalageFilD4X == 1) SigneCoteDecalageD4X = -1;
        Verifier(t, "DecalageVariable");
        const int32_t n = t.NombrePointsE;

        // Scans both sides up to UBound and refuses the first coincident pair found.
        for (int cote = 0; cote < 2; ++cote) {
            const Tableau<TypePoint, 1>& p = cote == 0 ? t.PointsE : t.PointsS;
            for (int i = 1; i < p.UBound(); ++i) {
                if (Confondus(p[i], p[i + 1])) {
                    RefuserPoints(i, i + 1, cote == 0);
                    return;
                }
            }
        }

        const double v = VitesseUtilisee;
        const double k1 = SaigneeUtilisee;
        for (int i = 2; i <= n; ++i) {
            TypePoint& e = t.PointsE[i - 1];
            TypePoint& s = t.PointsS[i - 1];
            const double lE = Longueur(e, t.PointsE[i]);
            const double lS = Longueur(s, t.PointsS[i]);
            // This also catches a diagonal gap that Confondus lets through.
            if (lE < 0.001) return RefuserPoints(i - 1, i, true);
            if (lS < 0.001) return RefuserPoints(i - 1, i, false);
            if (lE >= lS) {
                // The half kerf belongs to the segment and is stored on its start point. Equal
                // lengths give side E the full kerf.
                e.DemiSaignee = static_cast<float>(SigneCoteDecalageD4X * k1 / 2);
                s.DemiSaignee = static_cast<float>(SigneCoteDecalageD4X * SaigneeALaVitesse(v * lS / lE) / 2);
            } else {
                s.DemiSaignee = static_cast<float>(SigneCoteDecalageD4X * k1 / 2);
                e.DemiSaignee = static_cast<float>(SigneCoteDecalageD4X * SaigneeALaVitesse(v * lE / lS) / 2);
            }
            if (SansDecalage(e, t.PointsE[i])) e.DemiSaignee = 0;
            if (SansDecalage(s, t.PointsS[i])) s.DemiSaignee = 0;
        }

        DecalerTrajectoireD4Xvariable(t.PointsE);
        DecalerTrajectoireD4Xvariable(t.PointsS);
        // The counts become 2(n-1); n still holds the count before the offset, which
        // CompleterPoints needs to map the flags.
        t.NombrePointsE = t.PointsE.UBound();
        t.NombrePointsS = t.PointsS.UBound();

        CompleterPoints(t, n, true);
        CalculerDimensionsProfilsCPX(t);
        const auto marque = [&](const TypePoint& p, TableauFixe<TypePoint3D, 2>& c) {
            Marque(p, o.optCoteDecalageFilD4X == 0 ? p.Y - p.DemiSaignee : p.Y + p.DemiSaignee, c);
        };
        marque(t.PointsE[t.IndexYminE], CoteDessousEmplantureD4X);
        marque(t.PointsS[t.IndexYminS], CoteDessousSaumonD4X);
    } catch (const std::exception& e) {
        throw ErreurCalculD4X("DecalageVariable", e.what());
    }
}

void DecalerTrajectoireD4Xvariable(Tableau<TypePoint, 1>& points) {
    const int32_t m = points.UBound();
    if (m < 2) throw ErreurCalculD4X("DecalageVariable", "Indice hors limites");
    const int32_t nb = m - 1;  // segments

    std::vector<SegmentDecale>& b = Tampons.Segments;  // 1..nb
    // Entries run from 1 to nb; index 0 is never read.
    b.assign(static_cast<std::size_t>(nb) + 1, SegmentDecale{});
    // With no kerf at all, or every half kerf zero, d is 0 for each segment. Each segment then
    // keeps its own ends, and interior points come out twice.
    bool aucune = SaigneeUtilisee == 0;
    if (!aucune) {
        aucune = true;
        for (int k = 1; k <= nb; ++k) aucune = aucune && points[k].DemiSaignee == 0;
    }
    for (int k = 1; k <= nb; ++k) {
        const TypePoint& p = points[k];
        const TypePoint& q = points[k + 1];
        const double l = std::sqrt((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y));
        SegmentDecale& s = b[static_cast<std::size_t>(k)];
        s.d = aucune ? 0 : p.DemiSaignee;
        s.ux = (q.X - p.X) / l;
        s.uy = (q.Y - p.Y) / l;
        // The normal (-uy, ux) points left of the direction, so a positive d shifts to the left.
        s.x1 = p.X - s.d * s.uy;
        s.y1 = p.Y + s.d * s.ux;
        s.x2 = q.X - s.d * s.uy;
        s.y2 = q.Y + s.d * s.ux;
    }

    // Without any kerf every segment keeps its own two ends, unchanged.
    if (!aucune) {
        for (int k = 1; k <= nb - 1; ++k) {
            const TypePoint& p = points[k];
            const TypePoint& q = points[k + 1];
            const TypePoint& r = points[k + 2];
            const float a1 = AngleVecteur(static_cast<float>(p.X), static_cast<float>(p.Y),
                                          static_cast<float>(q.X), static_cast<float>(q.Y));
            const float a2 = AngleVecteur(static_cast<float>(q.X), static_cast<float>(q.Y),
                                          static_cast<float>(r.X), static_cast<float>(r.Y));
            // δ is π minus the incoming angle plus the outgoing one, brought back into [0, 2π].
            // Equal angles give π, a straight continuation.
            double delta = kPi - a1 + a2;
            if (delta > kDeuxPi) delta = -kPi - a1 + a2;
            if (delta < 0) delta = delta + kDeuxPi;

            SegmentDecale& s = b[static_cast<std::size_t>(k)];
            SegmentDecale& u = b[static_cast<std::size_t>(k) + 1];
            const JonctionD4X j = CalculerJonctionD4X(delta, s.d, u.d);
            // Segment k's end moves along k by e, and segment k+1's start moves back along k+1 by
            // b. Negative values shorten the segments.
            s.x2 += j.e * s.ux;
            s.y2 += j.e * s.uy;
            u.x1 -= j.b * u.ux;
            u.y1 -= j.b * u.uy;
            // Ends that still coincide are pushed 0.0005 apart along their own segments. Otherwise
            // two consecutive output points would be equal, which this file's checks refuse.
            if (std::fabs(s.x2 - u.x1) < 0.001 && std::fabs(s.y2 - u.y1) < 0.001) {
                s.x2 -= 0.0005 * s.ux;
                s.y2 -= 0.0005 * s.uy;
                u.x1 += 0.0005 * u.ux;
                u.y1 += 0.0005 * u.uy;
            }
        }
    }

    Tableau<TypePoint, 1>& r = Tampons.Points;
    // Each segment gives two points, its start at 2k-1 and its end at 2k, both carrying its half
    // kerf. Example: 5 points give 8.
    r.ReDim(2 * nb);
    for (int k = 1; k <= nb; ++k) {
        const SegmentDecale& s = b[static_cast<std::size_t>(k)];
        TypePoint& debut = r[2 * k - 1];
        TypePoint& fin = r[2 * k];
        debut.X = s.x1;
        debut.Y = s.y1;
        fin.X = s.x2;
        fin.Y = s.y2;
        debut.DemiSaignee = fin.DemiSaignee = static_cast<float>(s.d);
    }
    std::swap(points, r);
}

}  // namespace korvane
