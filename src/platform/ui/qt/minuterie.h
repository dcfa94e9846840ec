#pragma once
// A timer of the windows: Timer() fires every Interval milliseconds while
// Enabled. Interval 0 stops it; a change of Enabled or Interval starts the count
// again from zero.

#include <QObject>
#include <QTimer>

namespace korvane {

class Minuterie : public QObject {
    Q_OBJECT
public:
    explicit Minuterie(QObject* parent = nullptr);

    int Interval() const { return intervalle_; }
    void setInterval(int ms);
    bool Enabled() const { return actif_; }
    void setEnabled(bool actif);

signals:
    void Timer();

private:
    void Relancer();

    QTimer minuteur_;  // a child, so that tests can drive it by its events
    int intervalle_ = 0;
    bool actif_ = true;
};

}  // namespace korvane
