#pragma once
// The 2D window's helper for its tools: it routes the key and focus events of
// the typed-value boxes and of the block boxes to the window's handlers, shows
// the entry band and applies typed values.

#include <QObject>
#include <QPointer>

#include <cstdint>

class QLineEdit;

namespace korvane {

class frmKorvane2D;
struct BandeauSaisie2D;

class SaisiesOutils2D : public QObject {
public:
    explicit SaisiesOutils2D(frmKorvane2D& f);

    // The band of a tool in its active or greyed variant, or as given.
    void AppliquerBandeau(int16_t outil, bool actif);
    void AppliquerBandeau(const BandeauSaisie2D& b);
    // The value typed into txtMesures(index), by the current tool.
    void TransformerSelection(int index);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmKorvane2D& f_;
    // The box that received the last Enter press.
    QPointer<QLineEdit> entree_;
    // A box is being left.
    bool enSortie_ = false;
};

}  // namespace korvane
