/*
 * Turns the machine path of the 4-axis cut into batches of board records. It can also write the
 * same path as G-code instead. The limit check tests the design's margin above the table, the
 * machine strokes, the speed of each axis and the wire length between carriages.
 * ConstruireLotsSalvesD4X converts every point into absolute steps per axis and splits the path
 * into batches at breakpoints. It then turns the steps into differences, each batch becoming a
 * preheat, one record per segment and an end record. PreparerDecoupeD4X drives all of this and
 * publishes the batches in the shared LotsSalves, NombreLotsSalves and NombreSalvesTotal. It then
 * ends with the G-code file or a launch question.
 */
#include "cut4x/preparation_d4x.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/arrondi.h"
#include "core/nombres.h"
#include "core/octets.h"
#include "cut4x/salve_d4x.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// Both carriage paths hold the same n >= 2 points within their arrays.
bool CheminMachineUtilisable(const TypeConception4X& t) {
    // The arrays start at index 1, so an array whose UBound equals the count holds exactly its
    // points.
    return t.NombrePointsE >= 2 && t.NombrePointsS == t.NombrePointsE && t.PointsE.UBound() >= t.NombrePointsE &&
           t.PointsS.UBound() >= t.NombrePointsS;
}

void Encombrement(const Tableau<TypePoint, 1>& points, int32_t n, float& xmin, float& xmax, float& ymin,
                  float& ymax) {
    xmin = xmax = ymin = ymax = 0;
    // A path too short, or an array too small, gives an all-zero box.
    if (n < 2 || points.UBound() < n) return;
    xmin = xmax = static_cast<float>(points[2].X);
    ymin = ymax = static_cast<float>(points[2].Y);
    // The first and last points are left out of the box. For example, with four points, only
    // points 2 and 3 count.
    for (int32_t i = 2; i <= n - 1; ++i) {
        const float x = static_cast<float>(points[i].X);
        const float y = static_cast<float>(points[i].Y);
        if (x <= xmin) xmin = x;
        if (x >= xmax) xmax = x;
        if (y <= ymin) ymin = y;
        if (y >= ymax) ymax = y;
    }
}

// Steps of an axis for a position in mm, or nothing when it does not fit.
std::optional<int32_t> EnPas(double mm, int16_t microPasParTour, float mmParTour) {
    // For example, 3200 microsteps per turn, a 5 mm turn and 12.5 mm give 8000 steps. CLngOpt
    // gives nothing when the result does not fit.
    return CLngOpt(double(microPasParTour) * mm / double(mmParTour));
}

std::optional<int32_t> Difference(int32_t a, int32_t b) {
    // The difference is computed in 64 bits so that an overflow becomes "nothing" instead of
    // wrapping around.
    const int64_t d = int64_t(a) - b;
    if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(d);
}

}  // namespace

void CalculerEncombrementD4X(const TypeConception4X& trajet, float& Xmin, float& Xmax, float& Ymin, float& Ymax) {
    float xminE, xmaxE, yminE, ymaxE, xminS, xmaxS, yminS, ymaxS;
    Encombrement(trajet.PointsE, trajet.NombrePointsE, xminE, xmaxE, yminE, ymaxE);
    Encombrement(trajet.PointsS, trajet.NombrePointsS, xminS, xmaxS, yminS, ymaxS);
    // The boxes of both carriages are merged. An empty path contributes its zeros, which pull the
    // merged box out to include 0.
    Xmin = std::min(xminE, xminS);
    Xmax = std::max(xmaxE, xmaxS);
    Ymin = std::min(yminE, yminS);
    Ymax = std::max(ymaxE, ymaxS);
}

int16_t ControlerLimitesMachineD4X(const OptionsDecoupeD4X& options) {
    const TypeMachine& m = MachineCourante;
    std::string rapport = Messages[185] + "\r\n";

    float xmin, xmax, ymin, ymax;
    CalculerEncombrementD4X(TrajetD4X, xmin, xmax, ymin, ymax);
    // The margin is checked on the design (TrajetD4X) and only when no tool is in use. A failure
    // here returns -1 before any other check.
    if (options.chkDresser == 0 && options.chkGuillotine == 0 && ymin < m.MargeFilPlateau) {
        MsgBox(Messages[186], vbOKOnly + vbCritical, Titres[186]);
        return -1;
    }

    CalculerEncombrementD4X(TrajetMachineD4X, xmin, xmax, ymin, ymax);
    const bool courses = !(xmin >= -0.00001 && ymin >= -0.00001 && double(xmax) - m.CourseX <= 0.00001 &&
                           double(ymax) - m.CourseY <= 0.00001);

    bool vitesses = false;
    bool fil = false;
    const TypeConception4X& t = TrajetMachineD4X;
    // The smallest of the four sizes keeps every index below within both arrays.
    const int32_t n = std::min({t.NombrePointsE, t.NombrePointsS, t.PointsE.UBound(), t.PointsS.UBound()});
    for (int32_t i = 1; i <= n - 1; ++i) {
        const TypePoint& c2 = t.PointsE[i];
        const TypePoint& c1 = t.PointsS[i];
        // The limit follows the rapid flag of the carriage 2 point for both carriages. A speed
        // fails only if it exceeds the limit by more than 0.00001.
        const float limite = c2.Rapide ? m.VmaxAvecAccXY : m.VmaxSansAccXY;
        const auto controler = [&](const TypePoint& p, const char* rapide, const char* decoupe) {
            if (p.VitesseAxeX - limite <= 0.00001f && p.VitesseAxeY - limite <= 0.00001f) return;
            vitesses = true;
            rapport += TexteAjoute(c2.Rapide ? rapide : decoupe) + std::to_string(i) + TexteAjoute("d4x_vitesse_a") +
                       NombreEnTexte(p.VitesseAxeX) + TexteAjoute("d4x_vitesse_en_x") + NombreEnTexte(p.VitesseAxeY) +
                       TexteAjoute("d4x_vitesse_en_y") + "\r\n";
        };
        controler(c2, "d4x_vitesse_rapide_e", "d4x_vitesse_decoupe_e");
        controler(c1, "d4x_vitesse_rapide_s", "d4x_vitesse_decoupe_s");
        const double dx = c2.X - c1.X, dy = c2.Y - c1.Y, dz = c2.Z - c1.Z;
        // The wire length is the 3D distance between the two carriages. The last point is not
        // tested because the loop stops at n - 1.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) - m.LongueurMaxiFil > 0.00001) fil = true;
    }

    // Failures combine into the result: -1 for strokes alone, -11 for speeds, and 100 less for a
    // wire too long. For example, speeds and wire give -111, and a wire alone gives -101. A result
    // of 1 means every test passed.
    int16_t resultat = -1;
    std::string texte;
    if (courses) texte = Messages[187];
    if (vitesses) {
        resultat = -11;
        texte += "\r\n" + Titres[187] + "\r\n\r\n" + rapport;
    }
    if (fil) {
        resultat = static_cast<int16_t>(resultat - 100);
        texte += "\r\n" + Messages[188];
    }
    if (texte.empty()) return 1;
    MsgBox(texte, vbOKOnly + vbCritical, Titres[188]);
    return resultat;
}

LotsSalvesD4X ConstruireLotsSalvesD4X(const TypeConception4X& trajet, const TypeMachine& m, float chauffe,
                                      EcrivainGcodeD4X* gcode) {
    LotsSalvesD4X r;
    const auto echec = [&r](int32_t lot, int32_t salve, int16_t resultat) {
        r.LotEchec = lot;
        r.SalveEchec = salve;
        r.ResultatEchec = resultat;
    };
    const int32_t n = trajet.NombrePointsE;
    const Tableau<TypePoint, 1>& c2 = trajet.PointsE;
    const Tableau<TypePoint, 1>& c1 = trajet.PointsS;

    // The points, batch by batch: a breakpoint ends its batch and starts the
    // next one, unless it is the batch's first point or the path's last.
    int32_t p = 0;
    // Each pass adds one batch, which starts at the point after the previous batch's end.
    for (int32_t b = 1;; ++b) {
        r.Lots.ReDimPreserve(b);
        TypeLotSalves& lot = r.Lots[b];
        lot.PremierPoint = p + 1;
        lot.PasChariot1.ReDim(0);
        lot.PasChariot2.ReDim(0);
        lot.PasA.ReDim(0);
        // From the second batch on, the writer first flushes up to the breakpoint that opens the
        // batch, then writes the stop.
        if (gcode && b >= 2) gcode->PointArret(p + 1);
        bool fin = false;
        for (int32_t e = 1;; ++e) {
            ++p;
            const auto x1 = EnPas(c1[p].X, m.MicroPasParTour[AxeX1], m.MmParTourX1);
            const auto y1 = EnPas(c1[p].Y, m.MicroPasParTour[AxeY1], m.MmParTourY1);
            const auto x2 = EnPas(c2[p].X, m.MicroPasParTour[AxeX2], m.MmParTourX2);
            const auto y2 = EnPas(c2[p].Y, m.MicroPasParTour[AxeY2], m.MmParTourY2);
            if (!x1 || !y1 || !x2 || !y2) {
                echec(b, e, ErreurMouvementCalcul);
                return r;
            }
            TypePointPasD4X point;
            point.Rapide = c2[p].Rapide;
            // The segment takes the higher of the two carriage speeds and carriage 1's duration.
            point.Vitesse = c1[p].Vitesse > c2[p].Vitesse ? c1[p].Vitesse : c2[p].Vitesse;
            point.Duree = c1[p].Duree;
            TypePointPasD4X p1 = point, p2 = point;
            p1.PasX = *x1;
            p1.PasY = *y1;
            p2.PasX = *x2;
            p2.PasY = *y2;
            lot.PasChariot1.push_back(p1);
            lot.PasChariot2.push_back(p2);
            lot.PasA.push_back(TypePointPasD4X{});
            // Each point adds one record and a batch's last point takes it back, so a batch of e
            // points has e - 1 segment records. For example, five points with no breakpoint give
            // 4.
            ++r.NombreSalvesTotal;
            if (p == n) {
                lot.NombrePoints = e;
                --r.NombreSalvesTotal;
                fin = true;
                break;
            }
            // With n = 6 and a breakpoint at point 4, batch 1 covers points 1..4 and batch 2
            // covers points 4..6, for 3 + 2 = 5 records. The test e != 1 lets the breakpoint open
            // batch 2 instead of ending it again.
            if ((c2[p].Drapeaux & PointArret) && e != 1) {
                // The breakpoint is read again as the next batch's first point.
                lot.NombrePoints = e;
                --p;
                --r.NombreSalvesTotal;
                break;
            }
            // A batch's last point sends no segment, because the segment leaving it belongs to the
            // next batch.
            if (gcode) gcode->Segment(p, point.Duree);
        }
        if (fin) break;
    }
    if (gcode) gcode->Terminer(n);

    // The records of every batch.
    const bool rapideLimite = m.VitesseRapide > m.VmaxSansAccXY;
    for (int32_t b = 1; b <= r.Lots.UBound(); ++b) {
        TypeLotSalves& lot = r.Lots[b];
        const int32_t np = lot.NombrePoints;
        lot.Mouvements.ReDim(np);

        TypeMouvement& pause = lot.Mouvements[0];
        // The preheat's tick count is computed in 64 bits so that it cannot overflow before the
        // bounds test.
        const int64_t ticks = int64_t(m.TempoChauffe) * m.FrequenceInterpolateur;
        if (ticks < 0 || ticks > std::numeric_limits<int32_t>::max()) {
            echec(b, 0, ErreurMouvementCalcul);
            return r;
        }
        const auto t = static_cast<int32_t>(ticks);
        pause.Paquet[0] = 0x40;
        pause.Paquet[1] = Octet0(t);
        pause.Paquet[2] = Octet1(t);
        pause.Paquet[3] = Octet2(t);
        pause.Paquet[4] = Octet3(t);
        pause.Paquet[25] = OctetChauffe(chauffe);
        pause.Duree = m.TempoChauffe;
        pause.Resultat = MouvementCalcule;
        // A batch's duration starts with its preheat and then grows by each record.
        lot.Duree = m.TempoChauffe;

        // The point at j + 1 is still in absolute steps when j is turned into a difference,
        // because points are processed in increasing order. Reversing the loop would subtract
        // differences from differences.
        for (int32_t j = 1; j <= np - 1; ++j) {
            TypePointPasD4X& e1 = lot.PasChariot1[j];
            TypePointPasD4X& e2 = lot.PasChariot2[j];
            const auto dX1 = Difference(lot.PasChariot1[j + 1].PasX, e1.PasX);
            const auto dY1 = Difference(lot.PasChariot1[j + 1].PasY, e1.PasY);
            const auto dX2 = Difference(lot.PasChariot2[j + 1].PasX, e2.PasX);
            const auto dY2 = Difference(lot.PasChariot2[j + 1].PasY, e2.PasY);
            if (!dX1 || !dY1 || !dX2 || !dY2) {
                echec(b, j, ErreurMouvementCalcul);
                return r;
            }
            e1.PasX = *dX1;
            e1.PasY = *dY1;
            e2.PasX = *dX2;
            e2.PasY = *dY2;
            // Every PasA entry was pushed as zero, so this difference stays zero.
            lot.PasA[j].PasX = lot.PasA[j + 1].PasX - lot.PasA[j].PasX;

            // A cutting segment keeps one speed from start to end. A rapid segment cruises at
            // VitesseRapide, and its ends are capped as above.
            float vDebut = e1.Vitesse, v = e1.Vitesse, vFin = e1.Vitesse;
            if (e1.Rapide) {
                v = m.VitesseRapide;
                vDebut = vFin = rapideLimite ? m.VmaxSansAccXY : m.VitesseRapide;
            }
            const TypeMouvement salve =
                CalculerSalve(m, vDebut, v, vFin, e1.Duree, e1.PasX, e1.PasY, e2.PasX, e2.PasY, lot.PasA[j].PasX);
            if (!MouvementValide(salve)) {
                echec(b, j, salve.Resultat);
                return r;
            }
            lot.Mouvements[j] = salve;
            lot.Duree += salve.Duree;
        }
        // The record after the last segment ends the batch, and its index np matches the batch's
        // point count.
        lot.Mouvements[np].Paquet[0] = 0x80;
        lot.Mouvements[np].Resultat = MouvementCalcule;
    }
    return r;
}

int64_t DureeLotsSalvesD4X(const Tableau<TypeLotSalves, 1>& lots) {
    int64_t s = 0;
    // The running total is rounded to whole seconds after each batch is added.
    for (const TypeLotSalves& lot : lots) s = static_cast<int64_t>(ArrondiPair(double(s) + double(lot.Duree)));
    return s;
}

// For example, 90061 s gives 1 day, 1 hour, 1 minute and 1 second. Minutes are always shown once
// there are hours, even when they are 0. Below one minute, only the seconds are shown.
std::string TexteDureeD4X(int64_t secondes) {
    const int64_t jours = secondes / 86400;
    int64_t reste = secondes - jours * 86400;
    const int64_t heures = reste / 3600;
    reste -= heures * 3600;
    const int64_t minutes = reste / 60;
    const int64_t s = reste - minutes * 60;
    const std::string depuisMinutes =
        std::to_string(minutes) + Titres[163] + std::to_string(s) + Messages[164];
    if (jours >= 1) return std::to_string(jours) + Titres[162] + std::to_string(heures) + Messages[163] + depuisMinutes;
    if (heures >= 1) return std::to_string(heures) + Messages[163] + depuisMinutes;
    if (minutes == 0) return std::to_string(s) + Messages[164];
    return depuisMinutes;
}

std::string TexteResumeD4X(const std::string& duree, float vitesse, float chauffe) {
    return Messages[162] + duree + "\r\n" + Messages[165] + Format(vitesse, "##0.0") + " mm/s" + "\r\n" + Titres[165] +
           Format(chauffe, "##0.0") + " %";
}

std::string TexteCommentaireResumeD4X(const std::string& duree, float vitesse, float chauffe) {
    return Titres[164] + duree + ", " + Messages[165] + Format(vitesse, "##0.0") + " mm/s" + ", " + Titres[165] +
           Format(chauffe, "##0.0") + " %";
}

int16_t PreparerDecoupeD4X(const OptionsDecoupeD4X& options, bool gcode) {
    // With no project and no tool there is nothing to cut, and the window is left unchanged.
    if (!ProjetD4XCharge && options.chkDresser == 0 && options.chkGuillotine == 0) return PreparationSansObjet;
    const TypeConception4X& trajet = TrajetMachineD4X;
    if (!CheminMachineUtilisable(trajet)) return PreparationSansObjet;

    const int16_t limites = ControlerLimitesMachineD4X(options);
    if (limites != 1) {
        // A wire too long: show where it is, at every point of the path.
        if (limites <= -100) {
            InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
            f.EffacerCalqueTemporaireD4X();
            for (int32_t i = 1; i <= trajet.NombrePointsE; ++i) f.DessinerPositionFilD4X(i);
        }
        return PreparationHorsLimites;
    }
    // Every batch starts with a preheat whose progress divides by its length.
    if (!gcode && MachineCourante.TempoChauffe <= 0) {
        MsgBox(Messages[127], vbOKOnly + vbCritical, Titres[127]);
        return PreparationAnnulee;
    }

    std::vector<std::string> lignes;
    std::optional<std::string> chemin;
    std::optional<EcrivainGcodeD4X> ecrivain;
    if (gcode) {
        chemin = ChoisirFichierGcodeD4X();
        // A cancelled chooser also returns PreparationGcode, so the caller treats it like a
        // finished export.
        if (!chemin) return PreparationGcode;
        EcrireEnteteGcodeD4X(lignes);
        // The writer holds references to lignes, the path and MachineCourante, and all three
        // outlive it in this function.
        ecrivain.emplace(lignes, trajet, MachineCourante);
    }

    LotsSalvesD4X lots =
        ConstruireLotsSalvesD4X(trajet, MachineCourante, ChauffeUtilisee, ecrivain ? &*ecrivain : nullptr);
    if (!lots.Reussis()) {
        // Nothing of a cut with a wrong record may reach the board.
        LotsSalves.Erase();
        NombreLotsSalves = 0;
        NombreSalvesTotal = 0;
        MsgBox(Messages[160] + std::to_string(lots.ResultatEchec) + Titres[160] + std::to_string(lots.SalveEchec) +
                   Messages[161],
               vbOKOnly, "");
        return PreparationAnnulee;
    }
    LotsSalves = std::move(lots.Lots);
    NombreLotsSalves = LotsSalves.UBound();
    NombreSalvesTotal = lots.NombreSalvesTotal;

    const std::string duree = TexteDureeD4X(DureeLotsSalvesD4X(LotsSalves));
    const std::string resume = TexteResumeD4X(duree, VitesseUtilisee, ChauffeUtilisee);
    if (gcode) {
        // The box inside TerminerFichierGcodeD4X reports whether the file was written. This
        // function returns PreparationGcode in both cases.
        TerminerFichierGcodeD4X(lignes, *chemin, TexteCommentaireResumeD4X(duree, VitesseUtilisee, ChauffeUtilisee),
                                resume);
        return PreparationGcode;
    }
    // The cut starts only when the summary box is answered with OK.
    return MsgBox(resume, vbOKCancel, Titres[166]) == vbOK ? PreparationLancee : PreparationAnnulee;
}

}  // namespace korvane
