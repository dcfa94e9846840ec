// How a window of the program is built, and tested. Later windows copy this:
//  - one class per window, named as the design names it, one instance created
//    on first use through Instance() (that is the Load), closed by Decharger();
//  - every control a member named as the design names it, with that name as
//    objectName (element N of a control array: "name_N"), placed in pixels;
//  - texts from a table (in the program: in src/messages, no Qt there) applied
//    at load from Langue;
//  - handlers gather input from the controls, call the logic and show the
//    result; they are connected to signals that also fire when code sets the
//    value (textChanged, toggled, valueChanged), as the design expects;
//  - Load / Activate / Unload mapped to creation, WindowActivate and close.

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <array>
#include <charconv>

#include "messages/messages.h"
#include "platform/ui/qt/textes_fenetre_qt.h"
#include "platform/ui/qt/zone_dessin.h"

using namespace korvane;

// ---- the logic (in the program: a logic target, tested without windows) ----

namespace {

// Surface of a plate in cm², doubled for a double thickness.
double SurfacePlaque(double longueur, double largeur, bool enCentimetres, bool doublee) {
    const double facteur = enCentimetres ? 1.0 : 0.01;
    return longueur * largeur * facteur * (doublee ? 2 : 1);
}

// In the program the windows read typed numbers with core/nombres.h.
double LireValeur(const QString& t) {
    const std::string s = t.trimmed().toStdString();
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// ---- the texts (in the program: src/messages, one table per window) ----

using P = ProprieteTexte;
constexpr TexteFenetre kTextes_frmExemple[] = {
    {"", -1, P::Caption, "Plaque", "Plate"},
    {"lblLongueur", -1, P::Caption, "Longueur", "Length"},
    {"lblLargeur", -1, P::Caption, "Largeur", "Width"},
    {"chkDoublee", -1, P::Caption, "Épaisseur double", "Double thickness"},
    {"chkDoublee", -1, P::ToolTipText, "Compte deux plaques", "Counts two plates"},
    {"optUnite", 0, P::Caption, "millimètres", "millimetres"},
    {"optUnite", 1, P::Caption, "centimètres", "centimetres"},
    {"cmdFermer", -1, P::Caption, "&Fermer", "&Close"},
};

}  // namespace

// ---- the window ----

class frmExemple : public QDialog {
public:
    static frmExemple& Instance() {
        if (!instance_) {
            instance_ = new frmExemple;
            instance_->Form_Load();
        }
        return *instance_;
    }
    static bool EstChargee() { return instance_ != nullptr; }
    static void Decharger() {
        if (instance_) instance_->close();
    }

    QLabel* lblLongueur;
    QLineEdit* txtLongueur;
    QLabel* lblLargeur;
    QLineEdit* txtLargeur;
    QCheckBox* chkDoublee;
    std::array<QRadioButton*, 2> optUnite;
    QLabel* lblSurface;  // no text in the table: keeps its designed text until computed
    ZoneDessin* picApercu;
    QPushButton* cmdFermer;

    int activations = 0;
    int calculs = 0;

private:
    static inline QPointer<frmExemple> instance_;

    template <typename T>
    T* Controle(const char* nom, int x, int y, int l, int h) {
        auto* c = new T(this);
        c->setObjectName(nom);
        c->setGeometry(x, y, l, h);
        return c;
    }

    frmExemple() {
        setObjectName("frmExemple");
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(320, 200);
        setWindowTitle("Plaque");
        lblLongueur = Controle<QLabel>("lblLongueur", 8, 8, 80, 20);
        lblLongueur->setText("Longueur");
        txtLongueur = Controle<QLineEdit>("txtLongueur", 96, 8, 80, 20);
        lblLargeur = Controle<QLabel>("lblLargeur", 8, 32, 80, 20);
        lblLargeur->setText("Largeur");
        txtLargeur = Controle<QLineEdit>("txtLargeur", 96, 32, 80, 20);
        chkDoublee = Controle<QCheckBox>("chkDoublee", 8, 56, 168, 20);
        chkDoublee->setText("Épaisseur double");
        for (int i = 0; i < 2; ++i) {
            optUnite[i] = Controle<QRadioButton>(qPrintable(QString("optUnite_%1").arg(i)), 8 + 90 * i, 80, 88, 20);
            optUnite[i]->setText(i == 0 ? "millimètres" : "centimètres");
        }
        optUnite[0]->setChecked(true);
        lblSurface = Controle<QLabel>("lblSurface", 8, 104, 168, 20);
        lblSurface->setText("-");
        picApercu = Controle<ZoneDessin>("picApercu", 184, 8, 128, 128);
        cmdFermer = Controle<QPushButton>("cmdFermer", 232, 168, 80, 24);
        cmdFermer->setText("&Fermer");

        connect(txtLongueur, &QLineEdit::textChanged, this, [this] { txtLongueur_Change(); });
        connect(txtLargeur, &QLineEdit::textChanged, this, [this] { txtLongueur_Change(); });
        connect(chkDoublee, &QCheckBox::toggled, this, [this] { chkDoublee_Click(); });
        for (int i = 0; i < 2; ++i)
            connect(optUnite[i], &QRadioButton::toggled, this, [this, i](bool coche) {
                if (coche) optUnite_Click(i);  // as a Click: only the option that becomes selected
            });
        connect(cmdFermer, &QPushButton::clicked, this, [this] { close(); });
    }

    void Form_Load() {
        // In the program: AppliquerTextesFenetre(this, *TextesDeFenetre("frmXxx"), TextesEnAnglais(Langue))
        // with the table of messages/textes_fenetres.h.
        AppliquerTextesFenetre(this, kTextes_frmExemple, TextesEnAnglais(Langue));
        picApercu->Scale(0, 100, 100, 0);  // upward axis
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) ++activations;  // Form_Activate
        return QDialog::event(e);
    }

    // Unload: a handler may cancel it (a save the user cancelled, a run in progress).
    void closeEvent(QCloseEvent* e) override {
        bool annuler = false;
        Form_Unload(annuler);
        if (annuler)
            e->ignore();
        else
            e->accept();
    }
    void Form_Unload(bool& annuler) { annuler = garderOuverte; }

public:
    bool garderOuverte = false;

private:

    void txtLongueur_Change() { Calculer(); }
    void chkDoublee_Click() { Calculer(); }
    void optUnite_Click(int) { Calculer(); }

    // Gathers the input, calls the logic, shows the result.
    void Calculer() {
        ++calculs;
        const double longueur = LireValeur(txtLongueur->text());
        const double largeur = LireValeur(txtLargeur->text());
        const double s = SurfacePlaque(longueur, largeur, optUnite[1]->isChecked(), chkDoublee->isChecked());
        lblSurface->setText(QString::number(s, 'f', 1) + " cm²");
        picApercu->Cls();
        const double m = std::max({longueur, largeur, 1.0});
        picApercu->LineB(0, 0, 99 * longueur / m, 99 * largeur / m, 0);
    }
};

class ExempleFenetreTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        frmExemple::Decharger();
        QTRY_VERIFY(!frmExemple::EstChargee());
        Langue = "Francais";
    }

    void textesALaLangueDuChargement() {
        Langue = "English";
        frmExemple& f = frmExemple::Instance();
        QCOMPARE(f.windowTitle(), "Plate");
        QCOMPARE(f.findChild<QRadioButton*>("optUnite_1")->text(), "centimetres");
        QCOMPARE(f.chkDoublee->toolTip(), "Counts two plates");
        QCOMPARE(f.lblSurface->text(), "-");
        // A change of language does not touch a loaded window...
        Langue = "Francais";
        QCOMPARE(frmExemple::Instance().cmdFermer->text(), "&Close");
        // ...the next load takes it.
        frmExemple::Decharger();
        QTRY_VERIFY(!frmExemple::EstChargee());
        QCOMPARE(frmExemple::Instance().cmdFermer->text(), "&Fermer");
        QCOMPARE(frmExemple::Instance().optUnite[0]->text(), "millimètres");
    }

    void lesHandlersTournentQuandLeCodeChangeUneValeur() {
        frmExemple& f = frmExemple::Instance();
        f.txtLongueur->setText("200");
        f.txtLargeur->setText("50");
        QCOMPARE(f.lblSurface->text(), "100.0 cm²");
        f.chkDoublee->setChecked(true);
        QCOMPARE(f.lblSurface->text(), "200.0 cm²");
        const int avant = f.calculs;
        f.optUnite[1]->setChecked(true);  // one Click, for the option selected
        QCOMPARE(f.calculs, avant + 1);
        QCOMPARE(f.lblSurface->text(), "20000.0 cm²");
        // Tests drive controls by name as a user would.
        QTest::keyClicks(f.findChild<QLineEdit*>("txtLargeur"), "0");
        QCOMPARE(f.lblSurface->text(), "200000.0 cm²");
        QCOMPARE(f.picApercu->Point(10, 99), 0);  // the plate's top edge, on an upward axis
    }

    void activationEtFermeture() {
        frmExemple& f = frmExemple::Instance();
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(f.activations >= 1);
        f.garderOuverte = true;
        QTest::mouseClick(f.findChild<QPushButton*>("cmdFermer"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(frmExemple::EstChargee());
        f.garderOuverte = false;
        QTest::mouseClick(f.findChild<QPushButton*>("cmdFermer"), Qt::LeftButton);
        QTRY_VERIFY(!frmExemple::EstChargee());
    }
};

QTEST_MAIN(ExempleFenetreTest)
#include "exemple_fenetre_test.moc"
