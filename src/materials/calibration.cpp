#include "materials/calibration.h"

#include <cmath>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// A box's number as a 32-bit float; nothing for a number beyond a double.
std::optional<float> LireReel(const std::string& texte) {
    const std::optional<double> v = LireNombreTolerant(texte);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

void Refuser(std::string_view cle, const std::string& suite = {}) {
    std::string texte = TexteAjoute(cle);
    if (!suite.empty()) texte += "\r\n" + suite;
    MsgBox(texte, vbOKOnly + vbExclamation, TitreAjoute(cle));
}

// Signed distance in mm of each axis (X1, Y1, X2, Y2) for a button: both wire
// ends make the same move.
std::array<float, 4> DistancesBouton(int bouton, float passe, float y, float approche) {
    switch (bouton) {
        case 0: return {0, approche, 0, approche};    // up by the approach length
        case 1: return {0, -approche, 0, -approche};  // down by the approach length
        case 2: return {passe, 0, passe, 0};          // forward by the pass length
        case 3: return {0, -y, 0, -y};                // down by Y
        case 4: return {0, y, 0, y};                  // up by Y
        case 5: return {-passe, 0, -passe, 0};        // back by the pass length
        default: return {};
    }
}

}  // namespace

bool VitesseTranchesValide(float v) { return v > 0 && v <= MachineCourante.VmaxSansAccXY; }

VitessesManu VitessesTranches(float v, VitesseTranches option) {
    switch (option) {
        case VitesseTranches::V: return {v, v, v};
        case VitesseTranches::VSur2: {
            const float d = v / 2;
            return {d, d, d};
        }
        case VitesseTranches::Rapide: {
            const float r = MachineCourante.VitesseRapide;
            const float vmax = MachineCourante.VmaxSansAccXY;
            if (r <= vmax) return {r, r, r};
            return {vmax, r, vmax};
        }
    }
    return {v, v, v};
}

bool DimensionsTranchesValides(float passe, float y, float approche) {
    const TypeMachine& m = MachineCourante;
    return !(approche > static_cast<float>(m.CourseY) || y > static_cast<float>(m.CourseY) ||
             passe > static_cast<float>(m.CourseX));
}

std::optional<PasManu> PasTranches(int bouton, float passe, float y, float approche) {
    const TypeMachine& m = MachineCourante;
    const std::array<float, 4> mmParTour{m.MmParTourX1, m.MmParTourY1, m.MmParTourX2, m.MmParTourY2};
    static constexpr const char* kNoms[4] = {"X1", "Y1", "X2", "Y2"};
    const std::array<float, 4> d = DistancesBouton(bouton, passe, y, approche);
    PasManu pas{};
    for (int a = 0; a < 4; ++a) {
        if (d[a] == 0) continue;
        // A table without millimetres per turn on this axis gives no step count.
        if (mmParTour[a] == 0) {
            Refuser("manu_mm_par_tour_nul", kNoms[a]);
            return std::nullopt;
        }
        // Single precision throughout, as the step counts of the slices are defined.
        const float produit = static_cast<float>(m.MicroPasParTour[a]) * d[a];
        const float n = produit / mmParTour[a];
        const auto p = CLngOpt(n);
        if (!p) {
            Refuser("manu_distance_trop_grande");
            return std::nullopt;
        }
        pas[a] = *p;
    }
    return pas;
}

int16_t MouvementTranches(int bouton, const SaisieTranches& saisie, const ArretMouvementManuel& arret) {
    // V is checked whatever the speed option: the rapid moves too refuse a bad V.
    const std::optional<float> vitesse = LireReel(saisie.Vitesse);
    if (!vitesse || !VitesseTranchesValide(*vitesse)) {
        MsgBox(Messages[96], vbOKOnly + vbCritical, Titres[96]);
        return TranchesVitesseRefusee;
    }
    const float v = *vitesse;
    const std::optional<float> passe = LireReel(saisie.Dimensions[0]);
    const std::optional<float> y = LireReel(saisie.Dimensions[1]);
    const std::optional<float> approche = LireReel(saisie.Dimensions[2]);
    if (!passe || !y || !approche || !DimensionsTranchesValides(*passe, *y, *approche)) {
        MsgBox(Messages[97], vbOKOnly + vbCritical, Titres[97]);
        return TranchesDistanceRefusee;
    }
    const auto pas = PasTranches(bouton, *passe, *y, *approche);
    if (!pas) return FinManuNonEnvoye;
    return ExecuterMouvementManuel(*pas, VitessesTranches(v, saisie.Option), LectureFinManu::Fixe, arret);
}

std::optional<float> SaigneeTranches(const std::string& texteY, const std::string& texteE) {
    const std::optional<double> y = LireNombreTolerant(texteY);
    const std::optional<double> e = LireNombreTolerant(texteE);
    if (!y || !e) return std::nullopt;
    return static_cast<float>(*y - *e);
}

std::optional<int32_t> PositionSaigneeTransferee(float saignee, int32_t maximum) {
    const float position = saignee * 100.0f;
    if (saignee < 0 || !(position <= static_cast<float>(maximum))) {
        MsgBox("La valeur n'est pas comprise dans les limites possibles", vbOKOnly + vbCritical,
               "Opération impossible");
        return std::nullopt;
    }
    return static_cast<int32_t>(ArrondiPair(position));
}

}  // namespace korvane
