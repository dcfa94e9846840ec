/*
 * Turns the choices of the test area into per-axis step counts, and runs a test move. Increment
 * moves take 1, 10 or 100 and place it on X1, Y1, X2, Y2 by each side's direction option,
 * converting millimetres through PasDepuisMm. Value moves take the typed amounts. A count that
 * CLngOpt cannot make is refused with a message. ExecuterMouvementTest wraps the hand move and
 * turns a motors-off stop into its own end code.
 */
#include "machine/essais_table.h"

#include "core/arrondi.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

bool StopIncrementsTest = false;
bool StopMouvementTest = false;
bool MoteursArretes = false;

namespace {

void RefuserCompte() {
    MsgBox(TexteAjoute("manu_distance_trop_grande"), vbOKOnly + vbExclamation,
           TitreAjoute("manu_distance_trop_grande"));
}

// The signed amounts of X1, Y1, X2, Y2 for one amount n along the two sides' options.
std::array<double, 4> SelonLesSens(double n, int16_t sens1, int16_t sens2) {
    std::array<double, 4> d{};
    // Each side moves one axis only. Options 0 and 1 set its Y, 2 and 3 set its X, and any other
    // value, such as 4, leaves both at 0.
    const auto cote = [n](int16_t sens, double& x, double& y) {
        switch (sens) {
            case 0: y = n; break;
            case 1: y = -n; break;
            case 2: x = -n; break;
            case 3: x = n; break;
            default: break;
        }
    };
    // For example, n = 10, sens1 = 3 and sens2 = 1 give {10, 0, 0, -10}.
    cote(sens1, d[0], d[1]);
    cote(sens2, d[2], d[3]);
    return d;
}

}  // namespace

std::optional<std::array<float, 4>> ConvertirIncrementsMmPas(int16_t increment, bool enPas, int16_t sens1,
                                                              int16_t sens2) {
    static constexpr double kIncrements[3] = {1, 10, 100};
    // An increment outside 0..2 falls back to index 0, that is, 1.
    const double n = kIncrements[increment >= 0 && increment < 3 ? increment : 0];
    const std::array<double, 4> d = SelonLesSens(n, sens1, sens2);
    std::array<float, 4> pas{};
    if (enPas) {
        for (int a = 0; a < 4; ++a) pas[a] = static_cast<float>(d[a]);
        return pas;
    }
    const auto enMm = PasDepuisMm(d);
    // When PasDepuisMm gives nothing, so does this function.
    if (!enMm) return std::nullopt;
    for (int a = 0; a < 4; ++a) pas[a] = static_cast<float>((*enMm)[a]);
    return pas;
}

std::optional<PasManu> PasIncrementsTest(int16_t increment, bool enPas, int16_t sens1, int16_t sens2) {
    const auto increments = ConvertirIncrementsMmPas(increment, enPas, sens1, sens2);
    if (!increments) return std::nullopt;
    PasManu pas{};
    for (int a = 0; a < 4; ++a) {
        // A count beyond 2^24 is no longer whole in a 32-bit float: it may round out of range.
        const auto n = CLngOpt((*increments)[a]);
        if (!n) {
            RefuserCompte();
            return std::nullopt;
        }
        pas[a] = *n;
    }
    return pas;
}

std::optional<PasManu> PasValeursTest(const std::array<double, 4>& valeurs, bool enPas) {
    // In millimetres, the result of PasDepuisMm is returned as it stands.
    if (!enPas) return PasDepuisMm(valeurs);
    PasManu pas{};
    for (int a = 0; a < 4; ++a) {
        const auto n = CLngOpt(valeurs[a]);
        if (!n) {
            RefuserCompte();
            return std::nullopt;
        }
        pas[a] = *n;
    }
    return pas;
}

int16_t ExecuterMouvementTest(const PasManu& pas, const VitessesManu& v, const bool& stop) {
    int16_t code = ExecuterMouvementManuel(pas, v, LectureFinManu::Fixe,
                                           [&stop]() -> int16_t { return stop || MoteursArretes ? FinTestArrete : 0; });
    // Only a stop caused by the motors being switched off becomes FinTestMoteursArretes. The flag
    // is cleared after the motors lose power, so the next test move does not stop at once.
    if (code == FinTestArrete && MoteursArretes) {
        MettreMoteursHorsTension();
        MoteursArretes = false;
        code = FinTestMoteursArretes;
    }
    return code;
}

}  // namespace korvane
