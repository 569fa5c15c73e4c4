// Result lines are stored as Latin-1 bytes and handed out as UTF-8.
#pragma once

#include <string>

/// Appends the Latin-1 character as UTF-8: as it is below 0x80, else as two bytes,
/// 110000xx 10xxxxxx.
inline void Latin1AlsUtf8(std::string& ziel, char zeichen) {
    constexpr unsigned Asciigrenze = 0x80;
    constexpr unsigned Zweibyteanfang = 0xC0;
    constexpr unsigned Folgebits = 6;
    constexpr unsigned Folgemaske = (1U << Folgebits) - 1;
    const auto b = static_cast<unsigned char>(zeichen);
    if (b < Asciigrenze) {
        ziel += zeichen;
    } else {
        ziel += static_cast<char>(Zweibyteanfang | (b >> Folgebits));
        ziel += static_cast<char>(Asciigrenze | (b & Folgemaske));
    }
}
