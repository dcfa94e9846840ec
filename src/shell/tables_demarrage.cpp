/*
 * Computes start-up tables, the default 2D block and the default 4-axis block placement from a
 * machine's dimensions, and writes the results into shared globals.
 */
#include "shell/tables_demarrage.h"

#include "core/arrondi.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/tables_trigo.h"
#include "cut4x/etat.h"
#include "machine/codes_vitesse.h"

namespace korvane {

void CalculerTablesVitessesEtTrigo() {
    (void)TableCodesVitesse.Ligne(1);
    CalculerTablesTrigo();
}

float CoteBlocParDefaut(int32_t course, float margeFilBloc) {
    // Example: travel 500 and margin 20 give (480 × 0.8) / 10 = 38.4, Int gives 38, times 10 gives
    // 380 mm.
    return static_cast<float>(Int((course - static_cast<double>(margeFilBloc)) * 0.8 / 10) * 10);
}

void InitialiserBloc2D(const TypeMachine& machine) {
    MargesInterieuresBlocX = static_cast<float>(LireReglageSimple("MargesInterieuresBlocX", "5"));
    MargesInterieuresBlocY = static_cast<float>(LireReglageSimple("MargesInterieuresBlocY", "5"));
    BlocX = CoteBlocParDefaut(machine.CourseX, machine.MargeFilBloc);
    BlocY = CoteBlocParDefaut(machine.CourseY, machine.MargeFilBloc);
}

void InitialiserParametresDecoupe4axes(const TypeMachine& machine) {
    ParametresDecoupe4X.EpaisseurLests = 30.0;
    ParametresDecoupe4X.OffsetBlocX = machine.MargeOrigineBloc;
    ParametresDecoupe4X.OffsetBlocY = 0;
    ParametresDecoupe4X.OffsetBlocZ = machine.EcartementUtile;
    ParametresDecoupe4X.CoteDecalage = 0;
    ParametresDecoupe4X.TypeAlgorithmeDecalage = 1;
    // Both faces start at the same Z, the plate spacing plus the useful width.
    ZFaceSaumonD4X = machine.EcartementY1Plateau + machine.EcartementUtile;
    ZFaceEmplantureD4X = ZFaceSaumonD4X;
}

}  // namespace korvane
