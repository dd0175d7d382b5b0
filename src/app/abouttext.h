#pragma once

#include <QString>

namespace AboutText {

// The "Névjegy" box's text: the program, its version and licence, and the credit for the postcode
// data, which its licence asks for wherever the data is used.
QString text();

} // namespace AboutText
