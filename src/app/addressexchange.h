#pragma once

#include "exchange/exchangefile.h"
#include "files/fileerror.h"
#include "work/workprogress.h"

#include <functional>

#include <optional>

class FileChooser;
class ImportPlan;
class LongWork;
class MessageBoxes;

// Moves addresses between the address book and the files other programs read and write (vCard,
// CSV). An import shows what it would do and adds nothing until the user agrees; then it adds all
// the new addresses or, on a failure, none. An export writes the whole address book, in record
// order, in the format of the file name's extension or else of the chosen filter. The older
// program's address file is imported as it is found, and what came of it is told. Reading,
// comparing and writing run as long work, which the user can cancel before anything is written.
class AddressExchange {
public:
    AddressExchange(MessageBoxes &messages, FileChooser &files, LongWork &work)
        : m_messages(messages)
        , m_files(files)
        , m_work(work)
    {
    }

    // Asks for a file and imports it; true when addresses were added to the address book.
    bool importFile();
    void exportFile();
    // Imports the older address file "cim.dat"; false when it stopped short or did not start.
    bool importLegacyFile();

private:
    // Shows the plan's summary and asks whether to add the addresses, then, when some have no
    // town, whether to add those too: nothing when the user declines, else the second answer.
    std::optional<bool> askToAdd(const ImportPlan &plan, const ExchangeFile::Incoming &incoming);
    // Shows a file operation that the system refused; true when there was one.
    bool refused(const std::optional<FileError> &error);

    MessageBoxes &m_messages;
    FileChooser &m_files;
    LongWork &m_work;
};
