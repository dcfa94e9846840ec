#pragma once
// Small carriage paths written point by point, for the preparation, the
// G-code and the run of the 4-axis cut, with a machine and a material that
// make their numbers easy to follow.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/nombres.h"
#include "cut4x/etat.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane::test {

// One point of both carriage paths and the segment that leaves it.
struct PointMachine {
    double x1, y1, x2, y2;  // carriage 1 (X1, Y1) and carriage 2 (X2, Y2), mm
    float duree = 1;        // s
    int16_t drapeaux = 0;   // read on carriage 2: PointArret ends a batch
    bool rapide = false;
    float vitesse = 5;      // mm/s
};

// TrajetMachineD4X (root array = carriage 2 at Z = ecartement, tip array =
// carriage 1 at Z = 0) with the axis speeds of every segment, and TrajetD4X,
// the block-face path, the same in X and Y.
inline void DefinirCheminMachine(const std::vector<PointMachine>& points, double ecartement = 1000) {
    const int32_t n = static_cast<int32_t>(points.size());
    TypeConception4X t;
    t.PointsE.ReDim(n);
    t.PointsS.ReDim(n);
    for (int32_t i = 1; i <= n; ++i) {
        const PointMachine& p = points[static_cast<std::size_t>(i - 1)];
        for (TypePoint* c : {&t.PointsE[i], &t.PointsS[i]}) {
            c->Drapeaux = p.drapeaux;
            c->Rapide = p.rapide;
            c->Duree = p.duree;
            c->Vitesse = i < n ? p.vitesse : 0;
        }
        t.PointsE[i].X = p.x2;
        t.PointsE[i].Y = p.y2;
        t.PointsE[i].Z = ecartement;
        t.PointsS[i].X = p.x1;
        t.PointsS[i].Y = p.y1;
    }
    for (int32_t i = 1; i < n; ++i) {
        for (Tableau<TypePoint, 1>* c : {&t.PointsE, &t.PointsS}) {
            TypePoint& a = (*c)[i];
            const TypePoint& b = (*c)[i + 1];
            a.VitesseAxeX = static_cast<float>(std::fabs(b.X - a.X) / a.Duree);
            a.VitesseAxeY = static_cast<float>(std::fabs(b.Y - a.Y) / a.Duree);
        }
    }
    t.NombrePointsE = t.NombrePointsS = n;
    TrajetMachineD4X = t;
    TrajetD4X = t;
}

// 10 kHz, slope 3, 100 steps per mm on every axis; travels 1000 x 500,
// carriages 1000 apart, wire up to 1100; cutting at 5 mm/s and 45 % heat,
// preheat 2 s; axis letters X, Y, A, Z.
inline void MachineDeTest() {
    TypeMachine& m = MachineCourante;
    m = TypeMachine{};
    m.Nom = "Table d'essai";
    m.FrequenceInterpolateur = 10000;
    m.PenteAcceleration = 3;
    m.MicroPasParTour = {100, 100, 100, 100, 0};
    m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = m.MmParTourY2 = 1;
    m.VmaxSansAccXY = 10;
    m.VmaxAvecAccXY = 20;
    m.VitesseRapide = 15;
    m.TempoChauffe = 2;
    m.CourseX = 1000;
    m.CourseY = 500;
    m.LongueurMaxiFil = 1100;
    m.MargeFilPlateau = 1;
    m.EcartementY1Y2 = 1000;
    m.NomAxeGcodeX1 = "X";
    m.NomAxeGcodeY1 = "Y";
    m.NomAxeGcodeX2 = "A";
    m.NomAxeGcodeY2 = "Z";
    ChauffeUtilisee = 45;
    VitesseUtilisee = 5;
}

// French texts, the machine above, the cutting window's stand-in and the
// dialogs' fake; everything put back at the end.
class PreparationD4X : public ::testing::Test {
protected:
    PreparationD4X() {
        Langue = "Francais";
        TraduireMessages(NomsAxesGcode{});
        DefinirSeparateurDecimal(".");
        ReinitialiserEtatDecoupeD4X();
        ReinitialiserEtatGeometrie();
        InstallerFenetreDecoupeD4X(&fenetre);
        MachineDeTest();
        ProjetD4XCharge = true;
    }
    ~PreparationD4X() override {
        InstallerFenetreDecoupeD4X(nullptr);
        ReinitialiserEtatDecoupeD4X();
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatMachine();
        DefinirSeparateurDecimal(".");
    }

    DialoguesDeTest d;
    FenetreDecoupeD4XMemoire fenetre;
    OptionsDecoupeD4X options;
};

}  // namespace korvane::test
