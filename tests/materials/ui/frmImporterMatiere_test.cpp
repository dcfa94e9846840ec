// The import dialog shown modally and answered through its controls: the list
// of the other machines' materials, the proposed name refused, the ways out.

#include <QAbstractItemView>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "base_matieres_test.h"
#include "materials/ui/frmImporterMatiere.h"

using namespace korvane;

class ImporterMatiereTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BaseMatieresDeTest> b;

    frmImporterMatiere& f() { return frmImporterMatiere::Instance(); }

    // Shows the dialog and runs the steps once it is up; true when imported.
    bool Afficher(std::function<void()> etapes) {
        QTimer::singleShot(0, std::move(etapes));
        return frmImporterMatiere::Afficher();
    }

private slots:
    void init() { b = std::make_unique<test::BaseMatieresDeTest>(); }
    void cleanup() {
        frmImporterMatiere::Decharger();
        b.reset();
    }

    void listeNomProposeEtSorties() {
        // The proposed name is the source's own: refused with 209, the dialog stays.
        bool ouverteApres209 = false;
        const bool importee = Afficher([&] {
            QCOMPARE(f().windowTitle(), "Importer une matière d'une autre table");
            QCOMPARE(f().comboMatieresImport->count(), 2);
            QCOMPARE(f().comboMatieresImport->itemText(0), "Mousse (machine : M), 4mm/s, 45%, S(V) 1.2mm, S(V/2) 2.4mm");
            QCOMPARE(f().txtNouveauNom->text(), "Mousse");
            QCOMPARE(f().txtNouveauNom->cursorPosition(), 6);
            QVERIFY(!f().txtNouveauNom->hasSelectedText());
            QTest::keyClick(f().txtNouveauNom, Qt::Key_Return);
            ouverteApres209 = f().isVisible();
            QTest::keyClicks(f().txtNouveauNom, "2");
            QTest::keyClick(f().txtNouveauNom, Qt::Key_Return);
        });
        QVERIFY(importee);
        QVERIFY(ouverteApres209);
        QCOMPARE(b->d.fake.boites.size(), 1u);
        QCOMPARE(b->d.fake.boites[0].prompt, Messages[209]);
        QCOMPARE(MatieresMachine[4].Nom, "Mousse2");
        QCOMPARE(MatiereUtilisee.Nom, "Mousse2");

        // Blanks only, and Cancel: closed, nothing imported; the list filled afresh.
        const std::string ini = b->dossier.lire(CheminINI);
        QVERIFY(!Afficher([&] {
            QCOMPARE(f().txtNouveauNom->text(), "Mousse");
            f().txtNouveauNom->setText("   ");
            QTest::mouseClick(f().cmdValider, Qt::LeftButton);
        }));
        QVERIFY(!Afficher([&] {
            f().txtNouveauNom->setText("Autre");
            QTest::mouseClick(f().cmdAnnuler, Qt::LeftButton);
        }));
        QCOMPARE(b->dossier.lire(CheminINI), ini);
        QCOMPARE(MatieresMachine.UBound(), 4);
        QCOMPARE(b->d.fake.boites.size(), 1u);
    }

    // A long entry is seen whole, in the box and in its list: the window grows to it.
    void lesEntreesTiennentDansLaListe() {
        MatieresAutresMachines[1].Nom = "Polystyrène extrudé haute densité";
        MatieresAutresMachines[1].Machine = "Atelier1";
        MatieresAutresMachines[1].VitesseDecoupe = 10.25f;
        MatieresAutresMachines[1].SaigneeVDsur2 = 0.85f;
        // Measured while shown, checked once closed (a failed check leaves no dialog open).
        QString entree;
        int texte = 0, liste = 0, vue = 0, droiteListe = 0, droiteAnnuler = 0, droiteValider = 0, gaucheAnnuler = 0,
            droiteNom = 0, fenetre = 0;
        QVERIFY(!Afficher([&] {
            QComboBox* c = f().comboMatieresImport;
            entree = c->itemText(0);
            texte = c->fontMetrics().horizontalAdvance(entree);
            liste = c->width();
            vue = c->view()->minimumWidth();
            droiteListe = c->geometry().right();
            droiteAnnuler = f().cmdAnnuler->geometry().right();
            gaucheAnnuler = f().cmdAnnuler->x();
            droiteValider = f().cmdValider->geometry().right();
            droiteNom = f().txtNouveauNom->geometry().right();
            fenetre = f().width();
            f().reject();
        }));
        QVERIFY(entree.endsWith("S(V/2) 0.85mm"));
        QVERIFY2(texte + 30 <= liste, qPrintable(QString("%1 + 30 > %2").arg(texte).arg(liste)));
        QVERIFY(vue >= texte);
        QVERIFY(droiteListe < fenetre);
        QVERIFY(droiteAnnuler < fenetre);
        QVERIFY(droiteValider < gaucheAnnuler);
        QVERIFY(droiteNom < fenetre);
    }

    void texteAnglais() {
        Langue = "English";
        QVERIFY(!Afficher([&] {
            QCOMPARE(f().windowTitle(), "Import material from another table");
            QCOMPARE(f().cmdValider->text(), "Save the name");
            f().reject();
        }));
    }
};

QTEST_MAIN(ImporterMatiereTest)
#include "frmImporterMatiere_test.moc"
