/*
 * Turns a 2D cut path in mm into motor steps for both carriages, builds the board's move records
 * from it, and later recovers the wire position from a status reply. PreparerDecoupe2D converts
 * the points into TrajetEnPas2D and fills MouvementsDecoupe2D: ConstruireListeMouvements adds the
 * segment and closing records, and ConstruireMouvementPause writes record 0.
 * CalculerAvancementDecoupe needs both globals as that preparation left them, plus
 * IndexMouvementAtteint, which the cut sets. Every conversion uses MachineCourante.
 */
#include "machine/trajet_pas.h"

#include <optional>

#include "core/arrondi.h"
#include "core/octets.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/mouvements.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

TypeTrajetPas TrajetEnPas2D;
Tableau<TypeMouvement, 0> MouvementsDecoupe2D;
int32_t IndexMouvementAtteint = 0;
int32_t PositionPasX1 = 0, PositionPasY1 = 0, PositionPasX2 = 0, PositionPasY2 = 0;

namespace {

// A length in mm as whole steps of an axis; nothing when it does not fit.
std::optional<int32_t> EnPas(double mm, int16_t microPasParTour, float mmParTour) {
    // For example, 304 mm on a 2D table: 304 × 1600 ÷ 1 = 486400 steps; 980 mm on a 4-axis table:
    // 980 × 12800 ÷ 40 = 313600.
    return CLngOpt(mm * microPasParTour / mmParTour);
}

// Reads a record's duration in interpolator ticks, kept in packet bytes 1 to 4.
int32_t TicksDe(const TypeMouvement& m) {
    return OctetsEnLong(m.Paquet[1], m.Paquet[2], m.Paquet[3], m.Paquet[4]);
}

int32_t Interpoler(int32_t depuis, int32_t vers, float p) {
    // The difference is taken in 64 bits, so opposite-signed endpoints cannot overflow; p = 0
    // gives depuis, and 100 → 300 at p = 0.25 gives 150.
    return CLng(double(depuis) + double(int64_t(vers) - depuis) * double(p));
}

}  // namespace

void ConstruireListeMouvements(const TypeTrajetPas& trajet, Tableau<TypeMouvement, 0>& mouvements) {
    const int32_t n = trajet.NombrePoints;
    const TypeMachine& mc = MachineCourante;
    const auto& c1 = trajet.PointsCote1;
    const auto& c2 = trajet.PointsCote2;
    // Segment i reads point i + 1, so both point arrays must hold indices up to n.
    mouvements.ReDim(n - 1);
    for (int32_t i = 1; i <= n - 1; ++i) {
        float vDebut, v, vFin;
        // A rapid segment starts and ends at the unramped limit and cruises at the rapid speed; a
        // cutting segment ends at the next point's speed, so consecutive segments join.
        if (c1[i].Rapide) {
            vDebut = vFin = mc.VmaxSansAccXY;
            v = mc.VitesseRapide;
        } else {
            vDebut = v = c1[i].Vitesse;
            vFin = c1[i + 1].Vitesse;
        }
        CalculerMouvement(mouvements[i], vDebut, v, vFin, c1[i + 1].X - c1[i].X, c1[i + 1].Y - c1[i].Y,
                          c2[i + 1].X - c2[i].X, c2[i + 1].Y - c2[i].Y);
    }
    // Growing by one keeps records 1..n − 1 and adds the closing record at n.
    mouvements.ReDimPreserve(n);
    mouvements[n].Paquet[0] = 0x80;
}

void ConstruireMouvementPause(TypeMouvement& mouvement, int16_t secondes, uint8_t chauffe) {
    const TypeMachine& mc = MachineCourante;
    const float v = mc.VitesseDecoupeParDefaut / 10;
    CalculerMouvement(mouvement, v, v, v, 0, 0, 0, 0);
    // The zero-length move at a tenth of the default cutting speed fills the other bytes; the flag
    // adds the pause-and-heat bit, and bytes 1 to 4 and 25 are then replaced.
    mouvement.Paquet[0] = static_cast<uint8_t>(mouvement.Paquet[0] + 0x40);
    const int64_t ticks = int64_t(secondes) * mc.FrequenceInterpolateur;
    // For example, 2 s at 50000 Hz gives 100000 ticks, and 80 % gives byte 204; 101 % gives 258
    // and fails.
    const double octet = Round(chauffe * 2.55);
    // A negative length would reach the board as a pause of days with the heat on.
    if (ticks < 0 || ticks > INT32_MAX || octet > 255) {
        mouvement.Resultat = ErreurMouvementCalcul;
        return;
    }
    const auto t = static_cast<int32_t>(ticks);
    mouvement.Paquet[1] = Octet0(t);
    mouvement.Paquet[2] = Octet1(t);
    mouvement.Paquet[3] = Octet2(t);
    mouvement.Paquet[4] = Octet3(t);
    mouvement.Paquet[25] = static_cast<uint8_t>(octet);
}

float PreparerDecoupe2D(const Tableau<TypePoint, 1>& chemin, int16_t secondes, int16_t chauffe) {
    const TypeMachine& mc = MachineCourante;
    const int32_t n = chemin.UBound();
    const auto echec = [] {
        MouvementsDecoupe2D.Erase();
        return -1.0f;
    };
    // Chauffe is checked against the byte range before its cast to uint8_t;
    // ConstruireMouvementPause then refuses anything above 100 %.
    if (n < 1 || chauffe < 0 || chauffe > 255) return echec();

    TypeTrajetPas& t = TrajetEnPas2D;
    t = TypeTrajetPas{};
    t.PointsCote1.ReDim(n);
    t.PointsCote2.ReDim(n);
    // With the origin at the top, the starting point sits at the full Y travel in steps; otherwise
    // it stays at zero.
    if (mc.OrigineEnHaut) {
        const auto y1 = EnPas(mc.CourseY, mc.MicroPasParTour[AxeY1], mc.MmParTourY1);
        const auto y2 = EnPas(mc.CourseY, mc.MicroPasParTour[AxeY2], mc.MmParTourY2);
        if (!y1 || !y2) return echec();
        t.PointsCote1[0].Y = *y1;
        t.PointsCote2[0].Y = *y2;
    }
    for (int32_t i = 1; i <= n; ++i) {
        const TypePoint& p = chemin[i];
        // Both sides take the same mm coordinates, each converted with its own axis gearing.
        const auto x1 = EnPas(p.X, mc.MicroPasParTour[AxeX1], mc.MmParTourX1);
        const auto y1 = EnPas(p.Y, mc.MicroPasParTour[AxeY1], mc.MmParTourY1);
        const auto x2 = EnPas(p.X, mc.MicroPasParTour[AxeX2], mc.MmParTourX2);
        const auto y2 = EnPas(p.Y, mc.MicroPasParTour[AxeY2], mc.MmParTourY2);
        if (!x1 || !y1 || !x2 || !y2) return echec();
        t.PointsCote1[i] = {*x1, *y1, p.Vitesse, p.Rapide};
        t.PointsCote2[i] = {*x2, *y2, p.Vitesse, p.Rapide};
    }
    t.NombrePoints = n;

    MouvementsDecoupe2D.ReDim(0);
    ConstruireListeMouvements(t, MouvementsDecoupe2D);
    ConstruireMouvementPause(MouvementsDecoupe2D[0], secondes, static_cast<uint8_t>(chauffe));

    // A record that could not be computed would reach the board as a wrong
    // packet: the whole list is refused.
    float total = 0;
    // Records 0..n − 1 are validated; the closing record is not, and only segment durations are
    // added up.
    for (int32_t i = 0; i <= n - 1; ++i) {
        const TypeMouvement& m = MouvementsDecoupe2D[i];
        if (!MouvementValide(m)) return echec();
        if (i >= 1) total += m.Duree;
    }
    return total;
}

float PreparerDecoupe2D(const TypeSequence& chemin, int16_t secondes, int16_t chauffe) {
    // A count beyond the stored points fails like the other overload, emptying the list.
    if (chemin.NombrePoints > chemin.Points.UBound()) {
        MouvementsDecoupe2D.Erase();
        return -1;
    }
    Tableau<TypePoint, 1> points = chemin.Points;
    points.ReDimPreserve(chemin.NombrePoints);
    return PreparerDecoupe2D(points, secondes, chauffe);
}

int16_t DureePrechauffe(float chauffe) {
    // Only "RB2d v10" gets heat-dependent times; for example, 65 % gives 28 s, and 0 % or anything
    // above 80 % gives 35 s.
    if (MachineCourante.Nom != "RB2d v10") return MachineCourante.TempoChauffe;
    if (chauffe > 0 && chauffe <= 45) return 20;
    if (chauffe > 45 && chauffe <= 60) return 25;
    if (chauffe > 60 && chauffe <= 70) return 28;
    if (chauffe > 70 && chauffe <= 80) return 30;
    return 35;
}

int16_t CalculerAvancementDecoupe() {
    NbPasMouvementEnCours = 0;
    CompteurPasQTR5X = 0;
    CompteurPasQTR5X = CompteurTicksQTR5X();
    // A record number the list does not hold (none reached yet, or a wrong
    // reply) says nothing of where the wire is.
    const auto index = IndexEnregistrementQTR5X(MouvementsDecoupe2D.Count());
    if (!index) return 0;
    // The record named by the reply supplies the total ticks; a zero or negative total would make
    // the fraction below meaningless.
    NbPasMouvementEnCours = TicksDe(MouvementsDecoupe2D[*index]);
    if (NbPasMouvementEnCours <= 0) {
        MsgBox(Messages[173], vbOKOnly);
        return 0;
    }
    const int32_t j = IndexMouvementAtteint;
    const TypeTrajetPas& t = TrajetEnPas2D;
    // Point j − 1 must exist as well as j, which the lower bound of 1 ensures.
    if (j < 1 || j > t.NombrePoints || j > t.PointsCote1.UBound() || j > t.PointsCote2.UBound()) return 0;
    // For example, a total of 1000 ticks and a counter of 249 give p = 750 ÷ 1000 = 0.75, three
    // quarters of the way from point j − 1 to point j.
    const float p = static_cast<float>(double(int64_t(NbPasMouvementEnCours) - CompteurPasQTR5X - 1) /
                                      double(NbPasMouvementEnCours));
    const auto& c1 = t.PointsCote1;
    const auto& c2 = t.PointsCote2;
    PositionPasX1 = Interpoler(c1[j - 1].X, c1[j].X, p);
    PositionPasY1 = Interpoler(c1[j - 1].Y, c1[j].Y, p);
    PositionPasX2 = Interpoler(c2[j - 1].X, c2[j].X, p);
    PositionPasY2 = Interpoler(c2[j - 1].Y, c2[j].Y, p);
    return 1;
}

}  // namespace korvane
