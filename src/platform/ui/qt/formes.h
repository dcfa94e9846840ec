#pragma once
// The two drawn controls of the windows: a shape (rectangle, oval, circle...
// with a border and an optional fill) and a line. They take no input.

#include <QWidget>

#include <cstdint>

namespace korvane {

class Forme : public QWidget {
    Q_OBJECT
public:
    enum Genre { Rectangle = 0, Carre = 1, Ovale = 2, Cercle = 3, RectangleArrondi = 4, CarreArrondi = 5 };

    explicit Forme(QWidget* parent = nullptr);

    int Shape() const { return genre_; }
    void setShape(int g);
    int32_t BorderColor() const { return couleurBord_; }
    void setBorderColor(int32_t c);
    int BorderWidth() const { return largeurBord_; }
    void setBorderWidth(int w);
    // FillStyle 0 = solid with FillColor, 1 = transparent (the default).
    int FillStyle() const { return styleRemplissage_; }
    void setFillStyle(int s);
    int32_t FillColor() const { return couleurRemplissage_; }
    void setFillColor(int32_t c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int genre_ = Rectangle;
    int32_t couleurBord_ = 0;
    int largeurBord_ = 1;
    int styleRemplissage_ = 1;
    int32_t couleurRemplissage_ = 0;
};

// A line from (X1, Y1) to (X2, Y2), in pixels of the parent.
class Trait : public QWidget {
    Q_OBJECT
public:
    explicit Trait(QWidget* parent = nullptr);
    void Placer(int x1, int y1, int x2, int y2);
    int32_t BorderColor() const { return couleur_; }
    void setBorderColor(int32_t c);
    int BorderWidth() const { return largeur_; }
    void setBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int32_t couleur_ = 0;
    int largeur_ = 1;
};

}  // namespace korvane
