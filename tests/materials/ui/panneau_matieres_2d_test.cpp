// The 2D window's material panel bound to a small host that carries the
// panel's controls under their names: the list and its filling, the sliders in
// both layouts, the four commands.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "base_matieres_test.h"
#include "materials/ui/frmImporterMatiere.h"
#include "materials/ui/panneau_matieres_2d.h"

using namespace korvane;

namespace {

// The controls of the 2D window's material panel, by name.
struct Hote : QWidget {
    Hote() {
        combo = Creer<QComboBox>("comboMatieres");
        for (int i = 0; i < 4; ++i) gestion[i] = Creer<QPushButton>(QString("cmdGestionMatiere_%1").arg(i));
        chauffe = Barre("hscChauffeDecoupe");
        vitesse = Barre("hscVitesseBDD");
        vitesseManuel = Barre("hscVitesseManuel");
        saignee = Barre("hscSaigneeBDD");
        etiquetteVitesse = Creer<QLabel>("lblVitesseDecoupe");
        etiquetteSaignee = Creer<QLabel>("lblValeurSaignee");
    }
    template <typename T>
    T* Creer(const QString& nom) {
        auto* c = new T(this);
        c->setObjectName(nom);
        return c;
    }
    QScrollBar* Barre(const QString& nom) {
        auto* b = Creer<QScrollBar>(nom);
        b->setOrientation(Qt::Horizontal);
        b->setTracking(false);
        return b;
    }
    QComboBox* combo;
    std::array<QPushButton*, 4> gestion;
    QScrollBar *chauffe, *vitesse, *vitesseManuel, *saignee;
    QLabel *etiquetteVitesse, *etiquetteSaignee;
};

QStringList Entrees(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

}  // namespace

class PanneauMatieres2DTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BaseMatieresDeTest> b;
    std::unique_ptr<Hote> h;
    PanneauMatieres2D* p = nullptr;
    bool expert = false;
    int16_t saigneeMaxi = 6;

    void Choisir(int i) {
        h->combo->setCurrentIndex(i);
        emit h->combo->activated(i);
    }

private slots:
    void init() {
        b = std::make_unique<test::BaseMatieresDeTest>();
        OngletActif = "KV2D";
        h = std::make_unique<Hote>();
        saigneeMaxi = 6;
        p = new PanneauMatieres2D(h.get(), [this] { return ReglagesPanneau2D{expert, saigneeMaxi}; });
        p->InitialiserCurseursChauffe2D();
        p->InitialiserCurseursVitesseSaignee2D();
    }
    void cleanup() {
        frmImporterMatiere::Decharger();
        h.reset();
        QVERIFY(PanneauMatieres2D::Installe() == nullptr);
        b.reset();
    }

    void listeEtCurseursSelonLaDisposition() {
        QCOMPARE(h->chauffe->maximum(), 160);
        QCOMPARE(h->vitesse->minimum(), 1);
        QCOMPARE(h->vitesseManuel->maximum(), 60);
        QCOMPARE(h->saignee->maximum(), 60);

        // Normal: a material stands for its heat only.
        VitesseUtilisee = 9;
        SaigneeUtilisee = 9;
        p->RemplirComboMatieres2D();
        QCOMPARE(Entrees(h->combo), (QStringList{"Par defaut - 65%", "Depron - 55.5%", "Styro - 40%", "XPS - 37.3%"}));
        QCOMPARE(h->combo->currentIndex(), 1);
        QCOMPARE(h->chauffe->value(), 111);
        QCOMPARE(ChauffeUtilisee, 55.5f);
        QCOMPARE(VitesseUtilisee, 9.0f);
        QCOMPARE(SaigneeUtilisee, 9.0f);
        QVERIFY(h->gestion[1]->isEnabled() && h->gestion[2]->isEnabled());

        // Expert: speed and kerf too, the manual speed following the speed.
        expert = true;
        p->RemplirComboMatieres2D();
        QCOMPARE(h->combo->itemText(1), "Depron - 55.5% - 3.2mm/s - 1.15mm");
        QCOMPARE(h->vitesse->value(), 32);
        QCOMPARE(h->vitesseManuel->value(), 32);
        QCOMPARE(h->etiquetteVitesse->text(), "3.2 mm/s");
        QCOMPARE(h->saignee->value(), 12);  // 11.5, halves to even
        QCOMPARE(SaigneeUtilisee, 1.2f);
        QCOMPARE(h->etiquetteSaignee->text(), "1.2 mm");
        // XPS: 37.3 % -> 75, 7.5 mm/s beyond the maximum, 0.125 mm -> 1.
        Choisir(3);
        QCOMPARE(MatiereUtilisee.Nom, "XPS");
        QCOMPARE(h->chauffe->value(), 75);
        QCOMPARE(ChauffeUtilisee, 37.5f);
        QCOMPARE(h->vitesse->value(), 60);
        QCOMPARE(VitesseUtilisee, 6.0f);
        QCOMPARE(SaigneeUtilisee, 0.1f);
        // The default material: no update, no delete.
        Choisir(0);
        QVERIFY(!h->gestion[1]->isEnabled());
        QVERIFY(!h->gestion[2]->isEnabled());

        // A name the base has lost: the default material becomes the one in use.
        MatiereUtilisee.Nom = "Disparue";
        p->RemplirComboMatieres2D();
        QCOMPARE(h->combo->currentIndex(), 0);
        QCOMPARE(MatiereUtilisee.Nom, "Par defaut");

        // Dragging rewrites the labels only; the value in use follows the Change.
        emit h->vitesse->sliderMoved(47);
        emit h->saignee->sliderMoved(25);
        QCOMPARE(h->etiquetteVitesse->text(), "4.7 mm/s");
        QCOMPARE(h->etiquetteSaignee->text(), "2.5 mm");
        QCOMPARE(VitesseUtilisee, 4.0f);
        h->vitesse->setValue(47);
        QCOMPARE(VitesseUtilisee, 4.7f);
        QCOMPARE(h->vitesseManuel->value(), 47);
    }

    // "Saignée maxi" lowered below the kerf in use (2.0 mm, 6 -> 1 mm): the
    // kerf bar moves to its new end, its label and the value in use with it.
    void saigneeMaxiAbaisseeSousLaSaignee() {
        h->saignee->setValue(20);
        QCOMPARE(SaigneeUtilisee, 2.0f);
        saigneeMaxi = 1;
        p->InitialiserCurseursVitesseSaignee2D();
        QCOMPARE(h->saignee->maximum(), 10);
        QCOMPARE(h->saignee->value(), 10);
        QCOMPARE(h->etiquetteSaignee->text(), "1.0 mm");
        QCOMPARE(SaigneeUtilisee, 1.0f);
    }

    void nouvelleEtMiseAJour() {
        // Expert: the kerf at 1.2 mm gives 1.2 and 2.4.
        expert = true;
        p->RemplirComboMatieres2D();
        h->saignee->setValue(12);
        h->vitesse->setValue(45);
        ChauffeUtilisee = 42.5f;  // the window's heat slider sets it
        b->d.fake.saisies = {"Neuve"};
        QTest::mouseClick(h->gestion[0], Qt::LeftButton);
        QCOMPARE(MatieresMachine[4], (TypeMatiere{"Neuve", 42.5f, 4.5f, 1.2f, 2.4f, "Ma machine"}));
        QCOMPARE(b->Cle("Neuve", "SaigneeVDsur2"), "2.4");
        QCOMPARE(h->combo->count(), 5);
        QCOMPARE(h->combo->currentIndex(), 4);
        QCOMPARE(MatiereUtilisee.Nom, "Neuve");
        QCOMPARE(h->chauffe->value(), 85);

        // Normal: an update stores the table's defaults beside the heat.
        expert = false;
        Choisir(2);
        ChauffeUtilisee = 44;
        QTest::mouseClick(h->gestion[1], Qt::LeftButton);
        QCOMPARE(MatieresMachine[2], (TypeMatiere{"Styro", 44, 4, 1, 2, "Ma machine"}));
        QCOMPARE(b->Cle("Styro", "VitesseDecoupe"), "4.0");
        QCOMPARE(h->combo->currentIndex(), 2);
        QCOMPARE(h->combo->itemText(2), "Styro - 44%");
        // The cut runs the update through the same command.
        p->cmdGestionMatiere_Click(1);
        p->cmdGestionMatiere_Click(7);
        QVERIFY(b->d.fake.boites.size() == 1);  // the input box of the new material only
    }

    void suppressionEtImportation() {
        // Deleting entry 3 leaves entry 2 selected and current.
        p->RemplirComboMatieres2D();
        Choisir(3);
        b->d.fake.reponses = {vbYes};
        QTest::mouseClick(h->gestion[2], Qt::LeftButton);
        QCOMPARE(b->Cle("XPS", "Machine"), "absente");
        QCOMPARE(h->combo->count(), 3);
        QCOMPARE(h->combo->currentIndex(), 2);
        QCOMPARE(MatiereUtilisee.Nom, "Styro");
        QCOMPARE(h->chauffe->value(), 80);

        // The import from the 2D window selects the new material there.
        QTimer::singleShot(0, [] {
            frmImporterMatiere& i = frmImporterMatiere::Instance();
            QCOMPARE(i.txtNouveauNom->text(), "Mousse");
            i.txtNouveauNom->setText("Mousse 2");
            QTest::keyClick(i.txtNouveauNom, Qt::Key_Return);
        });
        QTest::mouseClick(h->gestion[3], Qt::LeftButton);
        QCOMPARE(h->combo->count(), 4);
        QCOMPARE(h->combo->currentIndex(), 3);
        QCOMPARE(MatiereUtilisee, (TypeMatiere{"Mousse 2", 45, 4, 1.2f, 2.4f, "Ma machine"}));
        QCOMPARE(h->chauffe->value(), 90);
    }
};

QTEST_MAIN(PanneauMatieres2DTest)
#include "panneau_matieres_2d_test.moc"
