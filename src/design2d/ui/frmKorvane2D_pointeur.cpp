// The pointer on the project view: selecting (a click, Ctrl + click, a rubber
// band), moving, rotating and stretching the selection by dragging it, the
// point tools (measure, split, entry point) with their snap, the zoom centre
// of a right or middle click, and the keys the window handles itself.
//
// The persistent image of the view is the project as TracerProjet2D draws it;
// whatever follows the pointer goes onto the view's temporary layer, which
// each event clears before drawing again.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <optional>

#include "core/arrondi.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/sequences.h"
#include "design2d/accroche.h"
#include "design2d/edition.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/etirement.h"
#include "design2d/placement.h"
#include "design2d/saisie_outils.h"
#include "design2d/selection.h"
#include "design2d/ui/calque_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/pointeurs_2d.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// The keys the window handles, by their Windows virtual-key codes.
constexpr int kToucheCtrl = 17;
constexpr int kToucheEchap = 27;
constexpr int kToucheSuppr = 46;

int CodeToucheVirtuelle(int toucheQt) {
    switch (toucheQt) {
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return kToucheCtrl;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return kToucheEchap;
        case Qt::Key_Delete: return kToucheSuppr;
        default: return 0;
    }
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int32_t kApercu = RGB(0, 0, 255);
constexpr int32_t kCadre = RGB(0, 0, 0);
constexpr int32_t kMesure = RGB(255, 0, 0);
constexpr int32_t kAccrocheFond = RGB(220, 114, 228);
constexpr int32_t kAccrocheBord = RGB(156, 86, 228);

bool EstOutilGlisser(int16_t outil) { return outil >= 0 && outil <= 2; }

int32_t NombreProjet() { return std::min(NbSequencesTransf, static_cast<int32_t>(SequencesTransf.UBound())); }

BoiteSelection BoiteDeSelection() { return {XminSelection, XmaxSelection, YminSelection, YmaxSelection}; }

// Pixels of the view as its own units, along X.
double Pixels(const ZoneDessin& v, double n) { return n * v.ScaleWidth() / std::max(1, v.width()); }

// Drawing follows on the view's temporary layer, cleared first.
void NouveauCalque(ZoneDessin& v) {
    v.setAutoRedraw(false);
    v.Cls();
}

// A label of the window placed by its top-left corner given in the view's units.
void PlacerSurVue(const ZoneDessin& v, QLabel* l, double x, double y) {
    l->move(v.mapTo(l->parentWidget(), v.VersPixels(x, y).toPoint()));
    l->raise();
}

// The band's boxes show what the move, rotate and stretch tools have applied.
void AfficherAccumulateurs(frmKorvane2D& f) {
    const std::array<std::string, 2> textes{f.txtMesures[0]->text().toStdString(), f.txtMesures[1]->text().toStdString()};
    if (const auto t = TextesAccumulateurs(OutilCourant2D, textes, DeplacementOutilX, DeplacementOutilY, AngleOutil,
                                           EchelleOutilX, EchelleOutilY))
        for (int k = 0; k < 2; ++k) f.txtMesures[k]->setText(Q((*t)[k]));
}

// The selection as the drag would leave it, in blue, with the links that show
// where the cut joins it to its neighbours.
void DessinerApercu(ZoneDessin& v, const Transformation2D& transformer) {
    v.setAutoRedraw(false);
    const double d = Pixels(v, 4);
    QPolygonF trait;
    for (const TraceApercu& t : TracesApercuSelection(SequencesTransf, NombreProjet(), transformer)) {
        if (t.Croix) {
            const auto [x, y] = t.Points.front();
            v.Line(x - d, y - d, x + d, y + d, kApercu);
            v.Line(x - d, y + d, x + d, y - d, kApercu);
            continue;
        }
        trait.clear();
        trait.reserve(static_cast<qsizetype>(t.Points.size()));
        for (const auto& [x, y] : t.Points) trait << QPointF(x, y);
        v.Polyline(trait, kApercu);
    }
}

// The snap's look: a filled disc combined with the view by AND, so the lines
// under it stay visible.
void StyleAccroche(ZoneDessin& v) {
    v.setAutoRedraw(false);
    v.FillColor = kAccrocheFond;
    v.FillStyle = vbFSSolid;
    v.DrawMode = vbMaskPen;
    v.setDrawWidth(2);
}

void StyleNormal(ZoneDessin& v) {
    v.FillStyle = vbFSTransparent;
    v.DrawMode = vbCopyPen;
    v.setDrawWidth(1);
    v.DrawStyle = vbSolid;
}

void Surligner(ZoneDessin& v, float x, float y) {
    v.Cls();
    v.Circle(x, y, Pixels(v, 4), kAccrocheBord);
}

// The measure's readouts: the distance beside the middle of the two points,
// the gaps in the band.
void AfficherMesure(frmKorvane2D& f, const Mesure2D& m, float x1, float y1, float x2, float y2) {
    EcartMesureX = m.EcartX;
    EcartMesureY = m.EcartY;
    DistanceMesuree = m.Distance;
    QLabel* l = f.lblMesure;
    l->setText(Q(Format(DistanceMesuree, "##0.00")));
    l->adjustSize();
    const ZoneDessin& v = *f.pctTransf;
    const double milieuX = (static_cast<double>(x1) + x2) / 2, milieuY = (static_cast<double>(y1) + y2) / 2;
    const double largeur = Pixels(v, l->width());
    const double hauteur = std::abs(v.ScaleY(l->height()));
    PlacerSurVue(v, l, milieuX - largeur / 2, milieuY + hauteur);
    f.lblMetre->setText(Q(TexteMesure(m)));
}

// The measure tool under the pointer: the snap (project points, then block
// corners, then zone corners) and, once the first point is taken, the line
// that follows the pointer with the distance to the last target.
void SuivreMesure(frmKorvane2D& f, float x, float y) {
    ZoneDessin& v = *f.pctTransf;
    const TypeMachine& m = MachineCourante;
    PointAccrocheTrouve = false;
    StyleAccroche(v);
    const Accroche2D a = AccrocherMesure(SequencesTransf, NombreProjet(), x, y, 4 * TaillePixelProjet2D,
                                         {m.MargeOrigineBloc, BlocX, BlocY, m.CourseX, m.CourseY, m.MargeFilPlateau});
    if (a.Trouve) {
        PointAccrocheTrouve = true;
        PointAccrocheX = a.X;
        PointAccrocheY = a.Y;
        Surligner(v, a.X, a.Y);
        if (PremierPointMesure) f.lblMesure->show();
    } else {
        v.Cls();
        if (PremierPointMesure) f.lblMesure->hide();
    }
    if (PremierPointMesure) {
        v.Circle(PointMesure1X, PointMesure1Y, 1.3 * Pixels(v, 4), kAccrocheBord);
        v.setDrawWidth(1);
        v.DrawStyle = vbDash;
        v.Line(PointMesure1X, PointMesure1Y, x, y, kCadre);
        v.DrawStyle = vbSolid;
        AfficherMesure(f, Mesurer(PointMesure1X, PointMesure1Y, PointAccrocheX, PointAccrocheY), PointMesure1X,
                       PointMesure1Y, PointAccrocheX, PointAccrocheY);
    }
    StyleNormal(v);
}

// The split and entry-point tools: project points only.
void SuivrePointProjet(ZoneDessin& v, float x, float y) {
    if (NombreProjet() < 1) return;
    PointAccrocheTrouve = false;
    IndiceSequenceAccrochee = IndicePointAccroche = 0;
    StyleAccroche(v);
    const Accroche2D a = AccrocherPointProjet(SequencesTransf, NombreProjet(), x, y, 4 * TaillePixelProjet2D);
    if (a.Trouve) {
        PointAccrocheTrouve = true;
        IndiceSequenceAccrochee = a.Sequence;
        IndicePointAccroche = a.Point;
        Surligner(v, a.X, a.Y);
    } else {
        v.Cls();
    }
    StyleNormal(v);
}

QCursor PointeurPoignee(PointeurEtirement p) {
    switch (p) {
        case PointeurEtirement::NordEstSudOuest: return Qt::SizeBDiagCursor;
        case PointeurEtirement::NordOuestSudEst: return Qt::SizeFDiagCursor;
        case PointeurEtirement::OuestEst: return Qt::SizeHorCursor;
        case PointeurEtirement::NordSud: return Qt::SizeVerCursor;
        case PointeurEtirement::Aucun: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

// ---- the window's helper --------------------------------------------------------------

// What the pointer tools keep beside the shared state, and the events the
// surfaces' signals do not give: the keys, seen before the control that has
// the focus; the window's own pointer moves; the wheel, which the zoom slider
// takes once a right click gave it the focus.
class PointeurVue2D : public QObject {
public:
    explicit PointeurVue2D(frmKorvane2D& f) : QObject(&f), f_(f) {}

    // A tool drag under way, the tool that started it and the accumulators of
    // its press, put back when the drag ends off the view.
    bool glisser = false;
    int16_t outilGlisse = 0;
    float deplacementX = 0, deplacementY = 0, echelleX = 1, echelleY = 1;
    // A left press on the view that may end as a click.
    bool appuiGauche = false;

    // The pointer of a tool, or the Ctrl pointer; each is drawn once.
    const QCursor& Pointeur(int16_t outil, bool ctrl) {
        const std::size_t i = ctrl ? 7 : static_cast<std::size_t>(std::clamp<int16_t>(outil, 0, 6));
        if (!pointeurs_[i]) pointeurs_[i] = ctrl ? PointeurCtrl2D() : PointeurOutil2D(outil);
        return *pointeurs_[i];
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: Touche(o, static_cast<QKeyEvent*>(e)); break;
            case QEvent::MouseMove:
                if (o == &f_) {
                    // Over a drawing surface the surface has the move.
                    const auto* m = static_cast<QMouseEvent*>(e);
                    if (!qobject_cast<ZoneDessin*>(f_.childAt(m->position().toPoint())))
                        f_.Form_MouseMove(0, EtatModificateurs(), m->position().x(), m->position().y());
                }
                break;
            case QEvent::Wheel:
                if (o == f_.pctTransf && f_.sliderZoom->hasFocus()) {
                    QCoreApplication::sendEvent(f_.sliderZoom, e);
                    return true;
                }
                break;
            default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    // A key of the window, whatever control has the focus; the box that has it
    // keeps Delete and Escape (they edit its text).
    void Touche(QObject* o, QKeyEvent* k) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != &f_) return;
        // A key left to a control goes on to its parents: one event, one call.
        const bool suite = k == touche_ && k->type() == typeTouche_ && k->timestamp() == instantTouche_ &&
                           recepteur_ && w != recepteur_ && w->isAncestorOf(recepteur_);
        touche_ = k;
        typeTouche_ = k->type();
        instantTouche_ = k->timestamp();
        recepteur_ = w;
        if (suite) return;
        const int code = CodeToucheVirtuelle(k->key());
        if (code == 0) return;
        if ((code == kToucheSuppr || code == kToucheEchap) && qobject_cast<QLineEdit*>(w)) return;
        if (k->type() == QEvent::KeyPress)
            f_.Form_KeyDown(code, EtatModificateurs());
        else if (!k->isAutoRepeat())
            f_.Form_KeyUp(code, EtatModificateurs());
    }

    frmKorvane2D& f_;
    const QEvent* touche_ = nullptr;
    QEvent::Type typeTouche_ = QEvent::None;
    quint64 instantTouche_ = 0;
    QPointer<QWidget> recepteur_;
    std::array<std::optional<QCursor>, 8> pointeurs_;
};

void frmKorvane2D::ConnecterPointeur() {
    pointeur_ = new PointeurVue2D(*this);
    // The view follows the pointer without a button, and takes the focus on
    // a click (so that Delete there acts on the selection, not on a box).
    pctTransf->setMouseTracking(true);
    pctTransf->setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // The labels shown over the view leave the pointer to it (the hint goes
    // as soon as the pointer moves across, a drag can end under them).
    for (QLabel* l : {lblAvertissementTransf, lblMesure}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The wheel and the arrow keys of the zoom slider: up zooms in.
    sliderZoom->setInvertedControls(true);
    // The keys of every control, the window's own moves, the view's wheel.
    qApp->installEventFilter(pointeur_);

    connect(pctTransf, &ZoneDessin::MouseDown, this, [this](int bouton, int shift, double x, double y) {
        pointeur_->appuiGauche = bouton == vbLeftButton;
        pctTransf_MouseDown(bouton, shift, x, y);
        if (pctTransf->EnGlisser()) pointeur_->appuiGauche = false;
    });
    connect(pctTransf, &ZoneDessin::MouseMove, this,
            [this](int bouton, int shift, double x, double y) { pctTransf_MouseMove(bouton, shift, x, y); });
    connect(pctTransf, &ZoneDessin::MouseUp, this, [this](int bouton, int shift, double x, double y) {
        pctTransf_MouseUp(bouton, shift, x, y);
        const bool clic = bouton == vbLeftButton && pointeur_->appuiGauche &&
                          pctTransf->rect().contains(pctTransf->VersPixels(x, y).toPoint());
        pointeur_->appuiGauche = false;
        if (clic) pctTransf_Click();
    });
    // A tool drag released anywhere but on the view is taken back.
    connect(pctTransf, &ZoneDessin::GlisserTermine, this, [this](ZoneDessin* cible) {
        if (!pointeur_->glisser || cible == pctTransf) return;
        pointeur_->glisser = false;
        switch (pointeur_->outilGlisse) {
            case 0:
                DeplacementOutilX = pointeur_->deplacementX;
                DeplacementOutilY = pointeur_->deplacementY;
                DecalageGlisserX = DecalageGlisserY = 0;
                break;
            case 1: AnnulerRotation(RotationEnCours2D, SequencesTransf, AngleOutil); break;
            default:
                EchelleOutilX = pointeur_->echelleX;
                EchelleOutilY = pointeur_->echelleY;
                EtirementEnCours2D.FacteurEtirementX = EtirementEnCours2D.FacteurEtirementY = 1;
                break;
        }
        MemoriserUndo2D = false;
        TracerProjet2D(false);
        AfficherAccumulateurs(*this);
    });
}

// ---- presses ------------------------------------------------------------------------------

void frmKorvane2D::pctTransf_MouseDown(int bouton, int shift, double x, double y) {
    if (bouton == vbRightButton || bouton == vbMiddleButton) {
        // The slider zooms about the pressed point, which becomes the view's
        // centre, under the pointer.
        CentreZoomX = CLng(x);
        CentreZoomY = CLng(y);
        PlacerCurseurSouris(pctTransf, CLng(pctTransf->width() / 2.0 - 2) * TwipsPerPixelX(),
                            CLng(pctTransf->height() / 2.0 - 2) * TwipsPerPixelY());
        const float largeur = static_cast<float>(pctTransf->ScaleWidth());
        const float hauteur = static_cast<float>(pctTransf->ScaleHeight());
        AppliquerEchelleVueProjet(static_cast<float>(CentreZoomX - std::abs(largeur) / 2.0),
                                  static_cast<float>(CentreZoomY + std::abs(hauteur) / 2.0), largeur, hauteur);
        MemoriserUndo2D = false;
        TracerProjet2D(false);
        sliderZoom->setValue(0);
        sliderZoom->setFocus(Qt::MouseFocusReason);
        return;
    }
    // While the wire is driven the project is the cut's: nothing selects or drags.
    if (bouton != vbLeftButton || !EstOutilGlisser(OutilCourant2D) || CarteTenue()) return;

    const float px = static_cast<float>(x), py = static_cast<float>(y);
    SequenceSousPointeur2D = TrouverSequenceSousPoint(px, py);
    XAppuiProjet2D = px;
    lblMesure->hide();
    SelectionParCadre = false;
    const int32_t n = NombreProjet();
    const BoiteSelection boite = BoiteDeSelection();
    // The stretch starts on a handle, where the sizing pointer shows.
    bool surPoignee = false;
    if (OutilCourant2D == 2 && NbSequencesSelectionnees > 0 && n > 0) {
        EtirementEnCours2D.PoigneeEtirement = PoigneeSousPointeur(px, py, boite, 3 * TaillePixelProjet2D);
        surPoignee = EtirementEnCours2D.PoigneeEtirement != "00";
    }
    const ResultatAppui r = AppuiGaucheProjet(SequencesTransf, n, NbSequencesSelectionnees, static_cast<int16_t>(shift),
                                              OutilCourant2D, px, py, boite, SequenceSousPointeur2D, surPoignee);
    if (r.ProjetVide) {
        lblAvertissementTransf->setText(Q(Textes2D[8]).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        lblAvertissementTransf->adjustSize();
        PlacerSurVue(*pctTransf, lblAvertissementTransf, px + 3.0, py + 34.0);
        lblAvertissementTransf->show();
        return;
    }
    if (r.SelectionChangee) InitialiserOutils();
    if (r.Cadre) {
        SelectionParCadre = true;
        DebutCadreSelectionX = px;
        DebutCadreSelectionY = py;
    }
    if (r.Redessiner) TracerProjet2D(false);  // recorded for undo

    if (!(r.Etirer || r.Deplacer || r.Tourner)) return;
    if (r.Etirer && !CommencerEtirement(EtirementEnCours2D, EtirementEnCours2D.PoigneeEtirement, px, py)) return;
    if (r.Deplacer) {
        OrigineGlisserX = px;
        OrigineGlisserY = py;
        DecalageGlisserX = DecalageGlisserY = 0;
    }
    if (r.Tourner) {
        RotationEnCours2D = CommencerRotation(SequencesTransf, n, boite, px, py, AngleOutil);
        CentreRotationX = RotationEnCours2D.CentreRotationX;
        CentreRotationY = RotationEnCours2D.CentreRotationY;
    }
    pointeur_->glisser = true;
    pointeur_->outilGlisse = OutilCourant2D;
    pointeur_->deplacementX = DeplacementOutilX;
    pointeur_->deplacementY = DeplacementOutilY;
    pointeur_->echelleX = EchelleOutilX;
    pointeur_->echelleY = EchelleOutilY;
    pctTransf->Drag(vbBeginDrag);
}

// ---- moves --------------------------------------------------------------------------------

void frmKorvane2D::pctTransf_MouseMove(int bouton, int shift, double x, double y) {
    ZoneDessin& v = *pctTransf;
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    v.setCursor(pointeur_->Pointeur(OutilCourant2D, (shift & vbCtrlMask) && EstOutilGlisser(OutilCourant2D)));
    if (px != XAppuiProjet2D) lblAvertissementTransf->hide();

    if (OutilCourant2D == 4) {
        SuivreMesure(*this, px, py);
        return;
    }
    if (OutilCourant2D == 5 || OutilCourant2D == 6) {
        SuivrePointProjet(v, px, py);
        return;
    }
    if (bouton == vbLeftButton && SelectionParCadre) {
        NouveauCalque(v);
        v.DrawStyle = vbDash;
        v.LineB(DebutCadreSelectionX, DebutCadreSelectionY, px, py, kCadre);
        v.DrawStyle = vbSolid;
        return;
    }
    if (bouton != 0 || NbSequencesSelectionnees < 1) return;
    if (OutilCourant2D == 2) {
        EtirementEnCours2D.PoigneeEtirement =
            PoigneeSousPointeur(px, py, BoiteDeSelection(), 3 * TaillePixelProjet2D);
        const PointeurEtirement p = PointeurPourPoignee(EtirementEnCours2D.PoigneeEtirement);
        if (p != PointeurEtirement::Aucun) v.setCursor(PointeurPoignee(p));
    } else if (OutilCourant2D == 1) {
        NouveauCalque(v);
        if (BoiteDeSelection().Contient(px, py)) v.Line(CentreRotationX, CentreRotationY, px, py, kApercu);
    }
}

void frmKorvane2D::pctTransf_MouseUp(int bouton, int /*shift*/, double x, double y) {
    if (bouton != vbLeftButton || !SelectionParCadre) return;
    SelectionParCadre = false;
    NouveauCalque(*pctTransf);
    pctTransf->DrawStyle = vbSolid;
    if (CarteTenue()) return;
    if (BasculerParCadre(SequencesTransf, NombreProjet(), NbSequencesSelectionnees, DebutCadreSelectionX,
                         DebutCadreSelectionY, static_cast<float>(x), static_cast<float>(y)) > 0)
        InitialiserOutils();
    TracerProjet2D(false);  // recorded for undo
}

// ---- the point tools' click -----------------------------------------------------------------

void frmKorvane2D::pctTransf_Click() {
    if (!PointAccrocheTrouve || CarteTenue()) return;
    const int32_t n = NombreProjet();
    switch (OutilCourant2D) {
        case 4: {
            if (!PremierPointMesure) {
                PremierPointMesure = true;
                PointMesure1X = PointAccrocheX;
                PointMesure1Y = PointAccrocheY;
                return;
            }
            const Mesure2D m = Mesurer(PointMesure1X, PointMesure1Y, PointAccrocheX, PointAccrocheY);
            AfficherMesure(*this, m, PointMesure1X, PointMesure1Y, PointAccrocheX, PointAccrocheY);
            lblMesure->show();
            PointMesure2X = PointAccrocheX;
            PointMesure2Y = PointAccrocheY;
            PremierPointMesure = false;
            MemoriserUndo2D = false;
            TracerProjet2D(false);
            // The measure stays on the view until its next redraw.
            ZoneDessin& v = *pctTransf;
            v.setAutoRedraw(true);
            v.DrawStyle = vbDash;
            v.setDrawWidth(1);
            const double d = Pixels(v, 5);
            v.Line(PointMesure1X, PointMesure1Y, PointMesure2X, PointMesure2Y, kMesure);
            for (const auto& [x, y] : {std::pair{PointMesure1X, PointMesure1Y}, std::pair{PointMesure2X, PointMesure2Y}}) {
                v.Line(x - d, y - d, x + d, y + d, kMesure);
                v.Line(x - d, y + d, x + d, y - d, kMesure);
            }
            v.DrawStyle = vbSolid;
            v.setAutoRedraw(false);
            return;
        }
        case 5: {
            if (n < 1 || IndiceSequenceAccrochee < 1 || IndiceSequenceAccrochee > n) return;
            const Coupure c = CouperSequence(SequencesTransf, NbSequencesTransf, IndiceSequenceAccrochee, IndicePointAccroche);
            if (c != Coupure::Faite) {
                const int message = c == Coupure::PremierPoint ? 13 : 14;
                MsgBox(MessagesEtTitres[1][message], vbInformation, MessagesEtTitres[2][message]);
                return;
            }
            DeselectionnerTout(SequencesTransf, NbSequencesTransf, NbSequencesSelectionnees);
            InitialiserOutils();
            // The two parts in different colours; the redraw is the split's undo step.
            if (!chkCouleurProfils->isChecked()) {
                const QSignalBlocker bloque(chkCouleurProfils);
                chkCouleurProfils->setChecked(true);
            }
            TracerProjet2D(false);
            return;
        }
        case 6:
            if (n < 1 || IndiceSequenceAccrochee < 1 || IndiceSequenceAccrochee > n || IndicePointAccroche <= 1) return;
            ChoisirPointEntree(SequencesTransf[IndiceSequenceAccrochee], IndicePointAccroche);
            TracerProjet2D(false);
            return;
        default: return;
    }
}

// ---- tool drags ----------------------------------------------------------------------------

void frmKorvane2D::pctTransf_DragOverVue(double x, double y, int /*etat*/) {
    if (!pointeur_->glisser) return;
    ZoneDessin& v = *pctTransf;
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    switch (pointeur_->outilGlisse) {
        case 0: {
            MemoriserUndo2D = false;
            TracerProjet2D(true);
            DeplacementVersPointeur(px, py, OrigineGlisserX, OrigineGlisserY, DecalageGlisserX, DecalageGlisserY,
                                    DeplacementOutilX, DeplacementOutilY);
            const double dx = DecalageGlisserX, dy = DecalageGlisserY;
            DessinerApercu(v, [dx, dy](const TypePoint& p) { return std::pair{p.X + dx, p.Y + dy}; });
            break;
        }
        case 1: {
            MemoriserUndo2D = false;
            TracerProjet2D(true);
            TournerVersPointeur(RotationEnCours2D, SequencesTransf, NombreProjet(), px, py, AngleOutil);
            DessinerApercu(v, [](const TypePoint& p) { return std::pair{p.X, p.Y}; });
            v.Line(RotationEnCours2D.CentreRotationX, RotationEnCours2D.CentreRotationY, px, py, kApercu);
            break;
        }
        default: {
            // The keys as they are now; the selection stays drawn at its size
            // before the drag, under the preview.
            const int touches = EtatModificateurs();
            Etirement2D& e = EtirementEnCours2D;
            EtirementVersPointeur(e, touches & vbCtrlMask, touches & vbShiftMask, touches & vbAltMask, px, py,
                                  BoiteDeSelection(), EchelleOutilX, EchelleOutilY);
            lblDimensionSelection->setText(Q(Textes2D[5] + Format(LargeurSelection * e.FacteurEtirementX, "##0.00") +
                                             " mm x " + Format(HauteurSelection * e.FacteurEtirementY, "##0.00") +
                                             " mm"));
            NouveauCalque(v);
            DessinerApercu(v, [&e](const TypePoint& p) { return PointEtire(e, p); });
            break;
        }
    }
    AfficherAccumulateurs(*this);
}

void frmKorvane2D::pctTransf_DragDropVue(double /*x*/, double /*y*/) {
    if (!pointeur_->glisser) return;
    pointeur_->glisser = false;
    const int32_t n = NombreProjet();
    switch (pointeur_->outilGlisse) {
        case 0: DeplacerSelection(SequencesTransf, n, DecalageGlisserX, DecalageGlisserY); break;
        case 1:
            for (int32_t i = 1; i <= n; ++i) CalculerEncombrementSequence(SequencesTransf[i]);
            break;
        default:
            AppliquerEtirement(EtirementEnCours2D, (EtatModificateurs() & vbCtrlMask) != 0, BoiteDeSelection(),
                               SequencesTransf, n);
            break;
    }
    CentrerSelectionDansBloc();
    TracerProjet2D(false);  // recorded for undo
}

// ---- keys and the window's own pointer moves ------------------------------------------------

// A tool drag holds the selection it works on and the pointer of the drag:
// the keys wait for its end.
void frmKorvane2D::Form_KeyDown(int codeTouche, int /*shift*/) {
    if (pointeur_->glisser) return;
    if (codeTouche == kToucheCtrl && EstOutilGlisser(OutilCourant2D)) pctTransf->setCursor(pointeur_->Pointeur(0, true));
}

void frmKorvane2D::Form_KeyUp(int codeTouche, int /*shift*/) {
    // While the wire is driven the keys leave the project (the cut's) alone.
    if (pointeur_->glisser || CarteTenue()) return;
    switch (ActionToucheRelachee(static_cast<int16_t>(codeTouche), OutilCourant2D, PremierPointMesure, NombreProjet())) {
        case ActionTouche::RetablirPointeur:
            EffacerCalque(*pctTransf);
            pctTransf->setCursor(pointeur_->Pointeur(OutilCourant2D, false));
            break;
        case ActionTouche::AbandonnerMesure:
            PremierPointMesure = false;
            lblMesure->hide();
            TracerProjet2D(false);  // recorded for undo
            break;
        case ActionTouche::Deselectionner:
            // The band keeps its state.
            DeselectionnerTout(SequencesTransf, NombreProjet(), NbSequencesSelectionnees);
            TracerProjet2D(false);  // recorded for undo
            break;
        case ActionTouche::Supprimer: SupprimerSequencesSelectionnees(); break;
        case ActionTouche::Rien: break;
    }
}

void frmKorvane2D::Form_MouseMove(int /*bouton*/, int /*shift*/, double /*x*/, double /*y*/) {
    for (ZoneDessin* z : {pctSequKV2D, pctTransf, pctAjoutPoint}) EffacerCalque(*z);
}

}  // namespace korvane
