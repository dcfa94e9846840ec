/*
 * Paints the materials window's pictures into pixmaps in code: a coloured disc with a centred
 * white sign, and the test-slice diagram of a block cut by two passes. Sizes follow the requested
 * dimensions, except the 12-pixel labels and the fixed pixel offsets of the passes and marks.
 */
#include "materials/ui/pictogrammes_matieres.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace korvane {

QPixmap Pastille(int cote, const QColor& couleur, const QString& signe) {
    QPixmap p(cote, cote);
    // The transparent fill leaves the corners outside the disc see-through.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(couleur);
    // With cote - 1, the antialiased edge stays inside the pixmap; for cote 16, the disc spans 0
    // to 15.
    g.drawEllipse(0, 0, cote - 1, cote - 1);
    QFont f = g.font();
    f.setBold(true);
    // The glyph height is two thirds of the side, for example 10 pixels on a 16-pixel disc.
    f.setPixelSize(cote * 2 / 3);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, signe);
    return p;
}

QPixmap DessinTranches(int largeur, int hauteur) {
    QPixmap p(largeur, hauteur);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The block.
    const QRectF bloc(largeur * 0.30, hauteur * 0.12, largeur * 0.62, hauteur * 0.76);
    g.setPen(QPen(QColor(90, 90, 90), 1));
    g.setBrush(QColor(255, 236, 170));
    g.drawRect(bloc);
    // The two passes through it, Y apart, and the slice they leave.
    const double y1 = bloc.top() + bloc.height() * 0.38;
    const double y2 = bloc.top() + bloc.height() * 0.62;
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 214, 110));
    // The slice band stops 2 pixels short of each pass so that the red lines stay visible over it.
    g.drawRect(QRectF(bloc.left(), y1 + 2, bloc.width(), y2 - y1 - 4));
    g.setPen(QPen(QColor(200, 0, 0), 2));
    // Both passes start 8 pixels left of the block, where the dashed approach joins the upper one.
    g.drawLine(QPointF(bloc.left() - 8, y1), QPointF(bloc.right(), y1));
    g.drawLine(QPointF(bloc.left() - 8, y2), QPointF(bloc.right(), y2));
    // The approach on the left.
    const double xa = largeur * 0.14;
    g.setPen(QPen(QColor(0, 90, 200), 1.5, Qt::DashLine));
    g.drawLine(QPointF(xa, hauteur * 0.92), QPointF(xa, y1));
    g.drawLine(QPointF(xa, y1), QPointF(bloc.left() - 8, y1));
    // Y and E.
    g.setPen(Qt::black);
    QFont f = g.font();
    f.setPixelSize(12);
    f.setBold(true);
    g.setFont(f);
    // The Y dimension line sits 18 pixels inside the block's right edge, with its letter just to
    // its right.
    const double xm = bloc.right() - 18;
    g.drawLine(QPointF(xm, y1), QPointF(xm, y2));
    g.drawText(QPointF(xm + 4, (y1 + y2) / 2 + 5), "Y");
    g.drawText(QPointF(bloc.left() + 8, (y1 + y2) / 2 + 5), "E");
    return p;
}

}  // namespace korvane
