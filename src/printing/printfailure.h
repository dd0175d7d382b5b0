#pragma once

#include <QString>

// Why a print job did not reach the printer: the description and the number that the error box
// shows.
struct PrintFailure {
    // The number of a printer that could not start or finish drawing the job.
    static constexpr int printerNotReady = 482;
    // The number of a file the job was to be written into that could not be written.
    static constexpr int fileNotWritten = 75;

    QString description;
    int number = printerNotReady;
};
