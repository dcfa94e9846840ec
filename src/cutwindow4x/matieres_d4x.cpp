/*
 * Maps a material's stored values onto the four bar positions of the material frame, and maps a
 * bar position back to its value in use and to its label text; the three functions of each bar
 * share one scale.
 */
#include "cutwindow4x/matieres_d4x.h"

#include "core/nombres.h"

namespace korvane {

PositionsMatieres4Axes PositionsMatiereD4X(const TypeMatiere& m, const CurseursMatiere& c, int32_t liste) {
    PositionsMatieres4Axes p;
    p.Liste = liste;
    p.Chauffe = PositionCurseur(m.ChauffeDecoupe, c.Chauffe);
    p.Vitesse = PositionVitesse2D(m.VitesseDecoupe, c.Vitesse);
    p.Saignee = PositionCurseur(m.SaigneeVD, c.Saignee);
    p.SaigneeVsur2 = PositionCurseur(m.SaigneeVDsur2, c.SaigneeVsur2);
    return p;
}

// Dividing by a double keeps the fraction: position 45 gives 4.5 mm/s, where integer division
// would give 4.
float VitesseDeCurseurD4X(int32_t position) { return static_cast<float>(position / 10.0); }
float ChauffeDeCurseurD4X(int32_t position) { return static_cast<float>(position / 2.0); }
float SaigneeDeCurseurD4X(int32_t position) { return static_cast<float>(position / 100.0); }

std::string TexteVitesseD4X(int32_t position) { return Format(position / 10.0, "#####0.0##") + " mm/s"; }
std::string TexteChauffeD4X(int32_t position) { return Format(position / 2.0, "##0.0") + " %"; }
std::string TexteSaigneeD4X(int32_t position) { return Format(position / 100.0, "#####0.0#") + " mm"; }

}  // namespace korvane
