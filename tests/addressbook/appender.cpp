#include "addressbook/addressfile.h"

#include <QCoreApplication>

// Appends records to the address book in the current folder as fast as it can, as another copy
// of the program would. Arguments: the names' prefix and how many records. Exits with 1 at the
// first refusal.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString prefix = arguments.value(1);
    const int count = arguments.value(2).toInt();
    for (int i = 0; i < count; ++i) {
        const AddressRecord record =
            AddressRecord::fromTexts({QStringLiteral("%1 %2").arg(prefix).arg(i)});
        if (AddressFile::append(AddressFile::addressBook, record))
            return 1;
    }
    return 0;
}
