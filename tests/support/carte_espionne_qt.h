#pragma once
// A board that records every buffer sent to the board it wraps, in short
// text, for the window tests that compare them as string lists. Installed as
// the board in use for its lifetime.

#include <QString>
#include <QStringList>

#include <string>

#include "platform/board/board.h"

namespace korvane::test {

// Every buffer sent, as "B0", "D128", "P1 76"; move packets as "D".
class CarteEspionneQt : public Board {
public:
    explicit CarteEspionneQt(Board& b) : b_(b) { precedente_ = InstallerBoard(this); }
    ~CarteEspionneQt() override { InstallerBoard(precedente_); }
    int32_t Dll_Version() override { return b_.Dll_Version(); }
    int32_t IsConnected() override { return b_.IsConnected(); }
    int32_t Send(TamponQTR5X& t, int32_t& z) override {
        std::string e(1, char(t[1]));
        if (t[1] != 'D' || t[2] == 128) e += std::to_string(t[2]);
        if (t[1] != 'D' && t[3] != 0) e += " " + std::to_string(t[3]);
        envois.push_back(QString::fromStdString(e));
        return b_.Send(t, z);
    }
    // Without the status polls.
    QStringList SansPolls() const {
        QStringList l = envois;
        l.removeAll("I0");
        return l;
    }
    QStringList envois;

private:
    Board& b_;
    Board* precedente_;
};

}  // namespace korvane::test
