/*
 * Builds the wire's ways between its rest position and the ends of the 2D path as 1-based point
 * lists in TypeSequence. CreationTrajetsEntreeSortie reads the first and last points of
 * TrajetAssemble2D and writes preview paths, all at cutting speed, into TrajetEntree2D and
 * TrajetSortie2D. AjusterExtremitesDecalage reads the ends of TrajetDecale2D and writes
 * PartieEntree2D and PartieSortie2D. For these parts, clearances are computed once by
 * CalculerDegagements and then used by one of four builders, chosen by where the rest position
 * lies and whether the path is an entry or an exit. Each builder keeps the way inside CourseX and
 * CourseY and sets the rapid flags only on legs clear of the block.
 */
#include "cut2d/entree_sortie.h"

#include <initializer_list>

#include "core/etat.h"
#include "cut2d/etat.h"
#include "machine/etat.h"

namespace korvane {

namespace {

// Fixed flags for the Jalon lists; where a list holds a or r instead, that point is rapid only
// when the user asked for it.
constexpr bool R = true;   // rapid
constexpr bool C = false;  // cutting speed

struct Jalon {
    double x, y;
    bool rapide;
};

// Rebuilds the points of s from the list; the box fields are left alone.
void Remplir(TypeSequence& s, std::initializer_list<Jalon> jalons) {
    // Points are addressed from 1 to NombrePoints, the same indexing the callers use for Points[1]
    // and Points[NombrePoints].
    s.NombrePoints = static_cast<int32_t>(jalons.size());
    s.Points.ReDim(s.NombrePoints);
    int32_t i = 1;
    for (const Jalon& j : jalons) {
        TypePoint& p = s.Points[i++];
        p.X = j.x;
        p.Y = j.y;
        p.Rapide = j.rapide;
    }
}

// Sums of the single-precision inputs, kept in double precision.
struct Degagements {
    double h;   // clears the block's top
    double xr;  // clears the block's right face
    double xl;  // clears the block's left face
    bool xlLongueSuffisante;
    bool hPasse;             // h <= CourseY
    bool hPasseAvec4;        // h + 4 <= CourseY
    bool hPasseStrictAvec4;  // h + 4 < CourseY
    bool hPasseSous4;        // h <= CourseY - 4, the bound in whole numbers
    bool xrPasse;            // XR <= CourseX
};

// The sums are taken in double from the float inputs. With BlocY 200, MargeFilBloc 10 and CourseY
// 300, h = 210, so hPasse, hPasseAvec4, hPasseStrictAvec4 and hPasseSous4 all hold. With h = 296
// instead, hPasseStrictAvec4 alone fails.
Degagements CalculerDegagements(const Cadre2D& c) {
    Degagements d{};
    d.h = static_cast<double>(c.BlocY) + c.MargeFilBloc;
    d.xr = static_cast<double>(c.BlocX) + c.MargeOrigineBloc + c.MargeFilBloc;
    d.xl = static_cast<double>(c.MargeOrigineBloc) - c.MargeFilBloc;
    // Computed in float: MargeOrigineBloc 20 and MargeFilBloc 10 give 14 <= 20, so the leg at xl =
    // 10 is used, leaving at least 4 mm before the block.
    d.xlLongueSuffisante = static_cast<float>(c.MargeFilBloc + 4.0f) <= c.MargeOrigineBloc;
    d.hPasse = d.h <= c.CourseY;
    d.hPasseAvec4 = d.h + 4.0 <= c.CourseY;
    d.hPasseStrictAvec4 = d.h + 4.0 < c.CourseY;
    d.hPasseSous4 = d.h <= static_cast<int64_t>(c.CourseY) - 4;
    d.xrPasse = d.xr <= c.CourseX;
    return d;
}

// Rest at (0, 0). A straight entry with a rapid approach and room rises and moves in rapidly, then
// slows at xl before reaching d1. Without these, only the first point carries a.
void EntreeOrigineEnBas(const TypePoint& d1, const Cadre2D& c, const Degagements& d, int forme,
                        bool a, TypeSequence& s) {
    const double cy = c.CourseY, cx = c.CourseX;
    switch (forme) {
        case FormeDroite:
            if (a && d.xlLongueSuffisante)
                Remplir(s, {{0, 0, R}, {0, d1.Y, R}, {d.xl, d1.Y, C}, {d1.X, d1.Y, C}});
            else
                Remplir(s, {{0, 0, a}, {0, d1.Y, C}, {d1.X, d1.Y, C}});
            break;
        case FormeParDessus:
            // The wire climbs to h when it fits in the travel, otherwise to CourseY at cutting
            // speed, then crosses above the block and descends onto d1.
            if (d.hPasse)
                Remplir(s, {{0, 0, a}, {0, d.h, a}, {d1.X, d.h, C}, {d1.X, d1.Y, C}});
            else
                Remplir(s, {{0, 0, a}, {0, cy, C}, {d1.X, cy, C}, {d1.X, d1.Y, C}});
            break;
        case FormeParLaDroite: {
            const Jalon p2 = d.hPasse ? Jalon{0, d.h, a} : Jalon{0, cy, C};
            // p3 takes p2's height so the horizontal leg stays where p2 ended; its x is xr when
            // within CourseX, else CourseX at cutting speed.
            const Jalon p3 = d.xrPasse ? Jalon{d.xr, p2.y, a} : Jalon{cx, p2.y, C};
            Remplir(s, {{0, 0, a}, p2, p3, {p3.x, d1.Y, C}, {d1.X, d1.Y, C}});
            break;
        }
    }
}

// Rest at (0, CourseY). The rapid descent to h needs 4 mm to spare: with CourseY 300 and h 210,
// 214 <= 300 holds.
void EntreeOrigineEnHaut(const TypePoint& d1, const Cadre2D& c, const Degagements& d, int forme,
                         bool a, TypeSequence& s) {
    const double cy = c.CourseY, cx = c.CourseX;
    switch (forme) {
        case FormeDroite:
            if (a && d.hPasseAvec4)
                Remplir(s, {{0, cy, R}, {0, d.h, C}, {0, d1.Y, C}, {d1.X, d1.Y, C}});
            else  // without the rapid descent the first step is 0.1 mm at cutting speed
                Remplir(s, {{0, cy, C}, {0, cy - 0.1, C}, {0, d1.Y, C}, {d1.X, d1.Y, C}});
            break;
        case FormeParDessus:
            // The top crossing stays at CourseY and is rapid up to above d1, then descends to h.
            // This needs a and h at most CourseY - 4 in whole numbers; otherwise only the first
            // point may be rapid.
            if (a && d.hPasseSous4)
                Remplir(s, {{0, cy, R}, {d1.X, cy, R}, {d1.X, d.h, C}, {d1.X, d1.Y, C}});
            else
                Remplir(s, {{0, cy, a && d.hPasse}, {d1.X, cy, C}, {d1.X, d1.Y, C}});
            break;
        case FormeParLaDroite:
            // Round the right: at xr when it fits; otherwise at CourseX, with a rapid leg down to
            // h only when h + 4 stays strictly below CourseY.
            if (d.xrPasse)
                Remplir(s,
                        {{0, cy, a && d.hPasse}, {d.xr, cy, a}, {d.xr, d1.Y, C}, {d1.X, d1.Y, C}});
            else if (a && d.hPasseStrictAvec4)
                Remplir(s, {{0, cy, R}, {cx, cy, R}, {cx, d.h, C}, {cx, d1.Y, C}, {d1.X, d1.Y, C}});
            else
                Remplir(s, {{0, cy, a && d.hPasse}, {cx, cy, C}, {cx, d1.Y, C}, {d1.X, d1.Y, C}});
            break;
    }
}

// Exits start at dm at cutting speed and retrace the entry shapes in reverse, the later points
// carrying r when their leg clears the block.
void SortieOrigineEnBas(const TypePoint& dm, const Cadre2D& c, const Degagements& d, int forme,
                        bool r, TypeSequence& s) {
    const double cy = c.CourseY, cx = c.CourseX;
    switch (forme) {
        case FormeDroite:
            if (d.xlLongueSuffisante)
                Remplir(s, {{dm.X, dm.Y, C}, {d.xl, dm.Y, r}, {0, dm.Y, r}, {0, 0, r}});
            else
                Remplir(s, {{dm.X, dm.Y, C}, {0, dm.Y, r}, {0, 0, r}});
            break;
        case FormeParDessus:
            if (d.hPasse)
                Remplir(s, {{dm.X, dm.Y, C}, {dm.X, d.h, r}, {0, d.h, r}, {0, 0, r}});
            else
                Remplir(s, {{dm.X, dm.Y, C}, {dm.X, cy, C}, {0, cy, r}, {0, 0, r}});
            break;
        // q3 keeps q2's x, so the climb happens at the face chosen for q2 before the wire crosses
        // back to x = 0.
        case FormeParLaDroite: {
            const Jalon q2 = d.xrPasse ? Jalon{d.xr, dm.Y, r} : Jalon{cx, dm.Y, C};
            const Jalon q3 = d.hPasse ? Jalon{q2.x, d.h, r} : Jalon{q2.x, cy, C};
            Remplir(s, {{dm.X, dm.Y, C}, q2, q3, {0, q3.y, r}, {0, 0, r}});
            break;
        }
    }
}

// Rest at (0, CourseY): every exit ends there, not at (0, 0).
void SortieOrigineEnHaut(const TypePoint& dm, const Cadre2D& c, const Degagements& d, int forme,
                         bool r, TypeSequence& s) {
    const double cy = c.CourseY, cx = c.CourseX;
    switch (forme) {
        case FormeDroite:
            if (r && d.xlLongueSuffisante)
                Remplir(s, {{dm.X, dm.Y, C}, {d.xl, dm.Y, R}, {0, dm.Y, R}, {0, cy, R}});
            else
                Remplir(s, {{dm.X, dm.Y, C}, {0, dm.Y, r}, {0, cy, r}});
            break;
        case FormeParDessus:
            // Here a strict h < CourseY is required instead of hPasse.
            if (r && d.h < cy)
                Remplir(s, {{dm.X, dm.Y, C}, {dm.X, d.h, R}, {dm.X, cy, R}, {0, cy, R}});
            else
                Remplir(s, {{dm.X, dm.Y, C}, {dm.X, cy, C}, {0, cy, C}});
            break;
        case FormeParLaDroite:
            if (d.xrPasse)
                Remplir(s,
                        {{dm.X, dm.Y, C}, {d.xr, dm.Y, r}, {d.xr, cy, r && d.hPasse}, {0, cy, r}});
            else if (r && d.hPasseStrictAvec4)
                Remplir(s, {{dm.X, dm.Y, C}, {cx, dm.Y, C}, {cx, d.h, R}, {cx, cy, R}, {0, cy, R}});
            else
                Remplir(s, {{dm.X, dm.Y, C}, {cx, dm.Y, C}, {cx, cy, r && d.hPasse}, {0, cy, r}});
            break;
    }
}

}  // namespace

// Aggregate order follows the field order of Cadre2D.
Cadre2D CadreMachine(const TypeMachine& m, float blocX, float blocY) {
    return {blocX,     blocY,     m.MargeOrigineBloc, m.MargeFilBloc,
            m.CourseX, m.CourseY, m.OrigineEnHaut};
}

// Preview only: every point is at cutting speed and no clearance is tested. h may exceed CourseY,
// while xd is clamped: BlocX 500, margins 20 and 10, CourseX 520 give 530, cut to 520.
void CreationTrajetsEntreeSortie(const TypePoint& a1, const TypePoint& an, const Cadre2D& c,
                                 int formeEntree, int formeSortie, TypeSequence& entree,
                                 TypeSequence& sortie) {
    const double h = static_cast<double>(c.BlocY) + c.MargeFilBloc;  // not limited to CourseY
    double xd = static_cast<double>(c.BlocX) + c.MargeOrigineBloc + c.MargeFilBloc;
    if (xd > c.CourseX) xd = c.CourseX;
    // With the origin at the top, the preview climbs nowhere: the over-the-block and right-face
    // shapes travel along y0 = CourseY.
    const double y0 = c.OrigineEnHaut ? c.CourseY : 0.0;

    if (!c.OrigineEnHaut) {
        // A shape matching no case, such as -1, leaves that sequence as it was.
        switch (formeEntree) {
            case FormeDroite: Remplir(entree, {{0, 0, C}, {0, a1.Y, C}, {a1.X, a1.Y, C}}); break;
            case FormeParDessus:
                Remplir(entree, {{0, 0, C}, {0, h, C}, {a1.X, h, C}, {a1.X, a1.Y, C}});
                break;
            case FormeParLaDroite:
                Remplir(entree, {{0, 0, C}, {0, h, C}, {xd, h, C}, {xd, a1.Y, C}, {a1.X, a1.Y, C}});
                break;
        }
        switch (formeSortie) {
            case FormeDroite: Remplir(sortie, {{an.X, an.Y, C}, {0, an.Y, C}, {0, 0, C}}); break;
            case FormeParDessus:
                Remplir(sortie, {{an.X, an.Y, C}, {an.X, h, C}, {0, h, C}, {0, 0, C}});
                break;
            case FormeParLaDroite:
                Remplir(sortie, {{an.X, an.Y, C}, {xd, an.Y, C}, {xd, h, C}, {0, h, C}, {0, 0, C}});
                break;
        }
    } else {
        switch (formeEntree) {
            case FormeDroite: Remplir(entree, {{0, y0, C}, {0, a1.Y, C}, {a1.X, a1.Y, C}}); break;
            case FormeParDessus:
                Remplir(entree, {{0, y0, C}, {a1.X, y0, C}, {a1.X, a1.Y, C}});
                break;
            case FormeParLaDroite:
                Remplir(entree, {{0, y0, C}, {xd, y0, C}, {xd, a1.Y, C}, {a1.X, a1.Y, C}});
                break;
        }
        switch (formeSortie) {
            case FormeDroite: Remplir(sortie, {{an.X, an.Y, C}, {0, an.Y, C}, {0, y0, C}}); break;
            case FormeParDessus:
                Remplir(sortie, {{an.X, an.Y, C}, {an.X, y0, C}, {0, y0, C}});
                break;
            case FormeParLaDroite:
                Remplir(sortie, {{an.X, an.Y, C}, {xd, an.Y, C}, {xd, y0, C}, {0, y0, C}});
                break;
        }
    }
}

void CreationTrajetsEntreeSortie(const OptionsDecoupe2D& o) {
    const TypeSequence& t = TrajetAssemble2D;
    // An empty assembled path leaves both previews untouched.
    if (t.NombrePoints < 1) return;
    CreationTrajetsEntreeSortie(t.Points[1], t.Points[t.NombrePoints],
                                CadreMachine(MachineCourante, BlocX, BlocY),
                                OptionChoisie(o.optEntrerBloc), OptionChoisie(o.optSortirBloc),
                                TrajetEntree2D, TrajetSortie2D);
}

void AjusterExtremitesDecalage(const TypePoint& d1, const TypePoint& dm, const Cadre2D& c,
                               int formeEntree, int formeSortie, bool a, bool r,
                               TypeSequence& entree, TypeSequence& sortie) {
    // The same clearances serve the entry and the exit.
    const Degagements d = CalculerDegagements(c);
    if (c.OrigineEnHaut) {
        EntreeOrigineEnHaut(d1, c, d, formeEntree, a, entree);
        SortieOrigineEnHaut(dm, c, d, formeSortie, r, sortie);
    } else {
        EntreeOrigineEnBas(d1, c, d, formeEntree, a, entree);
        SortieOrigineEnBas(dm, c, d, formeSortie, r, sortie);
    }
}

void AjusterExtremitesDecalage(bool approcheRapide, bool retourRapide, const OptionsDecoupe2D& o) {
    const TypeSequence& t = TrajetDecale2D;
    // An empty offset path leaves both parts untouched.
    if (t.NombrePoints < 1) return;
    AjusterExtremitesDecalage(t.Points[1], t.Points[t.NombrePoints],
                              CadreMachine(MachineCourante, BlocX, BlocY),
                              OptionChoisie(o.optEntrerBloc), OptionChoisie(o.optSortirBloc),
                              approcheRapide, retourRapide, PartieEntree2D, PartieSortie2D);
}

}  // namespace korvane
