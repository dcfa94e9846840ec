#pragma once
// A board that records every buffer sent to the board it wraps, and the reply
// to each. Installed as the board in use for its lifetime. Free of any test
// framework, for the GoogleTest and the Qt Test programs alike.

#include <string>
#include <vector>

#include "platform/board/board.h"

namespace korvane::test {

class BoardEspionne : public Board {
public:
    explicit BoardEspionne(Board& b) : b_(b) { precedente_ = InstallerBoard(this); }
    ~BoardEspionne() override { InstallerBoard(precedente_); }
    int32_t Dll_Version() override { return b_.Dll_Version(); }
    int32_t IsConnected() override { return b_.IsConnected(); }
    int32_t Send(TamponQTR5X& t, int32_t& z) override {
        envois.push_back(t);
        const int32_t r = b_.Send(t, z);
        reponses.push_back(t);
        return r;
    }
    // The command letters (and sub-command for 'T') sent, as "P1", "T3", "I0"...
    std::vector<std::string> Commandes() const {
        std::vector<std::string> c;
        for (const auto& t : envois) c.push_back(std::string(1, char(t[1])) + std::to_string(t[2]));
        return c;
    }
    std::vector<TamponQTR5X> envois;
    std::vector<TamponQTR5X> reponses;  // the reply to each buffer sent

private:
    Board& b_;
    Board* precedente_;
};

}  // namespace korvane::test
