#include "cut4x/salve_d4x.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/octets.h"
#include "machine/codes_vitesse.h"
#include "machine/rampes.h"

namespace korvane {

namespace {

// Time the ramp spends between two codes, in seconds; a ramp that never runs
// (the move is filled before it starts) takes none.
float DureeRampe(int codeFinal, int code, int32_t K) {
    return float(std::max(0, codeFinal - code) * double(K) / 12000000);
}

}  // namespace

TypeMouvement CalculerSalve(const TypeMachine& machine, float vDebut, float v, float vFin, float duree,
                            int32_t dX1, int32_t dY1, int32_t dX2, int32_t dY2, int32_t dA) {
    TypeMouvement m;
    const int32_t f = machine.FrequenceInterpolateur;
    if (f != 10000 && f != 20000 && f != 30000 && f != 40000 && f != 50000) {
        m.Resultat = ErreurMouvementFrequence;
        return m;
    }
    if (machine.PenteAcceleration > 15) {
        m.Resultat = ErreurMouvementPente;
        return m;
    }
    const int32_t pas[5] = {dX1, dY1, dX2, dY2, dA};
    if (std::all_of(pas, pas + 5, [](int32_t d) { return d == 0; })) {
        m.Paquet[1] = 1;  // one tick
        m.Resultat = MouvementCalcule;
        return m;
    }
    const float vMini = 0.00001f;
    if (std::fabs(vDebut) < vMini || std::fabs(v) < vMini || std::fabs(vFin) < vMini) {
        m.Resultat = ErreurMouvementVitesse;
        return m;
    }

    // From here on a failure leaves the bytes written so far.
    const int32_t K = int32_t(1) << (machine.PenteAcceleration + 9);
    const LigneCodesVitesse& T = TableCodesVitesse.Ligne(f / 10000);

    uint8_t drapeaux = 0;
    for (int a = 0; a < 5; ++a)
        if (pas[a] >= 0) drapeaux = static_cast<uint8_t>(drapeaux | (1 << a));
    const float rDebut = v / vDebut;
    const float rFin = v / vFin;
    const bool rampe = rDebut > 1 || rFin > 1;
    if (rampe) drapeaux |= 0x20;
    m.Paquet[0] = drapeaux;

    const double ticks = ArrondiSuperieur(double(duree) * f);
    if (!(ticks >= 0) || !TientSur32Bits(ticks)) {
        m.Resultat = ErreurMouvementCalcul;
        return m;
    }
    const int32_t n = static_cast<int32_t>(ticks);
    EcrireLong(m, 1, n);

    for (int a = 0; a < 5; ++a) {
        const int64_t double_pas = 2 * std::abs(int64_t(pas[a]));
        if (double_pas > std::numeric_limits<int32_t>::max()) {
            m.Resultat = ErreurMouvementCalcul;
            return m;
        }
        EcrireLong(m, 5 + 4 * a, static_cast<int32_t>(double_pas));
    }

    if (!rampe) {
        m.Duree = static_cast<float>(double(n) / f);
        m.Resultat = MouvementCalcule;
        return m;
    }

    // The targets take the speeds' ratios in double precision; only the test
    // of the ramp above used them as 32-bit floats.
    const int codeDebut = CodeRampeLePlusProche(T, double(v) / double(vDebut) * 6000000 / f);
    const int codeFin = CodeRampeLePlusProche(T, double(v) / double(vFin) * 6000000 / f);
    m.Paquet[25] = static_cast<uint8_t>(codeDebut);
    m.Paquet[26] = static_cast<uint8_t>(codeFin);

    const LongueursRampes r = CalculerLongueursRampes(T, K, codeDebut, codeFin, n);
    // The deceleration alone outlasts the segment: its start tick would fall
    // before the segment begins, which the board cannot execute.
    if (r.Deceleration > n) {
        m.Resultat = ErreurMouvementDeceleration;
        return m;
    }
    EcrireLong(m, 27, n - static_cast<int32_t>(std::floor(r.Deceleration)));

    const float croisiere = float(std::max(0.0, (n - r.Acceleration - r.Deceleration) / f));
    m.Duree = croisiere + DureeRampe(r.CodeFinal, codeDebut, K) + DureeRampe(r.CodeFinal, codeFin, K);
    m.Resultat = MouvementCalcule;
    return m;
}

}  // namespace korvane
