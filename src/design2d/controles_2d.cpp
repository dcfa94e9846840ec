/*
 * Derives the starting values of the 2D window's controls. Slider maxima are scaled to slider
 * units, then clamped to 16 bits by Borner16. The material list is built from the global
 * MatieresMachine, and MatiereUtilisee is the one global it may change.
 */
#include "design2d/controles_2d.h"

#include <algorithm>

#include "core/arrondi.h"
#include "core/nombres.h"
#include "materials/etat.h"

namespace korvane {

namespace {

int16_t Borner16(double v) {
    if (!(v >= -32768.0)) return -32768;  // NaN too
    if (v > 32767.0) return 32767;
    // After the clamps, the cast truncates toward zero.
    return static_cast<int16_t>(v);
}

}  // namespace

bool EstModeExpert(const std::string& mode) { return mode == "Expert"; }

int16_t MaxCurseurVitesse2D(float vmaxSansAccXY) {
    // Example: 12.25 mm/s gives 122.5, which rounds to the even 122.
    const float v = vmaxSansAccXY * 10.0f;
    return Borner16(ArrondiPair(v));
}

int16_t MaxCurseurSaignee2D(int16_t saigneeMaxiSoft) { return Borner16(saigneeMaxiSoft * 10.0); }

int16_t MaxCurseurChauffe2D(int16_t chauffeMaxiSur100) { return Borner16(chauffeMaxiSur100 * 2.0); }

std::string TexteMatiere2D(const TypeMatiere& m, bool expert) {
    std::string t = m.Nom + " - " + NombreEnTexte(m.ChauffeDecoupe) + "%";
    if (expert) t += " - " + NombreEnTexte(m.VitesseDecoupe) + "mm/s" + " - " + NombreEnTexte(m.SaigneeVD) + "mm";
    return t;
}

ListeMatieres2D PreparerListeMatieres2D(bool expert) {
    ListeMatieres2D l;
    int choisie = -1;
    for (int i = 0; i <= MatieresMachine.UBound(); ++i) {
        l.Elements.push_back(TexteMatiere2D(MatieresMachine[i], expert));
        // With duplicate names, the first match is the one selected.
        if (choisie < 0 && MatieresMachine[i].Nom == MatiereUtilisee.Nom) choisie = i;
    }
    if (choisie < 0) {
        choisie = 0;
        // With an empty material list, there are no items, the selection is 0 and MatiereUtilisee
        // is left as it was.
        if (MatieresMachine.UBound() >= 0) MatiereUtilisee = MatieresMachine[0];
    }
    l.Selection = choisie;
    l.GestionActive = choisie != 0;
    return l;
}

std::string TexteChauffe2D(int valeurCurseur) {
    // Example: a slider value of 135 gives 67.5, shown as "67.5 %".
    return Format(static_cast<float>(valeurCurseur) / 2.0f, "##0.0") + " %";
}

}  // namespace korvane
