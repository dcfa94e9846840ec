#include "machine/mouvements.h"

#include <cmath>
#include <limits>

#include "core/octets.h"
#include "machine/codes_vitesse.h"
#include "machine/etat.h"
#include "machine/rampes.h"

namespace korvane {

void CalculerMouvement(TypeMouvement& mouvement, float vDebut, float v, float vFin,
                       int32_t dX1, int32_t dY1, int32_t dX2, int32_t dY2) {
    TypeMouvement& m = mouvement;
    m = TypeMouvement{};
    const TypeMachine& mc = MachineCourante;
    const int32_t f = mc.FrequenceInterpolateur;
    if (f != 10000 && f != 20000 && f != 30000 && f != 40000 && f != 50000) {
        m.Resultat = ErreurMouvementFrequence;
        return;
    }
    if (mc.PenteAcceleration > 15) {
        m.Resultat = ErreurMouvementPente;
        return;
    }
    if (dX1 == 0 && dY1 == 0 && dX2 == 0 && dY2 == 0) {
        m.Paquet[1] = 1;  // one tick
        m.Resultat = MouvementCalcule;
        return;
    }
    if (std::fabs(double(vDebut)) < 0.00001 || std::fabs(double(v)) < 0.00001 || std::fabs(double(vFin)) < 0.00001) {
        m.Resultat = ErreurMouvementVitesse;
        return;
    }

    // From here on an arithmetic failure leaves the bytes written so far.
    // A negative speed would give a negative duration whose ticks wrap into
    // a record that looks valid: it is such a failure.
    if (vDebut < 0 || v < 0 || vFin < 0) {
        m.Resultat = ErreurMouvementCalcul;
        return;
    }
    const int32_t K = int32_t(1) << (mc.PenteAcceleration + 9);
    const int i = f / 10000;
    const LigneCodesVitesse& T = TableCodesVitesse.Ligne(i);

    // Length of each axis move in mm; a MicroPasParTour of 0 is a division by zero.
    const int32_t pas[4] = {dX1, dY1, dX2, dY2};
    const float mm[4] = {mc.MmParTourX1, mc.MmParTourY1, mc.MmParTourX2, mc.MmParTourY2};
    double longueur[4];
    for (int a = 0; a < 4; ++a) {
        const int16_t microPas = mc.MicroPasParTour[static_cast<std::size_t>(a)];
        if (microPas == 0) {
            m.Resultat = ErreurMouvementCalcul;
            return;
        }
        longueur[a] = double(pas[a]) * double(mm[a]) / double(microPas);
    }
    const double L1 = std::sqrt(longueur[0] * longueur[0] + longueur[1] * longueur[1]);
    const double L2 = std::sqrt(longueur[2] * longueur[2] + longueur[3] * longueur[3]);

    uint8_t drapeaux = 0;
    if (dX1 >= 0) drapeaux |= 0x01;
    if (dY1 >= 0) drapeaux |= 0x02;
    if (dX2 >= 0) drapeaux |= 0x04;
    if (dY2 >= 0) drapeaux |= 0x08;
    const float rDebut = v / vDebut;
    const float rFin = v / vFin;
    const bool rampe = !(rDebut <= 1 && rFin <= 1);
    if (rampe) drapeaux |= 0x20;
    m.Paquet[0] = drapeaux;

    // Duration: the longer of the two carriage paths (equal times take side 2).
    const double L = (L2 / v < L1 / v) ? L1 : L2;
    const double duree = L / v;
    const double nTicks = ArrondiSuperieur(f * duree);
    if (!(nTicks >= 0) || !TientSur32Bits(nTicks)) {
        m.Resultat = ErreurMouvementCalcul;
        return;
    }
    const int32_t n = static_cast<int32_t>(nTicks);
    EcrireLong(m, 1, n);

    for (int a = 0; a < 4; ++a) {
        const int64_t double_pas = 2 * std::abs(int64_t(pas[a]));
        if (double_pas > std::numeric_limits<int32_t>::max()) {
            m.Resultat = ErreurMouvementCalcul;
            return;
        }
        EcrireLong(m, 5 + 4 * a, static_cast<int32_t>(double_pas));
    }

    int codeDebut = 0, codeFin = 0, codeFinal = 0;
    double A = 0, D = 0;
    if (rampe) {
        codeDebut = CodeRampeLePlusProche(T, double(rDebut) * 6000000 / f);
        codeFin = CodeRampeLePlusProche(T, double(rFin) * 6000000 / f);
        m.Paquet[25] = static_cast<uint8_t>(codeDebut);
        m.Paquet[26] = static_cast<uint8_t>(codeFin);

        const LongueursRampes rampes = CalculerLongueursRampes(T, K, codeDebut, codeFin, n);
        A = rampes.Acceleration;
        D = rampes.Deceleration;
        codeFinal = rampes.CodeFinal;
        // The deceleration alone is longer than the move (the ramp stopped
        // before or at the start code): its start tick would fall before the
        // move begins, which the board cannot execute.
        if (D > n) {
            m.Resultat = ErreurMouvementDeceleration;
            return;
        }
        EcrireLong(m, 27, n - static_cast<int32_t>(std::floor(D)));
    }

    // A ramp that never runs (the acceleration fills the move before the end
    // code is reached) takes no time. A ramp-down that would count from a
    // final code below the end code gives no negative time either: it counts
    // 0 in Duree.
    const int64_t produitA = int64_t(codeFinal - codeDebut) * K;
    const int64_t produitD = int64_t(std::max(0, codeFinal - codeFin)) * K;
    if (!TientSur32Bits(double(produitA)) || !TientSur32Bits(double(produitD))) {
        m.Resultat = ErreurMouvementCalcul;
        return;
    }
    const double tA = double(produitA) / 12000000;
    const double tD = double(produitD) / 12000000;
    double tC = (n - A - D) / f;
    if (tC < 0) tC = 0;
    m.Duree = static_cast<float>(tC + tA + tD);
    m.Resultat = MouvementCalcule;
}

}  // namespace korvane
