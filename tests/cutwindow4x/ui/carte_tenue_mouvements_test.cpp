// Whatever moves the wire in the 4-axis mode owns the board from its start to
// its end: a cut, a wire cleaning, a move of the hand-moves window, a
// calibration move of the materials window, and the wire heated by hand in
// either window. Every command the user could reach meanwhile is tried once,
// mid-motion, in the real container: the area's window cycling keys, the
// machine tables of both tabs, the link refresh, "Découper", the cleaning,
// the openers of the hand-moves and materials windows, the information
// window, the other windows' motors, heat and moves, and the ways out (back
// to the chooser from either tab, the close box, Quitter, "Valider et
// sortir"). The board gets nothing but the motion's own commands, and the
// carriages and the heat end as the same motion alone leaves them; a refused
// command says so in a box that does not wait; no other window comes
// forward, the tab bar stays as the motion set it and nothing is left half
// done.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "environnement_d4x.h"
#include "machine/carte_tenue.h"
#include "machine/manuel.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/ui/frmD4X_matieres.h"
#include "run_d4x_aide.h"

using namespace korvane;

namespace {

enum class Mouvement { Decoupe, Nettoyage, Deplacement, Tranches, ChauffeMatieres, ChauffeManuelle };

// What a command tried mid-motion must give.
enum class Refus {
    Aucun,   // nothing: a key, a disabled control, a press during the window's own move
    Tenue,   // the box that names what holds the board
    Sortie,  // the box that says the wire must be stopped before leaving
};

// The key of the box naming what holds the board during the motion.
const char* CleTenue(Mouvement m) {
    switch (m) {
        case Mouvement::Decoupe: return "decoupe_en_cours";
        case Mouvement::Nettoyage: return "carte_tenue_nettoyage";
        case Mouvement::Deplacement:
        case Mouvement::Tranches: return "carte_tenue_deplacement";
        case Mouvement::ChauffeMatieres:
        case Mouvement::ChauffeManuelle: break;
    }
    return "carte_tenue_chauffe";
}

const char* Nom(Mouvement m) {
    switch (m) {
        case Mouvement::Decoupe: return "cut";
        case Mouvement::Nettoyage: return "cleaning";
        case Mouvement::Deplacement: return "hand move";
        case Mouvement::Tranches: return "calibration move";
        case Mouvement::ChauffeMatieres: return "materials heat";
        case Mouvement::ChauffeManuelle: break;
    }
    return "hand heat";
}

// The commands, and the windows they belong to.
enum class Fenetre { Aucune, Decoupe, Conception, Mouvements, Matieres };
struct Commande {
    const char* nom;
    Fenetre fenetre;
    bool sortie;  // a way out
};
const Commande kCommandes[] = {
    {"Ctrl+Tab", Fenetre::Aucune, false},
    {"Ctrl+Shift+Tab", Fenetre::Aucune, false},
    {"cutting tab, machine tables", Fenetre::Decoupe, false},
    {"cutting tab, link refresh", Fenetre::Decoupe, false},
    {"cutting tab, Découper", Fenetre::Decoupe, false},
    {"cutting tab, cleaning", Fenetre::Decoupe, false},
    {"cutting tab, hand moves", Fenetre::Decoupe, false},
    {"cutting tab, materials", Fenetre::Decoupe, false},
    {"design tab, machine tables", Fenetre::Conception, false},
    {"design tab, information", Fenetre::Conception, false},
    {"hand moves, motors off", Fenetre::Mouvements, false},
    {"hand moves, permanent power", Fenetre::Mouvements, false},
    {"hand moves, heat ON", Fenetre::Mouvements, false},
    {"hand moves, arrow", Fenetre::Mouvements, false},
    {"materials, heat ON", Fenetre::Matieres, false},
    {"materials, permanent power", Fenetre::Matieres, false},
    {"materials, slice move", Fenetre::Matieres, false},
    {"cutting tab, back to the chooser", Fenetre::Decoupe, true},
    {"design tab, back to the chooser", Fenetre::Conception, true},
    {"container's close box", Fenetre::Aucune, true},
    {"hand moves, Quitter", Fenetre::Mouvements, true},
    {"materials, Valider et sortir", Fenetre::Matieres, true},
};

// What a command gives during a motion; nothing when the pair is no case
// (the window's own heat under its motion, the other window's share of the
// hand heat, or a way out of a heat, which switches it off).
std::optional<Refus> Attendu(Mouvement m, const Commande& c) {
    const QString nom = c.nom;
    if (c.fenetre == Fenetre::Aucune && !c.sortie) return Refus::Aucun;
    const bool run = m == Mouvement::Decoupe || m == Mouvement::Nettoyage;
    const bool chauffe = m == Mouvement::ChauffeMatieres || m == Mouvement::ChauffeManuelle;
    if (chauffe && (c.sortie || c.fenetre == Fenetre::Mouvements || c.fenetre == Fenetre::Matieres))
        return std::nullopt;
    // A cut or a cleaning leaves its window's buttons disabled but its heat bar.
    if (run && c.fenetre == Fenetre::Decoupe) return Refus::Aucun;
    if (c.sortie) return Refus::Sortie;
    if (m == Mouvement::Deplacement && c.fenetre == Fenetre::Mouvements) {
        if (nom.endsWith("heat ON")) return std::nullopt;  // heating under its own move
        // The motor buttons wait for the move's end; a press is ignored.
        return Refus::Aucun;
    }
    if (m == Mouvement::Tranches && c.fenetre == Fenetre::Matieres) {
        if (nom.endsWith("heat ON")) return std::nullopt;
        if (nom.endsWith("slice move")) return Refus::Aucun;  // disabled under its own move
    }
    return Refus::Tenue;
}

// What a motion left: the board's commands but the polls, the carriages'
// moves, the heat.
struct Bilan {
    QStringList commandes;
    std::array<int64_t, 4> deplacements{};
    bool chauffe = false;
    int octetChauffe = 0;
};

// What the try saw.
struct Essai {
    bool fait = false;
    QMdiSubWindow* activeAvant = nullptr;
    QMdiSubWindow* activeApres = nullptr;
    int ongletAvant = -1, ongletApres = -1;
    bool ongletsAvant = false, ongletsApres = false;
    std::string legendeAvant, legendeApres;
    bool fenetreMotionVisible = true;  // the window driving the motion, after the try
    std::vector<DialoguesScriptes::Boite> boites;
    QStringList modales;  // windows that opened modally
};

}  // namespace

class CarteTenueMouvementsTest : public QObject, test::BancRunD4X {
    Q_OBJECT

    static inline std::map<Mouvement, Bilan> references;

    frmD4X_MouvementsManuels& Mouvements() { return frmD4X_MouvementsManuels::Instance(); }
    frmD4X_matieres& Matieres() { return frmD4X_matieres::Instance(); }

    // Ctrl+Tab or Ctrl+Shift+Tab typed in the window in front.
    static void Cycler(bool arriere) {
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QWidget* cible = QApplication::focusWidget();
        QMdiSubWindow* active = c.zoneEnfants->activeSubWindow();
        if (active && (!cible || !active->isAncestorOf(cible))) cible = active->widget();
        if (!cible) cible = c.zoneEnfants;
        const Qt::KeyboardModifiers m = arriere ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        const Qt::Key k = arriere ? Qt::Key_Backtab : Qt::Key_Tab;
        QTest::keyPress(cible, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(cible, k, m);
        QTest::keyRelease(cible, k, m);
        if (arriere) QTest::keyRelease(cible, Qt::Key_Shift, Qt::ControlModifier);
        QTest::keyRelease(cible, Qt::Key_Control, {});
        QCoreApplication::processEvents();
    }

    void Executer(const QString& c) {
        frmD4X_Principale& f = *frmD4X_Principale::InstanceChargee();
        frmCPX_Principale& p = *frmCPX_Principale::InstanceChargee();
        if (c == "Ctrl+Tab" || c == "Ctrl+Shift+Tab") Cycler(c != "Ctrl+Tab");
        else if (c == "cutting tab, machine tables") f.cmdSettingsD4X->click();
        else if (c == "cutting tab, link refresh") f.cmdRafraichirUsbD4X->click();
        else if (c == "cutting tab, Découper") f.cmdDecouperD4X->click();
        else if (c == "cutting tab, cleaning") f.cmdNettoyageFil->click();
        else if (c == "cutting tab, hand moves") f.cmdMvtManuels->click();
        else if (c == "cutting tab, materials") f.cmdDefinirMatieres->click();
        else if (c == "design tab, machine tables") p.cmdSettingsCPX->click();
        else if (c == "design tab, information") p.cmdInformationCPX->click();
        else if (c == "hand moves, motors off") Mouvements().cmdMoteursOff->click();
        else if (c == "hand moves, permanent power") Mouvements().chkDesactiverTimeOutMoteurs->click();
        else if (c == "hand moves, heat ON") Mouvements().optChauffeManu[0]->click();
        else if (c == "hand moves, arrow") {
            // 10 mm to the right, pressed and released.
            frmD4X_MouvementsManuels& m = Mouvements();
            if (!MouvementManuelEnCours()) m.optIncrement[2]->setChecked(true);
            if (m.cmdManu1[5]->isEnabled()) {
                m.cmdManu1[5]->enfonce();
                m.cmdManu1[5]->relache();
            }
        } else if (c == "materials, heat ON") Matieres().optChauffeMatieres[0]->click();
        else if (c == "materials, permanent power") Matieres().chkDesactiverTimeOutMoteurs->click();
        else if (c == "materials, slice move") Matieres().cmdMvtTranches[2]->click();
        else if (c == "cutting tab, back to the chooser") f.cmd4Xto2D_D4X->click();
        else if (c == "design tab, back to the chooser") p.cmd4Xto2D_C4X->click();
        else if (c == "container's close box") ConteneurKRVN::Instance().close();
        else if (c == "hand moves, Quitter") Mouvements().cmdQuitter->click();
        else if (c == "materials, Valider et sortir") Matieres().cmdValiderMatieres->click();
        else qFatal("unknown command %s", qPrintable(c));
        QCoreApplication::processEvents();
    }

    // The try, with what it changed; a window that opens modally meanwhile is
    // noted and closed, so that the motion is never held.
    void Tenter(const QString& commande, Mouvement m, Essai& r) {
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        r.fait = true;
        r.activeAvant = c.zoneEnfants->activeSubWindow();
        r.ongletAvant = c.OngletAffiche();
        r.ongletsAvant = c.OngletsActifs();
        r.legendeAvant = c.LegendeOnglet(1);
        const std::size_t boites = e->d->boites.size();
        QTimer modale;
        modale.setInterval(0);
        connect(&modale, &QTimer::timeout, &modale, [&r] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                r.modales << w->objectName();
                w->close();
            }
        });
        modale.start();
        Executer(commande);
        modale.stop();
        r.activeApres = c.zoneEnfants->activeSubWindow();
        r.ongletApres = c.OngletAffiche();
        r.ongletsApres = c.OngletsActifs();
        r.legendeApres = c.LegendeOnglet(1);
        if (m == Mouvement::Deplacement || m == Mouvement::ChauffeManuelle)
            r.fenetreMotionVisible = Mouvements().isVisible();
        if (m == Mouvement::Tranches || m == Mouvement::ChauffeMatieres)
            r.fenetreMotionVisible = Matieres().isVisible();
        r.boites.assign(e->d->boites.begin() + static_cast<std::ptrdiff_t>(boites), e->d->boites.end());
    }

    // The motion from a fresh start, essai run once in its middle.
    Bilan Lancer(Mouvement m, const std::function<void()>& essai) {
        // A copy: a way out let through would save over the project.
        const std::string copie = e->dossier / "aile.kvx";
        std::filesystem::copy_file(test::kAilePointArret, copie, std::filesystem::copy_options::overwrite_existing);
        frmD4X_Principale& f = Preparer(copie);
        if (m != Mouvement::Decoupe && m != Mouvement::Nettoyage) {
            // The board found, as the cutting window's refresh finds it.
            QTest::mouseClick(f.cmdRafraichirUsbD4X, Qt::LeftButton);
            if (!InterfaceQTR5XPresente || !TableTrouveeDansQTR5X) qFatal("no board");
        }
        bool tente = false, poursuivi = false;
        int tours = 0;
        const auto essayer = [&] {
            if (tente) return;
            tente = true;
            if (essai) essai();
        };
        const auto depart = Positions();
        espion->envois.clear();
        switch (m) {
            case Mouvement::Decoupe:
            case Mouvement::Nettoyage:
                pendant = [&] {
                    if (m == Mouvement::Decoupe ? EtapeRunD4X == EtapeDecoupeD4X::Lot && IndexSalveAtteinte >= 2
                                                : EtapeRunD4X == EtapeDecoupeD4X::Nettoyage && IndexSalveAtteinte >= 1)
                        essayer();
                    if (!poursuivi && EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret &&
                        f.frameArretD4X->isVisible()) {
                        poursuivi = true;
                        QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
                    }
                };
                QTest::mouseClick(m == Mouvement::Decoupe ? f.cmdDecouperD4X : f.cmdNettoyageFil, Qt::LeftButton);
                break;
            case Mouvement::Deplacement:
            case Mouvement::Tranches:
                pendant = [&] {
                    if (MouvementManuelEnCours() && ++tours >= 5) essayer();
                };
                if (m == Mouvement::Deplacement) {
                    QTest::mouseClick(f.cmdMvtManuels, Qt::LeftButton);
                    Mouvements().optIncrement[2]->setChecked(true);  // 10 mm
                    QTest::mouseClick(Mouvements().cmdManu1[5], Qt::LeftButton);
                } else {
                    QTest::mouseClick(f.cmdDefinirMatieres, Qt::LeftButton);
                    Matieres().txtDimensionsTranches[0]->setText("7.0");
                    QTest::mouseClick(Matieres().cmdMvtTranches[2], Qt::LeftButton);  // forward 7 mm
                }
                break;
            case Mouvement::ChauffeMatieres:
            case Mouvement::ChauffeManuelle: {
                const bool matieres = m == Mouvement::ChauffeMatieres;
                QTest::mouseClick(matieres ? f.cmdDefinirMatieres : f.cmdMvtManuels, Qt::LeftButton);
                QAbstractButton* on = matieres ? static_cast<QAbstractButton*>(Matieres().optChauffeMatieres[0])
                                               : Mouvements().optChauffeManu[0];
                QAbstractButton* off = matieres ? static_cast<QAbstractButton*>(Matieres().optChauffeMatieres[1])
                                                : Mouvements().optChauffeManu[1];
                QTest::mouseClick(on, Qt::LeftButton);
                if (!ChauffeManuelleActive) qFatal("the heat did not go on");
                essayer();
                QTest::mouseClick(off, Qt::LeftButton);
                break;
            }
        }
        pendant = {};
        if (!tente) qFatal("the motion ended before the try");
        Bilan b;
        for (const QString& c : espion->envois)
            if (c != "I0") b.commandes << c;
        const auto fin = Positions();
        for (int a = 0; a < 4; ++a) b.deplacements[a] = int64_t(fin[a]) - depart[a];
        b.chauffe = carte->carte.ChauffeActive();
        b.octetChauffe = carte->carte.OctetChauffe();
        return b;
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { InstallerBanc(); }
    void cleanup() {
        RetirerBanc();
        DechargerFenetresDessus();
        ChauffeManuelleActive = false;
    }

    void rienNeSEnvoieSousUnMouvement_data() {
        QTest::addColumn<int>("mouvement");
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("refus");
        for (Mouvement m : {Mouvement::Decoupe, Mouvement::Nettoyage, Mouvement::Deplacement, Mouvement::Tranches,
                            Mouvement::ChauffeMatieres, Mouvement::ChauffeManuelle})
            for (const Commande& c : kCommandes)
                if (const auto r = Attendu(m, c))
                    QTest::addRow("%s, %s", Nom(m), c.nom) << int(m) << QString(c.nom) << int(*r);
    }
    void rienNeSEnvoieSousUnMouvement() {
        QFETCH(int, mouvement);
        QFETCH(QString, commande);
        QFETCH(int, refus);
        const auto m = Mouvement(mouvement);
        // The same motion undisturbed, once for all the rows.
        if (!references.contains(m)) {
            references[m] = Lancer(m, {});
            cleanup();
            init();
        }
        Essai r;
        const Bilan b = Lancer(m, [&] { Tenter(commande, m, r); });
        QVERIFY(r.fait);

        // Nothing forward behind the tab bar's back, the tab bar as it was.
        QCOMPARE(r.activeApres, r.activeAvant);
        QCOMPARE(r.ongletApres, r.ongletAvant);
        QCOMPARE(r.ongletsApres, r.ongletsAvant);
        QCOMPARE(r.legendeApres, r.legendeAvant);
        QVERIFY(r.fenetreMotionVisible);
        QCOMPARE(r.modales, QStringList{});
        // Refused in one box that does not wait, or nothing said.
        switch (Refus(refus)) {
            case Refus::Aucun: QCOMPARE(int(r.boites.size()), 0); break;
            case Refus::Tenue:
            case Refus::Sortie: {
                const char* cle = Refus(refus) == Refus::Tenue ? CleTenue(m) : "d2d_fermeture_en_cours";
                QCOMPARE(int(r.boites.size()), 1);
                QCOMPARE(r.boites[0].prompt, TexteAjoute(cle));
                QCOMPARE(r.boites[0].titre, TitreAjoute(cle));
                QVERIFY(r.boites[0].sansAttendre);
                break;
            }
        }
        // The motion ran as it runs alone.
        const Bilan& seul = references[m];
        QCOMPARE(b.commandes, seul.commandes);
        for (int a = 0; a < 4; ++a) QCOMPARE(b.deplacements[a], seul.deplacements[a]);
        QCOMPARE(b.chauffe, seul.chauffe);
        QCOMPARE(b.octetChauffe, seul.octetChauffe);
        // Nothing left half done: the mode stays, the chooser never opened.
        QVERIFY(ConteneurKRVN::EstCharge() && ConteneurKRVN::Instance().isVisible());
        QCOMPARE(e->choix, 0);
        QVERIFY(!CarteTenue());
    }
};

QTEST_MAIN(CarteTenueMouvementsTest)
#include "carte_tenue_mouvements_test.moc"
