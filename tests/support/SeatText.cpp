#include "SeatText.h"

namespace TestRules {

char SeatLetter(int code) {
    switch (code) {
    case Empty:
        return '.';
    case Man:
        return 'M';
    case Woman:
        return 'W';
    default:
        return '?';
    }
}

SeatCode SeatCodeOf(char letter) {
    return letter == 'M' ? Man : letter == 'W' ? Woman : Empty;
}

} // namespace TestRules
