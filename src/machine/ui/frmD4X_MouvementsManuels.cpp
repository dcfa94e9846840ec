/*
 * Builds and runs the manual moves window as one instance, created and loaded on first use and
 * afterwards only hidden and shown again. The constructor places every control at fixed
 * coordinates and connects their signals; Form_Load then translates the captions and stacks the
 * two heat buttons. Each arrow's press and release form a pair: a continuous move starts at the
 * press and its wait lasts until the release stops it, while a fixed-distance move runs at the
 * release. The flags pressionValide_, pressionContinue_, continuEnCours_ and mouvementPropre_
 * carry a press across to its release and mark the window's own move. The heat test goes through
 * ChauffeManuelleFenetre, and leaving goes through cmdQuitter_Click, which may refuse while the
 * wire moves.
 */
#include "machine/ui/frmD4X_MouvementsManuels.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

#include <optional>

#include "core/fenetres_conception.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "machine/carte_tenue.h"
#include "machine/chauffe_decoupe_d4x.h"
#include "machine/etat.h"
#include "machine/memoires_qtr5x.h"
#include "machine/ouvreur_parametres.h"
#include "machine/ui/controles_machine.h"
#include "messages/messages.h"
#include "messages/ui/saisie_refusee.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/activation.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/fenetres_enfants.h"
#include "platform/ui/qt/groupes_options.h"

namespace korvane {

// The base handler runs first, so the button is already down when the callback starts. The
// callback runs only for the left button and only when one has been set; an empty std::function is
// skipped.
void BoutonFleche::mousePressEvent(QMouseEvent* e) {
    QPushButton::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && enfonce) enfonce();
}

// This can arrive while the press's callback is still inside a move's wait, which is how a held
// arrow's release reaches cmdManu_MouseUp.
void BoutonFleche::mouseReleaseEvent(QMouseEvent* e) {
    QPushButton::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && relache) relache();
}

namespace {

// Short converters between std::string and QString, used throughout the file.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// A typed number as the windows read it: nothing for a number beyond a
// double, never read as 0.
std::optional<double> LireNombre(const QLineEdit* t) { return LireNombreTolerant(S(t->text())); }

// Qt buttons and check boxes do not wrap their captions: the captions padded
// with blanks to wrap at given places break there instead.
void CouperLegendeAuxBlancs(QAbstractButton* b) {
    // Runs of two or more blanks become line breaks, while single blanks are kept. For example,
    // "STOP   Mouvements   +   Chauffe" becomes four lines: STOP, Mouvements, +, Chauffe.
    b->setText(b->text().trimmed().replace(QRegularExpression(" {2,}"), "\n"));
}

// Grid places (column, row) of arrows 1..8 around the centre (1, 1).
constexpr int kPlaces[9][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}};
// Index 0 is the centre, which has no arrow. Each index i matches kPlaces[i]: for example, 3 is
// "↑" at column 1, row 0, the top middle.
const char* const kFleches[9] = {"", "←", "↖", "↑", "↗", "→", "↘", "↓", "↙"};

QPixmap CroixRouge(int cote) {
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(200, 0, 0));
    g.setPen(Qt::NoPen);
    g.drawEllipse(0, 0, cote - 1, cote - 1);
    g.setPen(QPen(Qt::white, cote / 7.0, Qt::SolidLine, Qt::RoundCap));
    const double m = cote * 0.3;
    g.drawLine(QPointF(m, m), QPointF(cote - m, cote - m));
    g.drawLine(QPointF(cote - m, m), QPointF(m, cote - m));
    return p;
}

// The axes of a side: X to the right, Y upwards.
QPixmap Repere(int l, int h) {
    QPixmap p(l, h);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    // The origin sits 10 pixels in and 16 up from the bottom. For the 56×70 picture, the origin is
    // at (10, 54), the X arrow ends at (42, 54) and the Y arrow at (10, 12).
    const QPointF o(10, h - 16);
    const auto fleche = [&](QPointF bout, QPointF a, QPointF b) {
        g.drawLine(o, bout);
        g.drawLine(bout, a);
        g.drawLine(bout, b);
    };
    fleche(QPointF(l - 14, o.y()), QPointF(l - 20, o.y() - 4), QPointF(l - 20, o.y() + 4));
    fleche(QPointF(o.x(), 12), QPointF(o.x() - 4, 18), QPointF(o.x() + 4, 18));
    g.drawText(QPointF(l - 12, o.y() + 5), "X");
    g.drawText(QPointF(o.x() + 6, 12), "Y");
    return p;
}

}  // namespace

// instance_ is a QPointer, so after Decharger deletes the window it reads null, and the next call
// builds and loads a fresh one. Form_Load runs once per instance.
frmD4X_MouvementsManuels& frmD4X_MouvementsManuels::Instance() {
    if (!instance_) {
        instance_ = new frmD4X_MouvementsManuels;
        instance_->Form_Load();
    }
    return *instance_;
}

bool frmD4X_MouvementsManuels::EstChargee() { return instance_ != nullptr; }

// Deleting through a null QPointer is a no-op, so this is harmless when nothing is loaded.
void frmD4X_MouvementsManuels::Decharger() { delete instance_.data(); }

frmD4X_MouvementsManuels::frmD4X_MouvementsManuels() {
    setObjectName("frmD4X_MouvementsManuels");
    resize(640, 430);  // the opener gives it the cutting window's place and size

    frameDeplacements = Controle<QGroupBox>(this, "frameDeplacements", 8, 8, 400, 276);
    frameDeplacements->setTitle("Mouvements");
    Frame1 = Controle<QGroupBox>(frameDeplacements, "Frame1", 8, 20, 384, 150);
    Frame1->setTitle("Côté et Direction");
    // Side 1's arrow grid starts at x 12 and side 2's at x 200; each 36-pixel arrow sits on a
    // 38-pixel grid. For example, side 2's arrow 5 (→) at place (2, 1) lands at (276, 62).
    for (int cote = 1; cote <= 2; ++cote) {
        auto& fleches = cote == 1 ? cmdManu1 : cmdManu2;
        const int x0 = cote == 1 ? 12 : 200, y0 = 24;
        for (int i = 1; i <= 8; ++i) {
            auto* b = Controle<BoutonFleche>(Frame1, QString("cmdManu%1_%2").arg(cote).arg(i),
                                             x0 + 38 * kPlaces[i][0], y0 + 38 * kPlaces[i][1], 36, 36);
            b->setText(QString::fromUtf8(kFleches[i]));
            QFont f = b->font();
            f.setPointSize(f.pointSize() + 6);
            b->setFont(f);
            // Pressing an arrow leaves the focus where it was, so the distance box may still hold
            // unvalidated text when a fixed move starts.
            b->setFocusPolicy(Qt::NoFocus);
            // The captured cote and i let one pair of handlers serve all sixteen arrows.
            b->enfonce = [this, cote, i] { cmdManu_MouseDown(cote, i); };
            b->relache = [this, cote, i] { cmdManu_MouseUp(cote, i); };
            fleches[i] = b;
        }
        // The side's number sits in the centre cell of its arrow grid.
        lblCote[cote - 1] = Controle<QLabel>(Frame1, QString("lblCote_%1").arg(cote - 1), x0 + 38, y0 + 38, 36, 36);
        lblCote[cote - 1]->setText(QString::number(cote));
        lblCote[cote - 1]->setAlignment(Qt::AlignCenter);
    }
    chkMvtValeurs1egal2 = Controle<QCheckBox>(Frame1, "chkMvtValeurs1egal2", 134, 62, 62, 24);
    chkMvtValeurs1egal2->setText("1 = 2");
    imgRepere = Controle<QLabel>(Frame1, "imgRepere", 322, 40, 56, 70);
    imgRepere->setPixmap(Repere(56, 70));

    frameDistance = Controle<QGroupBox>(frameDeplacements, "frameDistance", 8, 176, 384, 90);
    frameDistance->setTitle("Distance (mm)");
    const struct {
        const char* legende;
        int x, y, l;
    } increments[7] = {{"Continu", 10, 24, 90},  {"100", 104, 24, 60}, {"10", 168, 24, 56}, {"1", 228, 24, 50},
                       {"0.1", 10, 56, 60},      {"0.01", 74, 56, 64}, {"Valeur :", 142, 56, 90}};
    for (int i = 0; i < 7; ++i) {
        optIncrement[i] = Controle<QRadioButton>(frameDistance, QString("optIncrement_%1").arg(i), increments[i].x,
                                                 increments[i].y, increments[i].l, 22);
        optIncrement[i]->setText(increments[i].legende);
    }
    optIncrement[0]->setChecked(true);
    GrouperOptions(this, optIncrement);
    txtDistanceManu = Controle<QLineEdit>(frameDistance, "txtDistanceManu", 236, 56, 80, 22);
    // The box starts with distanceEtablie_, which is put back whenever a typed distance is
    // refused.
    txtDistanceManu->setText(distanceEtablie_);
    // The filter handles the box's focus changes and typed keys in eventFilter.
    txtDistanceManu->installEventFilter(this);
    // A paste or a drop passes the box's keys; what they refuse is an input error.
    FiltrerCollages(txtDistanceManu, FiltrerToucheDecimalPositif,
                    [t = txtDistanceManu] { RefuserNombreSaisi(t); });

    frmVitesseManu = Controle<QGroupBox>(this, "frmVitesseManu", 416, 8, 216, 112);
    frmVitesseManu->setTitle("Vitesse");
    optVitesseManu[0] = Controle<QRadioButton>(frmVitesseManu, "optVitesseManu_0", 10, 24, 20, 22);
    txtVitesseChoisieManu = Controle<QLineEdit>(frmVitesseManu, "txtVitesseChoisieManu", 32, 24, 70, 22);
    txtVitesseChoisieManu->setText("4.0");
    lblUniteVitesse = Controle<QLabel>(frmVitesseManu, "lblUniteVitesse", 108, 24, 60, 22);
    lblUniteVitesse->setText("mm / s");
    optVitesseManu[1] = Controle<QRadioButton>(frmVitesseManu, "optVitesseManu_1", 10, 52, 200, 22);
    optVitesseManu[1]->setText("Vmax sans accélération");
    optVitesseManu[2] = Controle<QRadioButton>(frmVitesseManu, "optVitesseManu_2", 10, 80, 200, 22);
    optVitesseManu[2]->setText("Vmax avec accélération");
    optVitesseManu[0]->setChecked(true);
    GrouperOptions(this, optVitesseManu);

    frmChauffeTestMaxi = Controle<QGroupBox>(this, "frmChauffeTestMaxi", 416, 126, 216, 112);
    frmChauffeTestMaxi->setTitle("Chauffe du fil");
    for (int i = 0; i < 2; ++i) {
        auto* b = Controle<QPushButton>(frmChauffeTestMaxi, QString("optChauffeManu_%1").arg(i), 10, 24, 64, 30);
        b->setText(i == 0 ? "ON" : "OFF");
        b->setCheckable(true);
        optChauffeManu[i] = b;
    }
    optChauffeManu[1]->setChecked(true);
    ChoixSansFleches(GrouperOptions(this, optChauffeManu));
    hscChauffeManu = Controle<QScrollBar>(frmChauffeTestMaxi, "hscChauffeManu", 84, 28, 122, 18);
    hscChauffeManu->setOrientation(Qt::Horizontal);
    // The slider runs from 1 to 200, and PourcentChauffe halves it, giving 0.5% to 100%. The
    // starting value 2 is 1.0%, which matches the label set just below.
    hscChauffeManu->setRange(1, 200);
    hscChauffeManu->setSingleStep(1);
    hscChauffeManu->setPageStep(10);
    hscChauffeManu->setValue(2);
    // Change when the value is set or a drag ends; Scroll while dragging.
    hscChauffeManu->setTracking(false);
    lblChauffeManu = Controle<QLabel>(frmChauffeTestMaxi, "lblChauffeManu", 84, 50, 122, 20);
    lblChauffeManu->setAlignment(Qt::AlignCenter);
    lblChauffeManu->setText(Q(Format(1.0, "##0.0")) + " %");
    lblWarningManu = Controle<QLabel>(frmChauffeTestMaxi, "lblWarningManu", 10, 80, 196, 24);
    lblWarningManu->setText("LE FIL CHAUFFE");
    lblWarningManu->setAlignment(Qt::AlignCenter);
    lblWarningManu->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold;");
    // Stays hidden until the heat test turns it on.
    lblWarningManu->hide();

    cmdStopMoteurs = Controle<QPushButton>(this, "cmdStopMoteurs", 416, 246, 100, 86);
    cmdStopMoteurs->setText("  STOP   Mouvements");
    cmdStopMoteursEtChauffe = Controle<QPushButton>(this, "cmdStopMoteursEtChauffe", 524, 246, 108, 86);
    cmdStopMoteursEtChauffe->setText("STOP   Mouvements   +   Chauffe");
    cmdMoteursOff = Controle<QPushButton>(this, "cmdMoteursOff", 8, 292, 150, 40);
    cmdMoteursOff->setText("Moteurs Hors Tension");
    chkDesactiverTimeOutMoteurs = Controle<QCheckBox>(this, "chkDesactiverTimeOutMoteurs", 166, 292, 200, 40);
    chkDesactiverTimeOutMoteurs->setText(" Tension moteurs   permanente");
    lblWarningRangementFil = Controle<QLabel>(this, "lblWarningRangementFil", 8, 340, 520, 50);
    lblWarningRangementFil->setWordWrap(true);
    cmdQuitter = Controle<QPushButton>(this, "cmdQuitter", 508, 392, 92, 30);
    cmdQuitter->setText("Quitter");
    imgCroixRougeMouvementsManuels = Controle<QLabel>(this, "imgCroixRougeMouvementsManuels", 610, 396, 22, 22);
    imgCroixRougeMouvementsManuels->setPixmap(CroixRouge(22));
    imgCroixRougeMouvementsManuels->setCursor(Qt::PointingHandCursor);
    // Clicks on the red cross are caught in eventFilter.
    imgCroixRougeMouvementsManuels->installEventFilter(this);

    chauffeManuelle_ = new ChauffeManuelleFenetre(this, {optChauffeManu[0], optChauffeManu[1]}, lblWarningManu);
    for (int i = 0; i < 2; ++i)
        connect(optChauffeManu[i], &QPushButton::toggled, this, [this, i](bool coche) {
            if (coche) optChauffeManu_Click(i);
        });
    connect(hscChauffeManu, &QScrollBar::valueChanged, this, [this] { hscChauffeManu_Change(); });
    connect(hscChauffeManu, &QScrollBar::sliderMoved, this, [this](int v) { hscChauffeManu_Scroll(v); });
    // The stop buttons only raise flags, which the stop test of a fixed move reads during its
    // wait.
    connect(cmdStopMoteurs, &QPushButton::clicked, this, [this] { DemandeStopMouvements = true; });
    connect(cmdStopMoteursEtChauffe, &QPushButton::clicked, this, [this] { DemandeStopMouvementsEtChauffe = true; });
    // toggled also fires on a change made by the program, so setChecked from cmdMoteursOff_Click
    // runs this too.
    connect(chkDesactiverTimeOutMoteurs, &QCheckBox::toggled, this, [this] { chkDesactiverTimeOutMoteurs_Click(); });
    connect(cmdMoteursOff, &QPushButton::clicked, this, [this] { cmdMoteursOff_Click(); });
    connect(cmdQuitter, &QPushButton::clicked, this, [this] { cmdQuitter_Click(); });

    // Applied last, once every control exists and has its object name.
    AppliquerTextesDeConception(this, "frmD4X_MouvementsManuels");
}

void frmD4X_MouvementsManuels::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmD4X_MouvementsManuels_En(this);
    else
        Traduire_frmD4X_MouvementsManuels(this);
    // Runs after translation, so the wrapping acts on the captions in the chosen language.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{cmdStopMoteurs, cmdStopMoteursEtChauffe,
                                                                       chkDesactiverTimeOutMoteurs})
        CouperLegendeAuxBlancs(b);
    setWindowTitle(Q(Messages[140]));
    // The two heat buttons lie one over the other; the one in front offers the
    // action not in force.
    optChauffeManu[1]->move(optChauffeManu[0]->pos());
    // OFF starts checked, so ON is put in front to offer switching the heat on.
    optChauffeManu[0]->raise();
}

// ---------------------------------------------------------------- activation

bool frmD4X_MouvementsManuels::event(QEvent* e) {
    // The base handler still processes every event; Form_Activate runs only on those that
    // Activation counts as an activation.
    if (activation_.Activation(this, e)) Form_Activate();
    return QWidget::event(e);
}

void frmD4X_MouvementsManuels::Form_Activate() {
    ++activations;
    const TypeMachine& m = MachineCourante;
    lblWarningRangementFil->setText(
        Q(Messages[99] + Format(m.DistanceRangementFilSousOrigine, "##0.0") + "mm.").replace("\r\n", "\n"));
    const std::optional<double> vitesse = LireNombre(txtVitesseChoisieManu);
    // The speed is reset to 4.0 when it can't be read or exceeds VmaxAvecAccXY, with the
    // comparison made in float; for example, "abc" becomes 4.0.
    if (!vitesse || static_cast<float>(*vitesse) > m.VmaxAvecAccXY)
        txtVitesseChoisieManu->setText(Q(Format(4.0, "##0.0")));

    // Runs before the message boxes, so the controls already reflect the board while a box is
    // shown.
    ActiverControlesCarte();
    if (!InterfaceQTR5XPresente) {
        MsgBox(Messages[108], vbOKOnly + vbInformation, Titres[108]);
    } else if (!TableTrouveeDansQTR5X && !std::exchange(retourParametres_, false)) {
        // Hand moves need a board table that matches the current machine.
        if (MsgBox(Messages[121], vbYesNo + vbQuestion, Titres[121]) == vbYes) {
            // The parameter window's closing brings this one back to the front
            // (perhaps before the opener returns): no second question then.
            retourParametres_ = true;
            // When the opener fails, the flag is cleared so that the next activation asks again.
            if (!OuvrirParametresTables()) retourParametres_ = false;
            // Refreshed because the parameter window may have made the table available.
            ActiverControlesCarte();
        }
    }

    // setValue emits valueChanged when the value changes, so with ON chosen this also sends the
    // new heat level.
    if (const auto position = PositionChauffeDecoupe4X()) hscChauffeManu->setValue(*position);
}

void frmD4X_MouvementsManuels::ActiverControlesCarte() {
    const bool carte = InterfaceQTR5XPresente;
    // The arrows need both the board and a matching table; the heat and motor controls need only
    // the board.
    const bool mouvements = carte && TableTrouveeDansQTR5X;
    for (int i = 1; i <= 8; ++i) {
        cmdManu1[i]->setEnabled(mouvements);
        cmdManu2[i]->setEnabled(mouvements);
    }
    for (QWidget* c : {static_cast<QWidget*>(optChauffeManu[0]), static_cast<QWidget*>(optChauffeManu[1]),
                       static_cast<QWidget*>(cmdMoteursOff), static_cast<QWidget*>(chkDesactiverTimeOutMoteurs)})
        c->setEnabled(carte);
}

// ---------------------------------------------------------------- moves

void frmD4X_MouvementsManuels::cmdManu_MouseDown(int cote, int index) {
    // One move at a time: a press while the window's move runs is ignored, its
    // release too.
    if (mouvementPropre_) return;
    // Cleared first, so a press refused below leaves its release with nothing to do.
    pressionValide_ = false;
    // Whatever else moves the wire owns the board.
    if (RefuserCarteTenue({TenueCarte::ChauffeManuelle})) return;
    // Starts from the last speeds used. LireVitessesManu fills v from the chosen option and the
    // typed text, and any result other than 1 is refused.
    VitessesManu v{VitesseDebutManu, VitesseCroisiereManu, VitesseFinManu};
    // Stays at -1 when no speed option is checked.
    int choix = -1;
    for (int i = 0; i < 3; ++i)
        if (optVitesseManu[i]->isChecked()) choix = i;
    if (LireVitessesManu(choix, S(txtVitesseChoisieManu->text()), v) != 1) {
        MsgBox(Messages[109], vbOKOnly, "");
        txtVitesseChoisieManu->setText(Q(Format(4.0, "#####0.0##")));
        txtVitesseChoisieManu->setFocus();
        return;
    }
    VitesseDebutManu = v.Debut;
    VitesseCroisiereManu = v.Croisiere;
    VitesseFinManu = v.Fin;
    // The directions come from the arrow and the coupling box, and are stored so that the
    // release's fixed move can reuse them.
    const DirectionsManu d = DirectionsFleche(cote, index, chkMvtValeurs1egal2->isChecked());
    DirectionX1 = d.X1;
    DirectionY1 = d.Y1;
    DirectionX2 = d.X2;
    DirectionY2 = d.Y2;
    pressionValide_ = true;
    pressionContinue_ = optIncrement[0]->isChecked();
    if (!pressionContinue_) return;  // the fixed move is made at the release

    // With no step, no move is made and the release finds nothing to do.
    const auto pas = PasMouvementManuel(d, LongueurMouvementContinu());
    if (!pas) {
        pressionValide_ = false;
        return;
    }
    // True only during the wait, so a release arriving inside it stops the move. Once Deplacer
    // returns, the flag is false and a late release stops nothing.
    continuEnCours_ = true;
    const int16_t code = Deplacer(*pas, v, LectureFinManu::Continu, {});
    continuEnCours_ = false;
    // A move that ended by itself leaves its later release with nothing to do.
    pressionValide_ = false;
    TerminerMouvement(code);
}

void frmD4X_MouvementsManuels::cmdManu_MouseUp(int, int) {
    // Reads and clears together, so each valid press gets at most one release action.
    if (!std::exchange(pressionValide_, false)) return;
    if (pressionContinue_) {
        // Inside the wait of the press: stop the move, whose wait then ends.
        if (std::exchange(continuEnCours_, false)) ArreterMouvementContinu(PourcentChauffe());
        return;
    }
    // The coupling box can't change while the fixed move runs, and it is enabled again afterwards.
    chkMvtValeurs1egal2->setEnabled(false);
    DeplacerDistanceManu();
    chkMvtValeurs1egal2->setEnabled(true);
}

void frmD4X_MouvementsManuels::DeplacerDistanceManu() {
    // Option i (from 1 to 5) takes kDistances[i-1]; for example, option 3, "1", gives 1 mm. With
    // Continu checked, d stays 0.
    static constexpr float kDistances[6] = {100, 10, 1, 0.1f, 0.01f};
    float d = 0;
    for (int i = 1; i <= 6; ++i) {
        if (!optIncrement[i]->isChecked()) continue;
        if (i < 6) {
            d = kDistances[i - 1];
            break;
        }
        // The arrows take no focus: the box may still hold what was typed.
        const std::optional<double> typee = LireNombre(txtDistanceManu);
        // An unreadable typed distance puts the old text back and moves nothing.
        if (!typee) {
            RefuserDistanceManu();
            return;
        }
        d = static_cast<float>(*typee);
        break;
    }
    const auto pas = PasMouvementManuel({DirectionX1, DirectionY1, DirectionX2, DirectionY2}, d);
    if (!pas) return;
    // Cleared before the move, so a stop clicked earlier can't end this one.
    DemandeStopMouvements = DemandeStopMouvementsEtChauffe = false;
    cmdStopMoteurs->setFocus();
    const int16_t code = Deplacer(
        *pas, {VitesseDebutManu, VitesseCroisiereManu, VitesseFinManu}, LectureFinManu::Fixe, [this]() -> int16_t {
            if (DemandeStopMouvements) return FinManuArretDemande;
            if (DemandeStopMouvementsEtChauffe) return FinManuArretAvecChauffe;
            return 0;
        });
    TerminerMouvement(code);
}

int16_t frmD4X_MouvementsManuels::Deplacer(const PasManu& pas, const VitessesManu& v, LectureFinManu lecture,
                                           const ArretMouvementManuel& arret) {
    // The motors stay powered under the move: their buttons wait for its end.
    const QScopedValueRollback propre(mouvementPropre_, true);
    cmdMoteursOff->setEnabled(false);
    chkDesactiverTimeOutMoteurs->setEnabled(false);
    const int16_t code = ExecuterMouvementManuel(pas, v, lecture, arret);
    // Re-enabled according to whether the board is present, not according to their state before
    // the move.
    cmdMoteursOff->setEnabled(InterfaceQTR5XPresente);
    chkDesactiverTimeOutMoteurs->setEnabled(InterfaceQTR5XPresente);
    return code;
}

void frmD4X_MouvementsManuels::TerminerMouvement(int16_t code) {
    // When the end handling reports the heat cut, OFF is selected, and its Click then runs through
    // toggled.
    if (TerminerMouvementManuel(code, PourcentChauffe(), FinManuArretAvecChauffe) == ChauffeApresMouvement::Coupee)
        ChoisirChauffe(1);
}

// ---------------------------------------------------------------- heat

float frmD4X_MouvementsManuels::PourcentChauffe() const { return static_cast<float>(hscChauffeManu->value()) / 2; }

// Checking a button that is already checked emits no toggled, so no Click runs then.
void frmD4X_MouvementsManuels::ChoisirChauffe(int index) { optChauffeManu[index]->setChecked(true); }

void frmD4X_MouvementsManuels::optChauffeManu_Click(int index) {
    // The heat goes on under the window's own move, never under another motion.
    if (index == 0 && chauffeManuelle_->RefuserAllumage(mouvementPropre_)) return;
    chauffeManuelle_->Choisir(index, PourcentChauffe());
}

void frmD4X_MouvementsManuels::hscChauffeManu_Change() {
    const float p = PourcentChauffe();
    lblChauffeManu->setText(Q(Format(p, "##0.0")) + " %");
    // Only while ON is chosen: a failed level change selects OFF, which runs OFF's Click.
    if (ChauffeSelectionnee() && !ChangerChauffeManuelle(p)) ChoisirChauffe(1);
}

void frmD4X_MouvementsManuels::hscChauffeManu_Scroll(int valeur) {
    // During a drag only the label follows the slider; the heat itself changes at
    // hscChauffeManu_Change.
    lblChauffeManu->setText(Q(Format(static_cast<float>(valeur) / 2, "##0.0")) + " %");
}

void frmD4X_MouvementsManuels::CouperChauffe() { chauffeManuelle_->Couper(); }

// ---------------------------------------------------------------- motors

void frmD4X_MouvementsManuels::chkDesactiverTimeOutMoteurs_Click() {
    // Never under a move, the window's own included: the box goes back as it was.
    if (RefuserCarteTenue({TenueCarte::ChauffeManuelle})) {
        // The blocker keeps this revert from running this Click again through toggled.
        const QSignalBlocker b(chkDesactiverTimeOutMoteurs);
        chkDesactiverTimeOutMoteurs->setChecked(!chkDesactiverTimeOutMoteurs->isChecked());
        return;
    }
    TensionMoteursPermanente(chkDesactiverTimeOutMoteurs->isChecked());
}

void frmD4X_MouvementsManuels::cmdMoteursOff_Click() {
    // Never under a move, the window's own included.
    if (RefuserCarteTenue({TenueCarte::ChauffeManuelle})) return;
    // Its toggled handler passes the same hold test that has just succeeded.
    chkDesactiverTimeOutMoteurs->setChecked(false);  // its Click runs when it was ticked
    MettreMoteursHorsTension();
}

// ---------------------------------------------------------------- distance box

bool frmD4X_MouvementsManuels::eventFilter(QObject* objet, QEvent* e) {
    if (objet == txtDistanceManu) {
        switch (e->type()) {
            case QEvent::FocusIn:
                // After the click that gave the focus has placed the cursor.
                QTimer::singleShot(0, txtDistanceManu, [t = txtDistanceManu] { t->selectAll(); });
                break;
            case QEvent::FocusOut: txtDistanceManu_LostFocus(); break;
            case QEvent::KeyPress: {
                // Only typed characters are filtered.
                int16_t code = CodeToucheSaisie(static_cast<QKeyEvent*>(e));
                if (code < 0) break;
                FiltrerToucheDecimalPositif(code);
                if (code == 0) return true;
                break;
            }
            default: break;
        }
    } else if (objet == imgCroixRougeMouvementsManuels && e->type() == QEvent::MouseButtonRelease) {
        // Releasing the mouse on the red cross acts as a click on Quitter and consumes the event.
        cmdQuitter->click();
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

void frmD4X_MouvementsManuels::txtDistanceManu_LostFocus() {
    // An unreadable text brings back the last accepted distance along with the input error.
    const std::optional<double> d = LireNombre(txtDistanceManu);
    if (!d) {
        RefuserDistanceManu();
        return;
    }
    // The accepted value is stored reformatted and shown that way, so the next refusal has it to
    // restore.
    distanceEtablie_ = Q(Format(*d, "#####0.0##"));
    txtDistanceManu->setText(distanceEtablie_);
}

void frmD4X_MouvementsManuels::RefuserDistanceManu() {
    // The distance shown before, put back ahead of the message, whose box
    // takes the focus from this one.
    txtDistanceManu->setText(distanceEtablie_);
    RefuserNombreSaisi(txtDistanceManu);
}

// ---------------------------------------------------------------- leaving

void frmD4X_MouvementsManuels::cmdQuitter_Click() {
    // The window cannot be left while the wire moves, its own move included:
    // the stop buttons end that first. Said, in a box that leaves it going.
    if (RefuserSortiePendantMouvement()) return;
    // Leaving must not leave the wire heating.
    CouperChauffe();
    // Undoes the opener: tab 1 gets message 98 back and the tabs are enabled again.
    Conteneur4X().DefinirLegendeOnglet(1, Messages[98]);
    Conteneur4X().ActiverOnglets(true);
    // Only hidden, so the instance and its state stay for the next opening.
    hide();
}

void frmD4X_MouvementsManuels::closeEvent(QCloseEvent* e) {
    // Closed as a window of its own: it is left as by its quit button, and only hidden.
    e->ignore();
    cmdQuitter_Click();
}

// ---------------------------------------------------------------- opener

void OuvrirMouvementsManuels(const QRect& place, int32_t positionVitesseDecoupe) {
    frmD4X_MouvementsManuels& f = frmD4X_MouvementsManuels::Instance();
    Conteneur4X().DefinirLegendeOnglet(1, Messages[140]);
    Conteneur4X().ActiverOnglets(false);
    // The slider position is in tenths, so 45 becomes 4.5 mm/s. Form_Activate then resets it to
    // 4.0 if it exceeds VmaxAvecAccXY.
    f.txtVitesseChoisieManu->setText(Q(Format(positionVitesseDecoupe / 10.0, "###0.0#")));
    AfficherFenetreEnfant(&f, place);
    // Its opening is its activation, whether the container hosts it (the
    // container stays the active window) or it shows as a window of its own.
    f.Form_Activate();
}

void CouperChauffeMouvementsManuels() {
    // When the window was never built, the heat is cut directly instead of creating the window
    // just for that.
    if (frmD4X_MouvementsManuels::EstChargee())
        frmD4X_MouvementsManuels::Instance().CouperChauffe();
    else
        CouperChauffeManuelle();
}

}  // namespace korvane
