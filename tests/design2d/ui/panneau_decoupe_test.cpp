// The cut panel of the 2D window: its opening from "Découper le projet" with
// the material question, its idle state, cancel and close cross, the kerf
// side, and the G-code export of the launch button.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <fstream>
#include <iterator>

#include "banc_decoupe_2d.h"
#include "cut2d/dessin_table.h"
#include "design2d/etat.h"
#include "platform/ui/qt/couleurs.h"
#include "shell/etat.h"

using namespace korvane;

namespace {

bool MontreImage(const QLabel* l, const QLabel* image) {
    return l->pixmap().toImage() == frmImages::Image(image).toImage();
}

}  // namespace

class PanneauDecoupeTest : public QObject {
    Q_OBJECT

private slots:
    void unProjetVideNOuvrePasLePanneau() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe();
        f.cmdDecouper->click();
        QCOMPARE(banc.Boites(), std::vector<std::string>{MessagesEtTitres[1][37]});
        QVERIFY(f.pctValidationDecoupe->isHidden());
    }

    void lePanneauSOuvreAuReposPuisSeFerme() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(100, 50, 200, 100)});
        f.cmdDecouper->click();
        QVERIFY(banc.Boites().empty());
        QVERIFY(!f.pctValidationDecoupe->isHidden());
        QVERIFY(!f.cmdAnnulerDecoupe->isHidden() && !f.imgCroixFermeDecoupe->isHidden());
        QVERIFY(f.cmdSTOP->isHidden() && f.progrbarChauffe->isHidden() && f.lblAvertissementDecoupe->isHidden());
        QCOMPARE(f.frameAnnulationStop->title().toStdString(), Textes2D[39]);
        QVERIFY(f.cmdLancerLaDecoupeKV2D->isEnabled());
        QVERIFY(!InformationDecoupe2D.empty());
        QCOMPARE(f.lblInformationDecoupe->text().toStdString(), InformationDecoupe2D);
        // A path of n points, n + 1 records; the kerf side is chosen in the
        // expert layout only.
        QCOMPARE(MouvementsDecoupe2D.Count(), TrajetFinal2D.NombrePoints + 1);
        QVERIFY(f.frameDecalage->isHidden());
        QVERIFY(test::CompterCouleur(f.pctDecoupe->ImageAffichee(), couleurs2d::Orange) > 0);

        // Cancel: the panel closed, the path, the offset path and the records gone.
        f.cmdAnnulerDecoupe->click();
        QVERIFY(f.pctValidationDecoupe->isHidden());
        QCOMPARE(TrajetFinal2D.NombrePoints, 0);
        QCOMPARE(TrajetDecale2D.NombrePoints, 0);
        QVERIFY(MouvementsDecoupe2D.empty());
        QCOMPARE(test::CompterCouleur(f.pctDecoupe->ImageAffichee(), couleurs2d::Orange), 0);
        QCOMPARE(f.pctDecoupe->Point(150, 50), couleurs2d::Bleu);

        // The close cross: dark while pressed, the same cancel when released on it.
        f.cmdDecouper->click();
        QVERIFY(!MouvementsDecoupe2D.empty());
        QTest::mousePress(f.imgCroixFermeDecoupe, Qt::LeftButton);
        QVERIFY(MontreImage(f.imgCroixFermeDecoupe, frmImages::Instance().imgCroixQuitterFoncee));
        QVERIFY(!f.pctValidationDecoupe->isHidden());
        QTest::mouseRelease(f.imgCroixFermeDecoupe, Qt::LeftButton);
        QVERIFY(MontreImage(f.imgCroixFermeDecoupe, frmImages::Instance().imgCroixFermeClair));
        QVERIFY(f.pctValidationDecoupe->isHidden());
        QVERIFY(MouvementsDecoupe2D.empty());
    }

    void leCoteDuDecalageEnModeExpert() {
        test::Banc2D banc;
        ModeNormalExpert = "Expert";
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(100, 50, 200, 100)});
        f.cmdDecouper->click();
        QVERIFY(!f.frameDecalage->isHidden());
        QVERIFY(f.optDecalage[1]->isChecked());
        QCOMPARE(DemiSaignee2D, -SaigneeUtilisee / 2);
        f.optDecalage[3]->click();
        QCOMPARE(DemiSaignee2D, SaigneeUtilisee / 2);
        QCOMPARE(MouvementsDecoupe2D.Count(), TrajetFinal2D.NombrePoints + 1);
        f.optDecalage[2]->click();
        QCOMPARE(DemiSaignee2D, 0.0f);
        QCOMPARE(test::CompterCouleur(f.pctDecoupe->ImageAffichee(), couleurs2d::Orange), 0);
    }

    // A heat that differs from the stored material asks first: Cancel stops
    // everything, Yes stores the heat in use into the material through the
    // material panel's update, and the next opening asks nothing.
    void laQuestionMatiere() {
        test::Banc2D banc;
        const TypeMatiere polystyrene{"Polystyrène", 42, 4, 1.2f, 2.4f, MachineCourante.Nom};
        MatieresMachine.push_back(polystyrene);
        MatiereUtilisee = polystyrene;
        for (const auto& [cle, valeur] : {std::pair{"ChauffeDecoupe", "42"}, {"VitesseDecoupe", "4"},
                                          {"SaigneeVD", "1.2"}, {"SaigneeVDsur2", "2.4"}})
            EcrireINI("Matiere_Polystyrène", cle, valeur);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(100, 50, 200, 100)});
        QCOMPARE(f.comboMatieres->currentIndex(), 1);
        f.hscChauffeDecoupe->setValue(100);  // 50 %
        QCOMPARE(ChauffeUtilisee, 50.0f);

        banc.d->reponses = {vbCancel};
        f.cmdDecouper->click();
        QCOMPARE(banc.Boites(), std::vector<std::string>{MessagesEtTitres[1][38]});
        QVERIFY(f.pctValidationDecoupe->isHidden());
        QCOMPARE(LireINI("Matiere_Polystyrène", "ChauffeDecoupe", ""), std::string("42"));

        banc.d->reponses = {vbYes};
        f.cmdDecouper->click();
        QVERIFY(!f.pctValidationDecoupe->isHidden());
        QCOMPARE(MatieresMachine[1].ChauffeDecoupe, 50.0f);
        QCOMPARE(std::stof(LireINI("Matiere_Polystyrène", "ChauffeDecoupe", "")), 50.0f);
        QCOMPARE(f.comboMatieres->currentText(), "Polystyrène - 50%");

        f.cmdAnnulerDecoupe->click();
        banc.d->boites.clear();
        f.cmdDecouper->click();
        QVERIFY(banc.Boites().empty());
        QVERIFY(!f.pctValidationDecoupe->isHidden());
    }

    void lExportGcode() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(100, 50, 200, 100)});
        f.cmdDecouper->click();
        f.chkExportGcode2D->setChecked(true);
        const std::string fichier = (banc.dossier.chemin() / "carre.gcode").string();
        banc.d->fichiers = {fichier};
        f.cmdLancerLaDecoupeKV2D->click();
        QCOMPARE(banc.Boites().size(), std::size_t(1));
        QVERIFY(banc.Boites()[0].rfind(Messages[168] + fichier, 0) == 0);
        std::ifstream in(fichier, std::ios::binary);
        const std::string texte{std::istreambuf_iterator<char>(in), {}};
        QVERIFY(texte.find("G93\r\n") != std::string::npos);
        QVERIFY(texte.find("G01 X") != std::string::npos);
        QVERIFY(texte.size() > 2 && texte.substr(texte.size() - 4) == "M2\r\n");
        // The panel stays open, nothing was sent anywhere.
        QVERIFY(!f.pctValidationDecoupe->isHidden());
        // A cancelled chooser writes nothing and says nothing.
        banc.d->fichiers = {""};
        f.cmdLancerLaDecoupeKV2D->click();
        QCOMPARE(banc.Boites().size(), std::size_t(1));
    }
};

QTEST_MAIN(PanneauDecoupeTest)
#include "panneau_decoupe_test.moc"
