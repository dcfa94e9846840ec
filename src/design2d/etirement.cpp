/*
 * Computes the stretch of the selection by its box handles. PoigneeSousPointeur names the handle
 * at the pointer and CommencerEtirement records the press. Each drag-over calls
 * EtirementVersPointeur, which swaps the last factors in the tool accumulators for new ones, and
 * the drop calls AppliquerEtirement. An Etirement2D carries the handle, press, fixed point and
 * factors between these calls. The fixed point is recomputed at each call, so pressing or
 * releasing Ctrl mid-drag takes effect.
 */
#include "design2d/etirement.h"

#include <cmath>

#include "core/sequences.h"

namespace korvane {

namespace {

bool proche(float v, float cible, float d) { return cible - d <= v && v <= cible + d; }

// A handle code is row then column; an M in the column means the X axis is unused, and an M in the
// row means the Y axis is unused. A corner is a handle with no M.
bool coin(const std::string& p) { return p[0] != 'M' && p[1] != 'M'; }
bool axeX(const std::string& p) { return p[1] != 'M'; }
bool axeY(const std::string& p) { return p[0] != 'M'; }

// (v - centre) / (appui - centre), or the previous factor when that is not a
// usable factor (a zero denominator, a zero or non-finite result).
float rapport(float v, float appui, float centre, float precedent) {
    // Example: a press at x 20 with the fixed point at 10 and the pointer at 40 gives
    // (40-10)/(20-10) = 2. A press on the fixed point itself divides by zero and keeps the
    // previous factor.
    const float f = (v - centre) / (appui - centre);
    return std::isfinite(f) && f != 0 ? f : precedent;
}

}  // namespace

std::string PoigneeSousPointeur(float x, float y, const BoiteSelection& b, float demiTaille) {
    const float milieuX = (b.Xmin + b.Xmax) / 2, milieuY = (b.Ymin + b.Ymax) / 2;
    char colonne;
    if (proche(x, b.Xmin, demiTaille)) {
        colonne = 'G';
    } else if (proche(x, milieuX, demiTaille)) {
        colonne = 'M';
    } else if (proche(x, b.Xmax, demiTaille)) {
        colonne = 'D';
    } else {
        return "00";
    }
    char rangee;
    if (proche(y, b.Ymin, demiTaille)) {
        rangee = 'B';
    } else if (colonne != 'M' && proche(y, milieuY, demiTaille)) {
        rangee = 'M';
    } else if (proche(y, b.Ymax, demiTaille)) {
        rangee = 'H';
    } else {
        return "00";
    }
    return std::string{rangee, colonne};
}

PointeurEtirement PointeurPourPoignee(const std::string& p) {
    if (p == "BG" || p == "HD") return PointeurEtirement::NordEstSudOuest;
    if (p == "HG" || p == "BD") return PointeurEtirement::NordOuestSudEst;
    if (p == "MG" || p == "MD") return PointeurEtirement::OuestEst;
    if (p == "BM" || p == "HM") return PointeurEtirement::NordSud;
    return PointeurEtirement::Aucun;
}

bool CommencerEtirement(Etirement2D& e, const std::string& poignee, float x, float y) {
    e.FacteurEtirementX = e.FacteurEtirementY = 1;
    if (PointeurPourPoignee(poignee) == PointeurEtirement::Aucun) return false;
    e.PoigneeEtirement = poignee;
    e.AppuiEtirementX = x;
    e.AppuiEtirementY = y;
    return true;
}

void PointFixeEtirement(Etirement2D& e, bool ctrl, const BoiteSelection& b) {
    const std::string& p = e.PoigneeEtirement;
    e.CentreEtirementX = 0;
    e.CentreEtirementY = 0;
    if (axeX(p)) e.CentreEtirementX = ctrl ? (b.Xmin + b.Xmax) / 2 : (p[1] == 'G' ? b.Xmax : b.Xmin);
    if (axeY(p)) e.CentreEtirementY = ctrl ? (b.Ymin + b.Ymax) / 2 : (p[0] == 'B' ? b.Ymax : b.Ymin);
}

void EtirementVersPointeur(Etirement2D& e, bool ctrl, bool shift, bool alt, float x, float y,
                           const BoiteSelection& boite, float& echelleOutilX, float& echelleOutilY) {
    // Dividing out the last preview's factors keeps the accumulators as totals. With factors 2
    // then 3, EchelleOutilX goes from 1 to 2, back to 1, then to 3, not 6.
    echelleOutilX /= e.FacteurEtirementX;
    echelleOutilY /= e.FacteurEtirementY;
    PointFixeEtirement(e, ctrl, boite);
    const std::string& p = e.PoigneeEtirement;
    float fx = 1, fy = 1;
    if (alt) {
        fx = axeX(p) ? -1.0f : 1.0f;
        fy = axeY(p) ? -1.0f : 1.0f;
    } else if (coin(p) && shift) {
        const float a = std::fabs(x - e.AppuiEtirementX), b = std::fabs(y - e.AppuiEtirementY);
        fx = fy = b < a ? rapport(x, e.AppuiEtirementX, e.CentreEtirementX, e.FacteurEtirementX) : rapport(y, e.AppuiEtirementY, e.CentreEtirementY, e.FacteurEtirementY);
    } else {
        if (axeX(p)) fx = rapport(x, e.AppuiEtirementX, e.CentreEtirementX, e.FacteurEtirementX);
        if (axeY(p)) fy = rapport(y, e.AppuiEtirementY, e.CentreEtirementY, e.FacteurEtirementY);
    }
    e.FacteurEtirementX = fx;
    e.FacteurEtirementY = fy;
    echelleOutilX *= fx;
    echelleOutilY *= fy;
}

std::pair<double, double> PointEtire(const Etirement2D& e, const TypePoint& p) {
    return {(p.X - e.CentreEtirementX) * e.FacteurEtirementX + e.CentreEtirementX, (p.Y - e.CentreEtirementY) * e.FacteurEtirementY + e.CentreEtirementY};
}

void AppliquerEtirement(Etirement2D& e, bool ctrl, const BoiteSelection& boite, Tableau<TypeSequence, 1>& projet,
                        int32_t nombre) {
    PointFixeEtirement(e, ctrl, boite);
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = projet[i];
        // Only sequences with Selection bit 0 set are moved; each box is recomputed after its
        // points.
        if ((s.Selection & 1) == 0) continue;
        for (TypePoint& p : s.Points) {
            const auto [x, y] = PointEtire(e, p);
            p.X = x;
            p.Y = y;
        }
        CalculerEncombrementSequence(s);
    }
}

}  // namespace korvane
