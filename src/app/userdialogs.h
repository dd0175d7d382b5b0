#pragma once

class FileChooser;
class LongWork;
class MessageBoxes;
class PrintDialogs;

// Every dialog the main window opens, by what it is for; each feature takes only the ones it
// uses.
struct UserDialogs {
    MessageBoxes &messages;
    FileChooser &files;
    PrintDialogs &printing;
    LongWork &work;
};
