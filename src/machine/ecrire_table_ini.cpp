/*
 * Writes a TypeMachine into its INI section, key by key, after checking that its name can serve as
 * a section name. EcrivainTable wraps EcrireINI and formats each value: integers with to_string,
 * flags as 1 or 0, decimals through FormatFichier with its patterns. Its ok_ flag latches the
 * first failed write, so every later key is skipped. All writes happen while one LotEcrituresINI
 * object lives.
 */
#include "machine/ecrire_table_ini.h"

#include <string>

#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/noms.h"
#include "machine/tables_predefinies.h"

namespace korvane {

namespace {

// Writes key by key and stops at the first failed write.
class EcrivainTable {
public:
    // The section name is stored once, and every key goes to it.
    explicit EcrivainTable(std::string section) : section_(std::move(section)) {}
    bool ok() const { return ok_; }

    void ecrire(const char* cle, const std::string& valeur) {
        // A return of 0 from EcrireINI counts as a failure. Once ok_ is false, EcrireINI is not
        // called again, so the keys after the failure are missing while those before it stay.
        if (ok_ && EcrireINI(section_, cle, valeur) == 0) ok_ = false;
    }
    // Integers are written by std::to_string as plain decimal digits; for example, an output
    // number 3 becomes "3".
    void entier(const char* cle, long long v) { ecrire(cle, std::to_string(v)); }
    void drapeau(const char* cle, bool v) { ecrire(cle, v ? "1" : "0"); }
    // Whole numbers: "#####0" and the other integer patterns.
    void motif(const char* cle, double v, const char* motif) { ecrire(cle, FormatFichier(v, motif)); }
    void motif(const char* cle, float v, const char* motif) { ecrire(cle, FormatFichier(v, motif)); }
    // f0 uses a pattern without decimals, f3 allows up to three and f4 up to four. The int
    // overloads widen to double so that the same pattern applies.
    void f0(const char* cle, float v) { motif(cle, v, "#####0"); }
    void f0(const char* cle, int v) { motif(cle, static_cast<double>(v), "#####0"); }
    void f3(const char* cle, float v) { motif(cle, v, "#####0.0##"); }
    void f3(const char* cle, int v) { motif(cle, static_cast<double>(v), "#####0.0##"); }
    void f4(const char* cle, float v) { motif(cle, v, "#####0.0###"); }

    // One axis: output and inversion of each signal, motor, microsteps, travel per turn.
    void axe(const char* suffixe, uint8_t dir, bool invDir, uint8_t step, bool invStep, float pas,
             int16_t micro, const char* cleTour, float parTour) {
        // The suffix is appended to each signal and motor key, so "X1" gives SortieDirX1 and
        // MicroPasX1. The travel key is passed whole because axis A uses DegParTourA.
        const std::string s = suffixe;
        entier(("SortieDir" + s).c_str(), dir);
        drapeau(("InvSignalSortieDir" + s).c_str(), invDir);
        entier(("SortieStep" + s).c_str(), step);
        drapeau(("InvSignalSortieStep" + s).c_str(), invStep);
        f0(("PasParTourMoteur" + s).c_str(), pas);
        // MicroPas is int16_t; the cast picks the int overload of f0.
        f0(("MicroPas" + s).c_str(), static_cast<int>(micro));
        f4(cleTour, parTour);
    }

private:
    std::string section_;
    bool ok_ = true;
};

}  // namespace

int16_t EcrireTableDansINI(const TypeMachine& t) {
    // A reserved name returns 1 without writing anything, so callers see success.
    if (EstNomReserve(t.Nom)) return 1;
    // A nameless section "[Machine_]" belongs to no table: the start-up erases it.
    // A name of blanks alone (a no-break space) is no name either.
    if (NomRogne(t.Nom).empty()) return -100;
    // The reader drops blanks that end a header, and the window trims the name
    // it takes from its list: a section under an untrimmed name could never be
    // found again.
    if (!NomSansCaractereInterdit(t.Nom) || NomRogne(t.Nom) != t.Nom) return -100;

    // The batch object lives until the function returns, so it spans every write below.
    const LotEcrituresINI lot;
    EcrivainTable e("Machine_" + t.Nom);
    e.axe("X1", t.SortieDirX1, t.InvSignalSortieDirX1, t.SortieStepX1, t.InvSignalSortieStepX1,
          t.PasParTourMoteurX1, t.MicroPasX1, "MmParTourX1", t.MmParTourX1);
    e.axe("X2", t.SortieDirX2, t.InvSignalSortieDirX2, t.SortieStepX2, t.InvSignalSortieStepX2,
          t.PasParTourMoteurX2, t.MicroPasX2, "MmParTourX2", t.MmParTourX2);
    e.axe("Y1", t.SortieDirY1, t.InvSignalSortieDirY1, t.SortieStepY1, t.InvSignalSortieStepY1,
          t.PasParTourMoteurY1, t.MicroPasY1, "MmParTourY1", t.MmParTourY1);
    e.axe("Y2", t.SortieDirY2, t.InvSignalSortieDirY2, t.SortieStepY2, t.InvSignalSortieStepY2,
          t.PasParTourMoteurY2, t.MicroPasY2, "MmParTourY2", t.MmParTourY2);
    // Axis A writes its rotation per turn under DegParTourA, not under a millimetre key.
    e.axe("A", t.SortieDirA, t.InvSignalSortieDirA, t.SortieStepA, t.InvSignalSortieStepA,
          t.PasParTourMoteurA, t.MicroPasA, "DegParTourA", t.DegParTourA);
    e.drapeau("InversionSignalOnOffMoteurs", t.InversionSignalOnOffMoteurs);
    e.f3("VmaxSansAccXY", t.VmaxSansAccXY);
    e.f3("VmaxAvecAccXY", t.VmaxAvecAccXY);
    e.f3("OmegaMaxSansAccA", t.OmegaMaxSansAccA);
    e.f3("OmegaMaxAvecAccA", t.OmegaMaxAvecAccA);
    e.motif("PenteAcceleration", static_cast<double>(t.PenteAcceleration), "#0");
    e.motif("FrequenceInterpolateur", static_cast<double>(t.FrequenceInterpolateur), "00000");
    e.motif("ChauffeMaxiSur100", static_cast<double>(t.ChauffeMaxiSur100), "##0");
    e.drapeau("AutoMoteursOff", t.AutoMoteursOff);
    e.motif("DelaiAutoMoteursOff", static_cast<double>(t.DelaiAutoMoteursOff), "##0");
    e.ecrire("NomAxeGcodeX1", t.NomAxeGcodeX1);
    e.ecrire("NomAxeGcodeX2", t.NomAxeGcodeX2);
    e.ecrire("NomAxeGcodeY1", t.NomAxeGcodeY1);
    e.ecrire("NomAxeGcodeY2", t.NomAxeGcodeY2);
    e.f3("VitesseDecoupeParDefaut", t.VitesseDecoupeParDefaut);
    e.f3("ChauffeParDefaut", t.ChauffeParDefaut);
    e.f3("SaigneeVDParDefaut", t.SaigneeVDParDefaut);
    e.f3("SaigneeVDsur2ParDefaut", t.SaigneeVDsur2ParDefaut);
    e.f3("VitesseRapide", t.VitesseRapide);
    // CourseX and CourseY are converted to int first, and the int overload of f3 then widens that
    // whole value to double.
    e.f3("CourseX", static_cast<int>(t.CourseX));
    e.f3("CourseY", static_cast<int>(t.CourseY));
    e.drapeau("OrigineEnHaut", t.OrigineEnHaut);
    e.drapeau("TenirCompteEpaisseurPlateauRotatif", t.TenirCompteEpaisseurPlateauRotatif);
    e.f3("MargeFilBloc", t.MargeFilBloc);
    e.f3("MargeFilPlateau", t.MargeFilPlateau);
    e.f3("MargeOrigineBloc", t.MargeOrigineBloc);
    e.f0("TempoChauffe", static_cast<int>(t.TempoChauffe));
    e.f3("EcartementY1Y2", t.EcartementY1Y2);
    e.f3("EcartementY1Plateau", t.EcartementY1Plateau);
    e.f3("EcartementPlateauY2", t.EcartementPlateauY2);
    e.f3("LongueurMaxiFil", t.LongueurMaxiFil);
    e.f3("DistanceRangementFilSousOrigine", t.DistanceRangementFilSousOrigine);
    e.f3("DistanceX1AxePlateauRotatif", t.DistanceX1AxePlateauRotatif);
    e.f3("DistanceOrigineAxePlateauRotatif", t.DistanceOrigineAxePlateauRotatif);
    e.f3("HauteurPlateauRotatif", t.HauteurPlateauRotatif);
    e.drapeau("SwitchsActifs", t.SwitchsActifs);
    e.drapeau("OrigineAutomatique", t.OrigineAutomatique);
    e.f3("MmToOrigineX1", t.MmToOrigineX1);
    e.f3("MmToOrigineX2", t.MmToOrigineX2);
    e.f3("MmToOrigineY1", t.MmToOrigineY1);
    e.f3("MmToOrigineY2", t.MmToOrigineY2);
    e.drapeau("ActiverRangementAuto", t.ActiverRangementAuto);
    e.f3("RangementSuivantX", static_cast<int>(t.RangementSuivantX));
    e.f3("RangementSuivantY", static_cast<int>(t.RangementSuivantY));
    e.motif("ChauffeNettoyage", static_cast<double>(t.ChauffeNettoyage), "####0");
    e.f3("DecalageNettoyage", static_cast<int>(t.DecalageNettoyage));
    e.f0("AttenteNettoyage", static_cast<int>(t.AttenteNettoyage));
    // OrientationX is written as "0" whatever the table holds.
    e.ecrire("OrientationX", "0");
    // 1 only when every write succeeded; otherwise -100, with the earlier keys left in the
    // section.
    return e.ok() ? 1 : -100;
}

}  // namespace korvane
