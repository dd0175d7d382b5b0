#pragma once

class FileChooser;
class MessageBoxes;
class PrintDialogs;

// Every dialog the main window opens, by what it is for; each feature takes only the ones it
// uses.
struct UserDialogs {
    MessageBoxes &messages;
    FileChooser &files;
    PrintDialogs &printing;
};
