/*
 * Replays a DessinCPX's traces on a ZoneDessin in list order: each trace's width and style are set
 * before its line, filled box, box or circle, and the pen then goes back to one pixel, solid.
 */
#include "design4x/ui/dessin_profils_qt.h"

namespace korvane {

void RejouerDessinProfilsCPX(ZoneDessin& z, const DessinCPX& d) {
    for (const TraceCPX& t : d.traces) {
        z.setDrawWidth(t.largeur);
        z.DrawStyle = t.style;
        switch (t.genre) {
            case GenreTrace::Ligne: z.Line(t.x1, t.y1, t.x2, t.y2, t.couleur); break;
            case GenreTrace::BoitePleine: z.LineBF(t.x1, t.y1, t.x2, t.y2, t.couleur); break;
            case GenreTrace::Boite: z.LineB(t.x1, t.y1, t.x2, t.y2, t.couleur); break;
            case GenreTrace::Cercle: z.Circle(t.x1, t.y1, t.x2, t.couleur); break;
        }
    }
    z.setDrawWidth(1);
    z.DrawStyle = vbSolid;
}

}  // namespace korvane
