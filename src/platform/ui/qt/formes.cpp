/*
 * Paints the shape and line controls with QPainter from their stored properties; each setter
 * stores its value and calls update() so the next paint shows it. Both set
 * WA_TransparentForMouseEvents, so clicks pass through to what lies beneath them.
 */
#include "platform/ui/qt/formes.h"

#include <QPainter>

#include <algorithm>

#include "platform/ui/qt/couleurs.h"

namespace korvane {

Forme::Forme(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Forme::setShape(int g) { genre_ = g; update(); }
void Forme::setBorderColor(int32_t c) { couleurBord_ = c; update(); }
void Forme::setBorderWidth(int w) { largeurBord_ = std::max(0, w); update(); }
void Forme::setFillStyle(int s) { styleRemplissage_ = s; update(); }
void Forme::setFillColor(int32_t c) { couleurRemplissage_ = c; update(); }

void Forme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (largeurBord_ > 0) {
        QPen stylo(CouleurQt(couleurBord_), largeurBord_);
        stylo.setJoinStyle(Qt::MiterJoin);
        p.setPen(stylo);
    } else {
        p.setPen(Qt::NoPen);
    }
    // Only FillStyle 0 fills; any other value leaves the inside empty.
    p.setBrush(styleRemplissage_ == 0 ? QBrush(CouleurQt(couleurRemplissage_)) : QBrush(Qt::NoBrush));
    const int demi = largeurBord_ / 2;
    // Inset by half the pen width so a wide border stays inside the widget, with one more pixel
    // off since QRect's right and bottom are inclusive: a 100x60 widget with width 4 draws in a
    // 95x55 rectangle at (2,2).
    QRect r = rect().adjusted(demi, demi, -demi - 1, -demi - 1);
    if (genre_ == Carre || genre_ == Cercle || genre_ == CarreArrondi) {
        // Square kinds keep the shorter side and centre it: that 95x55 rectangle becomes 55x55 at
        // x 2+20=22.
        const int cote = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - cote) / 2, r.y() + (r.height() - cote) / 2, cote, cote);
    }
    switch (genre_) {
        case Ovale:
        case Cercle: p.drawEllipse(r); break;
        case RectangleArrondi:
        case CarreArrondi: p.drawRoundedRect(r, 15, 15, Qt::RelativeSize); break;
        default: p.drawRect(r); break;
    }
}

Trait::Trait(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Trait::Placer(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    // The widget spans the line's bounding box plus the pen width on every side and one pixel, so
    // thick ends are not clipped.
    const int marge = largeur_;
    setGeometry(std::min(x1, x2) - marge, std::min(y1, y2) - marge, std::abs(x2 - x1) + 2 * marge + 1,
                std::abs(y2 - y1) + 2 * marge + 1);
    update();
}

void Trait::setBorderColor(int32_t c) { couleur_ = c; update(); }
void Trait::setBorderWidth(int w) {
    largeur_ = std::max(1, w);
    // Placing again makes the margin follow the new width.
    Placer(x1_, y1_, x2_, y2_);
}

void Trait::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(CouleurQt(couleur_), largeur_));
    // The endpoints are in parent pixels; subtracting the widget's position makes them local.
    const QPoint o = pos();
    p.drawLine(QPoint(x1_, y1_) - o, QPoint(x2_, y2_) - o);
}

}  // namespace korvane
