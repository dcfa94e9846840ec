#pragma once
// One move or pause-and-heat record as the board takes it in a 'D' packet.

#include <array>
#include <cstdint>

namespace korvane {

struct TypeMouvement {
    // The 31 data bytes of the 'D' packet (buffer bytes 2 to 32):
    // 0 flags (0x01 X1, 0x02 Y1, 0x04 X2, 0x08 Y2, 0x10 A towards positive;
    //   0x20 ramp; 0x40 pause and heat; 0x80 last record of the stream),
    // 1..4 duration in interpolator ticks, 5..24 twice the absolute step counts
    // of X1, Y1, X2, Y2, A, 25 ramp start code (pause: heat byte),
    // 26 ramp end code, 27..30 tick at which the deceleration starts.
    std::array<uint8_t, 31> Paquet{};
    float Duree = 0;       // estimated duration in seconds
    int16_t Resultat = 0;  // result code of the computation
    bool operator==(const TypeMouvement&) const = default;
};

}  // namespace korvane
