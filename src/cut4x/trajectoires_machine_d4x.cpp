// Speeds of the segments on the block faces, and the wire line of every pair
// of face points extended onto the two carriage planes.

#include <algorithm>
#include <cmath>

#include "core/conception4x.h"
#include "cut4x/decoupe_d4x.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// A face segment shorter than this does not move.
constexpr double kSeuil = 1e-5;

double Longueur(const TypePoint& a, const TypePoint& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// Length on a carriage plane of the segment whose face displacements are
// (dxE, dyE) on the root and (dxS, dyS) on the tip, k being the factor of the
// line from the face point of reference.
double LongueurProjetee(double dxA, double dyA, double dxB, double dyB, double k) {
    const double dx = dxA + (dxB - dxA) * k;
    const double dy = dyA + (dyB - dyA) * k;
    return std::sqrt(dx * dx + dy * dy);
}

// Axis speeds of one carriage over duree.
struct Chariot {
    TypePoint& p;
    double dx;
    double dy;
    float vx = 0;
    float vy = 0;
};

}  // namespace

bool ProjectionPossibleD4X() {
    const TypeMachine& m = MachineCourante;
    if (ConceptionD4X.Ecartement > 0 && VitesseUtilisee > 0 && m.VitesseRapide > 0 &&
        m.VmaxAvecAccXY > 0)
        return true;
    MsgBox(MessagesEtTitres[1][16], vbOKOnly + vbExclamation, MessagesEtTitres[2][16]);
    return false;
}

void CalculerTrajectoiresMachineD4X(bool dresser) {
    TypeConception4X& t = TrajetD4X;
    const int32_t n = t.NombrePointsE;
    if (n < 1 || t.NombrePointsS != n || t.PointsE.UBound() < n || t.PointsS.UBound() < n)
        throw ErreurCalculD4X("CalculerDecoupeD4X", "Indice hors limites");

    const TypeMachine& m = MachineCourante;
    const float vmax = m.VmaxAvecAccXY;
    const double w = m.EcartementY1Y2;
    const double zs = ZFaceSaumonD4X;
    const double d = ConceptionD4X.Ecartement;
    const double k1 = (zs + d) / d;
    const double k2 = (w - zs) / d;

    // Face speeds: the longer face segment runs at the base speed, and both
    // faces take the same time.
    for (int i = 1; i < n; ++i) {
        TypePoint& e = t.PointsE[i];
        TypePoint& s = t.PointsS[i];
        const float vbase = e.Rapide ? m.VitesseRapide : VitesseUtilisee;
        const double lE = Longueur(e, t.PointsE[i + 1]);
        const double lS = Longueur(s, t.PointsS[i + 1]);
        if (lE < kSeuil && lS < kSeuil) {
            e.Vitesse = s.Vitesse = 0;
            e.Duree = s.Duree = 0;
            // The faces barely move, but a short span can still move a
            // carriage by whole steps: give it the time it needs.
            const double dxE = t.PointsE[i + 1].X - e.X, dyE = t.PointsE[i + 1].Y - e.Y;
            const double dxS = t.PointsS[i + 1].X - s.X, dyS = t.PointsS[i + 1].Y - s.Y;
            const double lc = std::max(LongueurProjetee(dxS, dyS, dxE, dyE, k2),
                                       LongueurProjetee(dxE, dyE, dxS, dyS, k1));
            if (lc >= kSeuil) e.Duree = s.Duree = static_cast<float>(lc / vbase);
        } else if (lS < kSeuil) {
            e.Vitesse = vbase;
            e.Duree = static_cast<float>(lE / vbase);
            s.Vitesse = 0;
            s.Duree = e.Duree;
        } else if (lE < kSeuil) {
            s.Vitesse = vbase;
            s.Duree = static_cast<float>(lS / vbase);
            e.Vitesse = 0;
            e.Duree = s.Duree;
        } else if (lE >= lS) {
            e.Vitesse = vbase;
            s.Vitesse = static_cast<float>(vbase * lS / lE);
            e.Duree = static_cast<float>(lE / vbase);
            s.Duree = e.Duree;
        } else {
            s.Vitesse = vbase;
            e.Vitesse = static_cast<float>(vbase * lE / lS);
            s.Duree = static_cast<float>(lS / vbase);
            e.Duree = s.Duree;
        }
    }

    TypeConception4X& mc = TrajetMachineD4X;
    mc = t;
    mc.Ecartement = m.EcartementY1Y2;
    for (int i = 1; i <= n; ++i) {
        const TypePoint& e = t.PointsE[i];
        const TypePoint& s = t.PointsS[i];
        TypePoint& c2 = mc.PointsE[i];
        TypePoint& c1 = mc.PointsS[i];
        c2.X = s.X + (e.X - s.X) * k2;
        c2.Y = s.Y + (e.Y - s.Y) * k2;
        c2.Z = w;
        c1.X = e.X + (s.X - e.X) * k1;
        c1.Y = e.Y + (s.Y - e.Y) * k1;
        c1.Z = 0;
    }

    // Carriage speeds. Both carriages share the segment's duration; a rapid
    // segment is stretched until neither carriage's axes exceed Vmax.
    for (int i = 1; i < n; ++i) {
        const TypePoint& e = t.PointsE[i];
        const TypePoint& s = t.PointsS[i];
        const double lE = Longueur(e, t.PointsE[i + 1]);
        const double lS = Longueur(s, t.PointsS[i + 1]);
        Chariot c[2] = {
            {mc.PointsE[i], mc.PointsE[i + 1].X - mc.PointsE[i].X, mc.PointsE[i + 1].Y - mc.PointsE[i].Y},
            {mc.PointsS[i], mc.PointsS[i + 1].X - mc.PointsS[i].X, mc.PointsS[i + 1].Y - mc.PointsS[i].Y}};
        const double l2 = std::sqrt(c[0].dx * c[0].dx + c[0].dy * c[0].dy);
        const double l1 = std::sqrt(c[1].dx * c[1].dx + c[1].dy * c[1].dy);
        if (lE < kSeuil && lS < kSeuil) {
            const float duree = c[0].p.Duree;
            c[0].p.Vitesse = duree > 0 ? static_cast<float>(l2 / duree) : 0;
            c[1].p.Vitesse = duree > 0 ? static_cast<float>(l1 / duree) : 0;
        } else if (lE >= lS) {
            c[0].p.Vitesse = static_cast<float>(e.Vitesse * l2 / lE);
            c[1].p.Vitesse = static_cast<float>(e.Vitesse * l1 / lE);
        } else {
            c[0].p.Vitesse = static_cast<float>(s.Vitesse * l2 / lS);
            c[1].p.Vitesse = static_cast<float>(s.Vitesse * l1 / lS);
        }

        const float duree = c[0].p.Duree;
        for (Chariot& ch : c) {
            ch.p.Duree = duree;
            ch.vx = duree == 0 ? 0 : static_cast<float>(std::fabs(ch.dx) / duree);
            ch.vy = duree == 0 ? 0 : static_cast<float>(std::fabs(ch.dy) / duree);
        }
        // The carriage whose axis is furthest over the limit sets the duration.
        int limite = -1;
        float depassement = 1;
        for (int j = 0; j < 2; ++j) {
            const Chariot& ch = c[j];
            if (!ch.p.Rapide || !(ch.vx > vmax || ch.vy > vmax)) continue;
            const float f = std::max(ch.vx, ch.vy) / vmax;
            if (limite < 0 || f > depassement) limite = j, depassement = f;
        }
        if (limite >= 0) {
            Chariot& ch = c[limite];
            float nouvelle;
            if (ch.vx <= ch.vy) {
                nouvelle = ch.vy * duree / vmax;
                ch.vx = vmax * ch.vx / ch.vy;
                ch.vy = vmax;
            } else {
                nouvelle = ch.vx * duree / vmax;
                ch.vy = vmax * ch.vy / ch.vx;
                ch.vx = vmax;
            }
            Chariot& autre = c[1 - limite];
            autre.vx = static_cast<float>(std::fabs(autre.dx) / nouvelle);
            autre.vy = static_cast<float>(std::fabs(autre.dy) / nouvelle);
            for (Chariot& x : c) {
                x.p.Duree = nouvelle;
                x.p.Vitesse = std::sqrt(x.vx * x.vx + x.vy * x.vy);
            }
        }
        for (Chariot& ch : c) {
            ch.p.VitesseAxeX = ch.vx;
            ch.p.VitesseAxeY = ch.vy;
        }
    }

    // The last points carry no segment.
    for (TypePoint* p : {&mc.PointsE[n], &mc.PointsS[n]}) {
        p->Vitesse = 0;
        p->VitesseAxeX = 0;
        p->VitesseAxeY = 0;
    }

    if (ProjetD4XCharge || dresser) CalculerDimensionsProfilsCPX(mc);
}

}  // namespace korvane
