/*
 * Builds a text listing every named field in which two machine records differ, one line per field
 * in the form "name: value in a / value in b", and returns an empty string when all of them
 * compare equal. Texte turns one value into text. One-byte integers print as numbers rather than
 * characters, containers print element by element, and everything else goes through a stream.
 * EcartsTables runs one macro per field; the macro stringizes the field's name, so a test can
 * compare the result with "" and a failure names each field that broke.
 */
#pragma once
// The fields in which two machine tables differ, named, for readable failures.

#include <cstdint>
#include <sstream>
#include <string>

#include "machine/type_machine.h"

namespace korvane::test {

namespace detail {
// The branch is picked at compile time. The container branch needs both size() and indexing, and
// it leaves std::string out so that names print whole rather than one character at a time.
template <typename T>
std::string Texte(const T& v) {
    std::ostringstream s;
    // Without the cast, a uint8_t or int8_t would be streamed as a character, so a code such as 67
    // would not read as the number 67.
    if constexpr (sizeof(T) == 1 && std::is_integral_v<T>)
        s << static_cast<int>(v);
    else if constexpr (requires { v.size(); v[0]; } && !std::is_same_v<T, std::string>) {
        // Each element is followed by a space, so {1, 2} gives "1 2 ". Elements go back through
        // Texte, which makes byte arrays print as numbers too.
        for (const auto& e : v) s << Texte(e) << ' ';
    } else {
        // Nine significant digits are enough to tell any two different floats apart, so two floats
        // that compare unequal never print the same.
        s.precision(9);
        s << v;
    }
    return s.str();
}
}  // namespace detail

// Only fields named in the list below are compared, and only through operator==. A field added to
// TypeMachine is not checked until it is added here. Lines come out in list order.
inline std::string EcartsTables(const TypeMachine& a, const TypeMachine& b) {
    std::string r;
// #champ turns the field's name into a string literal, so each line starts with the exact member
// name.
#define KORVANE_ECART(champ) \
    if (!(a.champ == b.champ)) r += #champ ": " + detail::Texte(a.champ) + " / " + detail::Texte(b.champ) + "\n";
    KORVANE_ECART(Nom) KORVANE_ECART(NumeroTable) KORVANE_ECART(ParametresFixesCarte) KORVANE_ECART(OrientationX)
    KORVANE_ECART(CodeDefinitionSortie)
    KORVANE_ECART(SortieDirX1) KORVANE_ECART(SortieDirY1) KORVANE_ECART(SortieDirX2) KORVANE_ECART(SortieDirY2)
    KORVANE_ECART(SortieDirA) KORVANE_ECART(SortieStepX1) KORVANE_ECART(SortieStepY1) KORVANE_ECART(SortieStepX2)
    KORVANE_ECART(SortieStepY2) KORVANE_ECART(SortieStepA)
    KORVANE_ECART(InvSignalSortieDirX1) KORVANE_ECART(InvSignalSortieDirY1) KORVANE_ECART(InvSignalSortieDirX2)
    KORVANE_ECART(InvSignalSortieDirY2) KORVANE_ECART(InvSignalSortieDirA) KORVANE_ECART(InvSignalSortieStepX1)
    KORVANE_ECART(InvSignalSortieStepY1) KORVANE_ECART(InvSignalSortieStepX2) KORVANE_ECART(InvSignalSortieStepY2)
    KORVANE_ECART(InvSignalSortieStepA)
    KORVANE_ECART(PasParTourMoteurX1) KORVANE_ECART(PasParTourMoteurY1) KORVANE_ECART(PasParTourMoteurX2)
    KORVANE_ECART(PasParTourMoteurY2) KORVANE_ECART(PasParTourMoteurA)
    KORVANE_ECART(MicroPasX1) KORVANE_ECART(MicroPasY1) KORVANE_ECART(MicroPasX2) KORVANE_ECART(MicroPasY2)
    KORVANE_ECART(MicroPasA) KORVANE_ECART(MicroPasParTour)
    KORVANE_ECART(MmParTourX1) KORVANE_ECART(MmParTourY1) KORVANE_ECART(MmParTourX2) KORVANE_ECART(MmParTourY2)
    KORVANE_ECART(DegParTourA) KORVANE_ECART(InversionSignalOnOffMoteurs)
    KORVANE_ECART(VmaxSansAccXY) KORVANE_ECART(VmaxAvecAccXY) KORVANE_ECART(OmegaMaxSansAccA)
    KORVANE_ECART(OmegaMaxAvecAccA) KORVANE_ECART(PenteAcceleration) KORVANE_ECART(FrequenceInterpolateur)
    KORVANE_ECART(ChauffeMaxiSur100) KORVANE_ECART(PWMmaxi0to255) KORVANE_ECART(AutoMoteursOff)
    KORVANE_ECART(DelaiAutoMoteursOff)
    KORVANE_ECART(NomAxeGcodeX1) KORVANE_ECART(NomAxeGcodeX2) KORVANE_ECART(NomAxeGcodeY1) KORVANE_ECART(NomAxeGcodeY2)
    KORVANE_ECART(CourseX) KORVANE_ECART(CourseY) KORVANE_ECART(OrigineEnHaut)
    KORVANE_ECART(TenirCompteEpaisseurPlateauRotatif) KORVANE_ECART(MargeFilPlateau) KORVANE_ECART(MargeFilBloc)
    KORVANE_ECART(MargeOrigineBloc) KORVANE_ECART(TempoChauffe) KORVANE_ECART(ChauffeParDefaut)
    KORVANE_ECART(VitesseDecoupeParDefaut) KORVANE_ECART(SaigneeVDParDefaut) KORVANE_ECART(SaigneeVDsur2ParDefaut)
    KORVANE_ECART(VitesseRapide) KORVANE_ECART(EcartementY1Y2) KORVANE_ECART(EcartementY1Plateau)
    KORVANE_ECART(EcartementPlateauY2) KORVANE_ECART(EcartementUtile) KORVANE_ECART(LongueurMaxiFil)
    KORVANE_ECART(DistanceRangementFilSousOrigine) KORVANE_ECART(DistanceOrigineAxePlateauRotatif)
    KORVANE_ECART(DistanceX1AxePlateauRotatif) KORVANE_ECART(HauteurPlateauRotatif)
    KORVANE_ECART(ChauffeNettoyage) KORVANE_ECART(DecalageNettoyage) KORVANE_ECART(AttenteNettoyage)
    KORVANE_ECART(SwitchsActifs) KORVANE_ECART(OrigineAutomatique)
    KORVANE_ECART(MmToOrigineX1) KORVANE_ECART(MmToOrigineY1) KORVANE_ECART(MmToOrigineX2) KORVANE_ECART(MmToOrigineY2)
    KORVANE_ECART(PasOrigine) KORVANE_ECART(ActiverRangementAuto) KORVANE_ECART(RangementSuivantX)
    KORVANE_ECART(RangementSuivantY)
#undef KORVANE_ECART
    return r;
}

}  // namespace korvane::test
