#include "design2d/ui/pointeurs_2d.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/ui/qt/pictogrammes.h"

namespace korvane {

namespace {

constexpr int kCote = 32;

QPixmap Fond() {
    QPixmap p(kCote, kCote);
    p.fill(Qt::transparent);
    return p;
}

// A black arrow with a white edge, its tip at (1, 1).
void Fleche(QPainter& p) {
    QPainterPath f;
    f.moveTo(1, 1);
    f.lineTo(1, 18);
    f.lineTo(5, 14);
    f.lineTo(8, 21);
    f.lineTo(11, 20);
    f.lineTo(8, 13);
    f.lineTo(13, 13);
    f.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    p.drawPath(f);
}

// A cross-hair centred on (c, c), black on a white edge, open at its centre.
void Croix(QPainter& p, int c) {
    const QLineF traits[] = {{QPointF(c, 1), QPointF(c, c - 3)}, {QPointF(c, c + 3), QPointF(c, 2 * c - 1)},
                             {QPointF(1, c), QPointF(c - 3, c)}, {QPointF(c + 3, c), QPointF(2 * c - 1, c)}};
    p.setPen(QPen(Qt::white, 3));
    for (const QLineF& t : traits) p.drawLine(t);
    p.setPen(QPen(Qt::black, 1));
    for (const QLineF& t : traits) p.drawLine(t);
}

// The tool's picture in the lower right corner, on a light tile so it reads on any background.
void Vignette(QPainter& p, const char* image) {
    const QRect r(kCote - 17, kCote - 17, 16, 16);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);
    p.drawPixmap(r.adjusted(1, 1, -1, -1), Pictogramme(image, 14, 14));
}

QCursor AvecFleche(const char* image) {
    QPixmap pix = Fond();
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    Fleche(p);
    Vignette(p, image);
    p.end();
    return QCursor(pix, 1, 1);
}

QCursor AvecCroix(const char* image) {
    QPixmap pix = Fond();
    QPainter p(&pix);
    Croix(p, 10);
    p.setRenderHint(QPainter::Antialiasing, true);
    Vignette(p, image);
    p.end();
    return QCursor(pix, 10, 10);
}

}  // namespace

QCursor PointeurOutil2D(int16_t outil) {
    switch (outil) {
        case 0: return AvecFleche("outil_deplacer");
        case 1: return AvecFleche("outil_tourner");
        case 2: return AvecFleche("outil_etirer");
        case 4: return AvecCroix("outil_mesurer");
        case 5: return AvecCroix("outil_couper");
        case 6: return AvecCroix("outil_premier_point");
        default: return QCursor(Qt::ArrowCursor);
    }
}

QCursor PointeurCtrl2D() {
    QPixmap pix = Fond();
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    Fleche(p);
    // A plus and a minus on a tile: one sequence in or out of the selection.
    const QRect r(kCote - 17, kCote - 17, 16, 16);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);
    p.setPen(QPen(QColor(30, 90, 200), 2));
    p.drawLine(QPointF(r.left() + 3, r.top() + 5), QPointF(r.left() + 9, r.top() + 5));
    p.drawLine(QPointF(r.left() + 6, r.top() + 2), QPointF(r.left() + 6, r.top() + 8));
    p.drawLine(QPointF(r.left() + 7, r.top() + 11), QPointF(r.left() + 13, r.top() + 11));
    p.end();
    return QCursor(pix, 1, 1);
}

}  // namespace korvane
