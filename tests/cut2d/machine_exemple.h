#pragma once
// The machine of the 2D cut examples, for the logic's tests and the window's.

#include "machine/tables_predefinies.h"
#include "machine/type_machine.h"

namespace korvane::test {

// The machine of the examples: zone 20..600 by 5..300, rest position at the bottom.
inline TypeMachine MachineExemple() {
    TypeMachine m;
    m.Nom = "Essai";
    m.MargeOrigineBloc = 20;
    m.MargeFilBloc = 10;
    m.MargeFilPlateau = 5;
    m.CourseX = 600;
    m.CourseY = 300;
    m.OrigineEnHaut = false;
    m.SaigneeVDParDefaut = 2;
    m.VitesseDecoupeParDefaut = 5;
    m.VitesseRapide = 20;
    return m;
}

// The example machine with the motors, ramps and board settings of the
// built-in default table, so that its move records can be built and run.
inline TypeMachine MachineExempleMotorisee() {
    TypeMachine m;
    AppliquerTablePredefinie(m, "(Defaut)");
    const TypeMachine e = MachineExemple();
    m.Nom = e.Nom;
    m.MargeOrigineBloc = e.MargeOrigineBloc;
    m.MargeFilBloc = e.MargeFilBloc;
    m.MargeFilPlateau = e.MargeFilPlateau;
    m.CourseX = e.CourseX;
    m.CourseY = e.CourseY;
    m.OrigineEnHaut = e.OrigineEnHaut;
    m.SaigneeVDParDefaut = e.SaigneeVDParDefaut;
    m.VitesseDecoupeParDefaut = e.VitesseDecoupeParDefaut;
    m.VitesseRapide = e.VitesseRapide;
    return m;
}

// The example machine with switches, an automatic origin 2 mm from the
// switches and a parking place, as the board runs it.
inline TypeMachine MachineExempleInterrupteurs() {
    TypeMachine m = MachineExempleMotorisee();
    m.Nom = "Essai2D";
    m.SwitchsActifs = true;
    m.OrigineAutomatique = true;
    m.ActiverRangementAuto = true;
    m.RangementSuivantX = 200;
    m.RangementSuivantY = 50;
    m.MmToOrigineX1 = m.MmToOrigineY1 = m.MmToOrigineX2 = m.MmToOrigineY2 = 2;
    m.TempoChauffe = 2;
    return m;
}

}  // namespace korvane::test
