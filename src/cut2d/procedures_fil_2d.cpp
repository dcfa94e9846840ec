#include "cut2d/procedures_fil_2d.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/arrondi.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "cut2d/decoupe_2d.h"
#include "cut2d/deplacements_2d.h"
#include "cut2d/etat.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "machine/carte_tenue.h"
#include "machine/coupure_chauffe.h"
#include "machine/deplacement.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"
#include "machine/memoires_qtr5x.h"
#include "machine/mouvements.h"
#include "machine/ouvreur_parametres.h"
#include "machine/trajet_pas.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

int32_t CourseEnPasX1 = 0, CourseEnPasY1 = 0, CourseEnPasX2 = 0, CourseEnPasY2 = 0;
bool DirectionManuelleChangee = false;
bool ArretDeplacementManuel = false;
BarreChauffeManuelle2D BarreChauffeManu;

namespace {

constexpr int32_t Rouge = CouleurRGB(0xFF, 0, 0);
constexpr int32_t BleuFonce = CouleurRGB(0, 0, 0x80);
constexpr int32_t CouleurInchangee = -1;

// Status bits of reply byte 8.
constexpr uint8_t BoucleOriginesOuverte = 0x02;
constexpr uint8_t BoucleFinsDeCourseOuverte = 0x04;
constexpr uint8_t InterrupteurChauffeSurManu = 0x01;
constexpr uint8_t InterrupteurChauffePasSurOn = 0x08;
// Reply byte 7: the board reports the heat on.
constexpr uint8_t ChauffeSignalee = 0x10;

// Set while the heat option is put back to OFF after the link's helper has
// already stopped the wire and cut the heat (and reported): nothing is sent.
bool chauffeDejaCoupee = false;

// A procedure of the panel moves the wire: a search, a return, a parking or a
// hand move holds the board (a search chosen during a hand move runs inside it).
bool FilDeplaceParLePanneau() {
    for (const TenueCarte t : {TenueCarte::RechercheOrigine, TenueCarte::RetourOrigine, TenueCarte::Rangement,
                               TenueCarte::DeplacementManuel})
        if (CarteTenuePar(t)) return true;
    return false;
}

// The panel's close asked while the wire moves: the wire is stopped, and the
// panel goes once the last procedure that moved it has ended.
bool fermetureDemandee = false;

// One of those procedures: the board held for its lifetime; the last one to
// end closes the panel when its close was asked meanwhile.
class ProcedurePanneau {
public:
    explicit ProcedurePanneau(TenueCarte t) : tenue_(std::in_place, t) {}
    ~ProcedurePanneau() {
        tenue_.reset();
        if (!fermetureDemandee || FilDeplaceParLePanneau()) return;
        fermetureDemandee = false;
        FermerPanneauFil2D();
    }
    ProcedurePanneau(const ProcedurePanneau&) = delete;
    ProcedurePanneau& operator=(const ProcedurePanneau&) = delete;

private:
    std::optional<TenirCarte> tenue_;
};

void Message(int entree, int icone = vbCritical) {
    MsgBox(MessagesEtTitres[1][entree], vbOKOnly + icone, MessagesEtTitres[2][entree]);
}

float MmParTour(const TypeMachine& m, int axe) {
    switch (axe) {
        case AxeX1: return m.MmParTourX1;
        case AxeY1: return m.MmParTourY1;
        case AxeX2: return m.MmParTourX2;
        default: return m.MmParTourY2;
    }
}

bool AxeY(int axe) { return axe == AxeY1 || axe == AxeY2; }

// Steps of a length in mm on an axis: the product first, then the division.
double PasDe(const TypeMachine& m, int axe, double mm) { return mm * m.MicroPasParTour[axe] / MmParTour(m, axe); }

bool Deplacer(const std::array<float, 4>& d, float vitesse) {
    return DeplacerEtAttendre(d[AxeX1], d[AxeY1], d[AxeX2], d[AxeY2], vitesse, NbPasMouvementEnCours);
}

// From the released switches to the origin: away from the switches, so down
// for Y when the origin is at the top.
std::array<float, 4> VersOrigine(const TypeMachine& m, bool x, bool y) {
    const float sensY = m.OrigineEnHaut ? -1.0f : 1.0f;
    std::array<float, 4> d{};
    if (x) {
        d[AxeX1] = static_cast<float>(m.PasOrigine[AxeX1]);
        d[AxeX2] = static_cast<float>(m.PasOrigine[AxeX2]);
    }
    if (y) {
        d[AxeY1] = sensY * static_cast<float>(m.PasOrigine[AxeY1]);
        d[AxeY2] = sensY * static_cast<float>(m.PasOrigine[AxeY2]);
    }
    return d;
}

bool ChauffeManuelleAllumee() { return FenetreDecoupe2D().Choisi(GroupeFil2D::optChauffe) == 0; }

// The heat option back to OFF when the link's helper has already cut it.
void MarquerChauffeCoupee() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    if (f.Choisi(GroupeFil2D::optChauffe) != 0) return;
    chauffeDejaCoupee = true;
    f.Selectionner(GroupeFil2D::optChauffe, 1);
    chauffeDejaCoupee = false;
}

void AfficherBarre() {
    const BarreChauffeManuelle2D& b = BarreChauffeManu;
    FenetreDecoupe2D().BarreChauffeManuelle(b.Max, b.Valeur, b.Visible);
}

void CacherAvertissementFil() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil, false);
    f.DefinirEtiquette(Etiquette2D::lblAvertissementFil, "", BleuFonce);
}

// The wire panel for a return or parking procedure: its manual frames and the
// other panels hidden.
void MontrerPanneauProcedure(int texte) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    f.DefinirEtiquette(Etiquette2D::lblProcedure, Textes2D[texte], CouleurInchangee);
    f.AfficherPanneau(Panneau2D::pctValidationDecoupe, false);
    f.AfficherPanneau(Panneau2D::pctRepriseDecoupe, false);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil, false);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, false);
    f.AfficherPanneau(Panneau2D::frameFilManuel, false);
    f.AfficherPanneau(Panneau2D::frameChauffeFil, false);
    f.AfficherPanneau(Panneau2D::pctFil, true);
}

// After a move of the return or the parking: true when it ran to its end;
// otherwise its message (none for a lost link, already reported), and the
// panel hidden.
bool DeplacementAbouti(bool fait) {
    int message = 0;
    const uint8_t etat = BufferQTR5X[12];
    if (DemandeStop) {
        DemandeStop = false;
        message = 25;
    } else if (!fait) {
        message = -1;
    } else if (etat & EtatArretBoutonStop) {
        message = 25;
    } else if (etat & EtatArretOrigine) {
        message = 26;
    } else if (etat & EtatArretFinDeCourse) {
        message = 27;
    }
    if (message == 0) return true;
    if (message > 0) Message(message);
    FenetreDecoupe2D().AfficherPanneau(Panneau2D::pctFil, false);
    return false;
}

void MontrerAvertissementFil(int texte) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    f.DefinirEtiquette(Etiquette2D::lblAvertissementFil, Textes2D[texte], CouleurInchangee);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil, true);
}

// The heat-off rule on the wire panel. lblAvertissementFil also tells the
// procedures' steps: the heat off hides only the warning shown here.
class CoupureChauffePanneau final : public CoupureChauffeAffichee {
public:
    void Reinitialiser() { avertissement_ = false; }

private:
    bool ChauffeAllumee() const override { return ChauffeManuelleAllumee(); }
    void MontrerCoupure(bool due) override {
        InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
        if (due) {
            avertissement_ = true;
            f.ChauffeDevant(1);
            f.DefinirEtiquette(Etiquette2D::lblAvertissementFil, Textes2D[19], Rouge);
            f.AfficherEtiquette(Etiquette2D::lblAvertissementFil, true);
            return;
        }
        if (!avertissement_) return;
        avertissement_ = false;
        f.ChauffeDevant(0);
        CacherAvertissementFil();
    }
    bool FenetreVisible() const override { return FenetreDecoupe2D().ChauffeALEcran(); }
    bool MinuterieActive() const override { return FenetreDecoupe2D().MinuterieCoupureChauffeActive(); }
    void ActiverMinuterie(bool actif) override { FenetreDecoupe2D().ActiverMinuterieCoupureChauffe(actif); }

    bool avertissement_ = false;
};

CoupureChauffePanneau& Coupure() {
    static CoupureChauffePanneau c;
    return c;
}

}  // namespace

void ReinitialiserProceduresFil2D() {
    CourseEnPasX1 = CourseEnPasY1 = CourseEnPasX2 = CourseEnPasY2 = 0;
    DirectionManuelleChangee = false;
    ArretDeplacementManuel = false;
    BarreChauffeManu = {};
    chauffeDejaCoupee = false;
    fermetureDemandee = false;
    Coupure().Reinitialiser();
}

int16_t ControlerMachinePrete() { return VerifierInterrupteursAvantProcedure(); }

bool DemarrerProcedureFil2D(bool controle) {
    // Chosen while the panel's own procedure or hand heat holds the board, a
    // procedure keeps the link and the table its holder found at its start:
    // a refresh would read and load the board's memories under it.
    if (!CarteTenue()) {
        RafraichirUsb("KV2D");
        // The refresh offers a stop still owed: the panel shows what it left
        // before the procedure tells its own steps.
        Coupure().AfficherCoupure();
    }
    if (!InterfaceQTR5XPresente) {
        MsgBox(Messages[108], vbOKOnly + vbInformation, Titres[108]);
        return false;
    }
    if (!TableTrouveeDansQTR5X) {
        if (MsgBox(Messages[121], vbYesNo, Titres[121]) == vbYes) OuvrirParametresTables();
        return false;
    }
    // Nor does it check the switches under a procedure that drives the wire:
    // 'O' 0 would change what a search watches.
    return !controle || FilDeplaceParLePanneau() || ControlerMachinePrete() == 1;
}

int16_t PrendreOrigines(const std::string& axes, float vitesse) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const TypeMachine& m = MachineCourante;
    AnnulerPriseOrigine = false;
    NbPasMouvementEnCours = 0;
    CompteurPasQTR5X = 0;
    const bool rb4x = m.Nom == "RB4X v10";

    // The travel plus 200 mm reaches the switch wherever the carriage stands;
    // the back-off steps are 0.2 mm on large machines, 0.1 mm on the others.
    const double s = m.CourseX > 600 ? 0.2 : 0.1;
    std::array<float, 4> d{};
    std::array<int32_t, 4> b{};
    for (int a = AxeX1; a <= AxeY2; ++a) {
        const bool versLeHaut = AxeY(a) && m.OrigineEnHaut;
        const int32_t course = AxeY(a) ? m.CourseY : m.CourseX;
        const auto approche = static_cast<float>(Round(PasDe(m, a, double(course) + 200)));
        d[a] = versLeHaut ? approche : -approche;
        int32_t pas = CLngOpt(m.MicroPasParTour[a] * s / MmParTour(m, a)).value_or(1);
        if (pas == 0) pas = 1;  // a step that rounds to nothing would never release the switch
        b[a] = versLeHaut ? -pas : pas;
    }
    if (axes == "Y") d[AxeX1] = d[AxeX2] = 0;
    else if (axes == "X") d[AxeY1] = d[AxeY2] = 0;

    const auto fin = [&f](int16_t resultat, bool lienPerdu = false) {
        if (lienPerdu) EnvoyerSansRapport('O', 0, 0);
        else EnvoiBytes('O', 0, 0);
        f.Activer(Controle2D::optAnnulerNidu, true);
        return resultat;
    };
    const auto arretee = [&fin] {
        Message(25);
        return fin(OrigineArretee);
    };
    const auto finDeCourse = [&fin] {
        Message(27);
        return fin(OrigineFinDeCourse);
    };

    const int limite = rb4x ? 4 : 3;
    int passes = 0;
    int approchesSansInterrupteur = 0;
    for (;;) {
        const bool fait = Deplacer(d, vitesse);
        if (DemandeStop) {
            DemandeStop = false;
            return arretee();
        }
        if (!fait) return fin(OrigineIntrouvable, true);
        if (AnnulerPriseOrigine) {
            AnnulerPriseOrigine = false;
            EnvoiBytes('O', 0, 0);
            return OrigineAnnulee;
        }
        const uint8_t etat = BufferQTR5X[12];
        if (!(etat & EtatArretOrigine)) {
            if (etat & EtatArretBoutonStop) return arretee();
            if (etat & EtatArretFinDeCourse) return finDeCourse();
            // The full approach met no switch: once more, then give up.
            if (++approchesSansInterrupteur >= 2) {
                Message(34);
                return fin(OrigineIntrouvable);
            }
            continue;
        }
        approchesSansInterrupteur = 0;

        const int16_t recherche = f.Choisi(GroupeFil2D::optNidu);
        if (recherche == 0 || recherche == 1) f.Activer(Controle2D::optAnnulerNidu, false);
        EnvoiBytes('O', 1, 0);
        if (!rb4x) d[AxeX2] = 0;
        for (const int a : {AxeY1, AxeY2, AxeX1, AxeX2}) {
            if (d[a] == 0 || !InterrupteurOrigineOuvert()) continue;
            std::array<float, 4> pas{};
            pas[a] = static_cast<float>(b[a]);
            const double deuxMm = PasDe(m, a, 2);
            int64_t recul = 0;
            for (;;) {
                bool ok = Deplacer(pas, m.VitesseDecoupeParDefaut);
                if (DemandeStop) {
                    DemandeStop = false;
                    return arretee();
                }
                if (!ok) return fin(OrigineIntrouvable, true);
                if (BufferQTR5X[12] & EtatArretBoutonStop) return arretee();
                recul += std::abs(b[a]);
                if (!(BufferQTR5X[8] & BoucleOriginesOuverte) && (BufferQTR5X[12] & EtatFinDeFlux)) {
                    // Released: one step more, and the axis is done.
                    ok = Deplacer(pas, m.VitesseDecoupeParDefaut);
                    d[a] = 0;
                    if (DemandeStop) {
                        DemandeStop = false;
                        return arretee();
                    }
                    if (!ok) return fin(OrigineIntrouvable, true);
                    if (BufferQTR5X[12] & EtatArretBoutonStop) return arretee();
                    break;
                }
                if (!(BufferQTR5X[12] & EtatFinDeFlux) && (BufferQTR5X[8] & BoucleFinsDeCourseOuverte))
                    return finDeCourse();
                if (recul > deuxMm) break;  // given up for this pass
            }
        }
        EnvoiBytes('O', 0, 0);
        if (d[AxeX1] == 0 && d[AxeY1] == 0 && d[AxeX2] == 0 && d[AxeY2] == 0) return fin(OrigineTrouvee);
        ++passes;
        if (passes == limite) {
            Message(33);
        } else if (passes > limite) {
            Message(34);
            return fin(OrigineIntrouvable);
        }
    }
}

void RechercheOrigineAxe2D(char axe) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const TypeMachine& m = MachineCourante;
    const bool x = axe == 'X';
    const Controle2D autre = x ? Controle2D::optNiduY : Controle2D::optNiduX;
    if (DecoupeEnCours2D || fermetureDemandee) {
        f.Selectionner(GroupeFil2D::optNidu, 2);
        return;
    }
    if (!(m.SwitchsActifs && m.OrigineAutomatique)) {
        MsgBox(Messages[197], vbOKOnly + vbInformation, Titres[197]);
        f.Selectionner(GroupeFil2D::optNidu, 2);
        return;
    }
    if (!DemarrerProcedureFil2D(false)) {
        f.Selectionner(GroupeFil2D::optNidu, 2);
        return;
    }
    const ProcedurePanneau procedure(TenueCarte::RechercheOrigine);
    f.Activer(autre, false);
    if (f.Choisi(GroupeFil2D::optGoManuel) == 0) f.Selectionner(GroupeFil2D::optGoManuel, 1);
    f.Activer(Controle2D::optGoManuel0, false);
    if (ControlerMachinePrete() != 1) {
        f.Activer(autre, true);
        return;
    }
    f.DefinirEtiquette(Etiquette2D::lblProcedure, Textes2D[x ? 34 : 33], CouleurInchangee);
    f.AfficherEtiquette(Etiquette2D::lblProcedure, true);
    f.DefinirEtiquette(Etiquette2D::lblAvertissementFil2, Textes2D[18], Rouge);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, true);
    DemandeStop = false;
    AnnulerPriseOrigine = false;

    if (PrendreOrigines(x ? "X" : "Y", m.VitesseDecoupeParDefaut) == OrigineTrouvee) {
        const bool fait = Deplacer(VersOrigine(m, x, !x), m.VitesseDecoupeParDefaut);
        const uint8_t etat = BufferQTR5X[12];
        const auto arretee = [&f] {
            if (ChauffeManuelleAllumee()) f.Selectionner(GroupeFil2D::optChauffe, 1);
            Message(25);
        };
        if (DemandeStop) {
            DemandeStop = false;
            arretee();
        } else if (AnnulerPriseOrigine) {
            AnnulerPriseOrigine = false;
            if (ChauffeManuelleAllumee()) EnvoiBytes('P', 1, OctetChauffe(ChauffeUtilisee));
        } else if (!fait) {
            // the link's report is shown
        } else if (etat & EtatArretBoutonStop) {
            arretee();
        } else if (etat & (EtatArretOrigine | EtatArretFinDeCourse)) {
            Message(etat & EtatArretOrigine ? 26 : 27);
            f.AfficherEtiquette(Etiquette2D::lblAvertissementFil, false);
        }
    }
    f.Activer(autre, true);
    f.Selectionner(GroupeFil2D::optNidu, 2);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, false);
    if (!f.Actif(Controle2D::optGoManuel0)) f.Activer(Controle2D::optGoManuel0, true);
}

void AnnulerRechercheOrigine2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    f.AfficherEtiquette(Etiquette2D::lblProcedure, false);
    AnnulerPriseOrigine = true;
    f.Activer(Controle2D::optNiduX, true);
    f.Activer(Controle2D::optNiduY, true);
}

void RetourOrigine2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const TypeMachine& m = MachineCourante;
    if (DecoupeEnCours2D) return;
    if (!(m.SwitchsActifs && m.OrigineAutomatique)) {
        MsgBox(Messages[197], vbOKOnly + vbInformation, Titres[197]);
        return;
    }
    if (!DemarrerProcedureFil2D(true)) return;
    const ProcedurePanneau procedure(TenueCarte::RetourOrigine);
    MontrerPanneauProcedure(11);
    if (MsgBox(MessagesEtTitres[1][23], vbYesNo, MessagesEtTitres[2][23]) != vbYes) {
        f.AfficherPanneau(Panneau2D::pctFil, false);
        return;
    }
    DemandeStop = false;
    MontrerAvertissementFil(12);
    if (PrendreOrigines("XetY", m.VitesseRapide) != OrigineTrouvee) {
        f.AfficherPanneau(Panneau2D::pctFil, false);
        return;
    }
    MontrerAvertissementFil(13);
    if (!DeplacementAbouti(Deplacer(VersOrigine(m, true, true), m.VitesseRapide))) return;
    MontrerAvertissementFil(14);
    Message(24, vbInformation);
    f.AfficherPanneau(Panneau2D::pctFil, false);
}

void RangerFil2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const TypeMachine& m = MachineCourante;
    if (DecoupeEnCours2D) return;
    if (!m.ActiverRangementAuto) {
        MsgBox(Messages[197], vbOKOnly + vbInformation, Titres[197]);
        return;
    }
    if (!DemarrerProcedureFil2D(m.SwitchsActifs)) return;
    const ProcedurePanneau procedure(TenueCarte::Rangement);
    MontrerPanneauProcedure(15);
    if (MsgBox(MessagesEtTitres[1][28], vbYesNo, MessagesEtTitres[2][28]) != vbYes) {
        f.AfficherPanneau(Panneau2D::pctFil, false);
        return;
    }
    DemandeStop = false;
    if (m.OrigineAutomatique && m.SwitchsActifs) {
        MontrerAvertissementFil(12);
        if (PrendreOrigines("XetY", m.VitesseRapide) != OrigineTrouvee) {
            f.AfficherPanneau(Panneau2D::pctFil, false);
            return;
        }
        if (!DeplacementAbouti(Deplacer(VersOrigine(m, true, true), m.VitesseRapide))) return;
    }
    MontrerAvertissementFil(16);
    // Relative to where the wire stands: the product in 32 bits, the quotient
    // kept with its fraction (the move rounds it to whole steps).
    const auto rangement = [&m](int axe, int32_t mm) {
        const auto produit = static_cast<int32_t>(int64_t(mm) * m.MicroPasParTour[axe]);
        return static_cast<float>(produit / MmParTour(m, axe));
    };
    const std::array<float, 4> d{rangement(AxeX1, m.RangementSuivantX), rangement(AxeY1, m.RangementSuivantY),
                                 rangement(AxeX2, m.RangementSuivantX), rangement(AxeY2, m.RangementSuivantY)};
    if (!DeplacementAbouti(Deplacer(d, m.VitesseRapide))) return;
    MontrerAvertissementFil(17);
    Message(29, vbInformation);
    f.AfficherPanneau(Panneau2D::pctFil, false);
}

void OuvrirPanneauFil2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    f.AfficherPanneau(Panneau2D::frameFilManuel, true);
    f.AfficherPanneau(Panneau2D::frameChauffeFil, true);
    f.AfficherEtiquette(Etiquette2D::lblProcedure, false);
    f.AfficherPanneau(Panneau2D::pctValidationDecoupe, false);
    f.AfficherPanneau(Panneau2D::pctRepriseDecoupe, false);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil, false);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, false);
    f.AfficherPanneau(Panneau2D::pctFil, true);
}

void FermerPanneauFil2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    if (!f.PanneauVisible(Panneau2D::frameChauffeFil)) {
        DemandeStop = true;  // a return or parking shows the panel: stop it
        return;
    }
    if (f.Choisi(GroupeFil2D::optGoManuel) == 0) f.Selectionner(GroupeFil2D::optGoManuel, 1);
    if (ChauffeManuelleAllumee()) f.Selectionner(GroupeFil2D::optChauffe, 1);
    if (FilDeplaceParLePanneau()) {
        // The wire still moves: a search is stopped as its STOP stops it (the
        // hand move stops above), and the panel stays until it stands still.
        const int16_t recherche = f.Choisi(GroupeFil2D::optNidu);
        if (recherche == 0 || recherche == 1) DemandeStop = true;
        fermetureDemandee = true;
        return;
    }
    // Leaving the panel stops its timer: a stop still owed is offered once more.
    RenvoyerCoupureChauffeManuelle(true);
    f.Selectionner(GroupeFil2D::optManuel, 6);
    f.AfficherPanneau(Panneau2D::frameFilManuel, false);
    f.AfficherPanneau(Panneau2D::frameChauffeFil, false);
    f.AfficherPanneau(Panneau2D::pctFil, false);
}

void ChangerDirectionManuelle2D() {
    if (FenetreDecoupe2D().Choisi(GroupeFil2D::optGoManuel) == 0) DirectionManuelleChangee = true;
}

void DeplacementManuel2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const TypeMachine& m = MachineCourante;
    if (DecoupeEnCours2D || fermetureDemandee || !DemarrerProcedureFil2D(true)) {
        f.Selectionner(GroupeFil2D::optGoManuel, 1);
        return;
    }
    const ProcedurePanneau procedure(TenueCarte::DeplacementManuel);
    const auto course = [&m](int axe, int32_t mm) {
        const auto produit = static_cast<int32_t>(int64_t(m.MicroPasParTour[axe]) * mm);
        return CLngOpt(produit / double(MmParTour(m, axe))).value_or(0);
    };
    CourseEnPasX1 = course(AxeX1, m.CourseX);
    CourseEnPasY1 = course(AxeY1, m.CourseY);
    CourseEnPasX2 = course(AxeX2, m.CourseX);
    CourseEnPasY2 = course(AxeY2, m.CourseY);
    ArretDeplacementManuel = false;
    f.DefinirEtiquette(Etiquette2D::lblProcedure, Textes2D[30], CouleurInchangee);
    f.AfficherEtiquette(Etiquette2D::lblProcedure, true);
    f.DefinirEtiquette(Etiquette2D::lblAvertissementFil2, Textes2D[18], Rouge);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, true);

    // The arrows: a 3 x 3 grid without its centre, rows from the top.
    static constexpr int SensX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int SensY[8] = {1, 1, 1, 0, 0, -1, -1, -1};
    const auto chauffer = [] {
        if (ChauffeManuelleAllumee()) EnvoiBytes('P', 1, OctetChauffe(ChauffeUtilisee));
    };
    // The move given up: its record could not be computed, or the link
    // failed (then the wire is stopped and its heat cut). Reported already.
    const auto abandonner = [&f](bool chauffeCoupee) {
        if (chauffeCoupee) MarquerChauffeCoupee();
        if (f.Choisi(GroupeFil2D::optGoManuel) == 0) f.Selectionner(GroupeFil2D::optGoManuel, 1);
        f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, false);
    };
    uint8_t etat = 0;
    for (;;) {
        DirectionManuelleChangee = false;
        const int16_t fleche = f.Choisi(GroupeFil2D::optManuel);
        if (fleche < 0 || fleche > 7) {
            abandonner(false);
            return;
        }
        const int sx = SensX[fleche], sy = SensY[fleche];
        const float v = ModeExpert(f.OptionsDecoupe().ModeNormalExpert) ? VitesseUtilisee : m.VitesseDecoupeParDefaut;
        TypeMouvement mouvement;
        CalculerMouvement(mouvement, v, v, v, sx * CourseEnPasX1, sy * CourseEnPasY1, sx * CourseEnPasX2,
                          sy * CourseEnPasY2);
        if (!MouvementValide(mouvement)) {
            SignalerMouvementImpossible(mouvement.Resultat);
            abandonner(false);
            return;
        }
        const auto echange = [](uint8_t lettre, uint8_t a, uint8_t b) {
            EnvoiBytes(lettre, a, b);
            return ResultatQTR5X == QTR5X_OK;
        };
        bool remis = echange('B', 0, 0) && echange('B', 1, 0);
        if (remis) {
            NbPasMouvementEnCours = PreparerPaquetMouvement(mouvement);
            remis = EnvoyerBufferQTR5X() == QTR5X_OK;
            if (!remis) RapportErreurQTR5X(ResultatQTR5X, "DeplacementManuel2D");
        }
        remis = remis && echange('D', 128, 0) && echange('B', 128, 0);
        if (!remis) {
            ArreterEtCouperChauffeQTR5X();
            abandonner(true);
            return;
        }
        const FinAttenteQTR5X fin = AttendreArretMouvement(
            [&chauffer] {
                if (ArretDeplacementManuel) return false;
                if (DirectionManuelleChangee) {
                    EnvoiBytes('S', 0, 0);
                    chauffer();
                }
                return true;
            },
            "DeplacementManuel2D");
        if (fin == FinAttenteQTR5X::Interrompue) {
            // The user's stop: the board is told, the wait is not; unless the
            // panel is closing, which it does once the wire stands still.
            EnvoiBytes('S', 0, 0);
            chauffer();
            if (fermetureDemandee) AttendreArretMouvement([] { return true; }, "DeplacementManuel2D");
            f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, false);
            return;
        }
        if (fin == FinAttenteQTR5X::LienPerdu) {
            abandonner(true);
            return;
        }
        etat = BufferQTR5X[12];
        if (etat & (EtatArretBoutonStop | EtatArretOrigine | EtatArretFinDeCourse)) break;
    }

    if (ChauffeManuelleAllumee()) f.Selectionner(GroupeFil2D::optChauffe, 1);
    if (f.Choisi(GroupeFil2D::optGoManuel) == 0) f.Selectionner(GroupeFil2D::optGoManuel, 1);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil2, false);
    CacherAvertissementFil();
    if (etat & EtatArretBoutonStop) {
        f.AfficherEtiquette(Etiquette2D::lblProcedure, false);
        Message(35);
    } else {
        Message(etat & EtatArretOrigine ? 26 : 27);
    }
}

void ArreterDeplacementManuel2D() {
    FenetreDecoupe2D().AfficherEtiquette(Etiquette2D::lblProcedure, false);
    ArretDeplacementManuel = true;
}

void AllumerChauffeManuelle2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const auto refuser = [&f] { f.Selectionner(GroupeFil2D::optChauffe, 1); };
    if (DecoupeEnCours2D || fermetureDemandee || !DemarrerProcedureFil2D(true)) return refuser();
    EnvoiBytes('I', 0, 0);
    if (ResultatQTR5X != QTR5X_OK) return refuser();  // reported
    if (BufferQTR5X[8] & InterrupteurChauffePasSurOn) {
        MsgBox(Messages[106], vbOKOnly + vbInformation, Titres[106]);
        return refuser();
    }
    if (BufferQTR5X[8] & InterrupteurChauffeSurManu) {
        MsgBox(Messages[107], vbOKOnly + vbInformation, Titres[107]);
        return refuser();
    }
    if (f.Choisi(GroupeFil2D::optGoManuel) == 0) f.Selectionner(GroupeFil2D::optGoManuel, 1);
    const int16_t recherche = f.Choisi(GroupeFil2D::optNidu);
    if (recherche == 0 || recherche == 1) f.Selectionner(GroupeFil2D::optNidu, 2);
    f.Activer(Controle2D::optGoManuel0, false);
    TempsPrechauffe2D = DureePrechauffe(ChauffeUtilisee);
    BarreChauffeManu = {TempsPrechauffe2D, 0, true};
    AfficherBarre();
    f.DefinirEtiquette(Etiquette2D::lblAvertissementFil, Textes2D[20], Rouge);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementFil, true);
    // The heat holds the board from here to OFF.
    MarquerCarteTenue(TenueCarte::ChauffeManuelle, true);
    EnvoiBytes('P', 1, OctetChauffe(ChauffeUtilisee));
    f.ActiverMinuterieChauffeManuelle(true);
}

void CouperChauffeManuelle2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    MarquerCarteTenue(TenueCarte::ChauffeManuelle, false);
    if (!InterfaceQTR5XPresente) return;
    // Whatever table matched at the last refresh, a board present is told
    // until it reports the heat off.
    if (!chauffeDejaCoupee)
        EnvoyerJusquAEcho('P', 0, 0, [](const TamponQTR5X& r) { return r[2] == 0; }, "optChauffe_Click");
    // Given up, here or by the link's helper before: the board is owed a stop.
    ChauffeManuelleTerminee();
    f.ActiverMinuterieChauffeManuelle(false);
    if (!f.Actif(Controle2D::optGoManuel0)) f.Activer(Controle2D::optGoManuel0, true);
    BarreChauffeManu.Visible = false;
    AfficherBarre();
    CacherAvertissementFil();
    Coupure().AfficherCoupure();
}

CoupureChauffeAffichee& CoupureChauffe2D() { return Coupure(); }

void TempoChauffeManuelle2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    BarreChauffeManuelle2D& b = BarreChauffeManu;
    if (b.Max > b.Valeur) {
        EnvoyerSansRapport('I', 0, 0);
        if (ResultatQTR5X != QTR5X_OK) {
            // The board no longer answers: one report, the wire stopped and
            // its heat cut where the link allows, the heat option OFF.
            const int32_t code = ResultatQTR5X;
            ArreterEtCouperChauffeQTR5X();
            RapportErreurQTR5X(code, "TimerTempoChauffeManu_Timer");
            MarquerChauffeCoupee();
        } else if (!(BufferQTR5X[7] & ChauffeSignalee)) {
            f.Selectionner(GroupeFil2D::optChauffe, 1);
        }
        ++b.Valeur;
        AfficherBarre();
        return;
    }
    f.DefinirEtiquette(Etiquette2D::lblAvertissementFil, Textes2D[19], CouleurInchangee);
    b.Visible = false;
    AfficherBarre();
    f.Activer(Controle2D::optGoManuel0, true);
    f.ActiverMinuterieChauffeManuelle(false);
}

void ChangerChauffeFilManuel2D(int32_t valeur) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    ChauffeUtilisee = static_cast<float>(valeur / 2.0);
    BarreChauffeManu.Max = DureePrechauffe(ChauffeUtilisee);
    AfficherBarre();
    if (f.PanneauVisible(Panneau2D::pctFil) && ChauffeManuelleAllumee()) {
        const uint8_t octet = OctetChauffe(ChauffeUtilisee);
        EnvoyerJusquAEcho('P', 1, octet, [](const TamponQTR5X& r) { return r[2] == 1; },
                          "hscChauffeFilManuel_Change");
    }
}

std::string TexteChauffeCurseur2D(int32_t valeur) { return Format(valeur / 2.0, "##0.0") + " %"; }

std::string TexteVitesseCurseur2D(int32_t valeur) { return Format(valeur / 10.0, "0.0") + " mm/s"; }

}  // namespace korvane
