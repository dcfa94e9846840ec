// The whole road of a 4-axis cut, as the user goes it, on the software board
// and its virtual clock: from the chooser, a project with one breakpoint
// opened in the cutting tab, a material chosen, "Découper", the summary
// accepted, "Poursuivre la découpe" at the breakpoint; STOP during a move;
// "Annuler la découpe" at the breakpoint; and "Export Gcode".

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>

#include "core/conception4x.h"
#include "core/ui/bibliotheque_arbre.h"
#include "cut4x/nettoyage_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "design4x/commandes_cpx.h"
#include "design4x/edition_cpx.h"
#include "environnement_d4x.h"
#include "run_d4x_aide.h"
#include "aile_dense_d4x.h"
#include "machine/deplacement.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/evenements.h"
#include "platform/ui/qt/zone_dessin.h"
#include "support/carte_espionne_qt.h"
#include "support/cout_peinture.h"
#include "support/refus_pendant_run.h"

using namespace korvane;

namespace {

using test::PasPrevus;
using test::kAileLongue;
using test::ProjetAileDense;

// Every control of the window: its own enabled flag, whether it is usable
// and whether it is hidden; and the container's tab strip.
QStringList EtatControles(const frmD4X_Principale& f) {
    QStringList l;
    for (const QWidget* w : f.findChildren<QWidget*>())
        l << QStringLiteral("%1 %2%3%4")
                 .arg(w->objectName())
                 .arg(int(!w->testAttribute(Qt::WA_Disabled)))
                 .arg(int(w->isEnabled()))
                 .arg(int(w->isHidden()));
    l << QStringLiteral("onglets %1").arg(int(ConteneurKRVN::Instance().OngletsActifs()));
    return l;
}

// What the window's controls hold: the boxes' texts, the bars' values, the
// buttons' checks, the labels' texts; and the container's caption.
QStringList ValeursControles(const frmD4X_Principale& f) {
    QStringList l;
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (const auto* b = qobject_cast<const QLineEdit*>(w)) l << n + " " + b->text();
        if (const auto* b = qobject_cast<const QAbstractSlider*>(w)) l << n + " " + QString::number(b->value());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) l << n + " " + QString::number(b->isChecked());
        if (const auto* b = qobject_cast<const QLabel*>(w)) l << n + " " + b->text();
    }
    l << "legende " + ConteneurKRVN::Instance().windowTitle();
    return l;
}

// The files of a folder, settings aside, with their bytes.
std::map<std::string, std::string> FichiersDuDossier(const std::filesystem::path& dossier) {
    std::map<std::string, std::string> m;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dossier))
        if (f.is_regular_file() && f.path().extension() != ".ini")
            m[f.path().string()] = test::DossierTemporaire::lire(f.path().string());
    return m;
}

QTreeWidgetItem* Noeud(QTreeWidget* arbre, const std::string& cle) {
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        if (CleNoeud(*it) == cle) return *it;
    return nullptr;
}

// Pixels of the wire's colour that the view's transient layer shows over its
// persistent image.
int PixelsDuFil(const ZoneDessin& z) {
    const QImage affichee = z.ImageAffichee().convertToFormat(QImage::Format_RGB32);
    const QImage fond = z.Image().convertToFormat(QImage::Format_RGB32);
    const QRgb fil = qRgb(240, 136, 0);
    int n = 0;
    for (int y = 0; y < affichee.height(); ++y)
        for (int x = 0; x < affichee.width(); ++x)
            if (affichee.pixel(x, y) != fond.pixel(x, y) && affichee.pixel(x, y) == fil) ++n;
    return n;
}

// The commands other than moves, polls and the link's table checks.
QStringList Commandes(const QStringList& envois) {
    QStringList c;
    for (const QString& e : envois)
        if (!e.startsWith('D') && e != "I0" && !e.startsWith('T')) c << e;
    return c;
}

}  // namespace

class DecoupeD4XTest : public QObject, test::BancRunD4X {
    Q_OBJECT


    // The window is ready for another cut.
    void VerifierPret(frmD4X_Principale& f) {
        QVERIFY(!DecoupeD4XEnCours);
        QVERIFY(!carte->carte.ChauffeActive());
        QVERIFY(f.cmdDecouperD4X->isEnabled());
        QVERIFY(f.chkExportGcode->isEnabled());
        QVERIFY(f.cmdStopDecoupeD4X->isHidden());
        QVERIFY(f.frameArretD4X->isHidden());
        QVERIFY(ConteneurKRVN::Instance().OngletsActifs());
        QVERIFY(f.frameVueD4X->isEnabled());
        QVERIFY(f.cmdRafraichirUsbD4X->isEnabled());
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { InstallerBanc(); }
    void cleanup() {
        InstallerCommandesEdition(nullptr);
        RetirerBanc();
    }

    void decoupeAvecPointDArret() {
        frmD4X_Principale& f = Preparer();
        QVERIFY(InterfaceQTR5XPresente && TableTrouveeDansQTR5X);
        const auto depart = Positions();
        bool attendu = false, stopVisible = false, focus = false, stopCache = false;
        int lotsVus = 0;
        pendant = [&] {
            if (EtapeRunD4X == EtapeDecoupeD4X::Lot) {
                stopVisible = stopVisible || f.cmdStopDecoupeD4X->isVisible();
                // Only the heat can be changed while the wire moves: no project
                // command, no other run, no tab to leave for, no board refresh;
                // after the breakpoint as before it.
                if (f.hscChauffeDecoupe4X->isEnabled() && !f.hscVitesseBDD->isEnabled() &&
                    !f.cmdDecouperD4X->isEnabled() && !f.cmdOuvrirFichierD4X->isEnabled() &&
                    !f.cmdSettingsD4X->isEnabled() && !f.cmd4Xto2D_D4X->isEnabled() &&
                    !f.cmdNettoyageFil->isEnabled() && !ConteneurKRVN::Instance().OngletsActifs() &&
                    !f.cmdRafraichirUsbD4X->isEnabled())
                    lotsVus = std::max(lotsVus, LotEnCoursD4X);
            }
            if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && f.frameArretD4X->isVisible() && !attendu) {
                attendu = true;
                focus = f.window()->focusWidget() == f.cmdPoursuivreD4X;
                stopCache = f.lblStatusBarD4X->text() == QString::fromUtf8("Point d'arrêt");
                QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
            }
        };
        QCOMPARE(f.cmdDecouperD4X->text(), QString::fromUtf8("Découper"));
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        // The summary, accepted (the first button).
        QCOMPARE(e->d->boites.size(), 1u);
        QVERIFY(e->d->boites[0].prompt.rfind(Messages[162], 0) == 0);
        QVERIFY(attendu);
        QVERIFY(focus);
        QVERIFY(stopCache);
        QVERIFY(stopVisible);
        QCOMPARE(lotsVus, 2);
        QCOMPARE(NombreLotsSalves, 2);
        // The packets in order: heat switch test, motors, two batches, heat
        // off, the motors' delay back.
        const QStringList c = Commandes(espion->envois);
        QCOMPARE(c, (QStringList{"M3", "M1", "B0", "B1", "B128", "B0", "B1", "B128", "P0",
                                 "M3 " + QString::number(MachineCourante.DelaiAutoMoteursOff)}));
        // The carriages where the steps say.
        const auto fin = Positions();
        const auto pas = PasPrevus();
        for (int a = 0; a < 4; ++a) QCOMPARE(int64_t(fin[a] - depart[a]), pas[a]);
        VerifierPret(f);
        QCOMPARE(f.hscVitesseBDD->isEnabled(), true);
    }

    void stopPendantLaDecoupe() {
        frmD4X_Principale& f = Preparer();
        bool presse = false;
        pendant = [&] {
            if (!presse && EtapeRunD4X == EtapeDecoupeD4X::Lot && IndexSalveAtteinte >= 2) {
                presse = true;
                QTest::mouseClick(f.cmdStopDecoupeD4X, Qt::LeftButton);
            }
        };
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        QVERIFY(presse);
        QVERIFY(Commandes(espion->envois).contains("S0"));
        VerifierPret(f);
    }

    void annulerAuPointDArret() {
        frmD4X_Principale& f = Preparer();
        bool annule = false;
        pendant = [&] {
            if (!annule && EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && f.frameArretD4X->isVisible()) {
                annule = true;
                QTest::mouseClick(f.cmdAnnulerD4X, Qt::LeftButton);
            }
        };
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        QVERIFY(annule);
        // One batch only.
        QCOMPARE(Commandes(espion->envois).count("B128"), 1);
        VerifierPret(f);
    }

    // STOP, shown at the breakpoint, ends the cut there as Cancel does: no
    // further batch, the carriages where the breakpoint left them, the heat
    // off, the window ready; and a later cut runs whole, nothing of the STOP
    // left over.
    void stopAuPointDArret() {
        frmD4X_Principale& f = Preparer();
        bool presse = false, stopUtilisable = false;
        int toursApres = 0;
        std::array<int32_t, 4> auPoint{};
        pendant = [&] {
            if (EtapeRunD4X != EtapeDecoupeD4X::AttentePointArret || !f.frameArretD4X->isVisible()) return;
            if (!presse) {
                presse = true;
                auPoint = Positions();
                stopUtilisable = f.cmdStopDecoupeD4X->isVisible() && f.cmdStopDecoupeD4X->isEnabled();
                QTest::mouseClick(f.cmdStopDecoupeD4X, Qt::LeftButton);
                return;
            }
            // Still waiting a few turns on: the STOP was not read. Cancel, so
            // that the test ends.
            if (++toursApres == 5) QTest::mouseClick(f.cmdAnnulerD4X, Qt::LeftButton);
        };
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        QVERIFY(presse);
        QVERIFY(stopUtilisable);
        QCOMPARE(toursApres, 0);
        QCOMPARE(Commandes(espion->envois).count("B128"), 1);
        QCOMPARE(Positions(), auPoint);
        QVERIFY(!DemandeStop);
        QCOMPARE(f.lblStatusBarD4X->text().toStdString(), TexteAjoute("d4x_decoupe_annulee"));
        VerifierPret(f);

        // The next cut goes through both batches.
        espion->envois.clear();
        const auto depart = Positions();
        pendant = [&] {
            if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && f.frameArretD4X->isVisible())
                QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
        };
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        QCOMPARE(Commandes(espion->envois).count("B128"), 2);
        const auto fin = Positions();
        const auto pas = PasPrevus();
        for (int a = 0; a < 4; ++a) QCOMPARE(int64_t(fin[a] - depart[a]), pas[a]);
        VerifierPret(f);
    }

    // At a breakpoint the tab strip opens. A visit to the design tab, where
    // the design is changed, leaves the cutting window as the run set it:
    // every control as it was, the view on the running cut, no activation;
    // the run cuts the path it prepared. The change shows once the run has
    // ended, at once (the controls, live again, would compute from that
    // design: one the cut cannot take must not reach the computation). A
    // visit that changes nothing leaves the window as the cut's end set it.
    void visiteConceptionPendantLaDecoupe_data() {
        QTest::addColumn<bool>("symetrie");
        QTest::addColumn<int>("changement");  // 0 none, 1 the root chord, 2 a tip point deleted
        QTest::newRow("root chord") << false << 1;
        QTest::newRow("root chord, symmetry") << true << 1;
        QTest::newRow("tip point deleted") << false << 2;
        QTest::newRow("a look only") << false << 0;
    }
    void visiteConceptionPendantLaDecoupe() {
        QFETCH(bool, symetrie);
        QFETCH(int, changement);
        InstallerEditionCPX();  // the design window's boxes edit the design
        frmD4X_Principale& f = Preparer();
        if (symetrie) {
            QTest::mouseClick(f.optCoteD4X[1], Qt::LeftButton);
            QVERIFY(f.optCoteD4X[1]->isChecked());
        }
        const float corde = ConceptionCourante.CordeE;
        const float nouvelleCorde = changement == 1 ? corde + 20 : corde;
        const TypeConception4X trajet = TrajetMachineD4X;
        const auto depart = Positions();
        const auto changer = [&] {
            if (changement == 1)
                test::EnvironnementD4X::TaperEtValider(frmCPX_Principale::InstanceChargee()->txtCorde[0],
                                                       QString::number(nouvelleCorde));
            if (changement == 2) {
                // What deleting the tip's last point leaves.
                TypeConception4X& k = ConceptionCourante;
                k.PointsS.ReDimPreserve(--k.NombrePointsS);
                CalculerDimensionsProfilsCPX(k);
            }
        };
        QStringList avant, apres;
        QImage vueAvant, vueApres;
        int activations = -1, activationsApres = -2;
        bool visite = false, trajetGarde = false;
        pendant = [&] {
            if (!visite && EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && f.frameArretD4X->isVisible()) {
                visite = true;
                avant = EtatControles(f);
                vueAvant = f.pctDecoupe4X->grab().toImage();
                activations = f.NombreActivations;
                test::EnvironnementD4X::Onglet(0);
                changer();
                test::EnvironnementD4X::Onglet(1);
                apres = EtatControles(f);
                vueApres = f.pctDecoupe4X->grab().toImage();
                activationsApres = f.NombreActivations;
                trajetGarde = TrajetMachineD4X == trajet;
                QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
            }
        };
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        QVERIFY(visite);
        QCOMPARE(apres, avant);
        QVERIFY(vueApres == vueAvant);
        QCOMPARE(activationsApres, activations);
        QVERIFY(trajetGarde);
        QCOMPARE(ConceptionCourante.CordeE, nouvelleCorde);
        // The prepared cut, cut to its end; the summary the only box.
        const auto fin = Positions();
        const auto pas = PasPrevus();
        for (int a = 0; a < 4; ++a) QCOMPARE(int64_t(fin[a] - depart[a]), pas[a]);
        QCOMPARE(Commandes(espion->envois).count("B128"), 2);
        QCOMPARE(e->d->boites.size(), 1u);
        QVERIFY(!DecoupeD4XEnCours && !carte->carte.ChauffeActive());

        // The design as the cutting window holds it.
        const auto cordeVue = [&] { return symetrie ? ConceptionD4X.CordeS : ConceptionD4X.CordeE; };
        // The end said, and still shown once a changed design has been taken in
        // and what the events had pending has run.
        QCoreApplication::processEvents();
        QCOMPARE(f.lblStatusBarD4X->text().toStdString(), Messages[172]);
        if (changement == 0) {
            // The window as the cut's end set it.
            QCOMPARE(f.NombreActivations, activations);
            QVERIFY(TrajetMachineD4X == trajet);
        }
        if (changement == 2) {
            // Taken in as an entry takes it: the cut is not computed.
            QVERIFY(!ProjetD4XCharge);
            QVERIFY(f.lblDecoupeImpossible->isVisible());
            QVERIFY(!f.cmdDecouperD4X->isEnabled());
        } else {
            VerifierPret(f);
            QCOMPARE(cordeVue(), nouvelleCorde);
            QCOMPARE(f.optCoteD4X[1]->isChecked(), symetrie);
            // The wire where the cut left it, as an undisturbed end shows it:
            // its whole line in the wire's colour, not only its two end marks.
            QVERIFY2(PixelsDuFil(*f.pctDecoupe4X) > 200, qPrintable(QString::number(PixelsDuFil(*f.pctDecoupe4X))));
        }
        // As a visit to the design tab leaves it.
        const QStringList etat = EtatControles(f);
        const int n = f.NombreActivations;
        test::EnvironnementD4X::Onglet(0);
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(f.NombreActivations, n + 1);
        QCOMPARE(EtatControles(f), etat);
        if (changement != 2) QCOMPARE(cordeVue(), nouvelleCorde);
        QCOMPARE(e->d->boites.size(), 1u);
    }

    // At a breakpoint the design tab opens, and the cutting window's file
    // buttons, disabled by the run, may still be reached (a shortcut, a stale
    // state). Every command that would replace the design or write it is
    // refused with the run's box that does not wait: the design, the cutting
    // window's values, caption and enabled states stay as the run set them,
    // the file buttons stay disabled while the wire moves again, no file is
    // written up to the end, and the end leaves the window as it leaves it
    // after the same cut without the attempt.
    void remplacerOuEcrireLaConceptionPendantLaDecoupe_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("fichier");  // what the file chooser answers
        QTest::newRow("design tab: New") << "nouveau" << "";
        QTest::newRow("design tab: Open, 4-axis project") << "ouvrir" << "longue.kvx";
        QTest::newRow("design tab: Open, 2D project") << "ouvrir" << "plan.kvx";
        QTest::newRow("design tab: Open, .cpx") << "ouvrir" << "complet.cpx";
        QTest::newRow("design tab: Open, .kv") << "ouvrir" << "aile.kv";
        QTest::newRow("design tab: library, whole design") << "bibliotheque" << "longue.kvx";
        QTest::newRow("design tab: Save") << "sauver" << "";
        QTest::newRow("design tab: save as project") << "exporter 2" << "autre.kvx";
        QTest::newRow("design tab: root profile export") << "exporter 0" << "racine.dat";
        QTest::newRow("cutting window: New") << "nouveau d4x" << "";
        QTest::newRow("cutting window: Open") << "ouvrir d4x" << "longue.kvx";
        QTest::newRow("cutting window: Save as") << "enregistrer sous d4x" << "autre.kvx";
        QTest::newRow("cutting window: Save") << "enregistrer d4x" << "";
    }
    void remplacerOuEcrireLaConceptionPendantLaDecoupe() {
        QFETCH(QString, commande);
        QFETCH(QString, fichier);
        // Copies: a command let through would write over them.
        const auto copier = [this](const std::string& source, const std::string& nom) {
            std::filesystem::copy_file(source, e->dossier / nom, std::filesystem::copy_options::overwrite_existing);
            return e->dossier / nom;
        };
        const std::string donnees = KORVANE_TEST_DATA;
        const std::string projet = copier(test::kAilePointArret, "aile.kvx");
        copier(kAileLongue, "longue.kvx");
        copier(donnees + "/design4x/aile_2d.kvx", "plan.kvx");
        copier(donnees + "/anciens/complet.cpx", "complet.cpx");
        copier(donnees + "/anciens/aile.kv", "aile.kv");
        for (const char* nom : {"autre.kvx", "racine.dat"}) std::filesystem::remove(e->dossier / nom);

        // The same cut without the attempt: the window as its end leaves it.
        frmD4X_Principale* f = &Preparer(projet);
        const auto poursuivre = [&] {
            if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && f->frameArretD4X->isVisible())
                QTest::mouseClick(f->cmdPoursuivreD4X, Qt::LeftButton);
        };
        pendant = poursuivre;
        QTest::mouseClick(f->cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        const QStringList etatSansTentative = EtatControles(*f), valeursSansTentative = ValeursControles(*f);
        const QStringList commandesSansTentative = Commandes(espion->envois);

        cleanup();
        init();
        f = &Preparer(projet);
        frmCPX_Principale& c = *frmCPX_Principale::InstanceChargee();
        const TypeConception4X conception = ConceptionCourante;
        const auto fichiers = FichiersDuDossier(e->dossier.chemin());
        const auto depart = Positions();
        const auto commander = [&] {
            if (!fichier.isEmpty()) e->d->fichiers = {e->dossier / fichier.toStdString()};
            if (commande == "nouveau") QTest::mouseClick(c.cmdNouveauProjetCPX, Qt::LeftButton);
            // The open and save flyouts' buttons act on the mouse's release over them.
            if (commande == "ouvrir") {
                if (!c.chkOuvrirFichierCPX->isChecked()) c.chkOuvrirFichierCPX->click();
                QTest::mouseClick(c.cmdOuvrirProjet, Qt::LeftButton, {}, c.cmdOuvrirProjet->rect().center());
            }
            if (commande == "bibliotheque") {
                QTest::mouseClick(c.cmdRafraichirCPX, Qt::LeftButton);
                QTreeWidgetItem* n = Noeud(c.TreeBibliothequeCPX, e->dossier / fichier.toStdString());
                QVERIFY(n);
                emit c.TreeBibliothequeCPX->itemClicked(n, 0);
                QVERIFY(c.cmdImporterDepuisVisionneuseCPX[2]->isEnabled());
                e->d->fichiers.clear();
                QTest::mouseClick(c.cmdImporterDepuisVisionneuseCPX[2], Qt::LeftButton);
            }
            if (commande == "sauver") {
                QVERIFY(c.cmdSauverCPX->isEnabled());
                QTest::mouseClick(c.cmdSauverCPX, Qt::LeftButton);
            }
            if (commande.startsWith("exporter ")) {
                QPushButton* b = c.cmdSauveProfil[commande.back().digitValue()];
                if (!c.chkEnregistrerSousCPX->isChecked()) c.chkEnregistrerSousCPX->click();
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            }
            if (commande == "nouveau d4x") f->cmdNouveauProjetD4X_Click();
            if (commande == "ouvrir d4x") f->cmdOuvrirFichierD4X_Click();
            if (commande == "enregistrer sous d4x") f->cmdEnregistrerSousD4X_Click();
            if (commande == "enregistrer d4x") f->cmdActualiserEnregistrementD4X_Click();
        };
        const bool conceptionOnglet = !commande.endsWith(" d4x");
        QStringList etatAvant, etatApres, valeursAvant, valeursApres;
        std::size_t boitesAvant = 0, demandesAvant = 0;
        bool tente = false, ecritAuPoint = true, enregistrementActif = false, conceptionGardee = false;
        pendant = [&] {
            if (!tente && EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && f->frameArretD4X->isVisible()) {
                tente = true;
                etatAvant = EtatControles(*f);
                valeursAvant = ValeursControles(*f);
                boitesAvant = e->d->boites.size();
                demandesAvant = e->d->demandes.size();
                if (conceptionOnglet) test::EnvironnementD4X::Onglet(0);
                commander();
                if (conceptionOnglet) test::EnvironnementD4X::Onglet(1);
                etatApres = EtatControles(*f);
                valeursApres = ValeursControles(*f);
                conceptionGardee = ConceptionCourante == conception;
                ecritAuPoint = FichiersDuDossier(e->dossier.chemin()) != fichiers;
                QTest::mouseClick(f->cmdPoursuivreD4X, Qt::LeftButton);
            }
            // The wire moves again: no save at hand.
            if (tente && EtapeRunD4X == EtapeDecoupeD4X::Lot)
                enregistrementActif = enregistrementActif || f->cmdActualiserEnregistrementD4X->isEnabled() ||
                                      f->cmdEnregistrerSousD4X->isEnabled();
        };
        QTest::mouseClick(f->cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        QVERIFY(tente);
        QVERIFY(conceptionGardee);
        QCOMPARE(etatApres, etatAvant);
        QCOMPARE(valeursApres, valeursAvant);
        QVERIFY(!ecritAuPoint);
        QVERIFY(!enregistrementActif);
        // Said once, in the run's box, with nothing asked.
        QCOMPARE(e->d->boites.size(), boitesAvant + 1);
        QCOMPARE(e->d->boites[boitesAvant].prompt, TexteAjoute("decoupe_en_cours"));
        QVERIFY(e->d->boites[boitesAvant].sansAttendre);
        QCOMPARE(e->d->demandes.size(), demandesAvant);
        // The prepared cut, cut to its end; no file written meanwhile.
        const auto fin = Positions();
        const auto pas = PasPrevus();
        for (int a = 0; a < 4; ++a) QCOMPARE(int64_t(fin[a] - depart[a]), pas[a]);
        QCOMPARE(Commandes(espion->envois), commandesSansTentative);
        QVERIFY(FichiersDuDossier(e->dossier.chemin()) == fichiers);
        QVERIFY(ConceptionCourante == conception);
        QCOMPARE(EtatControles(*f), etatSansTentative);
        QCOMPARE(ValeursControles(*f), valeursSansTentative);
        VerifierPret(*f);
    }

    // While a run drives the wire, the container's close box and the design
    // window's way back (its tab is reachable at a breakpoint) are refused at
    // once with a message; the run goes on to its end, and nothing closes
    // or asks to save afterwards.
    void fermerPendantUnRunEstRefuse_data() {
        QTest::addColumn<int>("quand");    // 0 a batch running, 1 at the breakpoint, 2 the cleaning
        QTest::addColumn<bool>("retour");  // the design window's way back instead of the close box
        QTest::newRow("close box, batch running") << 0 << false;
        QTest::newRow("close box, breakpoint") << 1 << false;
        QTest::newRow("way back, breakpoint") << 1 << true;
        QTest::newRow("close box, cleaning") << 2 << false;
    }
    void fermerPendantUnRunEstRefuse() {
        QFETCH(int, quand);
        QFETCH(bool, retour);
        // A copy: a close let through would save over the project.
        const std::string copie = e->dossier / "aile.kvx";
        std::filesystem::copy_file(test::kAilePointArret, copie, std::filesystem::copy_options::overwrite_existing);
        frmD4X_Principale& f = Preparer(copie);
        int fins = 0;
        InstallerFinProgramme([&] { ++fins; });
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        bool tente = false, poursuivi = false;
        std::size_t boitesAvant = 0;
        pendant = [&] {
            const bool moment = quand == 0   ? EtapeRunD4X == EtapeDecoupeD4X::Lot && IndexSalveAtteinte >= 2
                                : quand == 1 ? EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret &&
                                                   f.frameArretD4X->isVisible()
                                             : EtapeRunD4X == EtapeDecoupeD4X::Nettoyage && IndexSalveAtteinte >= 1;
            if (moment && !tente) {
                tente = true;
                boitesAvant = e->d->boites.size();
                if (retour) {
                    test::EnvironnementD4X::Onglet(0);
                    QTest::mouseClick(frmCPX_Principale::InstanceChargee()->cmd4Xto2D_C4X, Qt::LeftButton);
                    test::EnvironnementD4X::Onglet(1);
                } else {
                    c.close();
                }
            }
            if (tente && !poursuivi && EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret &&
                f.frameArretD4X->isVisible()) {
                poursuivi = true;
                QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
            }
        };
        QTest::mouseClick(quand == 2 ? f.cmdNettoyageFil : f.cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        QCoreApplication::processEvents();
        test::PurgerD4X();
        InstallerFinProgramme([] {});
        QVERIFY(tente);
        // Said once, at once, with nothing else asked.
        QCOMPARE(e->d->boites.size(), boitesAvant + 1);
        QCOMPARE(e->d->boites[boitesAvant].prompt, TexteAjoute("d2d_fermeture_en_cours"));
        QCOMPARE(e->d->boites[boitesAvant].titre, TitreAjoute("d2d_fermeture_en_cours"));
        // The run went to its end: every batch of the cut sent.
        if (quand != 2) QCOMPARE(Commandes(espion->envois).count("B128"), 2);
        QCOMPARE(fins, 0);
        QCOMPARE(e->choix, 0);
        QVERIFY(ConteneurKRVN::EstCharge() && c.isVisible());
        QVERIFY(ProjetD4XCharge && ConceptionPresente);
        VerifierPret(f);
    }

    // The refusal leaves the wire alone: the container's close box clicked
    // while a long batch runs, its box left up a minute. Meanwhile the board's
    // queue never runs dry, and the cut ends when the same cut undisturbed
    // ends, every batch sent.
    void leRefusNArretePasLeFil() {
        // The virtual time from "Découper" to the end of the run.
        const auto decouper = [this](frmD4X_Principale& f) {
            const int64_t debut = carte->horloge.MaintenantNs();
            QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
            return carte->horloge.MaintenantNs() - debut;
        };
        frmD4X_Principale* f = &Preparer(kAileLongue);
        const int64_t seule = decouper(*f);
        const QStringList commandesSeule = Commandes(espion->envois);
        QCOMPARE(commandesSeule.count("B128"), 1);
        // The minute the box stays up lies well inside the batch.
        QVERIFY(seule > 3 * test::kRefusAfficheNs);

        cleanup();
        init();
        f = &Preparer(kAileLongue);
        test::RefusLaisseAffiche(e->d.fake, carte->horloge);
        test::SondeFileCarte sonde;
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        bool tente = false;
        pendant = [&] {
            if (tente || EtapeRunD4X != EtapeDecoupeD4X::Lot || IndexSalveAtteinte < 10) return;
            tente = true;
            sonde.Programmer(carte->carte, carte->horloge.MaintenantNs());
            c.close();
        };
        const int64_t refusee = decouper(*f);
        pendant = {};
        QVERIFY(tente);
        QVERIFY(c.isVisible());
        QCOMPARE(e->d->boites.back().prompt, TexteAjoute("d2d_fermeture_en_cours"));
        QCOMPARE(sonde.pris(), sonde.prevus());
        QCOMPARE(sonde.vides(), 0);
        QCOMPARE(refusee, seule);
        QCOMPARE(Commandes(espion->envois), commandesSeule);
        VerifierPret(*f);
    }

    // A dense design streams as fast as the board takes its records: a wing of
    // 2 x 20,000 points whose records last about 2 ms, cut while every paint
    // of the view costs its time on the board's clock and every exchange
    // 1 ms, as over USB. The board's queue never runs dry before the last
    // record, and the cut ends in the time the summary announced.
    void unProfilDenseNAffamePasLaCarte() {
        const std::string projet = e->dossier.ecrire("aile_dense.kvx", ProjetAileDense(20000, 100));
        MatieresMachine[1].VitesseDecoupe = 2.5f;
        frmD4X_Principale& f = Preparer(projet);
        carte->horloge.DefinirPasParEchange(1'000'000);
        test::CoutPeinture cout(*f.pctDecoupe4X, carte->horloge, test::CoutPeinture::kVueD4XNs);
        test::SondeFileCarte sonde;
        int64_t annonce = -1, flux = -1;
        int32_t dernier = 0;
        pendant = [&] {
            if (flux >= 0 || EtapeRunD4X != EtapeDecoupeD4X::Lot || IndexSalveAtteinte < 2) return;
            // The preheat is over: the board is sampled from here to the end
            // of the batch, while it runs a record before the last.
            flux = carte->horloge.MaintenantNs();
            annonce = DureeLotsSalvesD4X(LotsSalves);
            dernier = LotsSalves[1].Mouvements.UBound() + 1;
            sonde.Programmer(carte->carte, flux, annonce * 1'000'000'000, uint32_t(dernier));
        };
        const int64_t debut = carte->horloge.MaintenantNs();
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        const int64_t duree = carte->horloge.MaintenantNs() - debut;
        pendant = {};
        QVERIFY(flux >= 0);
        QCOMPARE(NombreLotsSalves, 1);
        QVERIFY(dernier > 20000);
        QCOMPARE(Commandes(espion->envois).count("B128"), 1);
        QVERIFY(cout.peintures > 0);
        qInfo("announced %lld s, cut in %.3f s, %d of %d samples with the queue empty, %d paints",
              (long long)annonce, duree / 1e9, sonde.vides(), sonde.pris(), cout.peintures);
        QCOMPARE(sonde.vides(), 0);
        // The announced time is rounded to the second.
        QVERIFY(duree <= (annonce + 1) * 1'000'000'000);
        VerifierPret(f);
    }

    void exportGcode() {
        frmD4X_Principale& f = Preparer();
        QTest::mouseClick(f.chkExportGcode, Qt::LeftButton);
        QCOMPARE(f.cmdDecouperD4X->text().toStdString(), LibelleDecoupeD4X(1));
        const std::string fichier = e->dossier / "aile.gcode";
        e->d->fichiers = {fichier};
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(fichier));
        QVERIFY(espion->envois.isEmpty());
        // The headless writer, same options, another file: the same bytes.
        const std::string temoin = e->dossier / "temoin.gcode";
        e->d->fichiers = {temoin};
        PreparerDecoupeD4X(f.Options(), true);
        QCOMPARE(test::DossierTemporaire::lire(fichier), test::DossierTemporaire::lire(temoin));
        QTest::mouseClick(f.chkExportGcode, Qt::LeftButton);
        QCOMPARE(f.cmdDecouperD4X->text(), QString::fromUtf8("Découper"));
    }
};

QTEST_MAIN(DecoupeD4XTest)
#include "frmD4X_Principale_decoupe_test.moc"
