#pragma once
// The setting of the 4-axis cut tests and benchmark: the machine, the
// material, the block placement and the face positions, and a small wing panel.

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/types.h"
#include "cut4x/etat.h"
#include "machine/etat.h"
#include "materials/etat.h"

namespace korvane::test {

// Margin 5 around the block, travels 1000 x 500, parking 10 below the origin,
// carriages 1000 apart, rapid 20 mm/s capped at 15 per axis; cutting at
// 10 mm/s with kerfs 1.0 and 1.4; block at X 20 on a 5 mm shim, tip face at
// Z 100 and root face at Z 700; the cutting tab is shown and holds a design.
inline void PreparerDecoupeD4X() {
    ReinitialiserEtatMachine();
    MachineCourante.MargeFilBloc = 5;
    MachineCourante.CourseX = 1000;
    MachineCourante.CourseY = 500;
    MachineCourante.DistanceRangementFilSousOrigine = 10;
    MachineCourante.EcartementY1Y2 = 1000;
    MachineCourante.EcartementY1Plateau = 50;
    MachineCourante.EcartementUtile = 900;
    MachineCourante.VitesseRapide = 20;
    MachineCourante.VmaxAvecAccXY = 15;
    VitesseUtilisee = 10;
    SaigneeUtilisee = 1.0F;
    SaigneeVsur2Utilisee = 1.4F;

    OngletActif = "D4X";
    ParametresDecoupe4X.EpaisseurLests = 0;
    ParametresDecoupe4X.OffsetBlocX = 20;
    ParametresDecoupe4X.OffsetBlocY = 5;
    ZFaceSaumonD4X = 100;
    ZFaceEmplantureD4X = 700;
    ProjetD4XCharge = true;
}

// The design's span 600 and its block: 40 thick, margins 10, 10 under the root.
inline void DefinirBlocDeBase(TypeConception4X& k) {
    k.Ecartement = 600;
    k.Bloc.Epaisseur = 40;
    k.Bloc.MargeBaE = k.Bloc.MargeBaS = k.Bloc.MargeBfE = k.Bloc.MargeBfS = 10;
    k.Bloc.DistProfilDessousE = 10;
}

}  // namespace korvane::test
