#pragma once

#include <QString>

// Text rules shared by the program's handlers.
namespace TextFields {

// Removes leading and trailing space characters only; tabs and other white space stay.
QString trimSpaces(const QString &text);

} // namespace TextFields
