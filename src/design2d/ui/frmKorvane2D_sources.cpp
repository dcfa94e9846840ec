// The library tree and the source preview: reading the file picked in the
// tree into the source list, the label naming its kind, fitting the list into
// pctSequKV2D and drawing it, and the preview's three buttons.
//
// The layout calls CalculAffichageInitialKV2D and TraceSequKV2D after each
// resize of the preview; the tree filler calls TreeBibliothequeKV2D_NodeClick.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

#include "core/etat.h"
#include "design2d/apercu.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/importation.h"
#include "design2d/ui/frmKorvane2D.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

void frmKorvane2D::ConnecterSources() {
    // A click reads the node, also when it is clicked again (the file may have
    // changed); the arrow keys read each node they reach. A click changes the
    // current node while the button is down: the click itself reads it.
    connect(TreeBibliothequeKV2D, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* noeud) { TreeBibliothequeKV2D_NodeClick(noeud); });
    connect(TreeBibliothequeKV2D, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* noeud) {
        if (noeud && TreeBibliothequeKV2D->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
            TreeBibliothequeKV2D_NodeClick(noeud);
    });
    connect(TimerAffichageTypeFichier, &Minuterie::Timer, this, [this] { TimerAffichageTypeFichier_Timer(); });
    connect(cmdMiroirFichierSource, &QPushButton::clicked, this, [this] { cmdMiroirFichierSource_Click(); });
    connect(cmdInverserSensSequ, &QPushButton::clicked, this, [this] { cmdInverserSensSequ_Click(); });
    connect(cmdAfficherSensSequ, &QPushButton::clicked, this, [this] { cmdAfficherSensSequ_Click(); });
}

void frmKorvane2D::TreeBibliothequeKV2D_NodeClick(QTreeWidgetItem* noeud) {
    SourceLue lu;
    const ResultatSource r = LireFichierBibliotheque(CleNoeud(noeud), lu);
    if (r == ResultatSource::Echec) {
        // The file was not read whole: the list, the preview and the label stay.
        MsgBox(MessagesEtTitres[1][10], vbOKOnly + vbCritical, MessagesEtTitres[2][10]);
        return;
    }
    lblTypeFichierKV2D->hide();
    lblCoeffNettoyage->hide();
    TimerAffichageTypeFichier->setEnabled(false);
    if (r == ResultatSource::Lue) {
        NbSequencesSource = lu.Sequences.Count();
        SequencesSource = std::move(lu.Sequences);
        // A text without point line empties the list: nothing is drawn over it.
        if (NbSequencesSource == 0) pctSequKV2D->Cls();
    }
    SequenceSourceChoisie = 0;
    SequenceSourceSurvolee = 0;
    EchelleProjet2D = 1;
    CalculAffichageInitialKV2D();
    TraceSequKV2D();
    AfficherTypeFichier(lu.Type, lu.Avis);
}

void frmKorvane2D::AfficherTypeFichier(const std::string& type, const AvisDessin& avis) {
    const LegendeTypeFichier l = LegendePourType(type, avis);
    // What the read has to tell follows the kind, on the lines below it, and
    // stays until the next file: the user must have the time to read it.
    QString texte = QString::fromStdString(l.Texte);
    if (!l.Avis.empty()) texte += "\n" + QString::fromStdString(l.Avis);
    lblTypeFichierKV2D->setWordWrap(!l.Avis.empty());
    const int largeur = l.Avis.empty() ? LargeurLegendeTypeFichier
                                       : std::max(LargeurLegendeTypeFichier, pctSequKV2D->width() - 12);
    if (l.Visible) {
        lblTypeFichierKV2D->setText(texte);
        lblTypeFichierKV2D->resize(largeur, l.Avis.empty() ? 18 : lblTypeFichierKV2D->heightForWidth(largeur));
        lblCoeffNettoyage->move(lblCoeffNettoyage->x(), lblTypeFichierKV2D->y() + lblTypeFichierKV2D->height());
        lblTypeFichierKV2D->show();
        lblTypeFichierKV2D->raise();
        if (l.CoeffNettoyage) {
            lblCoeffNettoyage->show();
            lblCoeffNettoyage->raise();
        }
    }
    TimerAffichageTypeFichier->setEnabled(l.Avis.empty());
}

void frmKorvane2D::TimerAffichageTypeFichier_Timer() {
    if (lblTypeFichierKV2D->isHidden()) return;
    lblTypeFichierKV2D->hide();
    lblCoeffNettoyage->hide();
    TimerAffichageTypeFichier->setEnabled(false);
}

void frmKorvane2D::CalculAffichageInitialKV2D() {
    AjustementApercu2D a;
    if (!AjusterApercu2D(SequencesSource, NbSequencesSource, pctSequKV2D->width(), pctSequKV2D->height(),
                         MargeApercu2D, a))
        return;
    CentreApercu2DX = a.CentreApercu2DX;
    CentreApercu2DY = a.CentreApercu2DY;
    EchelleApercu2D = a.EchelleApercu2D;
    SequencesApercu2D = std::move(a.SequencesApercu2D);
}

void frmKorvane2D::TraceSequKV2D() {
    const int32_t n = std::min(NbSequencesSource, static_cast<int32_t>(SequencesApercu2D.UBound()));
    if (n < 1) return;
    ZoneDessin& v = *pctSequKV2D;
    v.setAutoRedraw(true);  // the whole drawing, the highlight cleared with it
    v.DrawMode = vbCopyPen;
    v.DrawStyle = vbSolid;
    v.FillStyle = vbFSTransparent;
    v.setDrawWidth(1);
    v.Cls();
    for (int32_t i = 1; i <= n; ++i) {
        const TypeSequence& s = SequencesApercu2D[i];
        const double x1 = s.Points[1].X, y1 = s.Points[1].Y;
        if (s.NombrePoints == 1) {
            v.Line(x1 - 4, y1 - 4, x1 + 4, y1 + 4, vbBlack);
            v.Line(x1 - 4, y1 + 4, x1 + 4, y1 - 4, vbBlack);
            continue;
        }
        for (int32_t j = 1; j < s.NombrePoints; ++j)
            v.Line(s.Points[j].X, s.Points[j].Y, s.Points[j + 1].X, s.Points[j + 1].Y, vbBlack);
        if (!AfficherSensSequences) continue;
        // The start: a stub along the first segment that inverts what lies
        // under it (white over the black line), and a red dot.
        v.FillColor = RGB(255, 107, 107);
        v.FillStyle = vbFSSolid;
        v.DrawMode = vbNotMaskPen;
        double bx, by;
        if (BoutMarqueSens(s, bx, by)) {
            v.setDrawWidth(2);
            v.Line(static_cast<float>(x1), static_cast<float>(y1), bx, by, RGB(230, 61, 61));
            v.setDrawWidth(1);
        }
        v.DrawMode = vbCopyPen;
        v.FillColor = RGB(255, 0, 0);
        v.Circle(x1, y1, 2, RGB(255, 0, 0));
        v.FillStyle = vbFSTransparent;
    }
}

namespace {

// The source list changed in place: nothing picked or hovered, fitted and drawn.
void ChangerSequencesSource(frmKorvane2D& f, void (*changer)(Tableau<TypeSequence, 1>&, int32_t)) {
    if (NbSequencesSource < 1) return;
    changer(SequencesSource, NbSequencesSource);
    SequenceSourceChoisie = 0;
    SequenceSourceSurvolee = 0;
    f.CalculAffichageInitialKV2D();
    f.TraceSequKV2D();
}

}  // namespace

void frmKorvane2D::cmdMiroirFichierSource_Click() { ChangerSequencesSource(*this, MiroirSequencesSource); }

void frmKorvane2D::cmdInverserSensSequ_Click() { ChangerSequencesSource(*this, InverserSequencesSource); }

void frmKorvane2D::cmdAfficherSensSequ_Click() {
    AfficherSensSequences = !AfficherSensSequences;
    // Marks off only draws again; marks on fits first, as every full drawing does.
    if (AfficherSensSequences) CalculAffichageInitialKV2D();
    TraceSequKV2D();
}

}  // namespace korvane
